/*
 * Feeds input to the engine in three ways, by injected events, by a replay script and by real SDL
 * events, and checks what the polling functions report in the frames that follow. Injected input
 * shows up once a frame runs, so each test alternates between injecting, running frames and
 * asking. Screen size, orientation and the window opened without a display are checked too.
 */
#include "engine/device/device.h"

#include <SDL2/SDL_events.h>

#include "base/error.h"
#include "base/shared_library.h"
#include "engine/device/input.h"
#include "engine/device/input_replay.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "support/engine_test.h"

namespace Telvar::engine {
namespace {

using namespace test;
using DeviceTest = EngineTest;

TEST_F(DeviceTest, AClickWithinOneFrameIsSeenWhereItHappened) {
    Input::InjectPress({10, 20});
    Input::InjectMove({50, 60});
    Input::InjectRelease({30, 40});
    // Nothing counts until a frame has run.
    EXPECT_FALSE(Input::IsButtonHeld());

    RunFrames();
    // The press takes a frame of its own, with the pointer where it went down. The later move and
    // release wait for the next frame; otherwise a quick click would never be seen as held.
    EXPECT_TRUE(Input::WasButtonPressed() && Input::IsButtonHeld() && !Input::WasButtonReleased());
    EXPECT_EQ(Input::PointerPosition(), Vector2(10, 20));
    RunFrames();
    EXPECT_TRUE(!Input::WasButtonPressed() && !Input::IsButtonHeld() && Input::WasButtonReleased());
    EXPECT_EQ(Input::PointerPosition(), Vector2(30, 40));
    RunFrames();
    EXPECT_FALSE(Input::WasButtonReleased());
    // The index lies beyond the buttons the engine knows.
    EXPECT_THROW(Input::IsButtonHeld(3), ArgumentError);
}

TEST_F(DeviceTest, ARepeatingKeyTypesAgainButIsPressedOnce) {
    Input::InjectText("a中");
    Input::InjectKey(Key::Backspace, true);
    RunFrames();
    EXPECT_EQ(Input::TypedText(), "a中");
    EXPECT_EQ(Input::Keystrokes().back().key, Key::Backspace);
    EXPECT_TRUE(Input::WasKeyPressed(Key::Backspace));

    // A second key-down without a key-up between them is a repeat: it adds a keystroke, while the
    // key stays held and is not pressed anew.
    Input::InjectKey(Key::Backspace, true);
    RunFrames();
    // One entry, not two or more: the list covers the current frame alone.
    EXPECT_EQ(Input::Keystrokes().size(), 1u);
    EXPECT_TRUE(Input::IsKeyHeld(Key::Backspace) && !Input::WasKeyPressed(Key::Backspace));
}

TEST_F(DeviceTest, AReplayPlaysEachLineInItsFrame) {
    // The number is the frame in which a line plays. Lines may be out of order, end in CRLF, hold
    // extra spaces, be blank or be comments, and the last needs no line break.
    ReplayInput("# a drag\r\n3 blur\n3 pause\n\n2  press 5 6.5\r\n4 release 7 8\n4 resume", "tour");
    RunFrames(2);
    EXPECT_TRUE(Input::WasButtonPressed());
    EXPECT_EQ(Input::PointerPosition(), Vector2(5, 6.5));
    RunFrames();
    EXPECT_TRUE(Application::IsPaused() && !Application::IsFocused());
    // Frame 4 still plays although frame 3 paused the application; otherwise the resume could
    // never arrive.
    RunFrames();
    EXPECT_TRUE(Input::WasButtonReleased() && !Application::IsPaused());
}

TEST_F(DeviceTest, ABadReplayLineIsNamed) {
    for (const std::string line : {"press 1 2", "1", "1 jump", "1 press 2", "1 move x 2", "1 blur 2"})
        EXPECT_THAT(MessageOf<FormatError>([&] { ReplayInput("1 focus\n" + line, "tour"); }),
                    HasSubstr("tour:2: "));
}

TEST_F(DeviceTest, TurningTheScreenSwapsItsSides) {
    Screen::SetResolution(800, 600);
    Screen::SetOrientation(Orientation::PortraitUpsideDown);
    EXPECT_EQ(Screen::Size(), Vector2(600, 800));
    EXPECT_EQ(Screen::CurrentOrientation(), Orientation::PortraitUpsideDown);
    EXPECT_THROW(Screen::SetResolution(0, 600), ArgumentError);
}

TEST_F(DeviceTest, WithoutADisplayTheWindowOpensOffScreen) {
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    Window::Configure({.headless = false});
    RunFrames(2);
    EXPECT_FALSE(Window::IsOnScreen());
    EXPECT_TRUE(Application::IsFocused());

    // The clipboard has to work without a desktop and keep text beyond ASCII.
    Device::SetClipboardText("复制");
    EXPECT_EQ(Device::ClipboardText(), "复制");
    EXPECT_THAT(Device::UniqueIdentifier(), testing::MatchesRegex("[0-9a-f]{32}"));
}

TEST_F(DeviceTest, TheWindowsEventsBecomeInput) {
    Screen::SetResolution(200, 100);
    // The result is not needed, but SDL takes events only once its event queue is running.
    Window::Native();
    const auto push = SharedLibrary("libSDL2-2.0.so.0").Find<decltype(&SDL_PushEvent)>("SDL_PushEvent");
    SDL_Event events[] = {
        {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_F3}}},
        {.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_RSHIFT}}},
        {.button =
             {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT, .state = SDL_PRESSED, .x = 5, .y = 9}},
        {.type = SDL_QUIT},
    };
    for (SDL_Event& event : events) push(&event);
    RunFrames();
    // Right shift counts as the one Shift key, and the right mouse button has index 1.
    EXPECT_TRUE(Input::IsKeyHeld(FunctionKey(3)) && Input::IsKeyHeld(Key::Shift) &&
                Input::WasButtonPressed(1));
    // SDL counts rows from the top and the engine from the bottom: 100 - 1 - 9 = 90.
    EXPECT_EQ(Input::PointerPosition(), Vector2(5, 90));
    EXPECT_EQ(Application::ExitCode(), 0);
}

}  // namespace
}  // namespace Telvar::engine
