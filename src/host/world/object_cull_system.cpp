/*
 * Keeps an ordered list of scene objects beside a hash set of the same objects, so that a repeated
 * add needs no scan, and shows one in every few of them on request. The place in the list decides
 * who is shown, so SortList has to run before SetVisibleRatio if the choice is to follow distance.
 */
#include "host/world/object_cull_system.h"

#include <algorithm>

#include "base/error.h"
#include "base/log.h"

namespace Telvar {

using engine::SceneObject;

std::vector<ObjectFlags::Key> ObjectFlags::Keys() const {
    std::vector<Key> keys;
    for (const auto& [key, flag] : flags_) keys.push_back(key);
    // The hash map has no order of its own; sorting by instance id gives scripts a repeatable one.
    std::ranges::sort(keys, {}, [](const Key& key) { return key->InstanceId(); });
    return keys;
}

std::optional<bool> ObjectFlags::Get(const Key& key) const {
    const auto found = flags_.find(key);
    return found == flags_.end() ? std::nullopt : std::optional(found->second);
}

void ObjectFlags::Add(SceneObject& key, bool flag) {
    if (!flags_.emplace(&key, flag).second) throw ArgumentError("\"{}\" is a key already", key.Name());
}

void ObjectCullSystem::init() {
    Log::Info("================[ObjectCullSystem Init]==================");
    // This must come before ClearElements, which dereferences the Ref.
    nodisplay_list = MakeRef<ObjectFlags>();
    ClearElements();
}

void ObjectCullSystem::AddElement(SceneObject& obj) {
    if (listed_.emplace(&obj).second) elements_list.emplace_back(&obj);
}

void ObjectCullSystem::RemoveElement(const Ref<SceneObject>& obj) {
    if (listed_.erase(obj)) std::erase(elements_list, obj);
}

void ObjectCullSystem::ClearElements() {
    nodisplay_list->Clear();
    elements_list.clear();
    listed_.clear();
}

// An exchange sort: its swaps decide the order of equals, and with it who is shown.
void ObjectCullSystem::SortList() {
    // Only the slots of live objects are noted, so the swaps pass over destroyed entries and leave
    // them where they are.
    std::vector<std::size_t> places;
    std::vector<float> distances;
    for (std::size_t i = 0; i < elements_list.size(); ++i) {
        if (!elements_list[i]) continue;
        places.push_back(i);
        distances.push_back(glm::length(elements_list[i]->GetTransform().Position()));
    }
    for (std::size_t i = 0; i < places.size(); ++i) {
        for (std::size_t later = i + 1; later < places.size(); ++later) {
            if (distances[later] < distances[i]) {
                std::swap(distances[i], distances[later]);
                std::swap(elements_list[places[i]], elements_list[places[later]]);
            }
        }
    }
}

void ObjectCullSystem::SetVisibleRatio(float ratio) {
    nodisplay_list->Clear();
    // A ratio of 0.3 gives 3.33, cut to 3, so places 3, 6 and 9 are shown; 0.7 gives 1.43, cut to
    // 1, so all are. A ratio of 0 or less hides everything.
    const int step = ratio > 0 ? Truncate(1 / Clamp01(ratio)) : 0;
    int position = 0;
    // The loop runs over a copy, because a switch may run steps that change the list.
    for (const Ref<SceneObject>& object : std::vector(elements_list)) {
        ++position;
        if (!object) continue;
        const bool shown = step != 0 && position % step == 0;
        if (!shown) nodisplay_list->Set(*object, true);
        object->SetActive(shown);
    }
}

}  // namespace Telvar
