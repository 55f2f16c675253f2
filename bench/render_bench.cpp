/*
 * Measures the work on a frame up to the point of drawing, for 10,000 still cubes and 1,000 moving
 * ones. Each round moves the cubes and takes one draw list through culling, announcing, sorting
 * and clearing, first with the camera amid the field and then from well outside it. A last figure
 * counts allocations with a run of the frame loop added.
 */
#include "bench.h"
#include "engine/render/draw_list.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "support/allocations.h"

namespace Telvar::bench {
namespace {

using namespace engine;

constexpr int kSide = 100, kMoving = 1000, kMaterials = 16;

/// A field of kSide x kSide cubes, with kMoving more above it.
class Field {
public:
    Field() {
        for (int i = 0; i < kMaterials; ++i) materials_.push_back(MakeRef<Material>(Shader::Find("Diffuse")));
        for (int i = 0; i < kSide * kSide; ++i) AddCube(i, 0);
        // The place is i * 10, so the moving cubes hover over every tenth still one.
        for (int i = 0; i < kMoving; ++i) moving_.push_back(AddCube(i * kSide * kSide / kMoving, 2));
    }

    void Move() {
        // The sign flips first, so the cubes swing between heights 2 and 1.9 and do not climb,
        // however long the measurement lasts.
        step_ = -step_;
        for (const Ref<Transform>& cube : moving_)
            cube->SetLocalPosition(cube->LocalPosition() + kUp * step_);
    }

private:
    Ref<Transform> AddCube(int place, float height) {
        const Ref<SceneObject> cube = CreatePrimitive(Primitive::Cube);
        // The field is centred on the origin: place 0 has x and z of -50, place 9,999 has 49 for
        // both.
        cube->GetTransform().SetPosition(
            Vector3(place % kSide - kSide / 2, height, place / kSide - kSide / 2));
        cube->GetComponent<Renderer>()->SetSharedMaterial(materials_[place % kMaterials]);
        return &cube->GetTransform();
    }

    std::vector<Ref<Material>> materials_;
    std::vector<Ref<Transform>> moving_;
    float step_ = 0.1f;
};

const Group kRendering("Rendering", [] {
    Time::SetStep(0.02);
    Field field;
    const auto camera = SceneObject::Create("camera")->AddComponent<Camera>();

    DrawList list;
    const auto untilDrawing = [&] {
        field.Move();
        list.Cull(*camera);
        list.Announce();
        list.Sort(*camera);
        list.Clear();
        Visibility::Settle();
    };
    camera->GetTransform().SetPosition({0, 10, 0});
    ReportTime("10,000 static and 1,000 moving objects, seen from their midst", Measure(untilDrawing), 2e-3);
    camera->GetTransform().SetPosition({0, 10, -2 * kSide});
    ReportTime("the same, all in view", Measure(untilDrawing), 2e-3);

    const auto steadyFrame = [&] {
        untilDrawing();
        FrameLoop::RunFrame();
    };
    // An untimed round lets whatever grows on first use do so before allocations are counted.
    steadyFrame();
    ReportAmount("allocations in such a frame", static_cast<double>(test::AllocationsIn(steadyFrame)), 0);
});

}  // namespace
}  // namespace Telvar::bench
