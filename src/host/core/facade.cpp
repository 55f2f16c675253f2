/*
 * Creates the managers on one scene object and finds them again by name, through a registry that
 * outlives any single facade. StartUp has to come before StartLua, because the entry script needs
 * the script state and the packages.
 */
#include "host/core/facade.h"

#include <map>

#include "base/error.h"
#include "host/core/lua_manager.h"
#include "host/core/managers.h"

namespace Telvar {
namespace {

struct Registry {
    // The transparent comparator lets Find look up a string_view without building a string.
    std::map<std::string, Ref<engine::Component>, std::less<>> m_Managers;
    Ref<engine::SceneObject> m_GameManager;
};

}  // namespace

Ref<engine::SceneObject> Facade::AppGameManager() const {
    // A reference to the registry's slot, so the object found below is remembered; an empty result
    // is searched for again next time.
    Ref<engine::SceneObject>& host = Immortal<Registry>().m_GameManager;
    if (!host) host = engine::SceneObject::Find("GameManager");
    return host;
}

void Facade::Add(std::string_view name, const Type& type) const {
    const Ref<engine::SceneObject> host = AppGameManager();
    if (!host) throw NullReferenceError("the scene has no object \"GameManager\" to carry {}", name);
    // The component is created before its name is entered, so a manager cannot find itself here
    // during its own creation step.
    Immortal<Registry>().m_Managers.emplace(name, host->AddComponent(type));
}

Ref<engine::Component> Facade::Find(std::string_view name, const Type& type) const {
    const auto& managers = Immortal<Registry>().m_Managers;
    const auto entry = managers.find(name);
    if (entry == managers.end()) return nullptr;
    const engine::Component& manager = *entry->second;
    if (!type.Holds(manager)) {
        throw InvalidCastError("the manager {} is a {}, not a {}", name, SimpleName(typeid(manager)),
                               type.Name());
    }
    return entry->second;
}

void GameFacade::StartUp() const {
    AddManager<LuaManager_zt>(ManagerName::Lua);
    AddManager<GameObjectManager>(ManagerName::GameObject);
}

void GameFacade::StartLua() const {
    AddManager<GameManager_zt>(ManagerName::Game);
}

Ref<LuaManager_zt> GameFacade::GetLuaManager_zt() const {
    return GetManager<LuaManager_zt>(ManagerName::Lua);
}

}  // namespace Telvar
