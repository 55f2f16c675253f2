#pragma once

#include <memory>
#include <optional>

#include "base/maths.h"

namespace Telvar::engine {

class Mesh;

/// A mesh's triangles, indexed for queries.
class TriangleSet;

/// Where a ray or a moving solid first touches a solid.
struct Contact {
    float distance = 0;
    Vector3 point, normal;
};

/// The stretch of a ray that lies in a box.
struct Passage {
    float enter, leave;
    int axis;  ///< Of the face by which it enters.

    /// Of the whole line, so either end may lie behind the ray's origin.
    static std::optional<Passage> Through(const Vector3& min, const Vector3& max, const Ray& ray);
};

/// A collider's shape, placed in the world.
struct Solid {
    enum class Kind { Nothing, Box, Capsule, Triangles };

    Kind kind = Kind::Nothing;
    Vector3 center;
    Quaternion rotation;

    /// A box's half size, or the scale of the triangles. For a capsule, x is the radius and y half the length
    /// of its straight part, which lies along y; a sphere has none.
    Vector3 size;

    std::shared_ptr<TriangleSet> triangles;

    /// Shared among those who ask while the mesh stays as it is. Null for a mesh without a triangle.
    static std::shared_ptr<TriangleSet> TrianglesOf(const Mesh& mesh);

    Bounds GetBounds() const;
    bool IsConvex() const { return kind == Kind::Box || kind == Kind::Capsule; }

    /// Most exact for a ray that starts nearby. `length` is finite.
    std::optional<Contact> Intersect(const Ray& ray, float length) const;

    /// Where a convex solid that is moved by `motion` runs into this one.
    std::optional<Contact> Block(const Solid& mover, const Vector3& motion) const;
};

}  // namespace Telvar::engine
