#include "host/core/manual_fps.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/scene/component_type.h"
#include "engine/scene/time.h"

namespace Telvar {

using engine::Time;

static const engine::RegisterComponent<ManualFps> kRegistration;

void ManualFps::Describe(engine::Fields<ManualFps>& fields) {
    fields.Add("fps", &ManualFps::fps)
        .Add("intervalT", &ManualFps::intervalT)
        .Add("sleepTotal", &ManualFps::sleepTotal)
        .Add("IsDebug", &ManualFps::IsDebug)
        .Add("sleepRatio", &ManualFps::sleepRatio);
}

void ManualFps::StartStep() {
    t1 = Time::ExactRealTime();
}

void ManualFps::ReStart() {
    t1 = Time::ExactRealTime();
    sleepRatio = 0;
    tick_t = tick_f = 0;
}

engine::Routine ManualFps::SleepAtEndOfFrame() {
    co_await engine::EndOfFrame();
    const std::chrono::milliseconds sleep(SleepAfter(Truncate((Time::ExactRealTime() - t1) * 1000)));
    if (!Time::IsStepped()) std::this_thread::sleep_for(sleep);
    t1 = Time::ExactRealTime();
}

int ManualFps::SleepAfter(int work) {
    work = std::max(work, 0);  // A clock that went back, or a script's number, does no negative work.
    tick_t += work;
    if (IsDebug) MeasureSleepShare(work);
    const bool IsAddSleep = tick_t >= intervalT;
    if (IsAddSleep) tick_t = 0;
    if (fps < 1) return 0;

    waitTotalSeconds = 1000 / fps - work;
    if (waitTotalSeconds <= 0) waitTotalSeconds = IsAddSleep ? std::max(sleepTotal, 0) : 0;
    tick_f += waitTotalSeconds;
    return waitTotalSeconds;
}

void ManualFps::MeasureSleepShare(int work) {
    tick_f += work;
    sleepRatioIntervalT += tick_f;
    if (sleepRatioIntervalT < 1000) return;
    sleepRatioIntervalT = 0;
    const double sleep = waitTotalSeconds;
    sleepRatio = static_cast<float>(Truncate(100 * sleep / (sleep + work)));
}

}  // namespace Telvar
