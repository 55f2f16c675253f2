#include "engine/device/frame_pacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/scene/time.h"

namespace Telvar::engine {

void FramePacer::Wait() {
    if (Time::IsStepped()) return;

    // Counting from when the last frame was due keeps oversleeping from adding up. A late frame is not
    // made up for.
    static double due = 0;
    const double now = Time::ExactRealTime();
    due = std::max(now, due + 1.0 / (targetRate > 0 ? targetRate : kDefaultRate));
    std::this_thread::sleep_for(std::chrono::duration<double>(due - now));
}

}  // namespace Telvar::engine
