#pragma once

#include <chrono>

#include "base/ref.h"

namespace Telvar {

/// Measures what work really costs, so unlike the engine's clocks it is never stepped.
class Stopwatch final : public RefCounted {
public:
    /// A stopwatch that is already running from 0.
    static Ref<Stopwatch> StartNew();

    /// Goes on from the time that it has counted so far.
    void Start();
    /// Stands still, keeping the time counted.
    void Stop();
    /// Stops, and counts from 0 again.
    void Reset();
    /// Counts from 0, running.
    void Restart();

    /// Whether it counts now.
    bool IsRunning() const { return running_; }
    /// The time counted, in seconds.
    double ElapsedSeconds() const;

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point started_;
    double counted_ = 0;
    bool running_ = false;
};

}  // namespace Telvar
