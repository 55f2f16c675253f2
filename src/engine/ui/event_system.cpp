/*
 * Delivers UI events and decides which object under the pointer is in front. Raycasters and event
 * systems enter shared lists when enabled and leave them when disabled, so the lists run in order
 * of enabling, and the front system is the current one. RaycastAll gathers the hits of the listed
 * raycasters and sorts them; FindReceiver climbs from an object to one that wants an event, and
 * Send delivers to that object alone. Both ask the same question of a component: is it a running
 * receiver that wants this kind?
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <tuple>

#include "base/log.h"
#include "base/scope.h"
#include "engine/device/input.h"
#include "engine/scene/component_type.h"

namespace Telvar::engine::ui {
namespace {

const RegisterComponent<EventSystem> kRegistration;

struct Running {
    std::vector<EventSystem*> systems;
    std::vector<Raycaster*> raycasters;
};

EventReceiver* AsReceiverOf(EventKind kind, const Ref<Component>& component) {
    auto* receiver = dynamic_cast<EventReceiver*>(component.Get());
    return receiver && receiver->IsRunning() && receiver->Wants(kind) ? receiver : nullptr;
}

// The distances change sides, so that a greater value wins in the first four fields but a smaller
// one in the last. With all else equal and distances of 3 for a and 5 for b, it compares 5 > 3,
// and a is in front.
bool IsInFront(const PointerHit& a, const PointerHit& b) {
    return std::tie(a.cameraOrder, a.sortingLayer, a.sortingOrder, a.drawIndex, b.distance) >
           std::tie(b.cameraOrder, b.sortingLayer, b.sortingOrder, b.drawIndex, a.distance);
}

}  // namespace

Ref<SceneObject> EventData::SelectedObject() const {
    const Ref<EventSystem> system = EventSystem::Current();
    return system ? system->Selected() : nullptr;
}

void Raycaster::EnableStep() {
    Immortal<Running>().raycasters.push_back(this);
}

void Raycaster::DisableStep() {
    std::erase(Immortal<Running>().raycasters, this);
}

void EventSystem::Describe(Fields<EventSystem>& fields) {
    fields.Add("dragThreshold", &EventSystem::dragThreshold);
}

Ref<EventSystem> EventSystem::Current() {
    const auto& systems = Immortal<Running>().systems;
    return systems.empty() ? nullptr : systems.front();
}

void EventSystem::EnableStep() {
    Immortal<Running>().systems.push_back(this);
}

void EventSystem::DisableStep() {
    std::erase(Immortal<Running>().systems, this);
}

void EventSystem::Select(Ref<SceneObject> object) {
    if (selecting_ || object == selected_) return;
    const ScopedValue guard(selecting_, true);
    const auto data = MakeRef<EventData>();
    // The new selection is stored before Deselect goes out, so Selected() already gives the new
    // object during both events. Selecting null only deselects, as Send skips a null object.
    Send(std::exchange(selected_, object), EventKind::Deselect, *data);
    Send(object, EventKind::Select, *data);
}

bool EventSystem::IsPointerOverObject() const {
    return !RaycastAll(Input::PointerPosition()).empty();
}

std::vector<PointerHit> EventSystem::RaycastAll(Vector2 point) {
    std::vector<PointerHit> hits;
    for (const Raycaster* raycaster : Immortal<Running>().raycasters) raycaster->Raycast(point, hits);
    // Hits that tie in every field stay in the order in which the raycasters reported them.
    std::ranges::stable_sort(hits, IsInFront);
    return hits;
}

Ref<SceneObject> EventSystem::FindReceiver(const Ref<SceneObject>& from,
                                           std::initializer_list<EventKind> kinds) {
    for (SceneObject* object = from ? from.Get() : nullptr; object; object = object->Parent()) {
        for (const Ref<Component>& component : object->Components()) {
            const auto wanted = [&](EventKind kind) { return AsReceiverOf(kind, component) != nullptr; };
            if (std::ranges::any_of(kinds, wanted)) return object;
        }
    }
    return nullptr;
}

void EventSystem::Send(const Ref<SceneObject>& object, EventKind kind, EventData& data) {
    if (!object) return;
    // It walks a copy, because a receiver may add or remove components. Each one is tested just
    // before its turn, so a receiver that an earlier one disabled gets nothing.
    for (const Ref<Component>& component : std::vector(object->Components())) {
        if (EventReceiver* receiver = AsReceiverOf(kind, component)) {
            RunLogged([&] { receiver->Receive(kind, data); });
        }
    }
}

}  // namespace Telvar::engine::ui
