/*
 * Queues injected input events and turns them into one steady picture per frame. The Inject
 * methods check their arguments and append to the queue; Current applies waiting events the first
 * time it is called in a frame, and the queries read the result. Because a frame stops taking
 * events after a button event, the rest may wait for later frames. The state has no lock, so
 * injecting and asking belong on one thread.
 */
#include "engine/device/input.h"

#include <bitset>
#include <deque>
#include <vector>

#include "base/error.h"
#include "base/ref.h"
#include "base/text.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"

namespace Telvar::engine {
namespace {

// Codes index the bitsets directly, so F12 must remain the highest key. With Delete at 127, F12 is
// 150 and the count 151.
constexpr int kKeyCount = static_cast<int>(Key::F12) + 1;

template <std::size_t kCount>
struct Switches {
    std::bitset<kCount> held, pressed, released;

    void BeginFrame() { pressed = released = {}; }
    void Set(int index, bool down) {
        // Repeating the present state is no change, so a key that repeats while held is not
        // reported as pressed again. Going down and up within one frame sets both pressed and
        // released and leaves held false.
        if (held[index] == down) return;
        held[index] = down;
        (down ? pressed : released)[index] = true;
    }
};

struct Event {
    // The vector is a point for Move and Button and notches for Wheel; the code is a button, a key
    // or a character.
    enum class Kind { Move, Button, Wheel, Key, Character } kind;
    Vector2 vector;
    int code = 0;
    bool down = false;
};

struct InputState {
    std::deque<Event> waiting;
    int frame = 0;

    Vector2 pointer, wheel;
    Switches<Input::kButtonCount> buttons;
    Switches<kKeyCount> keys;
    std::vector<Keystroke> keystrokes;

    void BeginFrame() {
        frame = Time::FrameCount();
        wheel = {};
        buttons.BeginFrame();
        keys.BeginFrame();
        keystrokes.clear();
        // The button event itself is still applied and removed before the loop ends. Press,
        // release and move injected together thus show in three successive frames, with the
        // pointer at the press in the first.
        for (bool clicked = false; !waiting.empty() && !clicked; waiting.pop_front()) {
            clicked = waiting.front().kind == Event::Kind::Button;
            Apply(waiting.front());
        }
    }

    void Apply(const Event& event) {
        switch (event.kind) {
            // Falls through so that the pointer moves to where the button changed, even without a
            // Move before it.
            case Event::Kind::Button: buttons.Set(event.code, event.down); [[fallthrough]];
            case Event::Kind::Move: pointer = event.vector; break;
            case Event::Kind::Wheel: wheel += event.vector; break;
            case Event::Kind::Character: keystrokes.push_back({Key::None, char32_t(event.code)}); break;
            case Event::Kind::Key:
                keys.Set(event.code, event.down);
                // Added even when the key was already held, which is how repeats reach text
                // fields.
                if (event.down) keystrokes.push_back({static_cast<Key>(event.code)});
        }
    }
};

/// Whoever asks first in a frame brings it up to date, so the order within the input phase is free.
const InputState& Current() {
    InputState& state = Immortal<InputState>();
    if (state.frame != Time::FrameCount()) state.BeginFrame();
    return state;
}

void Inject(const Event& event) {
    // Joins the frame loop once, at the first injection. From then on the queue moves along even
    // in frames where nobody asks for input.
    [[maybe_unused]] static const bool joined = (FrameLoop::Join(Phase::Input, Current), true);
    Immortal<InputState>().waiting.push_back(event);
}

int Checked(int button) {
    if (button < 0 || button >= Input::kButtonCount) throw ArgumentError("there is no button {}", button);
    return button;
}

// Checks the range only; codes in it without a named key, such as letters, are valid.
int Checked(Key key) {
    if (key < Key::None || key > Key::F12) throw ArgumentError("there is no key {}", static_cast<int>(key));
    return static_cast<int>(key);
}

Quaternion heldAttitude;

}  // namespace

Vector2 Input::PointerPosition() {
    return Current().pointer;
}

bool Input::IsButtonHeld(int button) {
    return Current().buttons.held[Checked(button)];
}

bool Input::WasButtonPressed(int button) {
    return Current().buttons.pressed[Checked(button)];
}

bool Input::WasButtonReleased(int button) {
    return Current().buttons.released[Checked(button)];
}

Vector2 Input::Wheel() {
    return Current().wheel;
}

bool Input::IsKeyHeld(Key key) {
    return Current().keys.held[Checked(key)];
}

bool Input::WasKeyPressed(Key key) {
    return Current().keys.pressed[Checked(key)];
}

bool Input::WasKeyReleased(Key key) {
    return Current().keys.released[Checked(key)];
}

// The span views a list that is cleared when the next frame's input is taken in, so copy what must
// last longer.
std::span<const Keystroke> Input::Keystrokes() {
    return Current().keystrokes;
}

std::string Input::TypedText() {
    std::u32string typed;
    for (const Keystroke& stroke : Keystrokes()) {
        // Strokes of keys carry character 0 and add no text.
        if (stroke.character) typed += stroke.character;
    }
    return ToUtf8(typed);
}

void Input::InjectMove(Vector2 point) {
    Inject({Event::Kind::Move, point});
}

void Input::InjectPress(Vector2 point, int button) {
    Inject({Event::Kind::Button, point, Checked(button), true});
}

void Input::InjectRelease(Vector2 point, int button) {
    Inject({Event::Kind::Button, point, Checked(button), false});
}

void Input::InjectWheel(Vector2 notches) {
    Inject({Event::Kind::Wheel, notches});
}

void Input::InjectKey(Key key, bool held) {
    // None marks a keystroke that is a character, so it is dropped here and never becomes a key
    // event.
    if (key != Key::None) Inject({Event::Kind::Key, {}, Checked(key), held});
}

void Input::InjectText(std::string_view text) {
    for (const char32_t character : ToUtf32(text)) Inject({Event::Kind::Character, {}, int(character)});
}

Quaternion Gyroscope::Attitude() {
    return enabled ? heldAttitude : Quaternion();
}

void Gyroscope::SetAttitude(const Quaternion& attitude) {
    // Stored even while the gyroscope is off, and shown once it is enabled.
    heldAttitude = Normalized(attitude);
}

}  // namespace Telvar::engine
