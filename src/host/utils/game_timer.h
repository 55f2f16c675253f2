#pragma once

#include <map>
#include <vector>

#include "base/delegate.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"

namespace Telvar {

/// Calls program code back after a delay or at an interval of game time. Each frame fires the timers that
/// are due, the earliest first and equals in the order of adding; one that has fallen behind fires once for
/// every interval that it missed. A timer added by a callback waits for the next frame.
///
/// A callback's error ends the frame's firing. It counts as a firing, and what else was due follows in the
/// next frame.
class GameTimer : public engine::Behaviour {
public:
    using TimerOwner = Ref<engine::SceneObject>;

    /// Is given the timer's id.
    using Callback = Action<int>;

    /// Made on first use, on an object that is kept across scene loads.
    static GameTimer& instance();

    /// Gives the timer's id. It first fires at `startTime`, or one interval from now when that is 0, and
    /// `times` times in all: without end when that is 0 or less, and once when the interval is. It ends
    /// silently when its owner, which may be empty, is destroyed. `endTime` has no effect.
    int AddTimer(float interval, int times, float startTime, float endTime, const TimerOwner& owner,
                 Callback cb);
    int AddTimer(float interval, int times, float startTime, const TimerOwner& owner, Callback cb);
    int AddTimer(float interval, int times, const TimerOwner& owner, Callback cb);

    /// Fires once, at that game time.
    int AddLaterTimer(float fireTime, const TimerOwner& owner, Callback cb);

    /// The timer is never called again. An unknown id is ignored.
    void RemoveTimer(int id);

private:
    struct Timer {
        int id;
        float interval;
        int times;
        float nextTime;
        TimerOwner owner;
        Callback cb;
        int count = 0;
        bool markedForDeletion = false;

        void Advance();
    };

    void CreationStep() override;
    void FrameStep() override;
    void DestructionStep() override;

    void Fire(Timer timer, float now);
    void Schedule(Timer timer);

    std::multimap<float, Timer> timers;  ///< By their next time.
    std::vector<Timer> lockAddTimers;    ///< Held back until this frame's firing is over.
    bool updateHashLocked = false;
    Timer* firing_ = nullptr;
};

}  // namespace Telvar
