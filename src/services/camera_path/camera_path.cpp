/*
 * Measures a spline through the control points and turns a share of a stretch's length into a
 * pose. RecalculateStoredValues must run first, and again after points change: it copies their
 * positions and rotations and adds up the distances that StretchLength and Pose read. Pose has
 * PlaceOf turn length into a place on the spline, then leaves the direction to Aim.
 */
#include "services/camera_path/camera_path.h"

#include <glm/geometric.hpp>

#include "engine/scene/component_type.h"
#include "engine/tween/spline.h"

namespace Telvar::services {

using namespace engine;

namespace {

const RegisterComponent<CameraPathPoint> kPointRegistration;
const RegisterComponent<CameraPath> kPathRegistration;

// Also the stride of distances_: stretch 2 runs from entry 64 to entry 96.
constexpr int kPieces = 32;  // In which a stretch is measured.

}  // namespace

void CameraPathPoint::Describe(Fields<CameraPathPoint>& fields) {
    fields.Add("pathSpeed", &CameraPathPoint::pathSpeed).Add("pathTime", &CameraPathPoint::pathTime);
}

void CameraPath::Describe(Fields<CameraPath>& fields) {
    fields.Add("viewMode", &CameraPath::viewMode).Add("lookTarget", &CameraPath::lookTarget);
}

std::vector<Ref<CameraPathPoint>> CameraPath::ControlPoints() const {
    std::vector<Ref<CameraPathPoint>> points;
    for (const Ref<SceneObject>& child : Owner().Children()) {
        if (const auto point = child->GetComponent<CameraPathPoint>()) points.push_back(point);
    }
    return points;
}

Ref<CameraPathPoint> CameraPath::AddPoint(int index) {
    const auto points = ControlPoints();
    const Ref<SceneObject> object = SceneObject::Create("point", &Owner());
    // Other children may sit among the points, so the sibling index counts: with a plain child
    // before two points, index 1 gives sibling index 2. A negative index is taken as 0.
    if (index < std::ssize(points))
        object->SetSiblingIndex(points[std::max(index, 0)]->Owner().SiblingIndex());
    return object->AddComponent<CameraPathPoint>();
}

void CameraPath::RecalculateStoredValues() {
    positions_.clear();
    rotations_.clear();
    for (const Ref<CameraPathPoint>& point : ControlPoints()) {
        positions_.push_back(point->GetTransform().Position());
        rotations_.push_back(point->GetTransform().Rotation());
    }
    distances_.assign(1, 0);
    if (positions_.empty()) return;
    const std::vector<Vector3> line = SplinePolyline(positions_, kPieces);
    for (std::size_t i = 1; i < line.size(); ++i)
        distances_.push_back(distances_.back() + glm::distance(line[i - 1], line[i]));
}

float CameraPath::StretchLength(int stretch) const {
    return distances_.at((stretch + 1) * kPieces) - distances_.at(stretch * kPieces);
}

void CameraPath::Pose(Transform& transform, int stretch, float part) const {
    if (positions_.empty()) return;
    // Past the last stretch, PlaceOf would read beyond distances_, so the last point's number is
    // the place.
    const float place =
        stretch < StretchCount() ? PlaceOf(stretch, part) : static_cast<float>(StretchCount());
    const Vector3 position = SplinePoint(positions_, place);
    if (!IsFinite(position)) return;
    transform.SetPosition(position);
    Aim(transform, place);
}

float CameraPath::PlaceOf(int stretch, float part) const {
    const float distance = distances_[stretch * kPieces] + StretchLength(stretch) * part;
    // Finds the piece in which the distance falls, at most the stretch's last. In stretch 1, being
    // halfway through piece 40 gives 40.5 / 32, about 1.27.
    int piece = stretch * kPieces;
    while (piece + 1 < (stretch + 1) * kPieces && distances_[piece + 1] < distance) ++piece;
    const float within =
        Clamp01((distance - distances_[piece]) / (distances_[piece + 1] - distances_[piece]));
    return (static_cast<float>(piece) + within) / kPieces;
}

void CameraPath::Aim(Transform& transform, float place) const {
    if (viewMode == ViewMode::Target && lookTarget) {
        transform.LookAt(lookTarget->Position());
    } else if (viewMode == ViewMode::AsPoints) {
        // A place of 2.25 turns a quarter of the way from point 2 to point 3; at the last point,
        // both numbers are the same.
        const int from = static_cast<int>(place), to = std::min(from + 1, StretchCount());
        transform.SetRotation(Slerp(rotations_[from], rotations_[to], place - static_cast<float>(from)));
    } else {
        constexpr float kReach = 1.0f / kPieces;
        const Vector3 ahead =
            SplinePoint(positions_, place + kReach) - SplinePoint(positions_, place - kReach);
        // Where the curve stands still there is no direction, and the rotation stays.
        if (Normalized(ahead) != Vector3()) transform.SetForward(ahead);
    }
}

}  // namespace Telvar::services
