#pragma once

#include "base/maths.h"

namespace Telvar::engine {

/// Which way up the screen is held.
enum class Orientation { Portrait = 1, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

/// The pixels that the game draws to. Asking about them opens no window.
class Screen {
public:
    static constexpr int kLargestSide = 8192;
    static constexpr int kNeverSleep = -1, kSystemSleep = -2;

    /// 1280 by 720 to begin with.
    static int Width();
    /// 720 to begin with.
    static int Height();
    static Vector2 Size() { return Vector2(Width(), Height()); }
    /// Whether the window fills the screen.
    static bool IsFullScreen();

    /// Takes effect at once. Throws ArgumentError for a side below 1 or above kLargestSide.
    static void SetResolution(int width, int height, bool fullScreen = false);

    /// Any value but kNeverSleep leaves the dimming to the system.
    static int SleepTimeout();
    static void SetSleepTimeout(int timeout);

    /// It follows the shape of the screen. Turning between portrait and landscape swaps the sides.
    static Orientation CurrentOrientation();
    static void SetOrientation(Orientation orientation);
};

}  // namespace Telvar::engine
