#pragma once

#include <optional>
#include <string>

#include "base/log.h"

namespace Telvar::app {

/// The options of `telvar run`. An empty text stands for an option that was not given.
struct RunOptions {
    std::string game;  ///< A game folder, or the output of `pack`.
    std::string platform;
    bool headless = false;
    std::optional<int> frames;
    std::optional<double> step;
    std::string size;  ///< "WxH".
    std::string data;
    std::string input;
    std::string screenshot;
    LogLevel log = LogLevel::Info;  ///< The least level of the engine's lines that are shown.
};

/// Plays a game. The engine and the host belong to the process, so there is only ever one.
class Player {
public:
    /// Packs and installs the game as needed, and sets the engine up with its first scene. A bad option is an
    /// ArgumentError, a bad game a FormatError.
    explicit Player(RunOptions options);

    /// False once the game has quit, has failed to start, or has had its frames.
    bool IsPlaying() const;
    void PlayFrame();

    /// Takes the screenshot, shuts the engine down, and gives the exit status.
    int Finish();

private:
    bool HasFailedToStart() const;

    RunOptions options_;
};

}  // namespace Telvar::app
