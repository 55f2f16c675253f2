/*
 * Turns screen points into rays, rays into points on a rectangle's plane, and rectangles into
 * boxes in another transform's space. A hit test is one chain: the screen point becomes a ray, the
 * ray is solved in the rectangle's own units, and the result is held against its local rectangle.
 * Boxes grow from corners carried through matrices that are multiplied up or down the hierarchy.
 */
#include "engine/ui/rect_utility.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace Telvar::engine {
namespace {

constexpr float kOverlayDistance = 1000;

Matrix4 LocalMatrix(const Transform& transform) {
    return Compose(transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale());
}

// The first corner seeds the empty box, so the origin is not taken in by accident. A transform
// without a rectangle leaves the box as it was.
void Enclose(const Transform& transform, const Matrix4& matrix, std::optional<Bounds>& bounds) {
    const RectTransform* rectangle = RectTransform::Of(transform);
    if (!rectangle) return;
    for (const Vector3& corner : rectangle->LocalCorners()) {
        const Vector3 point = MultiplyPoint(matrix, corner);
        if (!bounds) bounds = Bounds{point, {}};
        bounds->Encapsulate(point);
    }
}

// `matrix` leads from this transform's space to the root's. An inactive child is skipped with
// everything below it; the root itself is not tested.
void EncloseTree(const Transform& transform, const Matrix4& matrix, std::optional<Bounds>& bounds) {
    Enclose(transform, matrix, bounds);
    for (const Ref<SceneObject>& child : transform.Owner().Children()) {
        const Transform& below = child->GetTransform();
        if (child->IsActive()) EncloseTree(below, matrix * LocalMatrix(below), bounds);
    }
}

}  // namespace

Ray RectUtility::ScreenToRay(Vector2 point, const Ref<Camera>& camera) {
    return camera ? camera->ScreenPointToRay(point) : Ray{Vector3(point, -kOverlayDistance), kForward};
}

Vector2 RectUtility::WorldToScreen(const Vector3& point, const Ref<Camera>& camera) {
    return camera ? camera->WorldToScreenPoint(point) : point;
}

// Solves origin + x * right + y * up = ray.At(t) by Cramer's rule.
std::optional<Vector2> RectUtility::RayToLocal(const RectTransform& rectangle, const Ray& ray) {
    const Matrix4& matrix = rectangle.LocalToWorld();
    const Vector3 right(matrix[0]), up(matrix[1]), offset = ray.origin - Vector3(matrix[3]);
    const Vector3 normal = glm::cross(right, up);
    const float determinant = glm::dot(normal, ray.direction);
    // A determinant of 0 means a ray along the plane or a rectangle scaled flat. The ray's t is
    // minus the quotient tested here, so a positive quotient puts the plane behind the ray's
    // origin.
    if (determinant == 0 || glm::dot(offset, normal) / determinant > 0) return std::nullopt;
    const Vector3 across = glm::cross(ray.direction, offset);
    // The division also takes out the scale: where a ray along z passes 30 to the right of the
    // local origin, an unscaled rectangle gives x = 30 and one scaled by 2 gives 15.
    const Vector3 local = Vector3(glm::dot(across, up), -glm::dot(across, right), 0) / determinant;
    return IsFinite(local) ? std::optional<Vector2>(local) : std::nullopt;
}

std::optional<Vector2> RectUtility::ScreenToLocal(const RectTransform& rectangle, Vector2 point,
                                                  const Ref<Camera>& camera) {
    return RayToLocal(rectangle, ScreenToRay(point, camera));
}

std::optional<Vector3> RectUtility::Meet(const RectTransform& rectangle, const Ray& ray) {
    const std::optional<Vector2> local = RayToLocal(rectangle, ray);
    if (!local || !rectangle.LocalRect().Contains(*local)) return std::nullopt;
    return rectangle.TransformPoint(Vector3(*local, 0));
}

bool RectUtility::ContainsScreenPoint(const RectTransform& rectangle, Vector2 point,
                                      const Ref<Camera>& camera) {
    return Meet(rectangle, ScreenToRay(point, camera)).has_value();
}

// The way through the world would cost precision, so it is taken only where there is no other.
Bounds RectUtility::BoundsIn(const Transform& space, const RectTransform& rectangle) {
    Matrix4 matrix;
    const Transform* each = &rectangle;
    // Stops at `space` when that is the rectangle or an ancestor. Otherwise it runs past the root,
    // `each` ends null, and the matrix leads to the world.
    for (; each && each != &space; each = each->Parent()) matrix = LocalMatrix(*each) * matrix;
    std::optional<Bounds> bounds;
    Enclose(rectangle, each ? matrix : space.WorldToLocal() * matrix, bounds);
    return *bounds;
}

Bounds RectUtility::EnclosingBounds(const Transform& root) {
    std::optional<Bounds> bounds;
    EncloseTree(root, Matrix4(), bounds);
    return bounds.value_or(Bounds());
}

Rect RectUtility::PixelAdjustedRect(const RectTransform& rectangle, const Canvas& canvas) {
    const Rect rect = rectangle.LocalRect();
    const auto grid = canvas.Root().Grid();
    if (!grid) return rect;
    // The snap is used as a displacement, so it goes into local space as a vector, without the
    // translation.
    const Vector3 shift =
        MultiplyVector(rectangle.WorldToLocal(), grid->Snap(rectangle.WorldCorners().front()));
    return {rect.x + shift.x, rect.y + shift.y, rect.width, rect.height};
}

}  // namespace Telvar::engine
