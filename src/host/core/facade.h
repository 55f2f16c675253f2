#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"

namespace Telvar {

class LuaManager_zt;

struct ManagerName {
    static constexpr std::string_view Lua = "LuaManager";
    static constexpr std::string_view Game = "GameManager_zt";
    static constexpr std::string_view GameObject = "GameObjectManager";
    static constexpr std::string_view Resource = "ResourceManager";
};

/// The registry of the long-lived managers, which are components of the scene object "GameManager". All
/// facades share one table. Asking for a manager as a type that it is not is an InvalidCastError.
class Facade {
public:
    /// Empty while no scene has the object.
    Ref<engine::SceneObject> AppGameManager() const;

    /// Gives the manager that has the name already. Otherwise adds one, whose creation step runs at once,
    /// and gives nothing.
    template <class T>
    Ref<T> AddManager(std::string_view name) const {
        const Ref<T> known = GetManager<T>(name);
        if (!known.Get()) Add(name, TypeOf<T>());
        return known;
    }

    template <class T>
    Ref<T> GetManager(std::string_view name) const {
        return Find(name, TypeOf<T>()).template As<T>();
    }

private:
    void Add(std::string_view name, const Type& type) const;
    Ref<engine::Component> Find(std::string_view name, const Type& type) const;
};

/// The game's managers.
class GameFacade : public Facade {
public:
    static GameFacade& Instance() { return Immortal<GameFacade>(); }

    /// Adds the script host, which builds its state and opens the packages, and the object manager.
    void StartUp() const;

    /// Adds the game manager, which runs the entry script.
    void StartLua() const;

    /// Empty before StartUp.
    Ref<LuaManager_zt> GetLuaManager_zt() const;
};

}  // namespace Telvar
