#pragma once

#include <span>
#include <vector>

#include "base/maths.h"

// The smooth curve through some points, of which there must be at least one.

namespace Telvar::engine {

/// Place 0 is the first point, 1 the second, and so on. It is clamped to the curve.
Vector3 SplinePoint(std::span<const Vector3> points, float place);

/// The curve as `resolution` straight pieces from each point to the next.
std::vector<Vector3> SplinePolyline(std::span<const Vector3> points, int resolution);

}  // namespace Telvar::engine
