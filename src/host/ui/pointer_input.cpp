/*
 * Feeds pointer activity to script callbacks. MyInputModule's frame step turns the left button's
 * changes into a callback and a time stamp, kept in static fields that outlive the component.
 * EventTriggerListener wraps each added listener in a trigger entry of its own, and script
 * functions pass through Accept first to become listeners.
 */
#include "host/ui/pointer_input.h"

#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"
#include "engine/scene/time.h"

namespace Telvar {

using namespace engine;

namespace {

const RegisterComponent<MyInputModule> kInputModule;
const RegisterComponent<EventTriggerListener> kListener;
const RegisterComponent<ButtonRect> kButtonRect;
const RegisterComponent<MyGraphicRaycaster> kRaycaster;

}  // namespace

void MyInputModule::ResetLastPressDownTime() {
    mlastPressDownTime = mlastPressUpTime = Time::RealTime();
}

void MyInputModule::FrameStep() {
    InputModule::FrameStep();
    const bool pressed = Input::WasButtonPressed();
    // Past this line exactly one of the two has happened, so `pressed` alone can choose the
    // callback and the time.
    if (pressed == Input::WasButtonReleased()) return;
    (pressed ? cs_OnPressDownEvent : cs_OnPressUpEvent)(LeftPointer());
    (pressed ? mlastPressDownTime : mlastPressUpTime) = Time::RealTime();
}

void MyInputModule::FocusStep(bool focused) {
    InputModule::FocusStep(focused);
    // Time spent in the background would otherwise count as the player being idle.
    ResetLastPressDownTime();
    Log::Info("Return to background or back game! state: {}", ToText(focused));
}

void MyInputModule::Release() {
    InputModule::Release();
    cs_OnPressDownEvent = cs_OnPressUpEvent = nullptr;
}

Ref<EventTriggerListener> EventTriggerListener::Get(SceneObject& object) {
    return object.GetOrAddComponent<EventTriggerListener>();
}

void EventTriggerListener::AddListener_cs(int type, const Listener& action) {
    const auto entry = MakeRef<ui::TriggerEntry>();
    entry->kind = static_cast<ui::EventKind>(type);
    entry->callback->AddListener(action);
    // The list may not exist before the first listener is added.
    if (!triggers) triggers = MakeRef<Entries>();
    triggers->items.push_back(entry);
}

void EventTriggerListener::AddListener(int type, const Ref<script::Function>& function) {
    Listener action;
    Accept(action, function);
    // Accept can wake an object that was never active, and code run by that may destroy this
    // component.
    if (IsAlive()) AddListener_cs(type, action);
}

void MyGraphicRaycaster::Describe(Fields<MyGraphicRaycaster>& fields) {
    fields.Inherit<GraphicRaycaster>().Add("uiCamera", &MyGraphicRaycaster::uiCamera);
}

void MyGraphicRaycaster::CreationStep() {
    blockedByObjects = true;
    blockingMask = Layers::Mask(Layers::Find("UI"));
}

}  // namespace Telvar
