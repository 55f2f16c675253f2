#pragma once

#include "engine/scene/behaviour.h"
#include "host/core/facade.h"

namespace Telvar {

/// The base of the components that work with the script host.
class Base_zt : public engine::Behaviour {
protected:
    static GameFacade& facade() { return GameFacade::Instance(); }

    /// Empty until the script host has been registered.
    const Ref<LuaManager_zt>& LuaManager();

    /// False for the managers on a clone of "GameManager", which must leave the scripts alone.
    bool IsOnManagerHost() const { return facade().AppGameManager().Get() == &Owner(); }

    void Release() override { m_LuaMgr = nullptr; }

private:
    Ref<LuaManager_zt> m_LuaMgr;
};

/// Keeps the managers across scene loads. The scripts run from its creation to its destruction.
class GameManager_zt : public Base_zt {
private:
    void CreationStep() override;
    void DestructionStep() override;
};

class Base : public engine::Behaviour {};
class Manager : public Base {};

/// Finds the roots of the world and of the UI by their tags. Each is empty while no object has the tag.
class GameObjectManager : public Manager {
public:
    Ref<engine::Transform> GameWorldGO();  ///< The transform of the object tagged "GameWorld".
    Ref<engine::Transform> UI();           ///< The transform of the object tagged "UI".

private:
    void Release() override { gameWorld = ui = nullptr; }

    Ref<engine::Transform> gameWorld;
    Ref<engine::Transform> ui;
};

}  // namespace Telvar
