/*
 * Answers geometric queries on a solid: its bounds, where a ray meets it, and where a moving
 * convex solid runs into it. Rays against boxes and capsules are solved here, while rays against
 * triangles and all sweeps go through Bullet. A ray is first turned into the solid's own space and
 * the normal is turned back at the end, so the helpers for the single shapes know nothing of
 * poses. Triangle sets are found again through an index of weak pointers, so a set lives only as
 * long as someone holds it.
 */
#include "engine/physics/solid.h"

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <glm/ext/quaternion_common.hpp>
#include <unordered_map>

#include "engine/physics/bullet_maths.h"
#include "engine/render/mesh.h"

namespace Telvar::engine {

class TriangleSet {
public:
    // Takes the address of the first vertex, so the mesh must have one. TrianglesOf sees to that
    // by making no set without a triangle.
    TriangleSet(const Mesh& mesh, std::vector<int> indices)
        : meshId(mesh.InstanceId()),
          revision(mesh.Revision()),
          vertices_(mesh.Vertices()),
          indices_(std::move(indices)),
          array_(static_cast<int>(indices_.size() / 3), indices_.data(), 3 * sizeof(int),
                 static_cast<int>(vertices_.size()), &vertices_[0].x, sizeof(Vector3)),
          shape_(&array_, /*useQuantizedAabbCompression=*/false) {}

    ~TriangleSet() {
        // The entry may already belong to a newer set of the same mesh, made after its revision
        // changed. That one has not expired and must stay.
        if (const auto entry = Known().find(meshId); entry != Known().end() && entry->second.expired())
            Known().erase(entry);
    }

    /// The latest set of each mesh, by its id.
    using Index = std::unordered_map<int, std::weak_ptr<TriangleSet>>;
    static Index& Known() { return Immortal<Index>(); }

    btBvhTriangleMeshShape& Shape() { return shape_; }
    Bounds GetBounds() const {
        return Bounds::FromCorners(FromBullet(shape_.getLocalAabbMin()),
                                   FromBullet(shape_.getLocalAabbMax()));
    }

    const int meshId;
    const std::uint32_t revision;

private:
    // The order of these four matters, as members are built in the order of declaration: Bullet's
    // array keeps pointers into both vectors, and the shape refers to the array. The vectors are
    // the set's own, so a later change to the mesh does not reach them.
    std::vector<Vector3> vertices_;
    std::vector<int> indices_;
    btTriangleIndexVertexArray array_;
    btBvhTriangleMeshShape shape_;
};

namespace {

std::vector<int> SoundTriangles(const Mesh& mesh) {
    const auto isSound = [&](int index) { return IsWithinReach(mesh.Vertices()[index]); };
    std::vector<int> indices;
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        const std::vector<int>& own = mesh.Triangles(subMesh);
        // Indices left over at the end are ignored: of 7, the first 6 make two triangles.
        for (auto first = own.begin(); own.end() - first >= 3; first += 3) {
            // One vertex out of reach drops the whole triangle, which keeps it out of the tree
            // that Bullet builds over them all.
            if (std::all_of(first, first + 3, isSound)) indices.insert(indices.end(), first, first + 3);
        }
    }
    return indices;
}

// The library casts rays at convex shapes by iteration, to within a centimetre, which is too coarse for the
// height of a floor. So these are solved here. Each works in the solid's own space, and leaves the point out.

std::optional<Contact> IntersectBox(const Vector3& halfSize, const Ray& ray) {
    // A ray that starts inside enters at a negative distance, which Intersect then rejects.
    const std::optional<Passage> passage = Passage::Through(-halfSize, halfSize, ray);
    if (!passage) return std::nullopt;
    Contact contact{passage->enter};
    // The normal points against the ray: one that runs towards +x enters by the face at -x, so its
    // normal is -1 on that axis.
    contact.normal[passage->axis] = ray.direction[passage->axis] > 0 ? -1 : 1;
    return contact;
}

/// Where a point that moves along `step` first comes within the radius of the origin. NaN when it never does.
float TimeOfEntry(const Vector3& start, const Vector3& step, float radius) {
    // The smaller root of a quadratic equation, in lengths of `step`. From (-5, 0, 0) along (1, 0,
    // 0) with radius 2 it is 5 - sqrt(25 - 21) = 3. A miss takes the root of a negative number,
    // and a step of zero divides 0 by 0, so both give NaN.
    const float speed = glm::dot(step, step), approach = glm::dot(start, step);
    return (-approach - std::sqrt(approach * approach - speed * (glm::dot(start, start) - radius * radius))) /
           speed;
}

std::optional<Contact> IntersectCapsule(float radius, float halfLength, const Ray& ray) {
    constexpr Vector3 kLevel(1, 0, 1);
    // Without y, this is the entry into an endless cylinder around the axis. It counts only if it
    // lies on the straight part.
    float time = TimeOfEntry(ray.origin * kLevel, ray.direction * kLevel, radius);
    // Negated so that NaN, as from a ray parallel to the axis, also goes on to the balls at the
    // ends. There fmin passes over a NaN, so missing one ball does not hide a hit on the other.
    if (!(std::abs(ray.At(time).y) <= halfLength)) {
        time = std::fmin(TimeOfEntry(ray.origin - kUp * halfLength, ray.direction, radius),
                         TimeOfEntry(ray.origin + kUp * halfLength, ray.direction, radius));
    }
    if (std::isnan(time)) return std::nullopt;
    const Vector3 point = ray.At(time);
    // The normal leads from the nearest point of the axis segment to the hit: with half length 1,
    // a hit at y 1.5 is measured from y 1. Intersect brings it to length 1.
    return Contact{time, {}, point - kUp * std::clamp(point.y, -halfLength, halfLength)};
}

std::optional<Contact> IntersectTriangles(TriangleSet& triangles, const Vector3& scale, const Ray& ray,
                                          float length) {
    struct Nearest final : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        // The returned fraction becomes the new limit of the ray, so later reports can only be
        // nearer, and the last normal kept is that of the nearest hit.
        btScalar reportHit(const btVector3& hitNormal, btScalar fraction, int, int) override {
            normal = FromBullet(hitNormal);
            return fraction;
        }
        std::optional<Vector3> normal;
    } nearest(ToBullet(ray.origin / scale), ToBullet(ray.At(length) / scale));

    triangles.Shape().performRaycast(&nearest, nearest.m_from, nearest.m_to);
    if (!nearest.normal) return std::nullopt;
    // Scaling the ray down instead of the triangles up leaves the fraction as it is. Normals go
    // the other way, by the inverse of the scale: at scale (2, 1, 1), the direction (1, 1, 0)
    // becomes (0.5, 1, 0).
    return Contact{nearest.m_hitFraction * length, {}, *nearest.normal / scale * glm::length(scale)};
}

/// Shapes are cheap to make, so none is kept.
template <class Use>
void WithConvexShape(const Solid& solid, Use use) {
    // Whatever is not a box is built as a capsule, so only convex solids belong here. The shape
    // lives on the stack, and `use` must not keep it.
    if (solid.kind == Solid::Kind::Box) {
        btBoxShape box(ToBullet(solid.size));
        use(box);
    } else {
        // Bullet wants the full length of the straight part, without the round ends, hence twice
        // the half length.
        btCapsuleShape capsule(solid.size.x, 2 * solid.size.y);
        use(capsule);
    }
}

btTransform PoseOf(const Solid& solid, const Vector3& offset = {}) {
    const Quaternion& q = solid.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(solid.center + offset));
}

struct FirstTouch final : btCollisionWorld::ConvexResultCallback {
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool) override {
        // Whatever their names say, the point and the normal are in the world.
        const Vector3 normal = Normalized(FromBullet(result.m_hitNormalLocal));
        // Only surfaces that face the motion count, so a solid that touches a floor can still
        // slide along it or leave it. For the others the limit stays as it was, and the search
        // goes on behind them. A motion of zero never finds a contact.
        if (glm::dot(normal, motion) < 0) {
            m_closestHitFraction = result.m_hitFraction;
            contact = {m_closestHitFraction * glm::length(motion), FromBullet(result.m_hitPointLocal),
                       normal};
        }
        return m_closestHitFraction;
    }

    Vector3 motion;
    std::optional<Contact> contact;
};

}  // namespace

std::optional<Passage> Passage::Through(const Vector3& min, const Vector3& max, const Ray& ray) {
    // Starts with the whole line and cuts it down axis by axis to the stretch between each pair of
    // faces. What remains runs from the latest entry to the earliest exit.
    Passage passage{-INFINITY, INFINITY, 0};
    for (int axis = 0; axis < 3; ++axis) {
        const float below = min[axis] - ray.origin[axis], above = max[axis] - ray.origin[axis];
        // Parallel to these faces, the division below could give 0 / 0. The ray is between them
        // for its whole length or not at all, and lying on a face counts as between.
        if (ray.direction[axis] == 0) {
            if (below > 0 || above < 0) return std::nullopt;
            continue;
        }
        const float a = below / ray.direction[axis], b = above / ray.direction[axis];
        // A negative direction swaps the two ends, hence min and max. From x -3 along +x, a box
        // from -1 to 1 gives 2 and 4.
        if (std::min(a, b) > passage.enter) passage = {std::min(a, b), passage.leave, axis};
        passage.leave = std::min(passage.leave, std::max(a, b));
    }
    return passage.enter <= passage.leave ? std::optional(passage) : std::nullopt;
}

std::shared_ptr<TriangleSet> Solid::TrianglesOf(const Mesh& mesh) {
    if (const auto known = TriangleSet::Known().find(mesh.InstanceId());
        known != TriangleSet::Known().end()) {
        // The lock holds the set while its revision is compared, and hands it to the caller
        // without a gap in which it could expire.
        if (const auto set = known->second.lock(); set && set->revision == mesh.Revision()) return set;
    }
    std::vector<int> indices = SoundTriangles(mesh);
    if (indices.empty()) return nullptr;
    const auto set = std::make_shared<TriangleSet>(mesh, std::move(indices));
    // Replaces an outdated entry. Solids that still hold the old set keep using it.
    TriangleSet::Known()[mesh.InstanceId()] = set;
    return set;
}

Bounds Solid::GetBounds() const {
    switch (kind) {
        case Kind::Box: return Bounds{{}, size}.Transformed(Compose(center, rotation, Vector3(1)));
        // The half length reaches along each axis as far as the turned capsule leans that way, and
        // the radius reaches everywhere. Lying along x with radius 0.5 and half length 1, the
        // extents are (1.5, 0.5, 0.5).
        case Kind::Capsule: return {center, glm::abs(rotation * kUp) * size.y + size.x};
        case Kind::Triangles: return triangles->GetBounds().Transformed(Compose(center, rotation, size));
        default: return {center, {}};
    }
}

std::optional<Contact> Solid::Intersect(const Ray& ray, float length) const {
    // For a unit quaternion the conjugate is the inverse. Turning and moving keep lengths, so a
    // distance found in the solid's own space holds in the world too.
    const Quaternion inward = glm::conjugate(rotation);
    const Ray own{inward * (ray.origin - center), inward * ray.direction};
    std::optional<Contact> contact;
    if (kind == Kind::Box) contact = IntersectBox(size, own);
    if (kind == Kind::Capsule) contact = IntersectCapsule(size.x, size.y, own);
    if (kind == Kind::Triangles) contact = IntersectTriangles(*triangles, size, own, length);
    // Written as a negation so that a NaN distance is rejected as well.
    if (!contact || !(contact->distance >= 0 && contact->distance <= length)) return std::nullopt;
    return Contact{contact->distance, ray.At(contact->distance), Normalized(rotation * contact->normal)};
}

std::optional<Contact> Solid::Block(const Solid& mover, const Vector3& motion) const {
    FirstTouch touch;
    // FirstTouch needs the motion before the sweep, both to judge normals and to turn fractions
    // into distances.
    touch.motion = motion;
    const auto sweepAgainst = [&](btCollisionShape& obstacle) {
        btCollisionObject object;
        object.setCollisionShape(&obstacle);
        object.setWorldTransform(PoseOf(*this));
        WithConvexShape(mover, [&](const btConvexShape& shape) {
            // The mover keeps its rotation: start and end differ only by `motion`.
            btCollisionWorld::objectQuerySingle(&shape, PoseOf(mover), PoseOf(mover, motion), &object,
                                                &obstacle, PoseOf(*this), touch, 0);
        });
    };
    if (IsConvex()) {
        WithConvexShape(*this, sweepAgainst);
    } else if (triangles) {
        // Wraps the shared shape with this solid's scale, so solids of different sizes use one
        // tree.
        btScaledBvhTriangleMeshShape scaled(&triangles->Shape(), ToBullet(size));
        sweepAgainst(scaled);
    }
    return touch.contact;
}

}  // namespace Telvar::engine
