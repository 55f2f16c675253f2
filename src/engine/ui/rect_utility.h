#pragma once

#include <optional>

#include "engine/ui/rect_transform.h"

namespace Telvar::engine {

class Camera;
class Canvas;

/// Rectangles and the screen. Without a camera, the world's x and y are the screen's pixels, as on an
/// overlay.
struct RectUtility {
    static Ray ScreenToRay(Vector2 point, const Ref<Camera>& camera);
    /// Where a point of the world lands on the screen, in pixels; with no camera, its x and y.
    static Vector2 WorldToScreen(const Vector3& point, const Ref<Camera>& camera);

    /// Where the ray meets the rectangle's plane, in the rectangle's space. None when it never does.
    static std::optional<Vector2> RayToLocal(const RectTransform& rectangle, const Ray& ray);
    /// Where the ray through a screen point meets the rectangle's plane, in its space; none when it never does.
    static std::optional<Vector2> ScreenToLocal(const RectTransform& rectangle, Vector2 point,
                                                const Ref<Camera>& camera);

    /// Where in the world the ray goes through the rectangle itself.
    static std::optional<Vector3> Meet(const RectTransform& rectangle, const Ray& ray);
    /// Whether a screen point falls inside the rectangle.
    static bool ContainsScreenPoint(const RectTransform& rectangle, Vector2 point, const Ref<Camera>& camera);

    /// The box around the rectangle, in the space of another transform.
    static Bounds BoundsIn(const Transform& space, const RectTransform& rectangle);

    /// The box around its rectangle and those of all descendants that are not switched off, in its own space.
    static Bounds EnclosingBounds(const Transform& root);

    /// Its local rectangle as it is drawn: on a pixel-perfect canvas, moved to a whole pixel.
    static Rect PixelAdjustedRect(const RectTransform& rectangle, const Canvas& canvas);
};

}  // namespace Telvar::engine
