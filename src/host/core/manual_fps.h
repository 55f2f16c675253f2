#pragma once

#include "engine/scene/behaviour.h"

namespace Telvar {

/// Caps the frame rate by sleeping away what is left of each frame's budget. Times are milliseconds.
class ManualFps : public engine::Behaviour {
public:
    int fps = 60;  ///< 0 or less: never sleep.

    /// Both in milliseconds: even frames that are over budget sleep for `sleepTotal`, once in every
    /// `intervalT` of work.
    int intervalT = 100;
    int sleepTotal = 10;

    bool IsDebug = false;  ///< Measures `sleepRatio`.
    float sleepRatio = 0;  ///< With IsDebug: the percentage of a frame that is spent asleep.

    /// Restarts the clock and sets `sleepRatio` and the counts of work back to 0.
    void ReStart();

    /// Counts one frame's work, and gives the sleep that it has earned.
    int SleepAfter(int work);

    static void Describe(engine::Fields<ManualFps>& fields);

private:
    void StartStep() override;
    void FrameStep() override { StartRoutine(SleepAtEndOfFrame()); }

    engine::Routine SleepAtEndOfFrame();
    void MeasureSleepShare(int work);

    double t1 = 0;                         ///< The real time, in seconds, when the last sleep ended.
    std::int64_t tick_t = 0;               ///< Work since a forced sleep was last due.
    std::int64_t tick_f = 0;               ///< All measured work and sleep.
    std::int64_t sleepRatioIntervalT = 0;  ///< Paces the measurement.
    int waitTotalSeconds = 0;              ///< The latest sleep.
};

}  // namespace Telvar
