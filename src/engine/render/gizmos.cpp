/*
 * Gathers colored line segments from scripts into one mesh and draws it. Collect opens a window of
 * time in which DrawLine accepts input; boxes and spheres are made of such lines, so the flag is
 * checked in one place. Draw shows the mesh that the last Collect filled.
 */
#include "engine/render/gizmos.h"

#include "base/log.h"
#include "base/scope.h"
#include "engine/render/gl_device.h"
#include "engine/render/mesh_draft.h"
#include "engine/scene/application.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Telvar::engine {
namespace {

struct Lines {
    bool collecting = false;
    MeshDraft draft;
    Ref<Mesh> mesh = MakeRef<Mesh>();
};

}  // namespace

void Gizmos::DrawLine(const Vector3& from, const Vector3& to, const Color& color) {
    Lines& lines = Immortal<Lines>();
    if (!lines.collecting) return;
    // Adds no indices: Draw asks for lines, which takes the vertices in pairs.
    lines.draft.AddVertex(from, {}, color);
    lines.draft.AddVertex(to, {}, color);
}

void Gizmos::DrawBox(const Bounds& box, const Color& color) {
    // Bit i of a corner's number is its side along axis i; an edge joins corners that differ in one bit.
    const auto corner = [&](int n) { return box.Min() + box.Size() * Vector3(n & 1, n >> 1 & 1, n >> 2); };
    for (int from = 0; from < 8; ++from) {
        for (const int axis : {1, 2, 4}) {
            // Starting only from the end whose bit is clear gives each edge once: 8 corners by 3
            // axes are 24 pairs, and half of them are the 12 edges. Corner 5, binary 101, only
            // leads to 7.
            if ((from & axis) == 0) DrawLine(corner(from), corner(from | axis), color);
        }
    }
}

void Gizmos::DrawSphere(const Vector3& center, float radius, const Color& color) {
    constexpr float kDegreesPerLine = 10;
    // Three circles, one around each axis, each starting from a spoke at right angles to it. At 10
    // degrees a line they take 36 lines each, 108 in all.
    for (const auto& [axis, spoke] : {std::pair(kUp, kRight), {kRight, kForward}, {kForward, kUp}}) {
        for (float angle = 0; angle < 360; angle += kDegreesPerLine) {
            DrawLine(center + AngleAxis(angle, axis) * spoke * radius,
                     center + AngleAxis(angle + kDegreesPerLine, axis) * spoke * radius, color);
        }
    }
}

void Gizmos::Collect() {
    // Elsewhere the mesh stays empty, and Draw returns early.
    if (!Application::IsEditor()) return;
    Lines& lines = Immortal<Lines>();
    const ScopedValue collecting(lines.collecting, true);
    lines.draft.Clear();
    for (const Ref<Behaviour>& behaviour : SceneObject::FindComponents<Behaviour>()) {
        const Message* receiver = behaviour->GetType().fields.FindMessage(kMessage);
        // Asked at the time of delivery, since an earlier receiver may have stopped this one. A
        // failure is logged and the others still get their turn.
        if (receiver && behaviour->IsRunning()) RunLogged([&] { receiver->deliver(*behaviour, Variant()); });
    }
    lines.draft.Fill(*lines.mesh);
}

void Gizmos::Draw() {
    const Mesh& mesh = *Immortal<Lines>().mesh;
    if (mesh.VertexCount() == 0) return;
    GlDevice::Get().Draw(
        {.mesh = mesh, .toWorld = {}, .material = StockMaterial("Unlit/Transparent"), .asLines = true});
}

}  // namespace Telvar::engine
