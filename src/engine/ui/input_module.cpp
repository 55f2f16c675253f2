/*
 * Turns the state of pointer, buttons and keys into events once a frame. FrameStep first brings
 * the pointers up to date, then moves the hover, takes the buttons through Press or DragOn and
 * then Lift, and ends with the wheel and the keys. Each button has its own PointerEventData, which
 * carries a press from frame to frame: pressedObject is owed a PointerUp, draggedObject gets the
 * drag events, and mayClick says whether a click is still possible. Losing the focus or being
 * disabled ends all presses through CancelPresses.
 */
#include "engine/ui/input_module.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/scene/time.h"

namespace Telvar::engine::ui {
namespace {

using enum EventKind;

const RegisterComponent<InputModule> kRegistration;

constexpr float kDoubleClickTime = 0.3f;
constexpr std::pair<Key, Vector2> kArrows[] = {
    {Key::Left, {-1, 0}}, {Key::Right, {1, 0}}, {Key::Up, {0, 1}}, {Key::Down, {0, -1}}};

Ref<SceneObject> ReceiverOf(EventKind kind, const PointerHit& hit) {
    return EventSystem::FindReceiver(hit.object, {kind});
}

void Press(EventSystem& system, PointerEventData& pointer) {
    // pressHit and clickTime still belong to the previous press here, so this must come before
    // they are overwritten. A second press on the same object after 0.2 seconds counts 2; after
    // 0.4 seconds the count is 1 again.
    const bool again = pointer.hit.object == pointer.pressHit.object &&
                       Time::UnscaledTime() - pointer.clickTime < kDoubleClickTime;
    pointer.clickCount = again ? pointer.clickCount + 1 : 1;
    pointer.clickTime = Time::UnscaledTime();
    pointer.pressPosition = pointer.position;
    pointer.pressHit = pointer.hit;
    // Set before any event goes out, so that a handler of PrepareDrag can clear waitsForThreshold
    // and have the drag begin at the first movement.
    pointer.mayClick = pointer.waitsForThreshold = true;

    // Comes before PointerDown, whose handler may select the pressed object; the other way round,
    // that new selection could be lost.
    if (ReceiverOf(Select, pointer.hit) != system.Selected()) system.Select(nullptr);
    pointer.pressedObject =
        EventSystem::FindReceiver(pointer.hit.object, {PointerDown, PointerUp, PointerClick});
    EventSystem::Send(pointer.pressedObject, PointerDown, pointer);
    pointer.draggedObject =
        EventSystem::FindReceiver(pointer.hit.object, {PrepareDrag, BeginDrag, Drag, EndDrag});
    EventSystem::Send(pointer.draggedObject, PrepareDrag, pointer);
}

void CancelClick(PointerEventData& pointer) {
    pointer.mayClick = false;
    // pressedObject is emptied before the event goes out, so a handler that leads back here finds
    // no press left to end.
    EventSystem::Send(std::exchange(pointer.pressedObject, nullptr), PointerUp, pointer);
}

void StopDragging(PointerEventData& pointer) {
    if (std::exchange(pointer.dragging, false)) EventSystem::Send(pointer.draggedObject, EndDrag, pointer);
    pointer.draggedObject = nullptr;
}

void DragOn(const EventSystem& system, PointerEventData& pointer) {
    if (!pointer.draggedObject || pointer.delta == Vector2()) return;
    if (!pointer.dragging) {
        // Measured from the place of the press, so slow movement adds up: with a threshold of 10,
        // three moves of 4 in one direction begin the drag on the third.
        const float way = glm::distance(pointer.position, pointer.pressPosition);
        if (pointer.waitsForThreshold && way < system.dragThreshold) return;
        pointer.dragging = true;
        EventSystem::Send(pointer.draggedObject, BeginDrag, pointer);
        // Dragging a list is no click on the button that the finger happened to land on.
        if (pointer.pressedObject != pointer.draggedObject) CancelClick(pointer);
    }
    EventSystem::Send(pointer.draggedObject, Drag, pointer);
}

void Lift(PointerEventData& pointer) {
    EventSystem::Send(pointer.pressedObject, PointerUp, pointer);
    const Ref<SceneObject> clicked = ReceiverOf(PointerClick, pointer.hit);
    // The receivers are compared, not the objects hit, so pressing one child of a button and
    // releasing over another still clicks the button. An object that is both pressed and dragged
    // keeps mayClick, and releasing over it sends a click and no Drop.
    if (pointer.mayClick && clicked && clicked == ReceiverOf(PointerClick, pointer.pressHit)) {
        EventSystem::Send(clicked, PointerClick, pointer);
    } else if (pointer.dragging) {
        EventSystem::Send(ReceiverOf(Drop, pointer.hit), Drop, pointer);
    }
    pointer.mayClick = false;
    pointer.pressedObject = nullptr;
    // Comes after Drop, whose handler can still read draggedObject.
    StopDragging(pointer);
}

void SendKeys(EventSystem& system) {
    if (!system.Selected()) return;
    const auto data = MakeRef<MoveEventData>();
    EventSystem::Send(system.Selected(), UpdateSelected, *data);
    if (data->used) return;
    for (const auto& [key, direction] : kArrows) {
        if (!Input::WasKeyPressed(key)) continue;
        data->direction = direction;
        // Selected is asked for again at each send, because the handler before may have moved the
        // selection.
        EventSystem::Send(system.Selected(), Move, *data);
    }
    if (Input::WasKeyPressed(Key::Enter)) EventSystem::Send(system.Selected(), Submit, *data);
    if (Input::WasKeyPressed(Key::Escape)) EventSystem::Send(system.Selected(), Cancel, *data);
}

}  // namespace

InputModule::InputModule() {
    for (int button = 0; button < Input::kButtonCount; ++button) {
        pointers_[button] = MakeRef<PointerEventData>();
        pointers_[button]->button = static_cast<PointerButton>(button);
    }
}

std::vector<Ref<PointerEventData>> InputModule::ActivePointers() const {
    std::vector<Ref<PointerEventData>> active;
    for (int button = 0; button < Input::kButtonCount; ++button) {
        if (button == 0 || Input::IsButtonHeld(button)) active.push_back(pointers_[button]);
    }
    return active;
}

void InputModule::FrameStep() {
    const Ref<EventSystem> system = EventSystem::Current();
    if (!system || &system->Owner() != &Owner()) return;

    const Vector2 position = Input::PointerPosition();
    const std::vector<PointerHit> hits = EventSystem::RaycastAll(position);
    for (const Ref<PointerEventData>& pointer : pointers_) {
        // Done for all buttons, held or not, so that a later press does not begin with a jump in
        // delta.
        pointer->delta = position - std::exchange(pointer->position, position);
        pointer->scrollDelta = Input::Wheel();
        pointer->hit = hits.empty() ? PointerHit() : hits.front();
    }

    PointerEventData& left = *LeftPointer();
    Hover(left, left.hit.object);
    // A handler may disable this module, which cancels the presses; going on would start new ones.
    for (int button = 0; button < Input::kButtonCount && IsRunning(); ++button) {
        PointerEventData& pointer = *pointers_[button];
        if (Input::WasButtonPressed(button)) {
            Press(*system, pointer);
        } else {
            DragOn(*system, pointer);
        }
        // Checked apart from the press, so a button that goes down and up within one frame gets
        // both.
        if (Input::WasButtonReleased(button)) Lift(pointer);
    }
    if (left.scrollDelta != Vector2()) EventSystem::Send(ReceiverOf(Scroll, left.hit), Scroll, left);
    SendKeys(*system);
}

// The pointer is within an object while it is over that or anything below it.
void InputModule::Hover(PointerEventData& pointer, const Ref<SceneObject>& object) {
    if (hovered_.empty() ? !object : hovered_.front() == object) return;
    std::vector<Ref<SceneObject>> now;
    for (SceneObject* each = object.Get(); each; each = each->Parent()) now.emplace_back(each);
    // Replaced before the events go out, so that a handler that disables this module makes Hover
    // start from the new list.
    const std::vector<Ref<SceneObject>> before = std::exchange(hovered_, now);
    for (const Ref<SceneObject>& each : before) {
        // Objects in both lists hear nothing: going from one child to its sibling, the parent gets
        // neither an exit nor an enter.
        if (std::ranges::count(now, each) == 0) EventSystem::Send(each, PointerExit, pointer);
    }
    for (const Ref<SceneObject>& each : now) {
        if (std::ranges::count(before, each) == 0) EventSystem::Send(each, PointerEnter, pointer);
    }
}

void InputModule::CancelPresses() {
    for (const Ref<PointerEventData>& pointer : pointers_) {
        CancelClick(*pointer);
        StopDragging(*pointer);
    }
}

void InputModule::FocusStep(bool focused) {
    if (!focused) CancelPresses();
}

void InputModule::DisableStep() {
    CancelPresses();
    // Without an object the new list is empty, so everything still hovered gets its PointerExit.
    Hover(*LeftPointer(), nullptr);
}

void InputModule::Release() {
    for (const Ref<PointerEventData>& pointer : pointers_) pointer->hit = pointer->pressHit = {};
}

}  // namespace Telvar::engine::ui
