#pragma once

#include "base/maths.h"
#include "base/ref.h"

namespace Telvar {

namespace engine {
class Transform;
}

/// Geometry on the ground, for deciding whom an attack hits. Game rules are tuned to these tests exactly as
/// they are, oddities included.
///
/// A hit area and an attackee each stand on their position, and must overlap in height; touching counts.
/// Orientations are yaws in radians. Sizes are x across, y up and z along.
class MathUtility final : public RefCounted {
public:
    /// How far apart the two points of the plane are.
    static float Distance(float x1, float y1, float x2, float y2);
    /// How far apart the two are, seen from above.
    static float DistanceXZ(const Vector3& a, const Vector3& b) { return Distance(a.x, a.z, b.x, b.z); }
    static float DistanceXZ(const Vector3& a, float x, float z) { return Distance(a.x, a.z, x, z); }
    /// The dot product of two vectors of the plane.
    static float DotXZ(float x1, float z1, float x2, float z2) { return x1 * x2 + z1 * z2; }
    /// The cross product of two vectors of the plane.
    static float CrossProduct(float x0, float y0, float x1, float y1) { return x0 * y1 - y0 * x1; }

    /// Turns an offset (right, forward) into the world's, for that yaw.
    static void Rotate(float& x, float& z, float angle);
    static Vector2 Rotate(Vector2 point, float angle);  ///< The same for an offset (x, y), given back.

    /// 0 for a segment without length.
    static float PointToLineSegmentDistance(float x, float y, float x1, float y1, float x2, float y2);

    /// Its sign tells the side of the directed line that the point is on.
    static float PointToLine(float x, float y, float x1, float y1, float x2, float y2);
    /// Whether the circle and the segment meet.
    static bool IntersectCircle2LineSeg(float x, float y, float r, float x1, float y1, float x2, float y2);

    /// Whether the two are in reach, and `forward` is within `angle` degrees of the way from the target to
    /// c1.
    static bool CollisionFan(const Vector3& c1, const Vector3& targetPos, float targetRadius,
                             const Vector3& forward, float radius, float angle);

    /// Both rectangles are centred on their positions. Ones that only touch miss.
    static bool RectangleHitDefineCollision(const Vector3& HitDefPos, float HitDefOrientation,
                                            const Vector3& HitDef, const Vector3& AttackeePos,
                                            float AttackeeOrientation, const Vector3& AttackeeBounding);

    /// The attackee reaches its whole z size to each side, and its whole x size ahead and behind.
    static bool CylinderHitDefineCollision(const Vector3& HitDefPos, float HitDefOrientation, float HitRadius,
                                           float HitDefHeight, const Vector3& AttackeePos,
                                           float AttackeeOrientation, const Vector3& AttackeeBounding);

    /// For these two the attackee is round, with the smaller of its x and z sizes as its radius.
    static bool RingHitDefineCollision(const Vector3& HitDefPos, float HitDefOrientation,
                                       float HitInnerRadius, float HitDefHeight, float HitOutRadius,
                                       const Vector3& AttackeePos, float AttackeeOrientation,
                                       const Vector3& AttackeeBounding);

    /// Its angles are degrees, from the hitter's forward toward its right.
    static bool FanDefineCollision(const Vector3& HitDefPos, float HitDefOrientation, float HitRadius,
                                   float HitDefHeight, float StartAngle, float EndAngle,
                                   const Vector3& AttackeePos, float AttackeeOrientation,
                                   const Vector3& AttackeeBounding);

    /// The same for two transforms. The offset is in the world's axes.
    static bool CollisionRectangle(const engine::Transform& hitter, const Vector3& hitdef,
                                   const Vector3& offset, const engine::Transform& target,
                                   const Vector3& bound);
    /// The same, for a cylinder about the hitter.
    static bool CollisionCylinder(const engine::Transform& hitter, float f_radiu, float f_height,
                                  const engine::Transform& target, const Vector3& bound);
};

}  // namespace Telvar
