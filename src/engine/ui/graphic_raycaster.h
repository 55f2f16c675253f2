#pragma once

#include "engine/ui/event_system.h"

namespace Telvar::engine::ui {

/// Finds the graphics of the canvas on its object, and of those below it that have no raycaster of their own.
class GraphicRaycaster : public Raycaster {
public:
    static void Describe(Fields<GraphicRaycaster>& fields);

    /// Whether colliders of these layers hide the graphics behind them.
    bool blockedByObjects = false;
    /// The physics layers whose objects block the pointer, when it is blocked by objects.
    int blockingMask = -1;

    Ref<Camera> EventCamera() const override;
    void Raycast(Vector2 point, std::vector<PointerHit>& hits) const override;
};

/// Finds the colliders that the camera on its object sees, so that they get events too.
class ColliderRaycaster final : public Raycaster {
public:
    static void Describe(Fields<ColliderRaycaster>& fields);

    /// The layers whose colliders take the pointer, with the camera's culling mask.
    int layerMask = -1;

    Ref<Camera> EventCamera() const override;
    void Raycast(Vector2 point, std::vector<PointerHit>& hits) const override;
};

}  // namespace Telvar::engine::ui
