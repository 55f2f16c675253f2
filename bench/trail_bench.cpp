/*
 * Measures what 100 playing weapon trails add to a frame, by timing the same frames before they
 * exist and again with all of them, and then counts allocations.
 */
#include "bench.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"
#include "host/presentation/weapon_anim_manager.h"
#include "support/allocations.h"

namespace Telvar::bench {
namespace {

using namespace engine;

constexpr int kTrails = 100, kSamples = 60, kFrames = 200;

void RunFrames() {
    for (int i = 0; i < kFrames; ++i) FrameLoop::RunFrame();
}

const Group kWeaponTrails("Weapon trails", [] {
    Time::SetStep(0.02);
    const double empty = Measure(RunFrames, kFrames);
    TrailTrack track{"blade"};
    // Sample i lies at x = i, and its last value runs from -0.5 through 0 at i = 30 to about 0.48
    // at i = 59.
    for (int i = 0; i < kSamples; ++i) track.samples.push_back({Vector3(i, 0, 0), kUp, i / 60.0f - 0.5f});
    WeaponAnimManager& trails = WeaponAnimManager::GetInstance();
    // The tracks pass through their text form, and must be added before PlayAnim asks for "cut".
    trails.AddTracks(WriteTrailTracks({&track, 1}, "\n"), "bench", "cut");

    // At speed 0 the trails stay in mid-swing, with changing colours and a noise mesh: their dearest case.
    for (int i = 0; i < kTrails; ++i) {
        const Ref<SceneObject> character = SceneObject::Create("hero");
        const auto look = SceneObject::Create("blade", character.Get())->AddComponent<WeaponParam>();
        look->startColor = kBlack;
        look->NoiseWidth = 1;
        trails.PlayAnim(*character, "cut", 0);
    }
    ReportTimeBeyond("frame with 100 playing trails of 60 samples, beyond none", Measure(RunFrames, kFrames),
                     empty, 0.2e-3);
    ReportAmount("allocations in 200 such frames", static_cast<double>(test::AllocationsIn(RunFrames)), 0);
});

}  // namespace
}  // namespace Telvar::bench
