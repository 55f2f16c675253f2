#pragma once

#include <algorithm>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Telvar::services {

/// A control point of the CameraPath on its parent.
class CameraPathPoint final : public engine::Component {
public:
    float pathSpeed = 0;  ///< From here to the next point; 0 for the animator's.
    float pathTime = 0;   ///< When a flight gets here, if the points' times rise along the path.

    static void Describe(engine::Fields<CameraPathPoint>& fields);
};

/// A smooth curve through the children that are control points, and the way to look while on it.
class CameraPath final : public engine::Component {
public:
    enum class ViewMode { Ahead, Target, AsPoints };

    ViewMode viewMode = ViewMode::Ahead;
    Ref<engine::Transform> lookTarget;  ///< Without one, Target is Ahead.

    static void Describe(engine::Fields<CameraPath>& fields);

    std::vector<Ref<CameraPathPoint>> ControlPoints() const;

    /// At the path's origin. An index beyond the last adds at the end.
    Ref<CameraPathPoint> AddPoint(int index);

    /// Stores the curve where its points are now. What follows goes by the stored curve.
    void RecalculateStoredValues();

    /// A stretch leads from the point of its number to the next.
    int StretchCount() const { return std::max(0, static_cast<int>(positions_.size()) - 1); }
    float StretchLength(int stretch) const;

    /// Puts the transform at that part, by length, of a stretch; past the last one, at the end.
    void Pose(engine::Transform& transform, int stretch, float part) const;

private:
    float PlaceOf(int stretch, float part) const;
    void Aim(engine::Transform& transform, float place) const;

    std::vector<Vector3> positions_;
    std::vector<Quaternion> rotations_;
    std::vector<float> distances_;  ///< From the start to each of the curve's straight pieces.
};

}  // namespace Telvar::services
