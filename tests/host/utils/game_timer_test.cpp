#include "host/utils/game_timer.h"

#include "base/error.h"
#include "support/engine_test.h"

namespace Telvar::test {
namespace {

class GameTimerTest : public EngineTest {
protected:
    GameTimerTest() { engine::Time::SetStep(0.25); }

    GameTimer::Callback Note(char letter) {
        return [this, letter](int) { fired += letter; };
    }

    /// The letters noted in each frame, with "|" after each.
    std::string Frames(int count) {
        while (count-- > 0) {
            RunFrames();
            fired += '|';
        }
        return std::exchange(fired, "");
    }

    GameTimer& timers = GameTimer::instance();
    std::string fired;
};

TEST_F(GameTimerTest, FiresInOrderOfTimeThenOfAddingAndCatchesUp) {
    RunFrames(2);
    const auto owner = engine::SceneObject::Create("owner");
    EXPECT_EQ(timers.AddTimer(0.5f, 2, nullptr, Note('a')), 1);
    timers.AddTimer(0.5f, 0, owner, Note('b'));
    timers.AddTimer(0.0625f, 5, nullptr, Note('c'));
    timers.AddTimer(0, 0, nullptr, Note('d'));
    timers.AddLaterTimer(-1, nullptr, Note('e'));
    EXPECT_EQ(Frames(4), "edcccc|cab||ab|");
    engine::DestroyNow(owner);
    EXPECT_EQ(Frames(3), "|||");
}

TEST_F(GameTimerTest, CallbacksMayAddAndRemove) {
    RunFrames(2);
    int victim = 0;
    timers.AddTimer(0.01f, 0, nullptr, [&](int self) {
        fired += 'a';
        timers.RemoveTimer(self);
        timers.RemoveTimer(victim);
        timers.AddLaterTimer(-1, nullptr, Note('n'));
        timers.RemoveTimer(timers.AddLaterTimer(-1, nullptr, Note('x')));
    });
    victim = timers.AddTimer(0.01f, 0, nullptr, Note('v'));
    EXPECT_EQ(Frames(3), "a|n||");
}

TEST_F(GameTimerTest, AnErrorNeitherRepeatsNorLosesAFiring) {
    RunFrames(2);
    timers.AddTimer(0.01f, 1, nullptr, Note('a'));
    timers.AddTimer(0.01f, 2, nullptr, [&](int) {
        fired += 'e';
        throw StateError("broken");
    });
    timers.AddTimer(0.01f, 1, nullptr, Note('b'));
    EXPECT_EQ(Frames(4), "ae|be|||");
    EXPECT_EQ(TakeErrors(), "broken\nbroken\n");
}

TEST_F(GameTimerTest, AnIntervalTooSmallToMoveTheTimeDoesNotHang) {
    timers.AddTimer(1e-30f, 0, 0.1f, nullptr, Note('a'));
    EXPECT_THAT(Frames(3), HasSubstr("a|a"));
}

}  // namespace
}  // namespace Telvar::test
