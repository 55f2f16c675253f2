#pragma once

#include <initializer_list>
#include <vector>

#include "engine/ui/element.h"
#include "engine/ui/event_data.h"

namespace Telvar::engine::ui {

/// An element that takes events. Those that it does not want go on to the objects above it.
class EventReceiver : public Element {
public:
    virtual bool Wants(EventKind kind) const = 0;

    /// Pointer, drag and scroll events bring PointerEventData, and Move brings MoveEventData.
    virtual void Receive(EventKind kind, EventData& data) = 0;
};

/// Finds what lies under a point of the screen.
class Raycaster : public Behaviour {
public:
    /// The camera that the pointer is cast through; none casts straight from the screen.
    virtual Ref<Camera> EventCamera() const = 0;
    virtual void Raycast(Vector2 point, std::vector<PointerHit>& hits) const = 0;

protected:
    void EnableStep() override;
    void DisableStep() override;
};

/// Keeps the selection and delivers events. Of several, the one that was enabled first is current.
class EventSystem final : public Behaviour {
public:
    static void Describe(Fields<EventSystem>& fields);
    /// The first enabled event system; none when there is none.
    static Ref<EventSystem> Current();

    float dragThreshold = 10;  ///< In pixels.

    /// It gets the keys. A request from within a Select or Deselect event is ignored.
    Ref<SceneObject> Selected() const { return selected_ ? selected_ : nullptr; }
    void Select(Ref<SceneObject> object);

    /// Whether the pointer is over anything that takes pointer events.
    bool IsPointerOverObject() const;

    /// The hits of all raycasters, from the front.
    static std::vector<PointerHit> RaycastAll(Vector2 point);

    /// The first object, from this one upward, that wants one of these kinds.
    static Ref<SceneObject> FindReceiver(const Ref<SceneObject>& from,
                                         std::initializer_list<EventKind> kinds);

    /// To each receiver on the object that wants it. A receiver's error is logged.
    static void Send(const Ref<SceneObject>& object, EventKind kind, EventData& data);

private:
    void EnableStep() override;
    void DisableStep() override;
    void Release() override { selected_ = nullptr; }

    Ref<SceneObject> selected_;
    bool selecting_ = false;
};

}  // namespace Telvar::engine::ui
