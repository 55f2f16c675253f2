/*
 * Pins down when a Behaviour's steps, routines, delayed calls and posted messages run, and what
 * may happen inside them. Probes append their steps to one shared trace, which the tests compare
 * after running frames. Where a test has to act in the middle of a step it sets Probe::onStep, a
 * static that outlives the test body unless it is reset. LateOnly, which does nothing, serves to
 * measure an idle frame.
 */
#include <random>

#include "base/error.h"
#include "engine/scene/probe.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace Telvar::test {
namespace {

using namespace engine;
using Behaviours = EngineTest;

struct LateOnly : Behaviour {
private:
    void LateStep() override {}
};
// Inherits one override and adds another, so StepsOf has to count both, although LateStep is
// private.
struct LateAndGui : LateOnly {
    void GuiStep() override {}
};
const RegisterComponent<LateOnly> kLateOnlyRegistration;

// Steps that Behaviour merely declares do not count; only an override sets its bit.
static_assert(Behaviour::StepsOf<Behaviour>() == 0);
static_assert(Behaviour::StepsOf<LateAndGui>() == (1 << int(Step::Late) | 1 << int(Step::Gui)));

TEST_F(Behaviours, StepsComeInOrder) {
    const Ref<Probe> probe = NewProbe("a");
    EXPECT_EQ(Probe::TakeTrace(), "a:create a:enable ");
    Application::SetPaused(true);
    // Destroy waits for the end of the frame: the probe still gets its start and a full round of
    // steps before disable and destroy.
    Destroy(&probe->Owner());
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "a:pause a:start a:physics a:frame a:late a:disable a:destroy ");
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->Owner(), NullReferenceError);
}

TEST_F(Behaviours, CreationWaitsForTheFirstActivation) {
    const Ref<SceneObject> parent = SceneObject::Create("parent");
    parent->SetActive(false);
    // Neither probe is created under the inactive parent. The one destroyed before activation
    // hears nothing, not even destroy; the one disabled before it gets create but neither enable
    // nor start.
    const Ref<Probe> early = NewProbe("a", parent.Get()), never = NewProbe("b", parent.Get());
    RunFrames();
    DestroyNow(never);
    early->SetEnabled(false);
    EXPECT_EQ(Probe::TakeTrace(), "");
    parent->SetActive(true);
    RunFrames();
    EXPECT_EQ(Probe::TakeTrace(), "a:create ");
}

TEST_F(Behaviours, AFailingStepDoesNotStopTheOthers) {
    NewProbe("a");
    NewProbe("b");
    // Note writes the trace before it calls onStep, so the failing "a:frame" still shows. The
    // expected text also has a going on to its late step.
    Probe::onStep = [](Probe& probe, std::string_view step) {
        if (probe.Name() == "a" && step == "frame") throw StateError("broken");
    };
    RunFrames();
    EXPECT_THAT(Probe::TakeTrace(), HasSubstr("a:frame b:frame a:late b:late"));
    EXPECT_EQ(TakeErrors(), "broken\n");
}

TEST_F(Behaviours, AnyStepMayChangeAnything) {
    // The fixed seed makes a failure repeatable.
    std::mt19937 random(7);
    std::vector<Ref<Probe>> probes;
    std::map<int, std::string> histories;
    int budget = 20'000;
    Probe::onStep = [&](Probe& probe, std::string_view step) {
        // Histories hold the first letter of each step; destroy becomes x because disable already
        // uses d.
        histories[probe.InstanceId()] += step == "destroy" ? 'x' : step[0];
        // The budget counts steps, not changes. A change can set off further steps, which come
        // back in here, so an exhausted budget also ends the nesting and leaves Shutdown
        // undisturbed.
        if (budget-- <= 0 || random() % 3 != 0) return;
        // Picks among the latest 20 at most. The victim is copied, since nested steps may grow the
        // vector and move its elements.
        const Ref<Probe> victim =
            probes[probes.size() - 1 - random() % std::min<std::size_t>(probes.size(), 20)];
        if (!victim) return;
        try {
            switch (random() % 10) {
                case 0: return DestroyNow(&victim->Owner());
                case 1: return Destroy(victim);
                case 2: return victim->SetEnabled(!victim->IsEnabled());
                case 3: return victim->Owner().SetActive(!victim->Owner().IsActive());
                case 4: return victim->Owner().SetParent(&probe.Owner());
                case 5: return probes.push_back(NewProbe("new", &victim->Owner()));
                default: return;
            }
        } catch (const ArgumentError&) {  // An impossible parent.
        }
    };
    // An empty entry, because the first probe runs its steps before it is stored, and picking from
    // an empty vector would take a remainder by zero.
    probes.emplace_back();
    while (budget > 0) {
        probes.push_back(NewProbe("root"));
        RunFrames();
    }
    // Shutdown comes before onStep is cleared, so the last x of each history is recorded. Clearing
    // is needed because the function refers to locals of this test.
    FrameLoop::Shutdown();
    Probe::onStep = nullptr;
    ASSERT_GT(histories.size(), 50u);
    for (const auto& [id, history] : histories) {
        // One create, then enable and disable in pairs; start comes at most once, right after an
        // enable, and the frame steps only between enable and disable. "cedesfldedx" would pass.
        EXPECT_THAT(history, testing::MatchesRegex("c(ed)*(es[pfl]*d(e[pfl]*d)*)?x"));
    }
}

Routine Inner(std::string* trace) {
    co_await NextFrame();
    *trace += "inner ";
    throw StateError("from within");
}

Routine Outer(std::string* trace) {
    const auto note = [trace](const char* what) {
        *trace += fmt::format("{}@{} ", what, Time::FrameCount());
    };
    note("begin");
    co_await EndOfFrame();
    note("end");
    co_await EndOfFrame();
    note("end");
    co_await Seconds(0.1f);
    note("waited");
    co_await NextPhysicsStep();
    note("physics");
    co_await Inner(trace);
    note("unreachable");
}

TEST_F(Behaviours, RoutinesWaitNestAndReportErrors) {
    std::string trace;
    const Ref<RunningRoutine> routine = NewProbe("a")->StartRoutine(Outer(&trace));
    RunFrames(12);
    // The routine begins at once, in frame 0. A second EndOfFrame waits for the next frame, and
    // 0.1 s takes five frames of 0.02 s, from 2 to 7. The error in Inner ends Outer as well, so
    // "unreachable" is missing.
    EXPECT_EQ(trace, "begin@0 end@1 end@2 waited@7 physics@8 inner ");
    EXPECT_FALSE(routine);
    EXPECT_EQ(TakeErrors(), "from within\n");
}

TEST_F(Behaviours, RoutinesSurviveDisablingButNotDeactivation) {
    std::string trace;
    const Ref<Probe> probe = NewProbe("a");
    probe->StartRoutine(Outer(&trace));
    probe->SetEnabled(false);
    RunFrames();
    probe->Owner().SetActive(false);
    EXPECT_THROW(probe->StartRoutine(Outer(&trace)), StateError);
    // Activating the object again does not revive the routine that deactivation ended, so no
    // second "end" appears.
    probe->Owner().SetActive(true);
    RunFrames(3);
    EXPECT_EQ(trace, "begin@0 end@1 ");
}

TEST_F(Behaviours, DelayedCallsRepeatInGameTimeUntilCancelled) {
    const Ref<Probe> probe = NewProbe("a");
    std::vector<int> frames;
    Probe::onStep = [&](Probe& self, std::string_view step) {
        if (step == "ring") frames.push_back(Time::FrameCount());
        if (frames.size() == 3) self.CancelCalls("Ring");
    };
    Time::SetTimeScale(0.5f);
    probe->CallLater("Ring", 0.05f, 0.025f);
    RunFrames(20);
    Probe::onStep = nullptr;
    // At half speed a frame adds 0.01 s. The calls fall due at 0.05, 0.075 and 0.1, hence frames
    // 5, 8 and 10; counting the pause from the late call in frame 8 would give 11.
    EXPECT_THAT(frames, ElementsAre(5, 8, 10));
    EXPECT_FALSE(probe->HasPendingCall("Ring"));
    EXPECT_THROW(probe->CallLater("Unknown", 1), ArgumentError);
}

TEST_F(Behaviours, PostedMessagesArriveInTheNextFrame) {
    NewProbe("a")->SetEnabled(false);
    Probe::TakeTrace();
    FrameLoop::PostMessage("a", "Say", "hello");
    FrameLoop::PostMessage("nobody", "Say", "hello");
    RunFrames();
    // The disabled probe receives the message but no frame steps.
    EXPECT_EQ(Probe::TakeTrace(), "a:hello ");
    EXPECT_THAT(TakeErrors(), HasSubstr("\"nobody\""));
}

TEST_F(Behaviours, AnIdleFrameAllocatesNothing) {
    SceneObject::Create("a")->AddComponent<LateOnly>();
    // Leaves the work of the first frames outside the measurement. The last check shows that the
    // counter does notice allocations.
    RunFrames(2);
    EXPECT_EQ(AllocationsIn([] { RunFrames(10); }), 0u);
    EXPECT_GT(AllocationsIn([] { SceneObject::Create("b"); }), 0u);
}

}  // namespace
}  // namespace Telvar::test
