/*
 * Builds a camera-facing ribbon from a list of points. GeometryFor puts two vertices at each
 * point, one on either edge, joins neighbouring pairs with quads in the shared scratch draft, and
 * fills ribbon_ from it. WorldBounds and GeometryFor both place the points through PointsToWorld,
 * so the box and the ribbon agree.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "base/error.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_draft.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace Telvar::engine {
namespace {

const RegisterComponent<LineRenderer> kRegistration;

}  // namespace

void LineRenderer::Describe(Fields<LineRenderer>& fields) {
    fields.Inherit<Renderer>()
        .Add("positions", &LineRenderer::positions_)
        .Add("startWidth", &LineRenderer::startWidth)
        .Add("endWidth", &LineRenderer::endWidth)
        .Add("startColor", &LineRenderer::startColor)
        .Add("endColor", &LineRenderer::endColor)
        .Add("useWorldSpace", &LineRenderer::useWorldSpace);
}

void LineRenderer::SetPositionCount(int count) {
    if (count < 0 || count > kMaxPositions) throw ArgumentError("a line cannot have {} points", count);
    positions_.resize(count);
}

Bounds LineRenderer::WorldBounds() const {
    Bounds bounds = BoundsOf(positions_).Transformed(PointsToWorld());
    // The ribbon can turn any way, so the box grows on every axis by half the greater width. A
    // negative width only swaps the edges, hence the abs: widths 1 and -4 add 2.
    bounds.extents += std::max(std::abs(startWidth), std::abs(endWidth)) / 2;
    return bounds;
}

// Refills the same ribbon_ on each call, so the result for one camera has to be used before asking
// for the next.
Renderer::Geometry LineRenderer::GeometryFor(const Camera& camera) {
    const int last = PositionCount() - 1;
    // One point has no direction, and going on would divide by zero for t.
    if (last < 1) return {};
    const Matrix4 toWorld = PointsToWorld();
    // Clamping lets the end points ask for a neighbour they lack: at point 0, point(-1) is point 0
    // itself, so the direction comes from the first segment alone.
    const auto point = [&](int i) { return MultiplyPoint(toWorld, positions_[std::clamp(i, 0, last)]); };
    const Transform& eye = camera.GetTransform();

    MeshDraft& draft = MeshDraft::Scratch();
    for (int i = 0; i <= last; ++i) {
        const float t = static_cast<float>(i) / last;
        // Orthographic sight lines are all parallel; in perspective each point is seen along its
        // own.
        const Vector3 sight = camera.orthographic ? eye.Forward() : point(i) - eye.Position();
        const Vector3 across = Normalized(glm::cross(sight, point(i + 1) - point(i - 1)));
        const Vector3 toEdge = across * (Lerp(startWidth, endWidth, t) / 2);
        draft.AddVertex(point(i) - toEdge, {t, 0}, Lerp(startColor, endColor, t));
        draft.AddVertex(point(i) + toEdge, {t, 1}, Lerp(startColor, endColor, t));
        // Point i owns vertices 2i and 2i + 1. For i = 0 the quad is 0, 1, 3, 2; vertices 2 and 3
        // follow in the next round, before Fill checks any index.
        if (i < last) draft.AddQuad(2 * i, 2 * i + 1, 2 * i + 3, 2 * i + 2);
    }
    if (!ribbon_) ribbon_ = MakeRef<Mesh>();
    draft.Fill(*ribbon_);
    return {ribbon_.Get()};
}

std::size_t LineRenderer::Checked(int index) const {
    if (index < 0 || index >= PositionCount()) throw ArgumentError("the line has no point {}", index);
    return index;
}

Matrix4 LineRenderer::PointsToWorld() const {
    return useWorldSpace ? Matrix4() : GetTransform().LocalToWorld();
}

}  // namespace Telvar::engine
