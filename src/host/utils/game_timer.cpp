#include "host/utils/game_timer.h"

#include <cmath>
#include <limits>

#include "base/scope.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "host/core/donot_destory.h"

namespace Telvar {
namespace {

using engine::SceneObject;
using engine::Time;

const engine::RegisterComponent<GameTimer> kRegistration;

/// An interval may be too small to move the time at all. What is left over fires in later frames.
constexpr int kMostFiringsInAFrame = 1000;

struct Service {
    Ref<GameTimer> _instance;
    Ref<SceneObject> permanentExistOwner;
    int lastTimerID = 0;
};

Ref<SceneObject> PermanentOwner() {
    Ref<SceneObject>& owner = Immortal<Service>().permanentExistOwner;
    if (!owner) {
        owner = SceneObject::Create("GameTimerPermanentExistOwner");
        owner->KeepAcrossLoads();
    }
    return owner;
}

}  // namespace

GameTimer& GameTimer::instance() {
    const Ref<GameTimer>& registered = Immortal<Service>()._instance;
    if (!registered) {
        const Ref<SceneObject> object = SceneObject::Create("GameTimer");
        object->AddComponent<GameTimer>();
        object->AddComponent<DonotDestory>();
    }
    return *registered;
}

int GameTimer::AddTimer(float interval, int times, float startTime, float /*endTime*/,
                        const TimerOwner& owner, Callback cb) {
    if (startTime == 0) startTime = Time::GameTime() + interval;
    if (std::isnan(startTime)) startTime = std::numeric_limits<float>::infinity();
    const int id = ++Immortal<Service>().lastTimerID;
    Timer timer{id, interval, times, startTime, owner ? owner : PermanentOwner(), std::move(cb)};
    if (updateHashLocked) {
        lockAddTimers.push_back(std::move(timer));
    } else {
        Schedule(std::move(timer));
    }
    return id;
}

int GameTimer::AddTimer(float interval, int times, float startTime, const TimerOwner& owner, Callback cb) {
    return AddTimer(interval, times, startTime, 0, owner, std::move(cb));
}

int GameTimer::AddTimer(float interval, int times, const TimerOwner& owner, Callback cb) {
    return AddTimer(interval, times, 0, 0, owner, std::move(cb));
}

int GameTimer::AddLaterTimer(float fireTime, const TimerOwner& owner, Callback cb) {
    return AddTimer(fireTime - Time::GameTime(), 1, owner, std::move(cb));
}

void GameTimer::RemoveTimer(int id) {
    if (firing_ && firing_->id == id) firing_->markedForDeletion = true;
    std::erase_if(timers, [id](const auto& entry) { return entry.second.id == id; });
    std::erase_if(lockAddTimers, [id](const Timer& timer) { return timer.id == id; });
}

void GameTimer::CreationStep() {
    Ref<GameTimer>& registered = Immortal<Service>()._instance;
    if (registered) return engine::Destroy(&Owner());
    registered = this;
    PermanentOwner();
}

void GameTimer::FrameStep() {
    const float now = Time::GameTime();
    const ScopedValue locked(updateHashLocked, true);
    const ScopeExit flush([this] {
        for (Timer& timer : std::exchange(lockAddTimers, {})) Schedule(std::move(timer));
    });
    while (!timers.empty() && timers.begin()->first <= now) {
        Fire(std::move(timers.extract(timers.begin()).mapped()), now);
    }
}

void GameTimer::DestructionStep() {
    if (firing_) firing_->markedForDeletion = true;
    timers.clear();
    lockAddTimers.clear();
}

void GameTimer::Fire(Timer timer, float now) {
    const ScopedValue firing(firing_, &timer);
    const ScopeExit putBack([&] {
        if (timer.markedForDeletion || !timer.owner) return;
        if (timer.nextTime > now) return Schedule(std::move(timer));
        lockAddTimers.push_back(std::move(timer));
    });
    for (int i = 0; i < kMostFiringsInAFrame; ++i) {
        if (timer.markedForDeletion || !timer.owner || timer.nextTime > now) return;
        timer.Advance();  // First, so that a callback's error cannot make it fire again for the same time.
        timer.cb(timer.id);
    }
}

void GameTimer::Schedule(Timer timer) {
    const float due = timer.nextTime;
    timers.emplace(due, std::move(timer));
}

void GameTimer::Timer::Advance() {
    nextTime += interval;
    markedForDeletion = !(interval > 0) || std::isnan(nextTime) || (times > 0 && ++count >= times);
}

}  // namespace Telvar
