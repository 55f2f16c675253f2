/*
 * Runs particle systems for a counted number of frames and compares how many particles live, then
 * photographs them to check colour and place. The fixture emits 50 a second, one for each frame of
 * 0.02 s, and a life of 0.99 s lets the count settle near 50. The tests change these settings
 * directly on the shared component before running frames.
 */
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "support/allocations.h"
#include "support/pixel_test.h"

namespace Telvar::test {
namespace {

using namespace engine;

class Particles : public PixelTest {
protected:
    Particles() {
        sparks->rate = 50;
        // Not a whole number of frames (49.5), so that no particle dies exactly on a frame's edge,
        // where rounding would decide.
        sparks->lifetime = 0.99f;
    }

    Ref<ParticleSystem> sparks = SceneObject::Create("sparks")->AddComponent<ParticleSystem>();
};

TEST_F(Particles, PauseHoldsThemAndStopLetsThemFinish) {
    const auto child = SceneObject::Create("child", &sparks->Owner())->AddComponent<ParticleSystem>();
    RunFrames(20);
    EXPECT_NEAR(sparks->ParticleCount(), 20, 1);
    sparks->Pause();
    EXPECT_TRUE(child->IsPaused());
    // Were time still running, 100 frames would have replaced the first 20 particles with about
    // 50.
    RunFrames(100);
    EXPECT_NEAR(sparks->ParticleCount(), 20, 1);
    sparks->Play();
    RunFrames(100);
    EXPECT_NEAR(sparks->ParticleCount(), 50, 1);
    // False leaves the children playing, although Pause above reached the child.
    sparks->Stop(false);
    EXPECT_TRUE(child->IsPlaying());
    child->Stop();

    sparks->simulationSpeed = 2;
    // At double speed ten frames age the particles by 0.4 s. With no new ones coming, the 20
    // oldest of 50 are gone.
    EXPECT_EQ(AllocationsIn([] { RunFrames(10); }), 0u);
    EXPECT_NEAR(sparks->ParticleCount(), 30, 1);
    // 26 frames at double speed make 1.04 s, longer than the 0.99 s of the youngest.
    RunFrames(16);
    EXPECT_EQ(sparks->ParticleCount(), 0);
}

TEST_F(Particles, ABurstComesOnceACycleAndAPauseDoesNotRepeatIt) {
    sparks->rate = 0;
    sparks->burst = 7;
    sparks->duration = 0.09f;
    // A cycle lasts 4.5 frames, so seven frames (0.14 s) see the bursts at 0 and 0.09 s: 2 * 7 =
    // 14.
    RunFrames(7);
    EXPECT_EQ(sparks->ParticleCount(), 14);
    sparks->loop = false;
    RunFrames(10);
    EXPECT_FALSE(sparks->IsPlaying());
    sparks->Pause();
    sparks->Play();
    RunFrames();
    EXPECT_EQ(sparks->ParticleCount(), 14);

    // Unlike a pause, switching the object off drops the old particles and starts a new cycle, so
    // a single burst is left.
    sparks->Owner().SetActive(false);
    sparks->Owner().SetActive(true);
    RunFrames();
    EXPECT_EQ(sparks->ParticleCount(), 7);
}

TEST_F(Particles, WildSettingsStayBoundedAndFinite) {
    sparks->maxParticles = 1 << 30;
    for (float* setting :
         {&sparks->rate, &sparks->duration, &sparks->radius, &sparks->spread, &sparks->startSpeed,
          &sparks->lifetime, &sparks->gravity, &sparks->simulationSpeed}) {
        for (const float wild : {NAN, INFINITY, -1e38f, 0.0f}) {
            // The good value is kept and put back after the checks, so that one setting at a time
            // is wild.
            const float sound = std::exchange(*setting, wild);
            sparks->Stop();
            sparks->Clear();
            sparks->Play();
            RunFrames(3);
            EXPECT_LE(sparks->ParticleCount(), ParticleSystem::kMostParticles);
            EXPECT_TRUE(std::ranges::all_of(sparks->Particles(), IsFinite, &Particle::position));
            *setting = sound;
        }
    }
}

TEST_F(Particles, TheyAddLightWhereTheyAreAndWithinTheClipRange) {
    Square({0, 0, 0.5f, 1}, {0, 0, 5}, 100);
    sparks->GetTransform().SetForward(kRight);
    sparks->Stop();
    sparks->spread = 0;
    sparks->startSize = sparks->endSize = 3;
    sparks->startColor = kRed;
    sparks->endColor = kGreen;
    sparks->worldSpace = true;
    sparks->Emit(1);
    // 25 frames are half a life: the first spark is midway from red to green and has flown 2.5 to
    // the right.
    RunFrames(25);
    // In world space the first spark stays where it is when its system moves away.
    sparks->GetTransform().SetPosition({-4, 3, 0});
    sparks->Emit(1);
    Shoot();
    // Half red and half green are added to the backdrop's 0.5 blue.
    EXPECT_THAT(Seen({2.5f, 0, 0}), LooksLike({0.5f, 0.5f, 0.5f}));
    EXPECT_THAT(Seen({-4, 3, 0}), LooksLike({1, 0, 0.5f}));
    // Within the 3-wide square of the second spark but near its corner, where a round spark adds
    // nothing.
    EXPECT_THAT(Seen({-5.3f, 4.3f, 0}), LooksLike({0, 0, 0.5f}));

    // This range keeps the left half of the picture, so the spark at x = 2.5 disappears and the
    // one at -4 stays.
    sparks->GetComponent<ParticleRenderer>()->SharedMaterial()->SetVector("_ClipRange", {0, 0, 0.5f, 1});
    Shoot();
    EXPECT_THAT(Seen({2.5f, 0, 0}), LooksLike({0, 0, 0.5f}));
    EXPECT_THAT(Seen({-4, 3, 0}), LooksLike({1, 0, 0.5f}));
}

}  // namespace
}  // namespace Telvar::test
