#pragma once

#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/widget_event.h"

namespace Telvar::engine::ui {

/// The base of the controls: it can be pressed and selected, and shows its state by tinting a graphic.
/// Only the left button works it.
class Selectable : public EventReceiver {
public:
    static void Describe(Fields<Selectable>& fields);

    Ref<Graphic> tintedGraphic;  ///< The graphic on its own object when there is none.
    /// The tint while it is neither hovered, selected, pressed nor disabled.
    Color normalColor = kWhite;
    /// The tint while the pointer is over it, or while it is selected.
    Color hoverColor{0.96f, 0.96f, 0.96f, 1};
    /// The tint while it is held down.
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    /// The tint while it is not interactable.
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    /// The real seconds that the tint takes to change.
    float fadeDuration = 0.1f;

    /// The arrow keys select the nearest control in their direction, or else the neighbours named here.
    bool automaticNavigation = true;
    /// These are where the arrow keys move the selection when navigation is not automatic.
    Ref<Selectable> leftNeighbor, rightNeighbor, upperNeighbor, lowerNeighbor;

    /// Its own switch.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);

    /// It is running, and neither its switch nor a canvas group locks it.
    bool IsUsable() const;

    /// Makes it the event system's selected control.
    void Select();

    /// Call this after writing one of its fields.
    virtual void Refresh();

    /// For the left button: shows it pressed, and selects it when it is usable.
    virtual void OnPointerDown(PointerEventData& data);
    /// For the left button: shows it no longer pressed.
    virtual void OnPointerUp(PointerEventData& data);

    bool Wants(EventKind kind) const override;
    void Receive(EventKind kind, EventData& data) override;

protected:
    /// The event's data, when it is of the left button and the control is usable.
    PointerEventData* AsUsablePointer(EventData& data) const;
    virtual void OnMove(Vector2 direction);

    void EnableStep() override;
    void LateStep() override;
    void FocusStep(bool focused) override;
    void DisableStep() override;

private:
    void ShowState(float seconds);
    void Deselect();
    Ref<Selectable> Neighbor(Vector2 direction) const;

    bool interactable_ = true;
    bool awaitsRelease_ = false;
    bool pressed_ = false;
    bool hovered_ = false;
    bool selected_ = false;
    int groupRevision_ = -1;
};

class Button : public Selectable {
public:
    static void Describe(Fields<Button>& fields);

    /// Fires when the button is clicked or submitted while it is usable.
    Ref<Event<>> onClick = MakeRef<Event<>>();

    /// Fires `onClick` when it is usable.
    virtual void OnPointerClick(PointerEventData& data);

    bool Wants(EventKind kind) const override;
    void Receive(EventKind kind, EventData& data) override;
};

}  // namespace Telvar::engine::ui
