#include "engine/scene/component_type.h"

#include <map>

#include "base/error.h"

namespace Telvar::engine {
namespace {

struct Registry {
    std::map<std::string, ComponentType, std::less<>> byName;
    std::unordered_map<const Type*, const ComponentType*> byType;
};

}  // namespace

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto& byName = Immortal<Registry>().byName;
    const auto found = byName.find(name);
    return found == byName.end() ? nullptr : &found->second;
}

const ComponentType& ComponentType::Of(const Type& type) {
    const auto& byType = Immortal<Registry>().byType;
    const auto found = byType.find(&type);
    if (found == byType.end()) throw ArgumentError("{} is not a component that can be added", type.Name());
    return *found->second;
}

void ComponentType::Register(ComponentType type) {
    Registry& registry = Immortal<Registry>();
    const std::string name = type.name;
    const auto [entry, isNew] = registry.byName.try_emplace(name, std::move(type));
    if (!isNew) throw StateError("two component types are named {}", name);
    registry.byType[entry->second.type] = &entry->second;
}

}  // namespace Telvar::engine
