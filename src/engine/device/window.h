#pragma once

#include <string>

struct SDL_Window;

namespace Telvar::engine {

/// The game's one window. Its events become Input, focus, pause and Quit.
class Window {
public:
    struct Options {
        bool headless = true;  ///< Nothing is shown or heard, and SDL only starts when pixels are asked for.
        std::string title = "Telvar";
    };

    /// Before the first frame. Until then the game is headless. Otherwise this opens the window, and throws
    /// IoError when it cannot.
    static void Configure(Options options);
    static bool IsHeadless();

    /// Whether the window is open on a display. Without a display it opens off screen.
    static bool IsOnScreen();

    /// Opens it if need be, fit for an OpenGL ES 3 context. Throws IoError when it cannot.
    ///
    /// A window off screen keeps the surface that it was opened with, so draw to a target of Screen's size.
    static SDL_Window& Native();

private:
    friend class Screen;

    /// Brings an open window in line with Screen.
    static void FollowScreen();
};

}  // namespace Telvar::engine
