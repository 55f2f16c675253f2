#pragma once

namespace Telvar::engine {

/// Keeps frames from coming faster than the game wants them.
class FramePacer {
public:
    static constexpr int kDefaultRate = 60;

    /// Frames a second; 0 or less stands for kDefaultRate.
    static inline int targetRate = -1;

    /// Between two frames: sleeps until the next is due. Stepped runs never wait.
    static void Wait();
};

}  // namespace Telvar::engine
