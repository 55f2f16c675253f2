#pragma once

#include <optional>
#include <string>

#include "base/delegate.h"
#include "engine/scene/event.h"

namespace Telvar::engine {

/// What the game believes it runs on. It is a value, so every platform's branch runs everywhere.
enum class Platform { MacEditor = 0, Mac = 1, Windows = 2, WindowsEditor = 7, Ios = 8, Android = 11 };

/// The running application: its platform, its folders, and whether it is paused, focused or quitting.
class Application {
public:
    /// Paths have no final "/".
    struct Environment {
        Platform platform = Platform::Android;
        std::string dataPath;        ///< The installed files; on Android, the application archive.
        std::string streamingPath;   ///< The files that are shipped as they are.
        std::string persistentPath;  ///< Where the game may write.
    };

    /// Before anything else runs.
    static void Configure(Environment environment);

    /// The platform that the game runs as, which `telvar run --platform` chose.
    static Platform RunningPlatform();
    /// Whether it runs as one of the editors' players.
    static bool IsEditor();
    /// Where the installed files are; on Android, the application archive.
    static const std::string& DataPath();
    /// Where the files shipped as they are lie.
    static const std::string& StreamingPath();
    /// Where the game may write: `telvar run --data`.
    static const std::string& PersistentPath();

    /// A change runs the pause or focus steps. Pausing also saves the preferences, since a paused
    /// application may be killed without warning.
    static bool IsPaused();
    static void SetPaused(bool paused);
    /// Whether the window has the focus.
    static bool IsFocused();
    static void SetFocused(bool focused);

    /// Ends the application after this frame, unless a listener of `wantsToQuit` answers false. The first
    /// code that is not 0 counts.
    static void Quit(int exitCode = 0);

    /// None until a Quit has been accepted.
    static std::optional<int> ExitCode();

    /// Called with the new focus, each time it changes.
    static inline Action<bool> focusChanged;
    /// Asked on Quit: a listener that answers false keeps the application running.
    static inline Func<bool> wantsToQuit;
    /// Called once a Quit has been accepted, before the application ends.
    static inline Action<> quitting;

    /// Each frame after the late steps, before the UI is rebuilt and the cameras draw.
    static inline Callback<> beforeRender;
};

}  // namespace Telvar::engine
