#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Telvar::engine {
class Camera;
}

namespace Telvar::engine::ui {

/// What an event trigger entry answers to: the pointer, dragging, selection, keys, each by its name.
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
    /// The way that the move goes, one of the four axes.
    Vector2 direction;
};

/// The button that a pointer event is of; a finger is Left.
enum class PointerButton { Left, Right, Middle };

/// Something under the pointer.
struct PointerHit {
    /// The object hit.
    Ref<SceneObject> object;
    Ref<Camera> camera;  ///< None for an overlay.
    /// Where it was hit, in the world.
    Vector3 worldPoint;
    /// How far from the camera.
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
    /// The button that this state is of.
    PointerButton button = PointerButton::Left;
    /// -1 for the left button, -2 for the right one, -3 for the middle one.
    int PointerId() const { return -1 - static_cast<int>(button); }

    /// Where the pointer is now.
    Vector2 position;
    Vector2 delta;  ///< Since the last frame.
    /// The wheel's notches in this frame.
    Vector2 scrollDelta;
    /// What is under the pointer now.
    PointerHit hit;

    /// Where the button went down.
    Vector2 pressPosition;
    /// What was under the pointer then.
    PointerHit pressHit;
    /// The object that took the press.
    Ref<SceneObject> pressedObject;
    int clickCount = 0;  ///< Of quick presses in a row.
    /// When the last click came, in real seconds.
    float clickTime = 0;
    /// Whether letting go now would click.
    bool mayClick = false;

    /// The object that is being dragged.
    Ref<SceneObject> draggedObject;
    /// Whether a drag is going on.
    bool dragging = false;
    /// Whether the pointer has yet to move far enough to begin a drag.
    bool waitsForThreshold = true;
};

}  // namespace Telvar::engine::ui
