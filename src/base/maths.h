#pragma once

#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/vector_float2.hpp>
#include <glm/ext/vector_float3.hpp>
#include <glm/ext/vector_float4.hpp>
#include <string>

// Space is left-handed: x right, y up, z forward. Angles are degrees.

namespace Telvar {

using Vector2 = glm::vec2;  ///< Zero by default, as are the other vectors.
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;  ///< The identity by default. Its constructor takes w first.
using Matrix4 = glm::mat4;     ///< The identity by default. Indexed by column, then row.

struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    Vector4 ToVector() const { return {r, g, b, a}; }
    static Color From(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }
    bool operator==(const Color&) const = default;
};

/// Its corner (x, y) is the one with the least coordinates.
struct Rect {
    /// The corner (x, y), and the size.
    float x = 0, y = 0, width = 0, height = 0;

    /// The corner with the least coordinates.
    Vector2 Min() const { return {x, y}; }
    /// The corner with the greatest coordinates.
    Vector2 Max() const { return {x + width, y + height}; }
    /// Width and height.
    Vector2 Size() const { return {width, height}; }
    /// The middle.
    Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    /// Whether the point lies within; the edges at the greatest coordinates are outside.
    bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
    /// The middle of the box.
    Vector3 center;
    Vector3 extents;  ///< Half the size.

    static Bounds FromCorners(const Vector3& min, const Vector3& max);
    /// The corner with the least coordinates.
    Vector3 Min() const { return center - extents; }
    /// The corner with the greatest coordinates.
    Vector3 Max() const { return center + extents; }
    /// The lengths of its sides.
    Vector3 Size() const { return extents * 2.0f; }
    /// Whether the point lies within or on the box.
    bool Contains(const Vector3& point) const;
    /// Grows the box just enough to hold the point.
    void Encapsulate(const Vector3& point);

    /// The least box that holds this one after the transformation.
    Bounds Transformed(const Matrix4& matrix) const;
    bool operator==(const Bounds&) const = default;
};

struct Ray {
    /// Where the ray starts.
    Vector3 origin;
    Vector3 direction;  ///< Of length 1.

    /// The point that far along the ray.
    Vector3 At(float distance) const { return origin + direction * distance; }
};

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kRadiansPerDegree = kPi / 180;
inline constexpr float kDegreesPerRadian = 180 / kPi;
inline constexpr Vector3 kRight{1, 0, 0}, kUp{0, 1, 0}, kForward{0, 0, 1};
inline constexpr Color kWhite{1, 1, 1, 1}, kBlack{0, 0, 0, 1};

/// NaN gives 0.
inline float Clamp01(float value) {
    return value > 0 ? (value < 1 ? value : 1) : 0;
}

/// For numbers and vectors; `t` is clamped to 0..1.
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

inline Color Lerp(const Color& from, const Color& to, float t) {
    return Color::From(Lerp(from.ToVector(), to.ToVector(), t));
}

/// The value wrapped into 0..length, without the upper end.
float Repeat(float value, float length);

bool IsFinite(const Vector3& vector);

/// Zero for a vector too short to have a direction.
Vector3 Normalized(const Vector3& vector);

/// The identity for a quaternion that is too short, or not finite.
Quaternion Normalized(const Quaternion& rotation);

/// 0 to 180; 0 when either vector has no direction.
float AngleBetween(const Vector3& a, const Vector3& b);

/// Turns about z, then x, then y.
Quaternion FromEuler(const Vector3& degrees);

/// Each angle in 0..360.
Vector3 ToEuler(const Quaternion& rotation);

Quaternion AngleAxis(float degrees, const Vector3& axis);

/// Turns +z to `forward`, and +y as near to `up` as it can. The identity for a zero `forward`.
Quaternion LookRotation(const Vector3& forward, const Vector3& up = kUp);

/// The shortest turn from one direction to another.
Quaternion FromToRotation(const Vector3& from, const Vector3& to);

/// Along the shorter arc; `t` is clamped to 0..1.
Quaternion Slerp(const Quaternion& from, const Quaternion& to, float t);

/// Scales, then rotates, then translates.
Matrix4 Compose(const Vector3& position, const Quaternion& rotation, const Vector3& scale);

/// For matrices without perspective.
inline Vector3 MultiplyPoint(const Matrix4& matrix, const Vector3& point) {
    return Vector3(matrix * Vector4(point, 1));
}

inline Vector3 MultiplyVector(const Matrix4& matrix, const Vector3& vector) {
    return Vector3(matrix * Vector4(vector, 0));
}

/// "(1.0, 2.5, -3.0)".
std::string ToText(const Vector3& vector);

}  // namespace Telvar
