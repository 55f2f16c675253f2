/*
 * Shows what objects without a step cost the frame loop, by timing the same frames before and
 * after 100,000 of them exist.
 */
#include "bench.h"
#include "engine/scene/component_type.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "support/allocations.h"

namespace Telvar::bench {
namespace {

constexpr int kFrames = 1000;

// Overrides nothing of Behaviour, so it brings no step of its own.
struct Stepless : engine::Behaviour {};
const engine::RegisterComponent<Stepless> kRegistration;

void RunFrames() {
    for (int i = 0; i < kFrames; ++i) engine::FrameLoop::RunFrame();
}

const Group kScene("Scene model", [] {
    engine::Time::SetStep(0.02);
    // Must come before the objects are made, as nothing here removes them again.
    const double empty = Measure(RunFrames, kFrames);
    for (int i = 0; i < 100'000; ++i) engine::SceneObject::Create("stone")->AddComponent<Stepless>();
    ReportRatio("frame with 100,000 stepless objects, against none", Measure(RunFrames, kFrames), empty, 1.2);
    ReportAmount("allocations in 1,000 idle frames", static_cast<double>(test::AllocationsIn(RunFrames)), 0);
});

}  // namespace
}  // namespace Telvar::bench
