#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Telvar::engine {
class Camera;
}

namespace Telvar::engine::ui {

enum class EventKind {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    Drag,
    Drop,
    Scroll,
    UpdateSelected,  ///< Every frame, to the selected object.
    Select,
    Deselect,
    Move,
    PrepareDrag,  ///< With the press that may become a drag.
    BeginDrag,
    EndDrag,
    Submit,
    Cancel,
};

class EventData : public RefCounted {
public:
    /// That of the current event system.
    Ref<SceneObject> SelectedObject() const;

    /// Set by a receiver of UpdateSelected that has taken the keys for itself.
    bool used = false;
};

/// An arrow key.
class MoveEventData final : public EventData {
public:
    Vector2 direction;
};

enum class PointerButton { Left, Right, Middle };

/// Something under the pointer.
struct PointerHit {
    Ref<SceneObject> object;
    Ref<Camera> camera;  ///< None for an overlay.
    Vector3 worldPoint;
    float distance = 0;

    // Of two hits, the one with the greater of these is in front; failing that, the nearer.
    float cameraOrder = 0;
    int sortingLayer = 0;
    int sortingOrder = 0;
    int drawIndex = -1;
};

/// The state of one button of the pointer. Positions are screen pixels.
class PointerEventData final : public EventData {
public:
    PointerButton button = PointerButton::Left;
    int PointerId() const { return -1 - static_cast<int>(button); }

    Vector2 position;
    Vector2 delta;  ///< Since the last frame.
    Vector2 scrollDelta;
    PointerHit hit;

    Vector2 pressPosition;
    PointerHit pressHit;
    Ref<SceneObject> pressedObject;
    int clickCount = 0;  ///< Of quick presses in a row.
    float clickTime = 0;
    bool mayClick = false;

    Ref<SceneObject> draggedObject;
    bool dragging = false;
    bool waitsForThreshold = true;
};

}  // namespace Telvar::engine::ui
