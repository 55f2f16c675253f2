/*
 * Runs tweens from scripts and from components for a fixed number of frames and checks the values
 * they have reached. The arithmetic rests on a frame of 0.02 seconds: five frames bring a tween of
 * 0.2 seconds to its middle. Most checks therefore count frames first and then compare a value
 * that follows from the elapsed time, while others destroy a target or close the script state in
 * the middle of a tween.
 */
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"
#include "host/ui/tween_components.h"
#include "support/bound_test.h"

namespace Telvar {
namespace {

using namespace engine;
using namespace test;
using TweenToolkitTest = BoundTest;

TEST_F(TweenToolkitTest, OneShotFunctionsAreNotCalledAgainAfterARestart) {
    // SetAutoKill(false) keeps the finished tween, without which there would be nothing to
    // restart. Kill has to accept nil.
    Run(R"(
        notes, updates = "", 0
        tween = TweenSettings.ToInt(function(v) value = v end, 10, 20, 0.2):SetAutoKill(false)
        TweenSettings.SetEase(tween, 1)
        TweenSettings.OnStart(tween, function() notes = notes .. "start " end)
        TweenSettings.OnUpdate(tween, function() updates = updates + 1 end)
        TweenSettings.OnComplete(tween, function() notes = notes .. "complete" end)
        TweenSettings.Kill(nil))");
    RunFrames(5);
    // After 0.1 of 0.2 seconds the value is halfway from 10 to 20. GetProgress gives the elapsed
    // seconds, 0.1, and not the fraction 0.5.
    Run("assert(value == 15 and math.abs(TweenSettings.GetProgress(tween) - 0.1) < 1e-4)");
    RunFrames(5);
    Run("assert(TweenSettings.IsComplete(tween)) TweenSettings.Restart(tween, true)");
    RunFrames(20);
    // Ten updates in each run make 20, and the frames beyond the second end add none. The start
    // and complete functions are not called for the second run.
    Run("assert(notes == 'start complete' and updates == 20 and value == 20, notes .. updates)");
    EXPECT_EQ(log.Warnings(), "");
}

TEST_F(TweenToolkitTest, ACountdownRoundsUpAndEndsEmpty) {
    const auto label = SceneObject::Create("label")->AddComponent<ui::Text>();
    SetGlobal("label", label);
    Run("TweenSettings.SetEase(TweenSettings.ToFloatText(label, 3, 0, 0.3), 1)");
    // Four frames are 0.08 seconds, so the value is 2.2, then 1.4, then 0.6, and each is rounded
    // up. At 0.32 seconds the tween is over, and the text is empty instead of 0.
    for (const std::string shown : {"3", "2", "1", ""}) {
        RunFrames(4);
        EXPECT_EQ(label->GetText(), shown);
    }

    // The tween has to run to its end although the text it writes to is gone.
    Run("tween = TweenSettings.ToFloatText(label, 3, 0, 0.3)  Engine.Object.Destroy(label)");
    RunFrames(15);
    Run("assert(TweenSettings.IsComplete(tween))");
}

TEST_F(TweenToolkitTest, TheTimeScaleGoesToAStandstillAndBack) {
    // OutBack overshoots its end, which on the way from 1 to 0 means values below 0 before it
    // settles.
    Run("TweenSettings.SetEase(TweenSettings.ToFloatTimeScale(1, 0, 0.2), Motion.Tweens.Ease.OutBack)");
    RunFrames(10);
    EXPECT_EQ(Time::TimeScale(), 0);
    // The scale is 0 when this begins, so the tween must advance by unscaled time, or it would
    // never leave the standstill.
    Run("TweenSettings.ToFloatTimeScale(0, 1, 0.2)");
    RunFrames(10);
    EXPECT_EQ(Time::TimeScale(), 1);
}

TEST_F(TweenToolkitTest, APathFollowerDoesNotRoll) {
    const Ref<SceneObject> walker = SceneObject::Create("walker");
    SetGlobal("walker", walker);
    Run("TweenSettings.DoPath(walker.transform, {Vector3.New(4, 4, 0)}, 1, 0, 2, 0.01, 1)");
    RunFrames(25);
    // Half a second of one is half the way from the origin to (4, 4). The path climbs at 45
    // degrees, yet the walker's up direction does not tilt with it.
    EXPECT_THAT(walker->GetTransform().Position(), IsNear(Vector3(2, 2, 0)));
    EXPECT_THAT(walker->GetTransform().Up(), IsNear(kUp));
}

TEST_F(TweenToolkitTest, ScriptsTweenThroughGettersAndSequencesUntilTheirStateCloses) {
    Run(R"(
        local T, Core = Motion.Tweens, Motion.Tweens.Core
        text, rect = "", Engine.Rect.New()
        local typing = T.Tweening.To(Core.Getter_string(function() return text end),
                                     Core.Setter_string(function(v) text = v end), "hello", 0.1)
        local growing = T.Tweening.To(Core.Getter_Engine_Rect(function() return rect end),
                                      Core.Setter_Engine_Rect(function(v) rect = v end),
                                      Engine.Rect.New(0, 0, 4, 2), 0.1)
        T.Tweening.Sequence():Append(typing):Append(growing):AppendCallback(function() done = text end)
        T.Settings.SetLoops(T.Tweening.Between(function() end, 0, 1, 1), -1))");
    // The sequence needs 0.1 seconds for each of its two tweens, exactly ten frames together, and
    // its callback comes last.
    RunFrames(10);
    Run("assert(done == 'hello' and rect.width == 4)");
    const auto endless = Evaluate<Ref<Tween>>("Motion.Tweens.Tweening.All()[0]");
    state->Dispose();
    // Puts a live state in place of the closed one before frames run again. The endless tween,
    // held here by its Ref, must have been stopped with the state whose function it called.
    state = MakeRef<script::State>();
    RunFrames();
    EXPECT_FALSE(endless->IsActive());
}

TEST_F(TweenToolkitTest, AComponentPausesWhileDisabledAndRestartsFromItsStart) {
    const Ref<SceneObject> panel = SceneObject::Create("panel");
    const auto fade = panel->AddComponent<TweenAlpha>();
    panel->AddComponent<TweenRotate>();
    RunFrames(25);
    // The test adds no CanvasGroup; it comes with the fade.
    const Ref<CanvasGroup> group = panel->GetComponent<CanvasGroup>();
    fade->SetEnabled(false);
    RunFrames(25);
    // The fade was halted halfway at 25 frames, while the rotation went on to its end at 50.
    EXPECT_NEAR(group->Alpha(), 0.5, 1e-3);
    EXPECT_THAT(panel->GetTransform().EulerAngles(), IsNear(Vector3(0, 0, 90)));

    SetGlobal("fade", fade);
    Run("fade.enabled = true  fade.start = 0.8  fade.dulation = 2  fade.ease = 1  fade:Restart()");
    // Restart applies the new start value at once, before a frame has run. One second of the two
    // then leads halfway from 0.8 to 0.
    EXPECT_EQ(group->Alpha(), 0.8f);
    RunFrames(50);
    EXPECT_NEAR(group->Alpha(), 0.4, 1e-3);

    DestroyNow(fade);
    RunFrames(10);
    EXPECT_NEAR(group->Alpha(), 0.4, 1e-3);
}

}  // namespace
}  // namespace Telvar
