#include "engine/scene/routine.h"

#include <vector>

#include "base/log.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/time.h"

namespace Telvar::engine {
namespace {

struct Running : std::vector<Ref<RunningRoutine>> {};

// A wait of 0.1f seconds must end after five frames of 0.02, although the float is a hair longer.
constexpr double kShortfall = 1 - 1e-6;

Wait WaitFor(Wait::Kind kind, double until = 0) {
    return {kind, until, Time::FrameCount()};
}

/// Runs a routine, and those that it awaits, up to the next wait. True when it has ended.
bool Advance(Routine::Handle routine) {
    Routine::Handle& inner = routine.promise().inner;
    do {
        if (inner && !Advance(inner)) return false;
        inner = {};
        routine.resume();
    } while (inner);
    return routine.done();
}

const Wait& InnermostWait(Routine::Handle routine) {
    return routine.promise().inner ? InnermostWait(routine.promise().inner) : routine.promise().wait;
}

}  // namespace

Wait NextFrame() {
    return WaitFor(Wait::Kind::Frame);
}

Wait Seconds(float gameSeconds) {
    return WaitFor(Wait::Kind::GameTime, Time::ExactGameTime() + gameSeconds * kShortfall);
}

Wait RealSeconds(float seconds) {
    return WaitFor(Wait::Kind::RealTime, Time::ExactRealTime() + seconds * kShortfall);
}

Wait NextPhysicsStep() {
    return WaitFor(Wait::Kind::PhysicsStep);
}

Wait EndOfFrame() {
    return WaitFor(Wait::Kind::EndOfFrame);
}

RunningRoutine::RunningRoutine(Behaviour& owner, Routine routine)
    : owner_(&owner), routine_(std::move(routine)) {}

Ref<RunningRoutine> RunningRoutine::Start(Behaviour& owner, Routine routine) {
    const Ref<RunningRoutine> running = new RunningRoutine(owner, std::move(routine));
    Immortal<Running>().push_back(running);
    running->Resume();
    return running;
}

void RunningRoutine::ResumeDue(Moment moment) {
    Running& running = Immortal<Running>();
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        if (running[i] && running[i]->IsDue(moment)) running[i]->Resume();
    }
    // Freeing a routine runs the destructors of its variables, which may start others.
    for (std::size_t i = 0; i < running.size(); ++i) {
        if (running[i]) continue;
        const Ref<RunningRoutine> ended = std::move(running[i]);
    }
    std::erase(running, nullptr);
}

void RunningRoutine::StopAllOf(const Behaviour& owner) {
    for (const Ref<RunningRoutine>& running : Immortal<Running>()) {
        if (running && running->owner_.Get() == &owner) running->Stop();
    }
}

bool RunningRoutine::IsDue(Moment moment) const {
    const Wait& wait = InnermostWait(routine_.handle_);
    const bool inLaterFrame = moment == Moment::AfterFrameSteps && Time::FrameCount() > wait.frame;
    switch (wait.kind) {
        case Wait::Kind::Frame: return inLaterFrame;
        case Wait::Kind::GameTime: return inLaterFrame && !(Time::ExactGameTime() < wait.until);
        case Wait::Kind::RealTime: return inLaterFrame && !(Time::ExactRealTime() < wait.until);
        case Wait::Kind::PhysicsStep: return moment == Moment::AfterPhysicsStep;
        case Wait::Kind::EndOfFrame: return moment == Moment::EndOfFrame;
    }
    return false;
}

void RunningRoutine::Resume() {
    if (!Advance(routine_.handle_)) return;
    Stop();
    if (const std::exception_ptr error = routine_.handle_.promise().error) {
        RunLogged([&] { std::rethrow_exception(error); });
    }
}

}  // namespace Telvar::engine
