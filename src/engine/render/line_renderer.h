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
    Vector3 GetPosition(int index) const { return positions_[Checked(index)]; }
    void SetPosition(int index, const Vector3& position) { positions_[Checked(index)] = position; }

    Bounds WorldBounds() const override;
    Geometry GeometryFor(const Camera& camera) override;

    float startWidth = 1;
    float endWidth = 1;
    Color startColor = kWhite;
    Color endColor = kWhite;
    bool useWorldSpace = true;

private:
    std::size_t Checked(int index) const;
    Matrix4 PointsToWorld() const;

    std::vector<Vector3> positions_{2};
    Ref<Mesh> ribbon_;
};

}  // namespace Telvar::engine
