/*
 * Moves a transform along a polyline by length, not by point, which keeps the speed even before
 * easing. When the tween starts, ReadStart settles the final points and measures them; each Write
 * then finds the place for its amount and, if looking ahead is on, turns the transform towards a
 * place further along.
 */
#include "engine/tween/path_tween.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "engine/tween/spline.h"
#include "engine/tween/tweening.h"

namespace Telvar::engine {
namespace {

constexpr int kFinestResolution = 100;
constexpr float kLeastLookAhead = 0.001f;

}  // namespace

Ref<PathTween> PathTween::Create(Transform& transform, std::vector<Vector3> points, float duration,
                                 PathType type, PathMode mode, int resolution) {
    return Tweening::Start<PathTween>(transform, std::move(points), duration, type, mode, resolution);
}

PathTween::PathTween(Transform& transform, std::vector<Vector3> points, float duration, PathType type,
                     PathMode mode, int resolution)
    : Tweener(duration, Ease::Unset),
      transform_(&transform),
      points_(std::move(points)),
      type_(type),
      mode_(mode),
      resolution_(std::clamp(resolution, 1, kFinestResolution)) {
    if (points_.empty() || !std::ranges::all_of(points_, IsFinite))
        throw ArgumentError("a path needs points, all of them finite");
    SetTarget(transform_);
}

PathTween& PathTween::SetLookAhead(float part) {
    // Even 0 turns looking ahead on, with the least distance, since two equal places would give no
    // direction.
    lookAhead_ = std::max(Clamp01(part), kLeastLookAhead);
    return *this;
}

// Write depends on this having run, as distances_ is filled here. The points are changed in place:
// shifted if relative, led by the start unless the first is already there, then replaced by the
// curve's pieces. distances_ stays parallel to them: points at x = 0, 3 and 7 give 0, 3 and 7.
void PathTween::ReadStart() {
    const Vector3 start = transform_->Position();
    if (IsRelative()) {
        for (Vector3& point : points_) point += start;
    }
    if (glm::distance(points_.front(), start) > 1e-4f) points_.insert(points_.begin(), start);
    if (type_ == PathType::CatmullRom) points_ = SplinePolyline(points_, resolution_);

    distances_ = {0};
    for (std::size_t i = 1; i < points_.size(); ++i)
        distances_.push_back(distances_.back() + glm::distance(points_[i - 1], points_[i]));
}

void PathTween::Write(float amount) {
    transform_->SetPosition(PointAt(amount));
    if (!lookAhead_) return;
    // At the very end nothing lies ahead, so it keeps the heading that it came with.
    const float here = std::min(Clamp01(amount), 1 - kLeastLookAhead);
    Face(PointAt(here + *lookAhead_) - PointAt(here));
}

Vector3 PathTween::PointAt(float amount) const {
    const float distance = Clamp01(amount) * distances_.back();
    // Finds the first point strictly further than the distance, so the piece used has a length and
    // the division is never by zero, even with repeated points. With distances 0, 3 and 7, amount
    // 0.5 is 3.5, which lies 0.125 into the second piece. The full length finds none and gives the
    // last point exactly.
    const std::size_t next =
        std::upper_bound(distances_.begin() + 1, distances_.end(), distance) - distances_.begin();
    if (next == points_.size()) return points_.back();
    return Lerp(points_[next - 1], points_[next],
                (distance - distances_[next - 1]) / (distances_[next] - distances_[next - 1]));
}

void PathTween::Face(const Vector3& direction) {
    if (Normalized(direction) == Vector3()) return;
    const auto heading = [&](float x) { return std::atan2(direction.y, x) * kDegreesPerRadian; };
    switch (mode_) {
        case PathMode::Ignore: return;
        case PathMode::Full3D: return transform_->SetRotation(LookRotation(direction));
        case PathMode::TopDown2D: return transform_->SetEulerAngles({0, 0, heading(direction.x)});
        case PathMode::SideScroller2D:
            // Going up and left by (-1, 1) gives a turn of 180 about y and a heading of 45, where
            // TopDown2D would give 135 and tip it over.
            return transform_->SetEulerAngles({0, direction.x < 0 ? 180 : 0, heading(std::abs(direction.x))});
    }
}

}  // namespace Telvar::engine
