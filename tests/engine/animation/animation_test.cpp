/*
 * Tests curves, the clip player and the animator by running frames and reading where the object
 * "arm" ends up. The fixture builds a hero with that arm as its child, an EventEar that records
 * events, and three clips that place the arm along x; LooseAssets turns JSON text into
 * controllers. The expected numbers rest on 50 frames for one run of a clip at speed 1, so 25
 * frames take swing from 0 to 5.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_animation.h"
#include "engine/animation/loose_assets.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "support/allocations.h"
#include "support/engine_test.h"
#include "support/test_clips.h"

namespace Telvar::test {
namespace {

using namespace engine;

// Records what animation events deliver, and where the arm stands when LateStep runs. Describe
// registers Hear under the name that the events use. LateStep needs a child named arm, so a test
// that destroys the arm has to disable this component first.
struct EventEar : Behaviour {
    std::string heard;
    float armAtLateStep = 0;
    std::function<void()> react;

    void Hear(std::string text) {
        heard += text;
        if (react) react();
    }
    void LateStep() override { armAtLateStep = GetTransform().Find("arm")->LocalPosition().x; }
    static void Describe(Fields<EventEar>& fields) { fields.Message("Hear", &EventEar::Hear); }
};
const RegisterComponent<EventEar> kRegistration;

// The first transition has no "from", so it is not tied to one state. The second waits for the end
// of attack, and the third fades over 0.2 s once pace is above 0.5.
constexpr const char* kController = R"({
    "parameters": [{"name": "pace", "kind": "float"}, {"name": "strike", "kind": "trigger"}],
    "states": [{"name": "idle", "clip": {"asset": "rest"}, "loop": true},
               {"name": "run", "clip": {"asset": "far"}, "loop": true},
               {"name": "attack", "clip": {"asset": "swing"}, "speed": 2}],
    "transitions": [{"to": "attack", "when": [{"parameter": "strike"}]},
                    {"from": "attack", "to": "idle", "exitTime": 1},
                    {"from": "idle", "to": "run", "fade": 0.2, "when": [{"parameter": "pace", "above": 0.5}]}]
})";

class Animation : public EngineTest {
protected:
    Animation() { assets.others = {{"rest", rest}, {"far", far}, {"swing", swing}}; }

    float ArmX() const { return arm->GetTransform().LocalPosition().x; }

    Ref<ClipAnimation> AddPlayer() {
        const auto player = hero->AddComponent<ClipAnimation>();
        player->SetDefaultClip(swing);
        return player;
    }

    Ref<Animator> AddAnimator() {
        assets.Decode("hero.controller", kController);
        const auto animator = hero->AddComponent<Animator>();
        animator->SetController(assets.Sibling<AnimatorController>());
        return animator;
    }

    // The hero comes first because arm and ear are made from it.
    Ref<SceneObject> hero = SceneObject::Create("hero"), arm = SceneObject::Create("arm", hero.Get());
    Ref<EventEar> ear = hero->AddComponent<EventEar>();
    Ref<AnimationClip> swing = SlideClip("swing", "arm", {}, {10, 0, 0});
    Ref<AnimationClip> rest = SlideClip("rest", "arm", {}, {});
    Ref<AnimationClip> far = SlideClip("far", "arm", {100, 0, 0}, {100, 0, 0});
    LooseAssets assets;
};

TEST(Curves, FollowTheirSlopesAndWrapModes) {
    const Ref<Curve> line = Curve::Linear(1, 10, 3, 30);
    // The curve covers 1 to 3, a length of 2. Loop takes 3.5 back to 1.5 and 0.5 on to 2.5;
    // PingPong mirrors 3.5 at 3, which gives 2.5. A NaN time yields the first value.
    const std::tuple<WrapMode, float, float> cases[] = {
        {WrapMode::Once, 1.5f, 15}, {WrapMode::Once, 9, 30},    {WrapMode::Once, -9, 10},
        {WrapMode::Loop, 3.5f, 15}, {WrapMode::Loop, 0.5f, 25}, {WrapMode::PingPong, 3.5f, 25},
        {WrapMode::Loop, NAN, 10}};
    for (const auto& [mode, time, value] : cases) {
        line->wrapMode = mode;
        EXPECT_NEAR(line->Evaluate(time), value, 1e-4f) << time;
    }
    // The keys come out of order and have flat slopes: 3 * 0.25^2 - 2 * 0.25^3 = 0.15625.
    EXPECT_FLOAT_EQ(Curve({{1, 1}, {0, 0}}).Evaluate(0.25f), 0.15625f);
    // An infinite slope makes a step that holds 4 until the next key.
    EXPECT_EQ(Curve({{0, 4, 0, INFINITY}, {1, 8}}).Evaluate(0.9f), 4);
    EXPECT_EQ(Curve().Evaluate(1), 0);
    EXPECT_THROW(line->AddKey({NAN, 0}), ArgumentError);
}

TEST_F(Animation, AClipPosesBeforeTheLateStepsAndStopsAtEitherEnd) {
    const auto player = AddPlayer();
    const auto state = player->GetState("swing");
    EXPECT_FALSE(player->Play("missing"));
    ASSERT_TRUE(player->Play());
    RunFrames(25);
    EXPECT_NEAR(ear->armAtLateStep, 5, 1e-3f);
    EXPECT_EQ(AllocationsIn([] { RunFrames(10); }), 0u);
    // 55 frames in all pass the end at 50. The arm keeps its last pose, while the state's time
    // goes back to 0.
    RunFrames(20);
    EXPECT_EQ(ArmX(), 10);
    EXPECT_FALSE(player->IsPlaying() || state->IsPlaying());
    EXPECT_EQ(state->Time(), 0);

    state->SetSpeed(-2);
    state->SetTime(state->Length());
    player->Play();
    // Five frames at speed -2 cover 0.2 of the clip, from 10 down to 8.
    RunFrames(5);
    EXPECT_NEAR(ArmX(), 8, 1e-3f);
    EXPECT_EQ(Clone(*player)->GetState()->Speed(), -2);
    RunFrames(25);
    EXPECT_EQ(ArmX(), 0);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_THROW(state->SetSpeed(NAN), ArgumentError);
}

TEST_F(Animation, EventsArriveOnceEachTurnInTheOrderPassed) {
    for (const auto& [time, text] : {std::pair{1.0f, "c"}, {0.0f, "a"}, {0.5f, "b"}})
        swing->AddEvent({time, "Hear", text});
    const auto player = AddPlayer();
    // 110 frames make 2.2 turns, hence abc, abc and a for Loop. PingPong plays c once at the turn
    // and ends on a. At speed 1e30 one step crosses the whole clip, yet each event comes once and
    // in order.
    const std::tuple<WrapMode, float, const char*> cases[] = {
        {WrapMode::Once, 1, "abc"}, {WrapMode::Once, -1, "cba"},    {WrapMode::Once, 1e30f, "abc"},
        {WrapMode::Hold, 1, "abc"}, {WrapMode::Loop, 1, "abcabca"}, {WrapMode::PingPong, 1, "abcba"}};
    for (const auto& [mode, speed, heard] : cases) {
        player->StopAll();
        player->GetState()->wrapMode = mode;
        player->GetState()->SetSpeed(speed);
        player->GetState()->SetTime(speed < 0 ? 1 : 0);
        player->Play();
        RunFrames(110);
        EXPECT_EQ(std::exchange(ear->heard, ""), heard);
    }
}

TEST_F(Animation, AnEventMayDestroyTheObjectAndAPlayerOutlivesItsBones) {
    const auto player = AddPlayer();
    player->Play();
    // With the arm gone, LateStep would find nothing to read. Events still reach a disabled
    // component.
    ear->SetEnabled(false);
    DestroyNow(arm);
    swing->AddEvent({0.1f, "Hear", "a"});
    swing->AddEvent({0.1f, "Hear", "b"});
    // The first event destroys the hero, so the second, due at the same moment, must not arrive.
    // The Ref in ear keeps the component readable afterwards.
    ear->react = [&] { DestroyNow(hero); };
    RunFrames(10);
    EXPECT_EQ(ear->heard, "a");
}

TEST_F(Animation, AnAnimatorFollowsItsTransitions) {
    const auto animator = AddAnimator();
    EXPECT_EQ(animator->CurrentState().name, "idle");
    animator->SetTrigger("strike");
    // Half speed times the state's speed of 2 gives 1, so 25 frames reach the middle of swing.
    animator->SetSpeed(0.5f);
    RunFrames(25);
    EXPECT_EQ(animator->CurrentState().name, "attack");
    EXPECT_NEAR(ArmX(), 5, 1e-3f);
    // Attack ends at frame 50 and goes to idle. The trigger is used up by then, or attack would
    // start again.
    RunFrames(30);
    EXPECT_EQ(animator->CurrentState().name, "idle");

    animator->SetSpeed(1);
    animator->SetFloat("pace", 1);
    // Five of the fade's ten frames mix rest and far half and half: 50.
    RunFrames(5);
    EXPECT_TRUE(animator->IsInTransition());
    EXPECT_NEAR(ArmX(), 50, 1e-2f);
    RunFrames(6);
    EXPECT_FALSE(animator->IsInTransition());
    EXPECT_EQ(ArmX(), 100);

    hero->SetActive(false);
    hero->SetActive(true);
    RunFrames();
    EXPECT_EQ(animator->CurrentState().name, "idle");
    EXPECT_THROW(animator->SetBool("pace", true), ArgumentError);
    EXPECT_THROW(animator->Play("fly"), ArgumentError);
}

TEST_F(Animation, AnOverrideSwapsTheClipInMidPlayAndLeavesItsBaseAlone) {
    const auto animator = AddAnimator();
    assets.others["hero"] = animator->Controller();
    assets.Decode("giant.controller",
                  R"({"base": {"asset": "hero"}, "overrides": {"spare": {"asset": "far"}}})");
    const auto giant = assets.Sibling<OverrideController>();
    animator->SetFloat("pace", 0.25f);
    // Starts attack at its middle. Five frames at speed 2 add 0.2, so the replaced clip stands at
    // 0.7 of 1000.
    animator->Play("attack", 0.5f);

    const auto stacked = MakeRef<OverrideController>(giant);
    stacked->SetClip("swing", SlideClip("big", "arm", {}, {1000, 0, 0}));
    animator->SetController(stacked);
    RunFrames(5);
    EXPECT_NEAR(ArmX(), 700, 1e-1f);
    EXPECT_EQ(animator->GetFloat("pace"), 0.25f);
    EXPECT_EQ(stacked->GetClip("spare"), far);
    EXPECT_EQ(giant->GetClip("swing"), swing);
}

TEST_F(Animation, ABadControllerNamesItsField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"states": []})", "bad.controller: states"},
        {R"({"states": [{"name": "a"}, {"name": "a"}]})", "states[1]"},
        {R"({"states": [{"name": "a", "lop": true}]})", "states[0].lop"},
        {R"({"states": [{"name": "a"}], "transitions": [{"to": "b"}]})", "transitions[0].to"},
        {R"({"states": [{"name": "a"}], "parameters": [{"name": "p", "kind": "text"}]})",
         "parameters[0].kind"}};
    for (const auto& [text, place] : cases) {
        // Decode has to succeed here; the bad field comes to light when Sibling builds the
        // controller.
        assets.Decode("bad.controller", text);
        EXPECT_THAT(MessageOf([&] { assets.Sibling<AnimatorController>(); }), HasSubstr(place));
    }
}

}  // namespace
}  // namespace Telvar::test
