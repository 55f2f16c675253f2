/*
 * Measures 10,000 tweens, rays against a mesh of hills, and 32 looping sounds. Tweens and sounds
 * are timed over whole frames, rays by calling the physics directly, and each group then counts
 * allocations in the same work.
 */
#include <cmath>

#include "bench.h"
#include "engine/audio/mixer.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/tween/shortcuts.h"
#include "support/allocations.h"

namespace Telvar::bench {
namespace {

using namespace engine;

constexpr int kFrames = 50;
constexpr int kCells = 224;  // Squared and doubled, just over 100,000.

void RunFrames() {
    for (int i = 0; i < kFrames; ++i) FrameLoop::RunFrame();
}

void ReportAllocations(std::string_view figure, const Work& work) {
    ReportAmount(figure, static_cast<double>(test::AllocationsIn(work)), 0);
}

// Vertices go row by row, 225 to a row, so the corner at the same x in the next row is 225 further
// on. Corner 0 yields the triangles 0, 225, 226 and 0, 226, 1.
Ref<Mesh> Hills() {
    std::vector<Vector3> vertices;
    std::vector<int> indices;
    for (int z = 0, corner = 0; z <= kCells; ++z) {
        for (int x = 0; x <= kCells; ++x, ++corner) {
            vertices.emplace_back(x, 5 * std::sin(x * 0.1) * std::cos(z * 0.13), z);
            const int above = corner + kCells + 1;
            if (x < kCells && z < kCells)
                indices.insert(indices.end(), {corner, above, above + 1, corner, above + 1, corner + 1});
        }
    }
    const auto mesh = MakeRef<Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(indices);
    return mesh;
}

/// Casts rays from that height at a thousand places of the hills.
Work Casting(float height, const Vector3& direction) {
    std::vector<Ray> rays(1000);
    for (Ray& ray : rays) ray = {{Random::Value() * kCells, height, Random::Value() * kCells}, direction};
    // The rays are copied into the closure, which outlives this call, and so every run casts the
    // same ones.
    return [rays] {
        for (const Ray& ray : rays) DoNotOptimize(Physics::Raycast(ray));
    };
}

const Group kTweens("Tweens", [] {
    Time::SetStep(0.02);
    // A tween lasts one second, just the length of 50 frames at 0.02, so without loops they would
    // run out while being measured.
    for (int i = 0; i < 10'000; ++i)
        tweens::LocalMove(SceneObject::Create("leaf")->GetTransform(), kUp, 1)->SetLoops(-1, LoopType::Yoyo);
    ReportTime("frame with 10,000 running tweens", Measure(RunFrames, kFrames), 1e-3);
    ReportAllocations("allocations in those frames", RunFrames);
});

const Group kRays("Ray casts", [] {
    SceneObject::Create("hills")->AddComponent<MeshCollider>()->SetSharedMesh(Hills());
    const Work down = Casting(10'000, -kUp);
    // An untimed pass keeps any work done only on the first cast out of the figures.
    down();
    ReportTime("ray down onto 100,000 triangles", Measure(down, 1000), 20e-6);
    // From height 20 down to hills between -5 and 5, a ray travels 30 to 50 units along both x and
    // z, so one that starts near the far edges can leave the mesh without a hit.
    ReportTime("slanting ray at 100,000 triangles", Measure(Casting(20, {1, -0.5f, 1}), 1000), 20e-6);
    ReportAllocations("allocations in 1,000 rays", down);
});

const Group kSound("Sound", [] {
    Time::SetStep(1.0 / 60);
    const auto clip =
        MakeRef<AudioClip>(std::make_shared<Sound>(Sound{2, 48'000, std::vector(96'000, 0.01f)}));
    for (int i = 0; i < 32; ++i) {
        const auto source = SceneObject::Create("cricket")->AddComponent<AudioSource>();
        source->loop = true;
        source->SetClip(clip);
        source->Play();
    }
    ReportTime("frame with 32 sounds playing", Measure(RunFrames, kFrames), 0.5e-3);
    ReportAllocations("allocations in those frames", RunFrames);
});

}  // namespace
}  // namespace Telvar::bench
