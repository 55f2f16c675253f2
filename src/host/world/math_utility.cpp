/*
 * Tests whether attack areas and attackees meet, working largely on the ground, where a Vector2
 * holds a world x and z. The rectangle, cylinder, ring and fan tests first reject by height
 * through OverlapInHeight, then compare turned footprints, turned offsets or distances.
 * CollisionRectangle and CollisionCylinder only take positions and yaws from transforms and pass
 * them on. No state is kept, but several tests depend on the direction in which Rotate turns, so
 * its signs can't change alone.
 */
#include "host/world/math_utility.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/scene/transform.h"

namespace Telvar {
namespace {

Vector2 OnGround(const Vector3& point) {
    return {point.x, point.z};
}

float YawOf(const engine::Transform& transform) {
    return transform.EulerAngles().y * kRadiansPerDegree;
}

bool OverlapInHeight(const Vector3& hitPos, float hitHeight, const Vector3& attackeePos,
                     const Vector3& bounding) {
    // A hit at height 1 that is 2 high covers 1 to 3: an attackee standing at 3 still overlaps,
    // one at 3.5 does not.
    return attackeePos.y <= hitPos.y + hitHeight && hitPos.y <= attackeePos.y + bounding.y;
}

float RadiusOf(const Vector3& bounding) {
    return std::min(bounding.x, bounding.z);
}

/// A turned rectangle of the ground.
struct Footprint {
    Footprint(const Vector3& position, float yaw, const Vector3& size) : center(OnGround(position)) {
        const Vector2 half = OnGround(size) / 2.0f;
        const Vector2 first = MathUtility::Rotate(half, yaw),
                      second = MathUtility::Rotate({half.x, -half.y}, yaw);
        // The order runs clockwise around the rectangle, with x to the right and z up. LiesOutside
        // relies on this to know the inner side of an edge.
        corners = {center + first, center + second, center - first, center - second};
        // The other two corners mirror these through the centre, so two are enough for the extent
        // along each axis.
        reach = glm::max(glm::abs(first), glm::abs(second));
    }

    bool LiesOutside(Vector2 edgeStart, Vector2 edgeEnd) const {
        const Vector2 edge = edgeEnd - edgeStart;
        // A negative cross product means the inner side. For the edge from (1, 1) to (1, -1), the
        // corner (0, 0) gives -2 and is inside, while (3, 0) gives 4. A corner on the line gives 0
        // and counts as outside.
        return std::ranges::none_of(corners, [&](Vector2 corner) {
            return MathUtility::CrossProduct(edge.x, edge.y, corner.x - edgeStart.x, corner.y - edgeStart.y) <
                   0;
        });
    }

    Vector2 center;
    std::array<Vector2, 4> corners;
    Vector2 reach;  ///< From the centre, along the world's axes.
};

Vector2 NearestOnSegment(Vector2 point, Vector2 from, Vector2 to) {
    const Vector2 direction = to - from;
    // Projects the point as a share of the segment and clamps it to the ends: (3, 4) against (0,
    // 0) to (10, 0) gives 30 / 100 = 0.3, so (3, 0). The ends must differ, as the squared length
    // is the divisor.
    return from + direction * Clamp01(glm::dot(point - from, direction) / glm::dot(direction, direction));
}

}  // namespace

float MathUtility::Distance(float x1, float y1, float x2, float y2) {
    return glm::distance(Vector2(x1, y1), Vector2(x2, y2));
}

void MathUtility::Rotate(float& x, float& z, float angle) {
    // The old x is kept in `right` because the next line overwrites x before z is computed. A yaw
    // of 90 degrees turns (0, 1), straight ahead, into (1, 0).
    const float sine = std::sin(angle), cosine = std::cos(angle), right = x;
    x = sine * z + cosine * right;
    z = cosine * z - sine * right;
}

Vector2 MathUtility::Rotate(Vector2 point, float angle) {
    Rotate(point.x, point.y, angle);
    return point;
}

float MathUtility::PointToLineSegmentDistance(float x, float y, float x1, float y1, float x2, float y2) {
    if (x1 == x2 && y1 == y2) return 0;
    return glm::distance(Vector2(x, y), NearestOnSegment({x, y}, {x1, y1}, {x2, y2}));
}

float MathUtility::PointToLine(float x, float y, float x1, float y1, float x2, float y2) {
    // Negative on the left of the direction of travel, and scaled by the segment's length: from
    // (0, 0) to (2, 0), the point (0, 5) gives -10.
    return y1 * x2 - x1 * y2 + (x1 - x2) * y + (y2 - y1) * x;
}

bool MathUtility::IntersectCircle2LineSeg(float x, float y, float r, float x1, float y1, float x2, float y2) {
    const Vector2 offset = Vector2(x, y) - NearestOnSegment({x, y}, {x1, y1}, {x2, y2});
    // Comparing squares spares the root, and a circle that just touches the segment counts.
    return glm::dot(offset, offset) <= r * r;
}

bool MathUtility::CollisionFan(const Vector3& c1, const Vector3& targetPos, float targetRadius,
                               const Vector3& forward, float radius, float angle) {
    if (DistanceXZ(c1, targetPos) > targetRadius + radius) return false;
    // Cosines fall as angles grow, so "at least cos(angle)" means "within the angle": for 60
    // degrees the dot product must reach 0.5. This needs a `forward` of length 1. Unlike the reach
    // test above, the direction includes the difference in height.
    return glm::dot(Normalized(c1 - targetPos), forward) >= std::cos(angle * kRadiansPerDegree);
}

bool MathUtility::RectangleHitDefineCollision(const Vector3& HitDefPos, float HitDefOrientation,
                                              const Vector3& HitDef, const Vector3& AttackeePos,
                                              float AttackeeOrientation, const Vector3& AttackeeBounding) {
    if (!OverlapInHeight(HitDefPos, HitDef.y, AttackeePos, AttackeeBounding)) return false;
    const Footprint hit(HitDefPos, HitDefOrientation, HitDef);
    const Footprint attackee(AttackeePos, AttackeeOrientation, AttackeeBounding);
    const Vector2 apart = glm::abs(hit.center - attackee.center), reach = hit.reach + attackee.reach;
    // A cheap rejection by the boxes around both footprints along the world's axes, before the
    // edges are tried.
    if (apart.x > reach.x || apart.y > reach.y) return false;
    for (int i = 0; i < 4; ++i) {
        // An edge of the hit with all the attackee's corners on its outer side proves a miss. The
        // remainder pairs the last corner with the first to close the outline.
        if (attackee.LiesOutside(hit.corners[i], hit.corners[(i + 1) % 4])) return false;
    }
    return true;
}

bool MathUtility::CylinderHitDefineCollision(const Vector3& HitDefPos, float, float HitRadius,
                                             float HitDefHeight, const Vector3& AttackeePos,
                                             float AttackeeOrientation, const Vector3& AttackeeBounding) {
    if (!OverlapInHeight(HitDefPos, HitDefHeight, AttackeePos, AttackeeBounding)) return false;
    // Turning by the negative yaw brings the offset into the attackee's own axes, and the absolute
    // value lets one comparison serve both sides.
    const Vector2 apart = glm::abs(Rotate(OnGround(HitDefPos - AttackeePos), -AttackeeOrientation));
    return apart.x <= AttackeeBounding.z + HitRadius && apart.y <= AttackeeBounding.x + HitRadius;
}

bool MathUtility::RingHitDefineCollision(const Vector3& HitDefPos, float, float HitInnerRadius,
                                         float HitDefHeight, float HitOutRadius, const Vector3& AttackeePos,
                                         float, const Vector3& AttackeeBounding) {
    if (!OverlapInHeight(HitDefPos, HitDefHeight, AttackeePos, AttackeeBounding)) return false;
    const float body = RadiusOf(AttackeeBounding), distance = glm::distance(AttackeePos, HitDefPos);
    // The body's far side must reach the inner radius and its near side the outer one: with radii
    // 3 and 5 and a body of 1, distances from 2 to 6 hit.
    return body + distance >= HitInnerRadius && distance - body <= HitOutRadius;
}

bool MathUtility::FanDefineCollision(const Vector3& HitDefPos, float HitDefOrientation, float HitRadius,
                                     float HitDefHeight, float StartAngle, float EndAngle,
                                     const Vector3& AttackeePos, float, const Vector3& AttackeeBounding) {
    if (!OverlapInHeight(HitDefPos, HitDefHeight, AttackeePos, AttackeeBounding)) return false;
    float ahead = AttackeePos.z - HitDefPos.z, right = AttackeePos.x - HitDefPos.x;
    // Passing `ahead` before `right` reverses the turn, from the world into the hitter's view.
    // With a yaw of 90 degrees, a target 1 along world x ends up with ahead = 1 and right = 0.
    Rotate(ahead, right, HitDefOrientation);
    const float body = RadiusOf(AttackeeBounding), distance = Distance(ahead, right, 0, 0);
    if (distance > body + HitRadius) return false;
    // Must come before the divisions below, since it also catches a distance of 0.
    if (distance <= body) return true;

    const float start = StartAngle * kRadiansPerDegree, end = EndAngle * kRadiansPerDegree;
    const float middle = (start + end) / 2;
    // The cosine of the angle between the target and the fan's middle. For a fan from -30 to 30
    // degrees it is ahead / distance, and must reach cos(30), about 0.87.
    const float closeness = std::cos(middle) * ahead / distance + std::sin(middle) * right / distance;
    // Catches a body whose centre is beside the fan but which still reaches over one of its
    // straight edges.
    const auto touchesEdge = [&](float angle) {
        const Vector2 tip = HitRadius * Vector2(std::cos(angle), std::sin(angle));
        return PointToLineSegmentDistance(ahead, right, 0, 0, tip.x, tip.y) <= body;
    };
    return closeness >= std::cos((end - start) / 2) || touchesEdge(start) || touchesEdge(end);
}

bool MathUtility::CollisionRectangle(const engine::Transform& hitter, const Vector3& hitdef,
                                     const Vector3& offset, const engine::Transform& target,
                                     const Vector3& bound) {
    return RectangleHitDefineCollision(hitter.Position() + offset, YawOf(hitter), hitdef, target.Position(),
                                       YawOf(target), bound);
}

bool MathUtility::CollisionCylinder(const engine::Transform& hitter, float f_radiu, float f_height,
                                    const engine::Transform& target, const Vector3& bound) {
    return CylinderHitDefineCollision(hitter.Position(), 0, f_radiu, f_height, target.Position(),
                                      YawOf(target), bound);
}

}  // namespace Telvar
