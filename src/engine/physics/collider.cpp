/*
 * Turns a collider's settings and its object's transform into a Solid in the world. CurrentSolid
 * sets the centre and rotation, and the Shape of the concrete class completes it. Setters and
 * enabling only notify CollisionWorld, which asks for the solid when a query comes.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collision_world.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace Telvar::engine {
namespace {

const RegisterComponent<BoxCollider> kBoxRegistration;
const RegisterComponent<SphereCollider> kSphereRegistration;
const RegisterComponent<CapsuleCollider> kCapsuleRegistration;
const RegisterComponent<MeshCollider> kMeshRegistration;

/// Nothing is flatter than this, since rays are divided by the scale.
constexpr float kLeastScale = 1e-5f;

}  // namespace

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("center", &Collider::Center, &Collider::SetCenter);
}

Solid Collider::CurrentSolid() const {
    const Transform& transform = GetTransform();
    Solid solid{.center = transform.TransformPoint(center_), .rotation = transform.Rotation()};
    Vector3 scale = transform.LossyScale();
    for (int axis = 0; axis < 3; ++axis) {
        // A scale of 0 becomes 0.00001. Larger negative scales pass through, so each Shape has to
        // allow for the sign.
        if (std::abs(scale[axis]) < kLeastScale) scale[axis] = kLeastScale;
    }
    Shape(solid, scale);
    return solid;
}

void Collider::DisableStep() {
    CollisionWorld::Remove(*this);
}

void Collider::Changed() {
    CollisionWorld::NoteChange(*this);
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Inherit<Collider>().Add("size", &BoxCollider::Size, &BoxCollider::SetSize);
}

void BoxCollider::Shape(Solid& solid, const Vector3& scale) const {
    solid.kind = Solid::Kind::Box;
    // Half the edges: size 2 at scale -3 gives 3.
    solid.size = glm::abs(size_ * scale) / 2.0f;
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Inherit<Collider>().Add("radius", &SphereCollider::Radius, &SphereCollider::SetRadius);
}

void SphereCollider::Shape(Solid& solid, const Vector3& scale) const {
    const Vector3 radii = glm::abs(radius_ * scale);
    solid.kind = Solid::Kind::Capsule;
    solid.size.x = std::max({radii.x, radii.y, radii.z});
}

void CapsuleShaped::Describe(Fields<CapsuleShaped>& fields) {
    fields.Inherit<Collider>()
        .Add("radius", &CapsuleShaped::Radius, &CapsuleShaped::SetRadius)
        .Add("height", &CapsuleShaped::Height, &CapsuleShaped::SetHeight);
}

void CapsuleShaped::Shape(Solid& solid, const Vector3& scale) const {
    solid.kind = Solid::Kind::Capsule;
    solid.size.x = std::max(std::abs(radius_ * scale.x), std::abs(radius_ * scale.z));
    // Half the length of the middle part: height 2 and radius 0.5 give 0.5. Where the caps alone
    // are taller than the height, it is 0 and the capsule becomes a ball.
    solid.size.y = std::max(0.0f, std::abs(height_ * scale.y) / 2 - solid.size.x);
}

void MeshCollider::Describe(Fields<MeshCollider>& fields) {
    fields.Inherit<Collider>().Add("mesh", &MeshCollider::mesh_);
}

Ref<Mesh> MeshCollider::SharedMesh() const {
    const Ref<MeshFilter> filter = mesh_ ? nullptr : GetComponent<MeshFilter>();
    return filter ? filter->SharedMesh() : mesh_;
}

void MeshCollider::SetSharedMesh(Ref<Mesh> mesh) {
    // Dropped even when the same mesh is set, which is how a changed mesh gets read again.
    triangles_.reset();
    Change(mesh_, mesh);
}

void MeshCollider::Shape(Solid& solid, const Vector3& scale) const {
    // Read once and kept unscaled, so that a new scale needs no new reading. While no mesh is
    // found, the next call tries again.
    if (const Ref<Mesh> mesh = triangles_ ? nullptr : SharedMesh()) triangles_ = Solid::TrianglesOf(*mesh);
    solid.kind = triangles_ ? Solid::Kind::Triangles : Solid::Kind::Nothing;
    solid.size = scale;
    solid.triangles = triangles_;
}

void MeshCollider::Release() {
    // The base clears placed_, which can share the triangles, so both references have to go.
    Collider::Release();
    triangles_.reset();
}

}  // namespace Telvar::engine
