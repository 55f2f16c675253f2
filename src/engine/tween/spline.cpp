/*
 * Evaluates a Catmull-Rom curve, either at one place or as a polyline, by running the same cubic
 * over the stretch between two neighbouring points.
 */
#include "engine/tween/spline.h"

namespace Telvar::engine {
namespace {

/// The Catmull-Rom curve from point i to the next. Beyond its ends it goes straight on.
Vector3 OnStretch(std::span<const Vector3> points, std::size_t i, float t) {
    const Vector3 &b = points[i], &c = points[i + 1];
    // A missing neighbour is made up by extending the stretch itself, so two points alone give a
    // straight line.
    const Vector3 a = i > 0 ? points[i - 1] : 2.0f * b - c;
    const Vector3 d = i + 2 < points.size() ? points[i + 2] : 2.0f * c - b;
    return b + 0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
}

}  // namespace

Vector3 SplinePoint(std::span<const Vector3> points, float place) {
    // The negated test also sends NaN to the first point.
    if (!(place > 0)) return points.front();
    if (place >= static_cast<float>(points.size() - 1)) return points.back();
    const auto stretch = static_cast<std::size_t>(place);
    return OnStretch(points, stretch, place - static_cast<float>(stretch));
}

std::vector<Vector3> SplinePolyline(std::span<const Vector3> points, int resolution) {
    std::vector<Vector3> curve;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        for (int piece = 0; piece < resolution; ++piece)
            curve.push_back(OnStretch(points, i, float(piece) / float(resolution)));
    }
    // The pieces leave out each stretch's end, so 3 points at resolution 4 give 8 and this last
    // one.
    curve.push_back(points.back());
    return curve;
}

}  // namespace Telvar::engine
