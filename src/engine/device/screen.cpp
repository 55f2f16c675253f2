/*
 * Keeps the game's idea of its screen and has the window follow it. Setters store their values
 * first and then call Window::FollowScreen, so the window can read the new state. Orientation is
 * not stored as such: it follows from which side is longer and the upsideDown flag.
 */
#include "engine/device/screen.h"

#include <algorithm>

#include "base/error.h"
#include "engine/device/window.h"

namespace Telvar::engine {
namespace {

struct {
    int width = 1280, height = 720;
    bool fullScreen = false;
    bool upsideDown = false;
    int sleepTimeout = Screen::kSystemSleep;
} screen;

}  // namespace

int Screen::Width() {
    return screen.width;
}

int Screen::Height() {
    return screen.height;
}

bool Screen::IsFullScreen() {
    return screen.fullScreen;
}

void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (std::min(width, height) < 1 || std::max(width, height) > kLargestSide)
        throw ArgumentError("a screen of {}x{}: each side must be from 1 to {}", width, height, kLargestSide);
    screen.width = width;
    screen.height = height;
    screen.fullScreen = fullScreen;
    Window::FollowScreen();
}

int Screen::SleepTimeout() {
    return screen.sleepTimeout;
}

void Screen::SetSleepTimeout(int timeout) {
    screen.sleepTimeout = timeout;
    Window::FollowScreen();
}

Orientation Screen::CurrentOrientation() {
    using enum Orientation;
    // A square screen counts as landscape.
    if (Height() > Width()) return screen.upsideDown ? PortraitUpsideDown : Portrait;
    return screen.upsideDown ? LandscapeRight : LandscapeLeft;
}

void Screen::SetOrientation(Orientation orientation) {
    using enum Orientation;
    if (orientation < Portrait || orientation > LandscapeRight) throw ArgumentError("no such orientation");
    screen.upsideDown = orientation == PortraitUpsideDown || orientation == LandscapeRight;
    // Relies on both portrait values coming before the landscape ones.
    const bool portrait = orientation <= PortraitUpsideDown;
    // Swaps the sides only when the shape changes: Portrait turns 1280x720 into 720x1280, and
    // asking again leaves it alone.
    if (portrait != (Height() > Width())) SetResolution(Height(), Width(), IsFullScreen());
}

}  // namespace Telvar::engine
