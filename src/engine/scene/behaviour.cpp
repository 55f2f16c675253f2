/*
 * Takes behaviours through creation, enabling, starting, the repeated steps, disabling and
 * destruction. Refresh compares what a behaviour should be with what it is, runs the steps in
 * between, and enters it in the step lists or takes it out. RunAll walks one such list, and it is
 * the start step that lets a behaviour into the frame lists. Delayed calls have a list of their
 * own, which Refresh leaves alone.
 */
#include "engine/scene/behaviour.h"

#include <algorithm>
#include <vector>

#include "base/error.h"
#include "base/log.h"
#include "base/scope.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace Telvar::engine {
namespace {

/// The behaviours that take one step. Leaving makes a hole, so the list can change while it is walked;
/// holes are closed between walks.
struct StepList {
    std::vector<Behaviour*> members;
    std::size_t holes = 0;
    bool walking = false;
};

StepList& ListOf(int step) {
    return Immortal<std::array<StepList, static_cast<int>(Step::Start) + 1>>()[step];
}

struct DelayedCall {
    Ref<Behaviour> target;  ///< Empty once cancelled or done.
    const Message* message;
    Wait wait;
    float interval;
};

struct DelayedCalls : std::vector<DelayedCall> {};

bool IsCallTo(const DelayedCall& call, const Behaviour* target, std::string_view message) {
    return call.target && call.target.Get() == target && call.message->name == message;
}

}  // namespace

void Behaviour::SetEnabled(bool enabled) {
    RequireAlive();
    if (std::exchange(enabled_, enabled) != enabled) Refresh();
}

bool Behaviour::HasStep(Step step) const {
    // One bit per step: if steps is 5, binary 101, step 2 gives 5 >> 2 & 1 = 1 and step 1 gives 0.
    return (GetType().steps >> static_cast<int>(step) & 1) != 0;
}

void Behaviour::OwnerActivityChanged() {
    Refresh();
    // The steps that Refresh ran may have destroyed this or made its owner active again, so both
    // are asked anew.
    if (IsAlive() && !Owner().IsActiveInHierarchy()) StopAllRoutines();
}

void Behaviour::PrepareToDie() {
    // A step run from here may lead back here, and the flag ends that second call. It also makes
    // Refresh count this as inactive, so disabling comes before destruction.
    if (std::exchange(dying_, true)) return;
    Refresh();
    if (created_) RunLogged([this] { DestructionStep(); });
    StopAllRoutines();
}

// Every step may change what this is about to do, so each decision looks at the state afresh.
void Behaviour::Refresh() {
    const auto isActive = [this] { return !dying_ && IsAlive() && Owner().IsActiveInHierarchy(); };
    if (!created_ && isActive()) {
        // Set before the step, which may re-enter Refresh and must not be run twice.
        created_ = true;
        RunLogged([this] { CreationStep(); });
    }
    if (running_ == (enabled_ && isActive())) return;

    // The flag and the lists change before the step is called, so a step that switches the
    // behaviour back finds them in agreement.
    running_ = !running_;
    if (running_) {
        JoinLists();
        RunLogged([this] { EnableStep(); });
    } else {
        for (int list = 0; list < kListedSteps; ++list) LeaveList(list);
        RunLogged([this] { DisableStep(); });
    }
}

void Behaviour::JoinLists() {
    if (GetType().steps == 0) return;
    for (int list = 0; list < kListedSteps; ++list) {
        const auto step = static_cast<Step>(list);
        // The start list takes everyone not yet started, even without a start step, because Run
        // sets started_ there. Until then, of the other steps only those from Pause on are joined.
        const bool belongs =
            step == Step::Start ? !started_ : HasStep(step) && (started_ || step >= Step::Pause);
        if (!belongs || slots_[list] != 0) continue;
        ListOf(list).members.push_back(this);
        // A slot is the place plus 1, so that 0 can mean absent: the first member has slot 1.
        slots_[list] = static_cast<std::uint32_t>(ListOf(list).members.size());
    }
}

void Behaviour::LeaveList(int list) {
    if (slots_[list] == 0) return;
    ListOf(list).members[std::exchange(slots_[list], 0) - 1] = nullptr;
    ++ListOf(list).holes;
}

void Behaviour::Run(Step step, bool flag) {
    switch (step) {
        case Step::Physics: return PhysicsStep();
        case Step::Frame: return FrameStep();
        case Step::Late: return LateStep();
        case Step::Gui: return GuiStep();
        case Step::Pause: return PauseStep(flag);
        case Step::Focus: return FocusStep(flag);
        case Step::Quit: return QuitStep();
        case Step::Start:
            // JoinLists reads this flag to admit the frame steps. Joining comes before StartStep,
            // so that a start step which disables the behaviour takes it out of those lists too.
            started_ = true;
            LeaveList(static_cast<int>(Step::Start));
            JoinLists();
            return StartStep();
        case Step::Image: return;
    }
}

void Behaviour::RunAll(Step step, bool flag) {
    const int index = static_cast<int>(step);
    if (index >= kListedSteps) throw ArgumentError("image steps are run by their camera");
    StepList& list = ListOf(index);
    {
        // What a start step creates starts in the same frame. Other newcomers wait for the next walk.
        const ScopedValue walking(list.walking, true);
        const std::size_t count = list.members.size();
        // Walked by index, because a step may add members and so move the vector's storage.
        for (std::size_t i = 0; i < (step == Step::Start ? list.members.size() : count); ++i) {
            if (Behaviour* behaviour = list.members[i]) RunLogged([&] { behaviour->Run(step, flag); });
        }
    }
    // Still walking here means that this walk ran inside another of the same list. Closing holes
    // now would shift members under the outer index, so the outer walk does it.
    if (list.holes == 0 || list.walking) return;
    std::erase(list.members, nullptr);
    list.holes = 0;
    // Members have moved up, so slots are numbered afresh: in A, hole, C, the last goes from slot
    // 3 to 2.
    for (std::uint32_t i = 0; i < list.members.size(); ++i) list.members[i]->slots_[index] = i + 1;
}

bool Behaviour::AnyHas(Step step) {
    const int index = static_cast<int>(step);
    return index < kListedSteps && ListOf(index).members.size() > ListOf(index).holes;
}

Ref<RunningRoutine> Behaviour::StartRoutine(Routine routine) {
    if (dying_ || !Owner().IsActiveInHierarchy()) {
        throw StateError("a routine cannot start on \"{}\", which is inactive", Name());
    }
    hasRoutines_ = true;
    return RunningRoutine::Start(*this, std::move(routine));
}

void Behaviour::StopAllRoutines() {
    if (std::exchange(hasRoutines_, false)) RunningRoutine::StopAllOf(*this);
}

void Behaviour::CallLater(std::string_view message, float delay, float interval) {
    RequireAlive();
    const Message* found = GetType().fields.FindMessage(message);
    if (!found) throw ArgumentError("{} takes no message \"{}\"", GetType().name, message);
    Immortal<DelayedCalls>().push_back({this, found, Seconds(delay), interval});
}

bool Behaviour::HasPendingCall(std::string_view message) const {
    return std::ranges::any_of(Immortal<DelayedCalls>(),
                               [&](const DelayedCall& call) { return IsCallTo(call, this, message); });
}

void Behaviour::CancelCalls(std::string_view message) {
    for (DelayedCall& call : Immortal<DelayedCalls>()) {
        // Emptied and not erased, since a message may cancel calls while RunDelayedCalls walks the
        // list.
        if (IsCallTo(call, this, message)) call.target = nullptr;
    }
}

void Behaviour::CancelCalls() {
    for (const Message& message : GetType().fields.messages) CancelCalls(message.name);
}

void detail::RunDelayedCalls() {
    DelayedCalls& calls = Immortal<DelayedCalls>();
    // The count is taken once, so calls added by a message wait for the next run.
    for (std::size_t i = 0, count = calls.size(); i < count; ++i) {
        // A copy, because the message may add calls and move the storage.
        const DelayedCall call = calls[i];
        if (!call.target || Time::ExactGameTime() < call.wait.until) continue;
        if (call.interval > 0) {
            // Missed intervals are not made up one by one. Due at 10 with interval 2, a run at
            // 10.5 sets 12, and a run at 15 sets max(12, 15) = 15.
            calls[i].wait.until = std::max(call.wait.until + call.interval, Time::ExactGameTime());
        } else {
            calls[i].target = nullptr;
        }
        // Delivered after the entry is updated, so that a message can cancel its own repetition.
        RunLogged([&] { call.message->deliver(*call.target, Variant()); });
    }
    std::erase_if(calls, [](const DelayedCall& call) { return !call.target; });
}

}  // namespace Telvar::engine
