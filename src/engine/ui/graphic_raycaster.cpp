/*
 * Finds the graphics and the colliders under a screen point and reports them as hits.
 * GraphicRaycaster walks the members of each canvas's last batch and tests the ray against their
 * rectangles, then against groups, masks and blocking objects. ColliderRaycaster asks the physics
 * instead, through the camera on its own object. Neither sorts its hits: they fill in the fields
 * by which the event system orders them.
 */
#include "engine/ui/graphic_raycaster.h"

#include <limits>

#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"
#include "engine/ui/rect_utility.h"

namespace Telvar::engine::ui {
namespace {

const RegisterComponent<GraphicRaycaster> kGraphics;
const RegisterComponent<ColliderRaycaster> kColliders;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool TakesRay(const Graphic& graphic, const Canvas& canvas, const Ray& ray) {
    return CanvasGroup::AllowPointer(graphic.Owner()) &&
           (!graphic.IsMaskable() || Mask::LetThrough(graphic.Owner(), canvas.Owner(), ray));
}

}  // namespace

void GraphicRaycaster::Describe(Fields<GraphicRaycaster>& fields) {
    fields.Add("blockedByObjects", &GraphicRaycaster::blockedByObjects)
        .Add("blockingMask", &GraphicRaycaster::blockingMask);
}

Ref<Camera> GraphicRaycaster::EventCamera() const {
    const Ref<Canvas> canvas = Owner().GetComponentInParent<Canvas>();
    return canvas ? canvas->ViewCamera() : nullptr;
}

// It goes by what was last drawn: that is what the player aimed at.
void GraphicRaycaster::Raycast(Vector2 point, std::vector<PointerHit>& hits) const {
    const Ref<Camera> camera = EventCamera();
    // Without a camera there is no view to be outside of, so the point goes on to the rectangles.
    if (camera && !camera->PixelRect().Contains(point)) return;
    const Ray ray = RectUtility::ScreenToRay(point, camera);

    for (const Canvas* canvas : Canvas::All()) {
        const std::vector<Ref<Graphic>>& members = canvas->Batch().Members();
        // Canvases under another root are passed over; nested ones under the same root are
        // searched too.
        if (members.empty() || !Owner().IsWithin(canvas->Root().Owner())) continue;
        for (int index = 0; index < static_cast<int>(members.size()); ++index) {
            const Graphic& graphic = *members[index];
            if (!graphic.IsRunning() || !graphic.takesPointer) continue;
            const std::optional<Vector3> met = RectUtility::Meet(graphic.Rectangle(), ray);
            // A graphic belongs to the nearest raycaster at or above it, so nested raycasters do
            // not report it twice.
            if (!met || graphic.Owner().GetComponentInParent<GraphicRaycaster>().Get() != this) continue;
            if (!TakesRay(graphic, *canvas, ray)) continue;
            const float distance = glm::distance(ray.origin, *met);
            // The ray ends at the graphic, so a collider behind it does not block. One at distance
            // 4 hides a graphic at 6, but not one at 3. Without a camera nothing blocks.
            if (blockedByObjects && camera && Physics::Raycast(ray, distance, blockingMask)) continue;
            // Infinity puts a graphic without a camera in front of those of every camera with a
            // finite order. The index is the place in the batch, so of two members of one canvas
            // the later is in front.
            hits.push_back({&graphic.Owner(), camera, *met, distance, camera ? camera->order : kInfinity,
                            SortingLayerValue(canvas->sortingLayerName), canvas->sortingOrder, index});
        }
    }
}

void ColliderRaycaster::Describe(Fields<ColliderRaycaster>& fields) {
    fields.Add("layerMask", &ColliderRaycaster::layerMask);
}

Ref<Camera> ColliderRaycaster::EventCamera() const {
    return GetComponent<Camera>();
}

void ColliderRaycaster::Raycast(Vector2 point, std::vector<PointerHit>& hits) const {
    const Ref<Camera> camera = EventCamera();
    if (!camera || !camera->PixelRect().Contains(point)) return;
    // A layer must be in both masks, so what the camera does not draw cannot be hit: 0b0110 and
    // 0b0011 leave 0b0010.
    const int layers = layerMask & camera->cullingMask;
    for (const RaycastHit& hit :
         Physics::RaycastAll(camera->ScreenPointToRay(point), camera->farClip, layers)) {
        // The sorting fields keep their defaults, with a draw index of -1. At the same camera
        // order, sorting layer value 0 and sorting order 0, a graphic, whose index is 0 or more,
        // thus beats a collider whatever the distances.
        hits.push_back({&hit.collider->Owner(), camera, hit.point, hit.distance, camera->order});
    }
}

}  // namespace Telvar::engine::ui
