/*
 * Plays a sequencer frame by frame and records what it does as words in one string, `heard`, to
 * which both its callbacks and the timed events append. Comparing that string checks the order as
 * well as the content. Further tests let events interfere with the running sequencer, and have one
 * event act on another object.
 */
#include "services/cutscene/sequencer.h"

#include "base/error.h"
#include "engine/animation/clip_animation.h"
#include "engine/scene/component_type.h"
#include "support/engine_test.h"
#include "support/test_clips.h"

namespace Telvar::test {
namespace {

using namespace engine;
using services::Sequencer;

// Describe makes Say reachable by name, which is how the event in the last test finds it.
struct Speaker : Component {
    std::string said;
    void Say(const std::string& line) { said = line; }
    static void Describe(Fields<Speaker>& fields) { fields.Message("Say", &Speaker::Say); }
};
const RegisterComponent<Speaker> kSpeaker;

class Cutscenes : public EngineTest {
protected:
    Cutscenes() {
        // Replaces the shorter step set by EngineTest. Half a second is exact in binary, so
        // running times can be compared for equality.
        Time::SetStep(0.5);
        cutscene->playbackStarted = [this](auto) { heard += "started "; };
        cutscene->playbackPaused = [this](auto) { heard += "paused "; };
        cutscene->playbackStopped = [this](auto) { heard += "stopped "; };
        cutscene->playbackFinished = [this](auto) { heard += "finished "; };
        cutscene->runningTimeSet = [this](auto) { heard += "set "; };
    }

    void At(float time, Action<> callback) { cutscene->AddEvent({.time = time, .callback = callback}); }
    void NoteAt(float time, std::string word) {
        At(time, [=, this] { heard += word + " "; });
    }

    std::string HeardIn(int frames) {
        RunFrames(frames);
        // Empties the record, so each call returns just what was heard since the one before.
        return std::exchange(heard, "");
    }

    Ref<Sequencer> cutscene = SceneObject::Create("cutscene")->AddComponent<Sequencer>();
    std::string heard;
};

TEST_F(Cutscenes, EventsRunInOrderBetweenTheUpdatesAndTheControlsMoveTime) {
    // Added out of order on purpose: events run by time, and those of equal time in the order they
    // were added. The first frame goes from 0 to 0.5 and includes time 0 itself.
    NoteAt(1.25f, "c");
    NoteAt(0, "a");
    NoteAt(0, "b");
    cutscene->beforeUpdate = [this](auto, float time) { heard += fmt::format("<{} ", time); };
    cutscene->afterUpdate = [this](auto, float time) { heard += fmt::format("{}> ", time); };
    EXPECT_EQ(HeardIn(1), "");
    cutscene->Play();
    EXPECT_EQ(HeardIn(1), "started <0.5 a b 0.5> ");
    cutscene->beforeUpdate = cutscene->afterUpdate = nullptr;

    // The running time is already 0.5, so this event lies behind it and stays silent until time is
    // set back.
    NoteAt(0.25f, "missed");
    cutscene->Pause();
    EXPECT_EQ(HeardIn(3), "paused ");
    cutscene->Play();
    EXPECT_EQ(HeardIn(3), "started c finished ");
    // Time ends at the last event, not at the 1.5 that whole steps would give.
    EXPECT_EQ(cutscene->RunningTime(), 1.25f);

    cutscene->SetRunningTime(0.25f);
    cutscene->Play();
    EXPECT_EQ(HeardIn(1), "set started missed ");
    // Stopping goes back to 0, hence a and b are heard again.
    cutscene->Stop();
    cutscene->Play();
    EXPECT_EQ(HeardIn(1), "stopped started a b missed ");
}

TEST_F(Cutscenes, EventsMayFailPauseAddAndDestroy) {
    // All three events fall within one step of 0.5. The error must not keep the second from
    // running, and the pause must hold back the third, with time left at 0.2.
    At(0.1f, [] { throw StateError("a bad event"); });
    At(0.2f, [this] { cutscene->Pause(); });
    NoteAt(0.3f, "held");
    cutscene->Play();
    EXPECT_EQ(HeardIn(2), "started paused ");
    EXPECT_EQ(cutscene->RunningTime(), 0.2f);
    EXPECT_THAT(TakeErrors(), HasSubstr("a bad event"));

    // Each run adds another event at the very time being played. Running additions at once would
    // never end the frame; as it is, two frames pass without "finished".
    Action<> again = [&] { At(0.3f, again); };
    At(0.3f, again);
    cutscene->Play();
    EXPECT_EQ(HeardIn(2), "started held ");

    // The sequencer goes away in the middle of its own update: the next event of the same time
    // must not run, nor any callback.
    At(0.3f, [this] { DestroyNow(cutscene); });
    NoteAt(0.3f, "never");
    EXPECT_EQ(HeardIn(2), "");
}

TEST_F(Cutscenes, AnEventActivatesAnimatesAndTellsItsTarget) {
    const Ref<SceneObject> actor = SceneObject::Create("actor");
    const auto clips = actor->AddComponent<ClipAnimation>();
    clips->AddClip(*SlideClip("bow", "", {}, kUp));
    const auto speaker = actor->AddComponent<Speaker>();
    actor->SetActive(false);
    // One event does all of this to an actor that starts out inactive, and a single frame is
    // enough for it.
    cutscene->AddEvent(
        {.target = actor, .active = true, .animation = "bow", .message = "Say", .argument = "hail"});
    cutscene->Play();
    RunFrames();
    EXPECT_TRUE(clips->IsPlaying());
    EXPECT_EQ(speaker->said, "hail");
}

}  // namespace
}  // namespace Telvar::test
