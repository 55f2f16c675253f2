#include "engine/render/camera.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/input_module.h"
#include "host/bindings/ui_members.h"
#include "host/bindings/ui_wraps.h"
#include "script/typed_bridge.h"

namespace Telvar {

using namespace engine;
using namespace engine::ui;

namespace {

template <Axis kAxis, float SizeWish::*kNumber>
float WishOf(const Element& element) {
    return element.Wish(kAxis).value_or(SizeWish()).*kNumber;
}

}  // namespace

void Engine_EventSystem_ElementWrap::Register(script::State& state) {
    state.Class<Element, Behaviour>()
        .Property("minWidth", &WishOf<kHorizontal, &SizeWish::min>)
        .Property("preferredWidth", &WishOf<kHorizontal, &SizeWish::preferred>)
        .Property("flexibleWidth", &WishOf<kHorizontal, &SizeWish::flexible>)
        .Property("minHeight", &WishOf<kVertical, &SizeWish::min>)
        .Property("preferredHeight", &WishOf<kVertical, &SizeWish::preferred>)
        .Property("flexibleHeight", &WishOf<kVertical, &SizeWish::flexible>);
}

void Engine_EventSystem_EventSystemWrap::Register(script::State& state) {
    state.Class<EventSystem, Behaviour>()
        .StaticProperty("current", &EventSystem::Current)
        .Static("RaycastAll", &EventSystem::RaycastAll)
        .Variable("dragThreshold", &EventSystem::dragThreshold)
        .Property("selected", &EventSystem::Selected, &EventSystem::Select)
        .Method("IsPointerOverObject", &EventSystem::IsPointerOverObject);
}

void Engine_EventSystem_EventKindWrap::Register(script::State& state) {
    using enum EventKind;
    state.Enum<EventKind>()
        .Value("PointerEnter", PointerEnter)
        .Value("PointerExit", PointerExit)
        .Value("PointerDown", PointerDown)
        .Value("PointerUp", PointerUp)
        .Value("PointerClick", PointerClick)
        .Value("Drag", Drag)
        .Value("Drop", Drop)
        .Value("Scroll", Scroll)
        .Value("UpdateSelected", UpdateSelected)
        .Value("Select", Select)
        .Value("Deselect", Deselect)
        .Value("Move", Move)
        .Value("PrepareDrag", PrepareDrag)
        .Value("BeginDrag", BeginDrag)
        .Value("EndDrag", EndDrag)
        .Value("Submit", Submit)
        .Value("Cancel", Cancel);
}

void Engine_EventSystem_EventDataWrap::Register(script::State& state) {
    state.Class<EventData>()
        .Constructor<>()  ///< The data of an event that no receiver has used.
        .Property("selectedObject", &EventData::SelectedObject)
        .Variable("used", &EventData::used);
}

void Engine_EventSystem_MoveEventDataWrap::Register(script::State& state) {
    state.Class<MoveEventData, EventData>().Constructor<>().Variable("direction", &MoveEventData::direction);
}

void Engine_EventSystem_PointerEventDataWrap::Register(script::State& state) {
    state.Class<PointerEventData, EventData>()
        .Constructor<>()
        .Property("pointerId", &PointerEventData::PointerId)
        .ReadOnly("button", &PointerEventData::button)
        .Variable("position", &PointerEventData::position)
        .Variable("delta", &PointerEventData::delta)
        .Variable("scrollDelta", &PointerEventData::scrollDelta)
        .Variable("pressPosition", &PointerEventData::pressPosition)
        .Variable("mayClick", &PointerEventData::mayClick)
        .Variable("waitsForThreshold", &PointerEventData::waitsForThreshold)
        .ReadOnly("hit", &PointerEventData::hit)
        .ReadOnly("pressHit", &PointerEventData::pressHit)
        .ReadOnly("pressedObject", &PointerEventData::pressedObject)
        .ReadOnly("draggedObject", &PointerEventData::draggedObject)
        .ReadOnly("dragging", &PointerEventData::dragging)
        .ReadOnly("clickCount", &PointerEventData::clickCount)
        .ReadOnly("clickTime", &PointerEventData::clickTime);
}

void Engine_EventSystem_PointerButtonWrap::Register(script::State& state) {
    using enum PointerButton;
    state.Enum<PointerButton>().Value("Left", Left).Value("Right", Right).Value("Middle", Middle);
}

void Engine_EventSystem_PointerHitWrap::Register(script::State& state) {
    state.Class<PointerHit>()
        .Constructor<>()
        .ReadOnly("sceneObject", &PointerHit::object)
        .ReadOnly("camera", &PointerHit::camera)
        .ReadOnly("worldPoint", &PointerHit::worldPoint)
        .ReadOnly("distance", &PointerHit::distance);
}

void Engine_EventSystem_RaycasterWrap::Register(script::State& state) {
    state.Class<Raycaster, Behaviour>().Property("eventCamera", &Raycaster::EventCamera);
}

void Engine_EventSystem_ColliderRaycasterWrap::Register(script::State& state) {
    state.Class<ColliderRaycaster, Raycaster>().Variable("layerMask", &ColliderRaycaster::layerMask);
}

void Engine_UI_GraphicRaycasterWrap::Register(script::State& state) {
    state.Class<GraphicRaycaster, Raycaster>()
        .Variable("blockedByObjects", &GraphicRaycaster::blockedByObjects)
        .Variable("blockingMask", &GraphicRaycaster::blockingMask);
}

void Engine_EventSystem_InputModuleWrap::Register(script::State& state) {
    state.Class<InputModule, Behaviour>().Property("leftPointer", &InputModule::LeftPointer);
}

void Engine_EventSystem_EventTriggerWrap::Register(script::State& state) {
    state.Class<EventTrigger, Element>().Variable("triggers", &EventTrigger::triggers);
}

void Engine_EventSystem_TriggerEntryWrap::Register(script::State& state) {
    state.Class<TriggerEntry>()
        .Constructor<>()  ///< An entry that answers a click, with an event without listeners.
        .Variable("kind", &TriggerEntry::kind)
        .Variable("callback", &TriggerEntry::callback);
}

void Engine_Events_EventBaseWrap::Register(script::State& state) {
    state.Class<EventBase>().Method("RemoveAllListeners", &EventBase::RemoveAllListeners);
}

void Engine_Events_EventWrap::Register(script::State& state) {
    RegisterEvent<Event<>>(state, "Event");
}

// Its listeners have no delegate constructor, and so no row among the callback types: they are bare
// functions.
void Engine_Events_NumberEventWrap::Register(script::State& state) {
    script::DelegateTypeOf<Callback<float>>().creator = &script::CreateBridged<Callback<float>>;
    RegisterEvent<Event<float>>(state, "NumberEvent");
}

void Engine_Events_TriggerEventWrap::Register(script::State& state) {
    RegisterEvent<TriggerEvent>(state, "TriggerEvent");
}

}  // namespace Telvar
