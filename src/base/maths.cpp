/*
 * Holds the geometry behind the vector, box and rotation types, built on glm. Directions and
 * rotations pass through the two Normalized functions, which turn degenerate input into a zero
 * vector or the identity; AngleAxis, LookRotation and FromToRotation rely on that to recognise
 * input without a direction. Angles come in and go out as degrees and become radians only for glm
 * and the trigonometric calls.
 */
#include "base/maths.h"

#include <fmt/core.h>

#include <cmath>
#include <glm/gtc/quaternion.hpp>

namespace Telvar {
namespace {

constexpr float kShortest = 1e-5f;

Vector3 AnyPerpendicular(const Vector3& direction) {
    // A direction close to vertical is crossed with kForward instead, since its cross product with
    // kUp would be nearly zero.
    return Normalized(glm::cross(std::abs(direction.y) < 0.9f ? kUp : kForward, direction));
}

}  // namespace

Bounds Bounds::FromCorners(const Vector3& min, const Vector3& max) {
    return {(min + max) * 0.5f, (max - min) * 0.5f};
}

bool Bounds::Contains(const Vector3& point) const {
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
}

void Bounds::Encapsulate(const Vector3& point) {
    *this = FromCorners(glm::min(Min(), point), glm::max(Max(), point));
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
    Vector3 reach;
    // Each matrix column is where one axis of the box goes, and the absolute values add up to the
    // new half size. Extents of 1 turned by 45 degrees about y reach 0.707 + 0.707 = 1.414 along
    // x.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vector3(matrix[axis]) * extents[axis]);
    return {MultiplyPoint(matrix, center), reach};
}

float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    // Rounding can lift a tiny negative value to `length` itself, which has to read as 0; NaN
    // fails both comparisons and gives 0 as well. With a length of 360, -90 gives 270.
    return wrapped > 0 && wrapped < length ? wrapped : 0;
}

bool IsFinite(const Vector3& vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

Vector3 Normalized(const Vector3& vector) {
    const float length = glm::length(vector);
    return length > kShortest ? vector / length : Vector3();
}

Quaternion Normalized(const Quaternion& rotation) {
    const float length = glm::length(rotation);
    return length > kShortest && std::isfinite(length) ? rotation / length : Quaternion();
}

float AngleBetween(const Vector3& a, const Vector3& b) {
    // Both terms carry the same factor, the product of the two lengths, so the vectors need not be
    // normalized. Unlike an arc cosine, atan2 stays precise near 0 and 180 degrees.
    const float sine = glm::length(glm::cross(a, b)), cosine = glm::dot(a, b);
    return sine == 0 && cosine == 0 ? 0 : std::atan2(sine, cosine) * kDegreesPerRadian;
}

Quaternion FromEuler(const Vector3& degrees) {
    const Vector3 radians = degrees * kRadiansPerDegree;
    // The rightmost factor acts first, and ToEuler undoes exactly this order.
    return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) *
           glm::angleAxis(radians.z, kForward);
}

Vector3 ToEuler(const Quaternion& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    // Column 2 is the turned forward axis; its horizontal length is the cosine of the x angle, and
    // reaches 0 when looking straight up or down.
    const double cosX = std::hypot(m[2][0], m[2][2]);
    glm::dvec3 radians(std::atan2(-m[2][1], cosX), std::atan2(m[2][0], m[2][2]),
                       std::atan2(m[0][1], m[1][1]));
    if (cosX < kShortest) {
        // Looking straight up or down, y and z turn about the same axis: y takes it all.
        radians.y = std::atan2(-m[0][2], m[0][0]);
        radians.z = 0;
    }
    // Rounding noise just below zero should read as 0, not as 359.9999.
    const auto wrap = [](double degrees) {
        return std::abs(degrees) < 1e-4 ? 0 : Repeat(float(degrees), 360);
    };
    const glm::dvec3 degrees = glm::degrees(radians);
    return {wrap(degrees.x), wrap(degrees.y), wrap(degrees.z)};
}

/// A turn of `degrees` about `axis`.
Quaternion AngleAxis(float degrees, const Vector3& axis) {
    const Vector3 direction = Normalized(axis);
    return direction == Vector3() ? Quaternion() : glm::angleAxis(degrees * kRadiansPerDegree, direction);
}

Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3()) return {};
    const Vector3 x = Normalized(glm::cross(up, z));
    // With `up` along `forward` there is no sideways axis to build on, so the shortest turn stands
    // in.
    if (x == Vector3()) return FromToRotation(kForward, z);
    return Normalized(glm::quat_cast(glm::mat3(x, glm::cross(z, x), z)));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    const Vector3 a = Normalized(from), b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions both 1 + cosine and the cross product vanish, leaving no axis, so
    // any perpendicular one serves for the half turn.
    if (cosine < -1 + 1e-6f) return AngleAxis(180, AnyPerpendicular(a));
    // This is the wanted rotation before scaling to length 1. For a right angle it is w = 1 with
    // an axis of length 1, which becomes 0.707 and 0.707. A zero input gives w = 1 and no axis,
    // the identity.
    return Normalized(Quaternion(1 + cosine, glm::cross(a, b)));
}

Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t) {
    return Normalized(glm::slerp(from, to, Clamp01(t)));
}

Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vector4(axes[0] * scale.x, 0), Vector4(axes[1] * scale.y, 0), Vector4(axes[2] * scale.z, 0),
            Vector4(position, 1)};
}

std::string ToText(const Vector3& vector) {
    return fmt::format("({:.1f}, {:.1f}, {:.1f})", vector.x, vector.y, vector.z);
}

}  // namespace Telvar
