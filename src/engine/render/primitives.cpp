/*
 * Builds the ready-made meshes and wraps them in scene objects. A shape's builder fills an empty
 * MeshDraft, either from flat squares or by turning an outline about the y axis, and a table
 * indexed by the Primitive value ties names to builders. A mesh is built when first asked for and
 * then kept, so objects made from one shape share it, as they share one material.
 */
#include "engine/render/primitives.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "base/error.h"
#include "engine/render/mesh_draft.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Telvar::engine {
namespace {

constexpr int kSegments = 24;

/// A square that faces along `normal`, with v running along `up`.
void AddFace(MeshDraft& draft, const Vector3& center, const Vector3& normal, const Vector3& up, float side) {
    // `normal` and `up` must be perpendicular unit vectors, or `right` loses its unit length and
    // the square its shape.
    const Vector3 right = glm::cross(normal, up);
    const int first = draft.VertexCount();
    for (const Vector2& uv : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        draft.AddVertex(center + (right * (uv.x - 0.5f) + up * (uv.y - 0.5f)) * side, uv);
        draft.normals.push_back(normal);
    }
    draft.AddQuad(first, first + 1, first + 2, first + 3);
}

/// A point of an outline, as distance from the y axis and height.
struct OutlinePoint {
    Vector2 position;
    Vector2 normal;
};

/// Turns an outline, given from the bottom up, about the y axis.
void AddRevolved(MeshDraft& draft, const std::vector<OutlinePoint>& outline) {
    // The draft must still be empty, and the outline's ends must differ in height, since v is
    // divided by that.
    const float bottom = outline.front().position.y, height = outline.back().position.y - bottom;
    for (const auto& [position, normal] : outline) {
        // 24 steps take 25 vertices: the last lies where the first does but has u = 1, so the
        // texture does not run backwards across the seam.
        for (int segment = 0; segment <= kSegments; ++segment) {
            const float u = static_cast<float>(segment) / kSegments;
            const Vector3 outward(std::cos(u * 2 * kPi), 0, std::sin(u * 2 * kPi));
            const int index = draft.VertexCount(), below = index - (kSegments + 1);
            draft.AddVertex(outward * position.x + kUp * position.y, {u, (position.y - bottom) / height});
            draft.normals.push_back(outward * normal.x + kUp * normal.y);
            // `below` is the same step one ring down, 25 vertices earlier. The first ring has
            // none, and the last vertex of a ring starts no quad.
            if (below >= 0 && segment < kSegments) draft.AddQuad(below, index, index + 1, below + 1);
        }
    }
}

/// Two half spheres, `gap` apart.
void AddCapsule(MeshDraft& draft, float gap) {
    constexpr int kRings = 8;
    std::vector<OutlinePoint> outline;
    for (const int half : {-1, 1}) {
        // With no gap both halves would supply the equator, so the upper one starts at ring 1. The
        // sphere gets 9 + 8 = 17 points, the capsule 18, with its straight wall between two
        // equators.
        for (int ring = half > 0 && gap == 0 ? 1 : 0; ring <= kRings; ++ring) {
            const float latitude = (half < 0 ? ring - kRings : ring) * kPi / 2 / kRings;
            const Vector2 normal(std::cos(latitude), std::sin(latitude));
            outline.push_back({normal * 0.5f + Vector2(0, half * gap / 2), normal});
        }
    }
    AddRevolved(draft, outline);
}

void AddCube(MeshDraft& draft) {
    for (const Vector3& normal : {kRight, -kRight, kUp, -kUp, kForward, -kForward}) {
        // For top and bottom, kUp would be parallel to the normal and the cross product zero.
        AddFace(draft, normal * 0.5f, normal, normal.y == 0 ? kUp : kForward, 1);
    }
}

void AddCylinder(MeshDraft& draft) {
    const Vector2 down(0, -1), out(1, 0), up(0, 1), lowRim(0.5f, -1), highRim(0.5f, 1);
    // Each rim comes twice, with a normal for the cap and one for the wall, which keeps the edge
    // sharp in the shading.
    AddRevolved(draft,
                {{down, down}, {lowRim, down}, {lowRim, out}, {highRim, out}, {highRim, up}, {up, up}});
}

struct Shape {
    std::string_view name;
    void (*build)(MeshDraft&);
};

/// In the order of the enumeration.
constexpr Shape kShapes[] = {
    {"Cube", AddCube},
    {"Sphere", [](MeshDraft& draft) { AddCapsule(draft, 0); }},
    {"Cylinder", AddCylinder},
    {"Capsule", [](MeshDraft& draft) { AddCapsule(draft, 1); }},
    {"Plane", [](MeshDraft& draft) { AddFace(draft, {}, kUp, kForward, 10); }},
    {"Quad", [](MeshDraft& draft) { AddFace(draft, {}, -kForward, kUp, 1); }},
};

struct Shared {
    Ref<Mesh> meshes[std::size(kShapes)];
    Ref<Material> material;
};

}  // namespace

Primitive PrimitiveNamed(std::string_view name) {
    for (const Shape& shape : kShapes) {
        // The place in the table is the enumeration's value: "Capsule" is at 3, which is
        // Primitive::Capsule.
        if (shape.name == name) return static_cast<Primitive>(&shape - kShapes);
    }
    throw ArgumentError("there is no primitive \"{}\"", name);
}

Ref<Mesh> PrimitiveMesh(Primitive shape) {
    // A reference to the slot itself, so assigning `mesh` below is what keeps it for the next
    // caller.
    Ref<Mesh>& mesh = Immortal<Shared>().meshes[static_cast<int>(shape)];
    if (mesh) return mesh;
    const auto& [name, build] = kShapes[static_cast<int>(shape)];
    MeshDraft draft;
    build(draft);
    mesh = MakeRef<Mesh>();
    mesh->SetName(std::string(name));
    draft.Fill(*mesh);
    return mesh;
}

Ref<SceneObject> CreatePrimitive(Primitive shape) {
    Ref<Material>& material = Immortal<Shared>().material;
    if (!material) material = MakeRef<Material>(Shader::Find("Diffuse"));
    const Ref<SceneObject> object = SceneObject::Create(std::string(kShapes[static_cast<int>(shape)].name));
    object->AddComponent<MeshFilter>()->SetSharedMesh(PrimitiveMesh(shape));
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return object;
}

}  // namespace Telvar::engine
