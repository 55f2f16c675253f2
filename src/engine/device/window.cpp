/*
 * Opens the game's SDL window and passes its events on to the engine. The first call to Native
 * starts video, creates the window, fits it to Screen and joins PumpEvents to the Input phase;
 * later calls return the same window. In each Input phase the queue is emptied, and Handle sends
 * events to Input, Application or Device. Where no display can be used, video starts with SDL's
 * offscreen driver and `onScreen` stays false, which switches off window events and FollowScreen.
 */
#include "engine/device/window.h"

#include <algorithm>
#include <utility>

#include "base/error.h"
#include "base/text.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/device/sdl.h"
#include "engine/scene/application.h"
#include "engine/scene/event.h"
#include "engine/scene/frame_loop.h"

namespace Telvar::engine {
namespace {

SDL_Window* window = nullptr;
bool onScreen = false;

// clang-format off
constexpr std::pair<SDL_Keycode, Key> kKeysWithoutCharacter[] = {
    {SDLK_KP_ENTER, Key::Enter}, {SDLK_AC_BACK, Key::Escape},
    {SDLK_UP, Key::Up}, {SDLK_DOWN, Key::Down}, {SDLK_LEFT, Key::Left}, {SDLK_RIGHT, Key::Right},
    {SDLK_HOME, Key::Home}, {SDLK_END, Key::End}, {SDLK_PAGEUP, Key::PageUp}, {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LSHIFT, Key::Shift}, {SDLK_RSHIFT, Key::Shift}, {SDLK_LCTRL, Key::Control}, {SDLK_RCTRL, Key::Control},
    {SDLK_LALT, Key::Alt}, {SDLK_RALT, Key::Alt},
};
// clang-format on

Window::Options& TheOptions() {
    return Immortal<Window::Options>();
}

// Codes from 1 to SDLK_DELETE keep their number, so Key has to use the same values there. Function
// keys are counted from F1: SDLK_F5 gives 4 + 1 = 5. The rest go through the table, and a code
// without a row becomes Key::None.
Key ToKey(SDL_Keycode code) {
    if (code > 0 && code <= SDLK_DELETE) return static_cast<Key>(code);
    if (code >= SDLK_F1 && code <= SDLK_F12) return FunctionKey(code - SDLK_F1 + 1);
    const auto* row = std::ranges::find(kKeysWithoutCharacter, code, &std::pair<SDL_Keycode, Key>::first);
    return row == std::end(kKeysWithoutCharacter) ? Key::None : row->second;
}

/// The window's rows count from the top, and a full screen may have other pixels than Screen.
Vector2 ToScreenPoint(int x, int y) {
    int width = 0, height = 0;
    Sdl().GetWindowSize(window, &width, &height);
    // With a window of 1920 by 1080 and a Screen of 1280 by 720, the point (960, 0) is flipped to
    // (960, 1079) and scaled to about (640, 719.3). The max keeps a window size of 0 from dividing
    // by zero.
    return Vector2(x, height - 1 - y) * Screen::Size() / Vector2(std::max(width, 1), std::max(height, 1));
}

void HandleButton(const SDL_MouseButtonEvent& event) {
    // SDL counts left 1, middle 2, right 3, while Input takes left 0, right 1, middle 2. Side
    // buttons have higher numbers and are dropped.
    if (event.button > SDL_BUTTON_RIGHT) return;
    const int button = event.button == SDL_BUTTON_LEFT ? 0 : event.button == SDL_BUTTON_RIGHT ? 1 : 2;
    const auto inject = event.state == SDL_PRESSED ? &Input::InjectPress : &Input::InjectRelease;
    inject(ToScreenPoint(event.x, event.y), button);
}

void HandleWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: return Application::SetFocused(true);
        case SDL_WINDOWEVENT_FOCUS_LOST: return Application::SetFocused(false);
        case SDL_WINDOWEVENT_MINIMIZED: return Application::SetPaused(true);
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: return Application::SetPaused(false);
        case SDL_WINDOWEVENT_RESIZED:
            // A full-screen window takes the desktop's size, which must not replace the resolution
            // that the game chose.
            if (!Screen::IsFullScreen()) Screen::SetResolution(event.data1, event.data2, false);
    }
}

void Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return Application::Quit();
        case SDL_APP_LOWMEMORY: return Raise(Device::lowMemory);
        // A window off screen must not change the game's focus, pause or resolution.
        case SDL_WINDOWEVENT: return onScreen ? HandleWindowEvent(event.window) : void();
        case SDL_MOUSEMOTION: return Input::InjectMove(ToScreenPoint(event.motion.x, event.motion.y));
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
        case SDL_MOUSEWHEEL: return Input::InjectWheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP: return Input::InjectKey(ToKey(event.key.keysym.sym), event.key.state == SDL_PRESSED);
        case SDL_TEXTINPUT: return Input::InjectText(event.text.text);
    }
}

void PumpEvents() {
    for (SDL_Event event; Sdl().PollEvent(&event);) Handle(event);
}

void StartVideo() {
    // Hints have to be set before video starts. This one keeps SDL from catching SIGINT and
    // SIGTERM and turning them into SDL_QUIT.
    Sdl().SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    Sdl().SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool hasDisplay = Sdl().getenv("DISPLAY") || Sdl().getenv("WAYLAND_DISPLAY");
    if (!Window::IsHeadless() && hasDisplay && Sdl().InitSubSystem(SDL_INIT_VIDEO) == 0) {
        // The environment can make SDL choose the offscreen driver even here, so the driver in use
        // is asked for.
        onScreen = Sdl().GetCurrentVideoDriver() != std::string_view("offscreen");
        return;
    }
    // The override priority is needed to win over an SDL_VIDEODRIVER variable, which outranks an
    // ordinary hint.
    Sdl().SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (Sdl().InitSubSystem(SDL_INIT_VIDEO) != 0) throw IoError("cannot start video: {}", Sdl().GetError());
}

SDL_Window* CreateWindow() {
    // SDL reads these attributes when it creates the window, so they have to come first.
    Sdl().GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    Sdl().GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* made =
        Sdl().CreateWindow(TheOptions().title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                           Screen::Width(), Screen::Height(), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (!made) throw IoError("cannot open a window with OpenGL ES 3: {}", Sdl().GetError());
    return made;
}

}  // namespace

void Window::Configure(Options options) {
    // The options are stored first, since IsHeadless and CreateWindow read them.
    TheOptions() = std::move(options);
    if (!IsHeadless()) Native();
}

bool Window::IsHeadless() {
    return TheOptions().headless;
}

bool Window::IsOnScreen() {
    return window && onScreen;
}

SDL_Window& Window::Native() {
    if (window) return *window;
    StartVideo();
    // The pointer is set before FollowScreen, which does nothing while it is null. If CreateWindow
    // throws, it stays null and a later call tries again.
    window = CreateWindow();
    FollowScreen();
    FrameLoop::Join(Phase::Input, PumpEvents);
    return *window;
}

void Window::FollowScreen() {
    if (!IsOnScreen()) return;
    // This mode keeps the desktop's resolution, so ToScreenPoint has to scale the pointer.
    Sdl().SetWindowFullscreen(window, Screen::IsFullScreen() ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    int width = 0, height = 0;
    Sdl().GetWindowSize(window, &width, &height);
    // After the user has resized the window, Screen already has its size, and the comparison
    // leaves the window alone.
    if (!Screen::IsFullScreen() && Vector2(width, height) != Screen::Size())
        Sdl().SetWindowSize(window, Screen::Width(), Screen::Height());
    Screen::SleepTimeout() == Screen::kNeverSleep ? Sdl().DisableScreenSaver() : Sdl().EnableScreenSaver();
}

}  // namespace Telvar::engine
