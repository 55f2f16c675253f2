/*
 * Elapsed time is the sum banked in counted_ plus, while running, the time since started_.
 */
#include "base/stopwatch.h"

namespace Telvar {

Ref<Stopwatch> Stopwatch::StartNew() {
    Ref<Stopwatch> stopwatch = MakeRef<Stopwatch>();
    stopwatch->Start();
    return stopwatch;
}

void Stopwatch::Start() {
    // A Start while running must leave started_ alone, or the time since then would be lost.
    if (!std::exchange(running_, true)) started_ = Clock::now();
}

void Stopwatch::Stop() {
    // Comes before running_ is cleared, or the current run would not be counted.
    counted_ = ElapsedSeconds();
    running_ = false;
}

void Stopwatch::Reset() {
    counted_ = 0;
    running_ = false;
}

void Stopwatch::Restart() {
    Reset();
    Start();
}

double Stopwatch::ElapsedSeconds() const {
    return counted_ + (running_ ? std::chrono::duration<double>(Clock::now() - started_).count() : 0);
}

}  // namespace Telvar
