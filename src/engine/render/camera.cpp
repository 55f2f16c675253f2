/*
 * Keeps the list of running cameras, works out their view and projection, and converts points
 * between the world, the viewport and screen pixels. The conversions build on WorldToCamera,
 * Projection and PixelRect, so a matrix that was set by hand counts in them too. Those between
 * screen and world go by way of the viewport. Camera space looks down -z while callers give and
 * get a positive distance, hence the changes of sign.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/quaternion_common.hpp>
#include <glm/matrix.hpp>

#include "engine/device/screen.h"
#include "engine/render/frame_drawing.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Telvar::engine {
namespace {

const RegisterComponent<Camera> kRegistration;

// A type of its own, as Immortal finds its object by type.
struct Running : std::vector<Camera*> {};

}  // namespace

Matrix4 ViewFrom(const Transform& eye) {
    // Read from the right: move the eye to the origin, undo its rotation, then mirror z. A point 5
    // ahead of an unturned eye, at +z, ends at z -5.
    return Compose({}, {}, {1, 1, -1}) * Compose({}, glm::conjugate(eye.Rotation()), Vector3(1)) *
           Compose(-eye.Position(), {}, Vector3(1));
}

Matrix4 Lens::ProjectionFor(float aspect) const {
    // Equal planes would make the projection divide by zero.
    const float back = farClip != nearClip ? farClip : nearClip + 0.01f;
    if (orthographic) {
        const float halfWidth = orthographicSize * aspect;
        return glm::orthoRH_NO(-halfWidth, halfWidth, -orthographicSize, orthographicSize, nearClip, back);
    }
    // A perspective needs a near plane in front of the eye, and an angle below 180 degrees, where
    // the tangent of the half has no bound. At 90 degrees `top` equals `front`.
    const float front = std::max(nearClip, 0.001f);
    const float top = front * std::tan(std::clamp(fieldOfView, 0.01f, 179.0f) * kRadiansPerDegree / 2);
    return glm::frustumRH_NO(-top * aspect, top * aspect, -top, top, front, back);
}

void Camera::Describe(Fields<Camera>& fields) {
    DescribeLens(fields)
        .Add("clearMode", &Camera::clearMode)
        .Add("backgroundColor", &Camera::backgroundColor)
        .Add("cullingMask", &Camera::cullingMask)
        .Add("order", &Camera::order)
        .Add("viewport", &Camera::viewport)
        .Add("target", &Camera::target)
        .Add("depthTextureMode", &Camera::depthTextureMode)
        .Add("replacementShader", &Camera::replacementShader)
        .Add("aspect", &Camera::aspect_);
}

Ref<Camera> Camera::Main() {
    const auto main = std::ranges::find_if(All(), [](Camera* c) { return c->Owner().Tag() == "MainCamera"; });
    return main == All().end() ? nullptr : *main;
}

const std::vector<Camera*>& Camera::All() {
    return Immortal<Running>();
}

Rect Camera::PixelRect() const {
    const Vector2 size = target ? target->Size() : Vector2(Screen::Width(), Screen::Height());
    // Rounds the corners and not the size, so that neighbours share an edge: on 101 pixels, the
    // halves run from 0 to 51 and from 51 to 101, without gap or overlap.
    const auto toPixels = [&](const Vector2& corner) {
        return Vector2(std::round(Clamp01(corner.x) * size.x), std::round(Clamp01(corner.y) * size.y));
    };
    const Vector2 min = toPixels(viewport.Min()), max = toPixels(viewport.Max());
    return {min.x, min.y, std::max(max.x - min.x, 0.0f), std::max(max.y - min.y, 0.0f)};
}

float Camera::Aspect() const {
    if (aspect_) return *aspect_;
    const Rect pixels = PixelRect();
    // An empty viewport gives 1, which keeps the projection finite.
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1;
}

Matrix4 Camera::WorldToCamera() const {
    return worldToCamera_ ? *worldToCamera_ : ViewFrom(GetTransform());
}

Matrix4 Camera::Projection() const {
    return projection_ ? *projection_ : ProjectionFor(Aspect());
}

Vector3 Camera::WorldToViewportPoint(const Vector3& point) const {
    const Vector3 seen = MultiplyPoint(WorldToCamera(), point);
    const Vector4 clip = Projection() * Vector4(seen, 1);
    // Such a point, level with the eye of a perspective camera, has no place in the viewport, and
    // the division below would fail.
    if (clip.w == 0) return {};
    return {Vector2(clip) / clip.w * 0.5f + 0.5f, -seen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& point) const {
    return ViewportToScreenPoint(WorldToViewportPoint(point));
}

// Two points of the line of sight, well within the clip range where floats are precise, fix the rest.
Vector3 Camera::ViewportToWorldPoint(const Vector3& point) const {
    const Matrix4 unproject = glm::inverse(Projection());
    const auto along = [&](float clipDepth) {
        const Vector4 seen = unproject * Vector4(Vector2(point) * 2.0f - 1.0f, clipDepth, 1);
        return Vector3(seen) / seen.w;
    };
    const Vector3 near = along(-1), step = along(0) - near;
    // In camera space z grows evenly along the line, so one division finds the point. With near.z
    // -1, step.z -2 and a wanted distance of 5, it is (-5 + 1) / -2 = 2 steps from `near`.
    return MultiplyPoint(glm::inverse(WorldToCamera()), near + step * ((-point.z - near.z) / step.z));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& point) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(point));
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& point) const {
    const Rect pixels = PixelRect();
    // At least 1, so that an empty viewport does not divide by zero.
    return {(point.x - pixels.x) / std::max(pixels.width, 1.0f),
            (point.y - pixels.y) / std::max(pixels.height, 1.0f), point.z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& point) const {
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vector2(point) * pixels.Size(), point.z};
}

Ray Camera::ViewportPointToRay(const Vector2& point) const {
    const Vector3 origin = ViewportToWorldPoint({point, nearClip});
    // The second point lies 100 deeper at the same place in the viewport. Their difference gives
    // the direction for perspective and parallel projections alike.
    return {origin, Normalized(ViewportToWorldPoint({point, nearClip + 100}) - origin)};
}

Ray Camera::ScreenPointToRay(const Vector2& point) const {
    return ViewportPointToRay(Vector2(ScreenToViewportPoint({point, 0})));
}

void Camera::EnableStep() {
    FrameDrawing::Start();
    Immortal<Running>().push_back(this);
}

void Camera::DisableStep() {
    std::erase(Immortal<Running>(), this);
}

}  // namespace Telvar::engine
