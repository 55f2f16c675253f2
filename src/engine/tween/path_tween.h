#pragma once

#include <optional>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace Telvar::engine {

/// How a path goes through its points: in straight lines, or in a smooth curve.
enum class PathType { Linear, CatmullRom };

/// How a transform that looks ahead is turned.
enum class PathMode {
    Ignore,          ///< Not at all.
    Full3D,          ///< Its z axis along the path.
    TopDown2D,       ///< About z, its x axis along the path.
    SideScroller2D,  ///< Likewise, but turned over when it goes left, so that it stays upright.
};

/// Moves a transform at an even speed from where it is through points in the world.
class PathTween final : public Tweener {
public:
    /// A curve is made of `resolution` straight pieces from one point to the next. No point at all, or one
    /// that is not finite, is an ArgumentError.
    static Ref<PathTween> Create(Transform& transform, std::vector<Vector3> points, float duration,
                                 PathType type = PathType::Linear, PathMode mode = PathMode::Full3D,
                                 int resolution = 10);

    /// Turns the transform to the place that lies this part of the path's length ahead.
    PathTween& SetLookAhead(float part);

    /// For Create.
    PathTween(Transform& transform, std::vector<Vector3> points, float duration, PathType type, PathMode mode,
              int resolution);

private:
    bool IsOrphaned() const override { return Tweener::IsOrphaned() || !transform_; }
    void ReadStart() override;
    void Write(float amount) override;
    Vector3 PointAt(float amount) const;
    void Face(const Vector3& direction);

    Ref<Transform> transform_;
    std::vector<Vector3> points_;
    std::vector<float> distances_;  ///< From the start to each point.
    PathType type_;
    PathMode mode_;
    int resolution_;
    std::optional<float> lookAhead_;
};

}  // namespace Telvar::engine
