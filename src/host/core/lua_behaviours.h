#pragma once

#include <map>
#include <string>

#include "base/collections.h"
#include "base/delegate.h"
#include "host/core/managers.h"
#include "script/reference.h"

// The components that hand the events of their scene object to scripts.

namespace Telvar {

/// Its life is run by the table that "zmvc.behaviourCreate" returns for it: by that table's functions
/// "Awake", "Start" and "OnDestroy". After a restart the table is gone, and nothing more is called.
class LuaBehaviour : public Base_zt {
public:
    /// These lists hold values from the scene, for the table to read: integers, booleans, numbers and texts.
    Ref<List<int>> V_INT() const { return v_int; }
    Ref<List<bool>> V_BOOL() const { return v_bool; }
    Ref<List<double>> V_DOUBLE() const { return v_double; }
    Ref<List<std::string>> V_STRING() const { return v_string; }

    static void Describe(engine::Fields<LuaBehaviour>& fields);

private:
    void CreationStep() override;
    void StartStep() override;
    void DestructionStep() override;

    void CallWithTable(const Ref<script::Function>& function, std::string_view name) const;

    Ref<script::Table> luaBehaviour;
    Ref<script::Function> LuaFuncStart;
    Ref<script::Function> LuaFuncOnDestroy;
    Ref<List<int>> v_int = MakeRef<List<int>>();
    Ref<List<bool>> v_bool = MakeRef<List<bool>>();
    Ref<List<double>> v_double = MakeRef<List<double>>();
    Ref<List<std::string>> v_string = MakeRef<List<std::string>>();
};

/// Calls what scripts have registered for "Awake", "OnEnable", "Update", "FixedUpdate", "LateUpdate",
/// "OnBecameVisible", "OnBecameInvisible", "OnDisable" and "OnDestroy".
class DynamicLuaBehaviour : public engine::Behaviour {
public:
    using LuaFuncType = Delegate<void(), struct LuaFuncTypeTag>;

    /// These switch on the calls of "Update", "FixedUpdate" and "LateUpdate": the three events of every frame
    /// also need their switch. Each is off until it is set.
    bool usingUpdate = false;
    bool usingFixedUpdate = false;
    bool usingLateUpdate = false;

    /// Replaces an earlier callback for that event.
    void RegisterEvent(const std::string& name, LuaFuncType func) { allFunc[name] = std::move(func); }

    static void Describe(engine::Fields<DynamicLuaBehaviour>& fields);

protected:
    void CallMethod(std::string_view function) const;

private:
    void CreationStep() override { CallMethod("Awake"); }
    void EnableStep() override { CallMethod("OnEnable"); }
    void PhysicsStep() override;
    void FrameStep() override;
    void LateStep() override;
    void OnBecameVisible() { CallMethod("OnBecameVisible"); }
    void OnBecameInvisible() { CallMethod("OnBecameInvisible"); }
    void DisableStep() override { CallMethod("OnDisable"); }
    void DestructionStep() override { CallMethod("OnDestroy"); }
    void Release() override { allFunc.clear(); }

    LuaFuncType GetFunc(std::string_view name) const;

    std::map<std::string, LuaFuncType, std::less<>> allFunc;
};

/// Has the scripts check their memory once, three seconds after its first frame.
class LuaMemoryCheck : public engine::Behaviour {
public:
    void MemoryCheck();

    static void Describe(engine::Fields<LuaMemoryCheck>& fields);

private:
    void StartStep() override { CallLater("MemoryCheck", 3); }
};

}  // namespace Telvar
