#pragma once

#include "engine/render/renderer.h"

namespace Telvar::engine {

/// A ribbon through points that turns to face each camera. Width, colour and u run from start to end.
class LineRenderer final : public Renderer {
public:
    static constexpr int kMaxPositions = 1 << 16;

    static void Describe(Fields<LineRenderer>& fields);

    /// 2 at first. New points are at the origin. A count or an index out of range is an ArgumentError.
    int PositionCount() const { return static_cast<int>(positions_.size()); }
    void SetPositionCount(int count);
    /// The point at the index, from 0.
    Vector3 GetPosition(int index) const { return positions_[Checked(index)]; }
    /// Moves the point at the index, from 0.
    void SetPosition(int index, const Vector3& position) { positions_[Checked(index)] = position; }

    Bounds WorldBounds() const override;
    Geometry GeometryFor(const Camera& camera) override;

    float startWidth = 1;       ///< At the first point, in units.
    float endWidth = 1;         ///< At the last point, in units.
    Color startColor = kWhite;  ///< At the first point; the colours blend along the line.
    Color endColor = kWhite;    ///< At the last point.
    bool useWorldSpace = true;  ///< Whether the points are in the world; else in the object's own space.

private:
    std::size_t Checked(int index) const;
    Matrix4 PointsToWorld() const;

    std::vector<Vector3> positions_{2};
    Ref<Mesh> ribbon_;
};

}  // namespace Telvar::engine
