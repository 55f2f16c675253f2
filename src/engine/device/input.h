#pragma once

#include <span>
#include <string>
#include <string_view>

#include "base/maths.h"

namespace Telvar::engine {

// clang-format off
/// A key that types an ASCII character has that character's code, in lower case: see KeyOf.
enum class Key {
    None = 0, Backspace = 8, Tab = 9, Enter = 13, Escape = 27, Space = 32, Delete = 127,
    Up, Down, Left, Right, Home, End, PageUp, PageDown, Shift, Control, Alt, F1, F12 = F1 + 11,
};
// clang-format on

constexpr Key KeyOf(char character) {
    return static_cast<Key>(character);
}

constexpr Key FunctionKey(int number) {
    return static_cast<Key>(static_cast<int>(Key::F1) + number - 1);
}

/// What a text field acts on: either a key that went down or repeats, or a character.
struct Keystroke {
    Key key = Key::None;
    char32_t character = 0;
};

/// The pointer and the keyboard as they were when this frame began. Points are pixels from the bottom left.
/// Button 0 is the left one or a finger, 1 the right one and 2 the middle one; another is an ArgumentError.
///
/// A button changes at most once a frame, and the pointer then stays where that happened until the next
/// frame, so no click is too quick to be seen.
class Input {
public:
    static constexpr int kButtonCount = 3;

    /// Where the pointer is, in screen pixels from the bottom left.
    static Vector2 PointerPosition();
    /// Whether the button is down: 0 for the first, up to 2.
    static bool IsButtonHeld(int button = 0);
    /// Whether the button went down in this frame.
    static bool WasButtonPressed(int button = 0);
    /// Whether the button went up in this frame.
    static bool WasButtonReleased(int button = 0);

    /// Notches turned in this frame: to the right, and away from the player.
    static Vector2 Wheel();

    /// Whether the key is down.
    static bool IsKeyHeld(Key key);
    /// Whether the key went down in this frame.
    static bool WasKeyPressed(Key key);
    /// Whether the key went up in this frame.
    static bool WasKeyReleased(Key key);

    /// This frame's, in order.
    static std::span<const Keystroke> Keystrokes();
    /// What was typed in this frame.
    static std::string TypedText();

    /// Where input comes in: from the window, a replay or a test. It shows when the next frame begins.
    static void InjectMove(Vector2 point);
    static void InjectPress(Vector2 point, int button = 0);
    static void InjectRelease(Vector2 point, int button = 0);
    static void InjectWheel(Vector2 notches);
    static void InjectKey(Key key, bool held);
    static void InjectText(std::string_view text);
};

/// How the device is held. A computer has no such sensor, so the attitude is whatever was last set.
class Gyroscope {
public:
    /// Whether it reports the device's attitude.
    static inline bool enabled = false;

    /// The identity while it is off.
    static Quaternion Attitude();
    static void SetAttitude(const Quaternion& attitude);
};

}  // namespace Telvar::engine
