#pragma once

#include <chrono>

#include "base/ref.h"

namespace Telvar {

/// Measures what work really costs, so unlike the engine's clocks it is never stepped.
class Stopwatch final : public RefCounted {
public:
    static Ref<Stopwatch> StartNew();

    /// Goes on from the time that it has counted so far.
    void Start();
    void Stop();
    void Reset();
    void Restart();

    bool IsRunning() const { return running_; }
    double ElapsedSeconds() const;

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point started_;
    double counted_ = 0;
    bool running_ = false;
};

}  // namespace Telvar
