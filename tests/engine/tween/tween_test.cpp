/*
 * Runs tweens through simulated frames and compares the animated value, the body's transform or a
 * log of words with results worked out by hand. The fixture's float and its text log are shared
 * state: tweens from Linear write the one, callbacks from Note append to the other. Wait lets time
 * pass frame by frame, while SetFullPosition puts a tween at a given moment with no frame run.
 */
#include "base/error.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/path_tween.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweening.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace Telvar::engine {
namespace {

using namespace test;

class TweenTest : public EngineTest {
protected:
    // Adding 0.5 rounds to the nearest frame, so a quotient just below a whole number doesn't lose
    // a frame to the cast.
    static void Wait(double seconds) { RunFrames(static_cast<int>(seconds / kStep + 0.5)); }

    Ref<Tweener> Linear(float end, float duration) {
        const auto tween =
            tweens::To<float>([this] { return value; }, [this](float v) { value = v; }, end, duration);
        tween->SetEase(Ease::Linear);
        return tween;
    }

    TweenCallback Note(std::string word) {
        return [this, word] { notes += word + " "; };
    }

    template <class T>
    static T Halfway(T start, T end) {
        T seen{};
        const auto tween = tweens::Between<T>([&](T v) { seen = v; }, start, end, 1);
        tween->SetEase(Ease::Linear).SetFullPosition(0.5f);
        // The setter holds seen by reference, so the tween must end before this function returns.
        tween->Kill();
        return seen;
    }

    float value = 0;
    std::string notes;
    Ref<Transform> body = &SceneObject::Create("body")->GetTransform();
    // Both delegates are built from body, so body must be declared before them.
    Getter<Vector3> getPosition{body.Get(), &Transform::Position};
    Setter<Vector3> setPosition{body.Get(), &Transform::SetPosition};
};

TEST(Ease, NumbersNamesAndCurvesAgree) {
    const std::tuple<int, std::string, float, float> cases[] = {
        {0, "Unset", 0.5f, 0.75f},      {1, "Linear", 0.3f, 0.3f},
        {3, "OutSine", 0.5f, 0.7071f},  {10, "InOutCubic", 0.75f, 0.9375f},
        {17, "InExpo", 0.9f, 0.5f},     {24, "OutElastic", 0.15f, 1.3536f},
        {26, "InBack", 0.5f, -0.0877f}, {30, "OutBounce", 0.5f, 0.7656f},
        {32, "Flash", 0.5f, 0.5f},      {35, "InOutFlash", 1.0f / 3, 1},
    };
    for (const auto& [number, name, t, expected] : cases) {
        EXPECT_EQ(NameOf(Ease{number}), name);
        EXPECT_NEAR(Eased(Ease{number}, t), expected, 1e-3) << name;
    }
    // Runs one number past each end of the table. A step of 0.001 may move a curve by at most
    // 0.05, which rules out jumps.
    for (int number = -1; number <= 36; ++number) {
        for (float t = 0; t < 1; t += 1e-3f)
            ASSERT_NEAR(Eased(Ease{number}, t), Eased(Ease{number}, t + 1e-3f), 0.05)
                << number << " at " << t;
    }
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCallsBackInOrder) {
    const Ref<Tween> tween = Linear(10, 0.1f);
    tween->SetDelay(0.1f).SetLoops(2).OnStart(Note("start")).OnPlay(Note("play")).OnPause(Note("pause"));
    tween->OnStepComplete(Note("step")).OnComplete(Note("complete")).OnKill(Note("kill"));
    Wait(0.08);
    // The start is read when the delay ends, so this 5 counts: 0.04 s into a 0.1 s run from 5 to
    // 10 gives 7.
    value = 5;
    Wait(0.06);
    EXPECT_NEAR(value, 7, 1e-3);
    tween->Pause();
    Wait(1);
    tween->Play();
    Wait(0.16);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(notes, "start play pause play step step complete kill ");

    // The tween was killed on completion. The reference still holds the object, but Restart must
    // not bring it back.
    tween->Restart();
    Wait(0.2);
    EXPECT_TRUE(value == 10 && !tween->IsPlaying() && Tweening::All().empty());
}

TEST_F(TweenTest, LoopTypes) {
    // Values are read at 1.2 s and 4.2 s. Incremental adds 10 with each loop, hence 12 and then
    // 30; the endless yoyo is in its fifth loop by then, going forwards again, at 2. That row
    // stays last because nothing stops its tween from writing value.
    const std::tuple<int, LoopType, float, float> cases[] = {
        {0, LoopType::Yoyo, 10, 10},        {2, LoopType::Restart, 2, 10}, {2, LoopType::Yoyo, 8, 0},
        {3, LoopType::Incremental, 12, 30}, {-1, LoopType::Yoyo, 8, 2},
    };
    for (const auto& [loops, type, inSecondLoop, later] : cases) {
        value = 0;
        Linear(10, 1)->SetLoops(loops, type);
        Wait(1.2);
        EXPECT_NEAR(value, inSecondLoop, 1e-2) << loops;
        Wait(3);
        EXPECT_NEAR(value, later, 1e-2) << loops;
    }
}

TEST_F(TweenTest, PlaysBackwardsRewindsAndRestarts) {
    const Ref<Tween> tween = Linear(10, 1);
    // Auto-kill would end the tween on completion, leaving nothing to play backwards. SetTarget
    // lets Tweening::Rewind find it by body, although it animates value.
    tween->SetDelay(1).SetAutoKill(false).SetTarget(body).OnRewind(Note("rewind"));
    Wait(3);
    tween->PlayBackwards();
    Wait(0.5);
    EXPECT_NEAR(value, 5, 1e-3);
    Wait(1);
    EXPECT_TRUE(value == 0 && !tween->IsPlaying());

    // Passing false skips the delay, so 0.2 s already give 2.
    tween->Restart(false);
    Wait(0.2);
    EXPECT_NEAR(value, 2, 1e-3);
    Tweening::Rewind(*body);
    tween->Play();
    // Rewinding brought the one-second delay back, so after 0.9 s nothing has moved.
    Wait(0.9);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(notes, "rewind rewind ");
}

TEST_F(TweenTest, MixesEveryKindOfValue) {
    constexpr auto kHuge = std::numeric_limits<std::int64_t>::max();
    // A double can't tell these neighbours apart, so interpolating through one would miss the
    // midpoint.
    EXPECT_EQ(Halfway<std::int64_t>(kHuge - 4, kHuge), kHuge - 2);
    EXPECT_EQ(Halfway<std::uint32_t>(10, 0), 5u);
    EXPECT_EQ(Halfway<OptionalText>("----", "你好世界"), "你好--");
    EXPECT_EQ(Halfway<Rect>({0, 0, 2, 2}, {2, 4, 4, 8}), (Rect{1, 2, 3, 5}));
    EXPECT_EQ(Halfway(MakeRef<RectOffset>(), MakeRef<RectOffset>(2, 4, 6, 8))->top, 3);
    EXPECT_THAT(ToEuler(Halfway(Quaternion(), FromEuler({0, 90, 0}))), IsNear(Vector3(0, 45, 0)));
}

TEST_F(TweenTest, AFromTweenJumpsAtOnceAndComesBack) {
    body->SetPosition({1, 1, 1});
    // From makes 1,1,1 plus the relative 4,0,0 the starting point, applied at once despite the
    // delay.
    tweens::Move(*body, {4, 0, 0}, 1)->SetRelative().From().SetDelay(1);
    EXPECT_THAT(body->Position(), IsNear(Vector3(5, 1, 1)));
    Wait(2);
    EXPECT_EQ(body->Position(), Vector3(1, 1, 1));
}

TEST_F(TweenTest, RotatesTheShorterWayUnlessUnbounded) {
    // From 10 to 330 the short way is 40 degrees backwards, halfway at -10; unbounded it is 320
    // forwards, halfway at 170.
    const std::tuple<Vector3, Vector3, RotateMode, Vector3> cases[] = {
        {{0, 0, 10}, {0, 0, 330}, RotateMode::Fast, {0, 0, -10}},
        {{0, 0, 10}, {0, 0, 330}, RotateMode::Unbounded, {0, 0, 170}},
        {{120, 0, 0}, {140, 0, 0}, RotateMode::Fast, {130, 0, 0}},
    };
    for (const auto& [start, end, mode, halfway] : cases) {
        body->SetEulerAngles(start);
        tweens::Rotate(*body, end, 1, mode)->SetEase(Ease::Linear).SetFullPosition(0.5f);
        // Directions are compared because different Euler angles can describe one rotation.
        EXPECT_THAT(body->Up(), IsNear(FromEuler(halfway) * kUp));
        EXPECT_THAT(body->Right(), IsNear(FromEuler(halfway) * kRight));
    }
}

TEST_F(TweenTest, AxisPunchShakeAndArrayForms) {
    tweens::ToAxis(getPosition, setPosition, 2, 1, AxisConstraint::X);
    tweens::ToAxis(getPosition, setPosition, 3, 1, AxisConstraint::Z);
    Wait(1);
    const Vector3 home(2, 0, 3);
    EXPECT_EQ(body->Position(), home);

    for (const auto& tween : {tweens::Punch(getPosition, setPosition, kUp, 1, 10, 0),
                              tweens::Shake(getPosition, setPosition, kUp, 1, 10)}) {
        tween->SetFullPosition(0.05f);
        EXPECT_NE(body->Position().y, 0);
        tween->Complete();
        EXPECT_THAT(body->Position(), IsNear(home));
    }

    tweens::ToArray(getPosition, setPosition, {{0, 0, 0}, {0, 8, 0}}, {1, 4});
    // The first second covers the first stretch; one of the next four seconds then gives a quarter
    // of 8.
    Wait(2);
    EXPECT_THAT(body->Position(), IsNear(Vector3(0, 2, 0)));
}

TEST_F(TweenTest, APathIsWalkedAtEvenSpeedFacingAhead) {
    const auto path = PathTween::Create(*body, {{1, 0, 0}, {1, 0, -3}}, 1);
    path->SetLookAhead(0.01f).SetEase(Ease::Linear);
    // The way is 1 + 3 units long, so half of it ends one unit past the corner.
    Wait(0.5);
    EXPECT_THAT(body->Position(), IsNear(Vector3(1, 0, -1)));
    Wait(0.5);
    EXPECT_THAT(body->Forward(), IsNear(-kForward));

    body->SetPosition({});
    const auto curve = PathTween::Create(*body, {{1, 1, 0}, {2, 0, 0}}, 1, PathType::CatmullRom);
    curve->SetEase(Ease::Linear).SetFullPosition(0.25f);
    // On a straight leg x and y would be equal here; the margin shows that the curve bulges.
    EXPECT_GT(body->Position().y, body->Position().x + 0.05f);
    curve->SetFullPosition(0.5f);
    EXPECT_THAT(body->Position(), IsNear(Vector3(1, 1, 0)));
}

TEST_F(TweenTest, ASequenceChainsItsPartsAndSkipsNoCallbackBetweenLoops) {
    const auto sequence = Sequence::Create();
    sequence->Append(Linear(10, 1)).Join(tweens::Move(*body, kUp, 0.5f)).AppendCallback(Note("middle"));
    sequence->Append(Linear(30, 1)).AppendInterval(0.01f).AppendCallback(Note("last"));
    // One loop lasts 2.01 s, so at 2.5 s the second is 0.49 s in and value is 4.9.
    sequence->PrependCallback(Note("first")).SetLoops(2).SetAutoKill(false);
    Wait(1.5);
    EXPECT_NEAR(value, 20, 1e-2);
    EXPECT_EQ(body->Position(), kUp);
    Wait(1);
    EXPECT_NEAR(value, 4.9, 1e-2);
    Wait(2);
    EXPECT_EQ(notes, "first middle last first middle last ");

    sequence->Rewind();
    EXPECT_EQ(value, 0);
    EXPECT_THROW(sequence->AppendInterval(1), StateError);
    const auto other = Sequence::Create();
    EXPECT_THROW(other->Append(other), ArgumentError);
}

TEST_F(TweenTest, AYoyoSequenceComesBack) {
    Sequence::Create()->Append(Linear(10, 1)).Append(Linear(30, 1)).SetLoops(2, LoopType::Yoyo);
    // The way back has run for 1.5 of its 2 s, which leaves 0.5 s of the first part, so 5.
    Wait(3.5);
    EXPECT_NEAR(value, 5, 1e-2);
    Wait(0.5);
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, CallbacksMayRestartKillAndFail) {
    const Ref<Tween> again = Linear(1, 0.1f);
    again->OnComplete([&] {
        notes += "again ";
        again->Restart();
    });
    Wait(0.3);
    EXPECT_EQ(notes, "again again again ");

    // KillAll ends the running sequence from inside its own callback, and the restarting tween as
    // well, so neither adds a word.
    Sequence::Create()->AppendCallback([] { Tweening::KillAll(); }).AppendCallback(Note("too late"));
    Wait(0.3);
    EXPECT_EQ(notes, "again again again ");

    tweens::Between<float>([](float) { throw StateError("bad setter"); }, 0, 1, 1);
    Wait(0.1);
    // The exception is reported once and doesn't escape the frame loop.
    EXPECT_EQ(TakeErrors(), "bad setter\n");
}

TEST_F(TweenTest, EndsQuietlyWithItsTargetAndAllocatesNothingUntilThen) {
    tweens::Move(*body, kUp, 1)->SetLoops(-1).OnKill(Note("kill"));
    tweens::UniformScale(*body, 2, 1)->Pause();
    // Starting up may allocate, so the first frame stays outside the measurement.
    RunFrames();
    EXPECT_EQ(AllocationsIn([] { RunFrames(100); }), 0u);
    Destroy(&body->Owner());
    RunFrames(2);
    EXPECT_THAT(Tweening::All(), IsEmpty());
    // A tween that ends because its target is destroyed doesn't call OnKill.
    EXPECT_EQ(notes, "");
}

}  // namespace
}  // namespace Telvar::engine
