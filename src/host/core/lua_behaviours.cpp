/*
 * Connects scene components to script code in two ways. LuaBehaviour obtains a script table when
 * it is created, keeps two of its functions and calls them with the table as their argument.
 * DynamicLuaBehaviour instead looks up a registered delegate by name at each event. LuaMemoryCheck
 * runs two debug functions through the script manager.
 */
#include "host/core/lua_behaviours.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/scene/component_type.h"
#include "host/core/lua_manager.h"

namespace Telvar {
namespace {

const engine::RegisterComponent<LuaBehaviour> kLuaBehaviour;
const engine::RegisterComponent<DynamicLuaBehaviour> kDynamicLuaBehaviour;
const engine::RegisterComponent<LuaMemoryCheck> kLuaMemoryCheck;

}  // namespace

void LuaBehaviour::Describe(engine::Fields<LuaBehaviour>& fields) {
    fields.Add("v_int", &LuaBehaviour::v_int)
        .Add("v_bool", &LuaBehaviour::v_bool)
        .Add("v_double", &LuaBehaviour::v_double)
        .Add("v_string", &LuaBehaviour::v_string);
}

void LuaBehaviour::CreationStep() {
    luaBehaviour = LuaManager()->CallBehaviourFunction("zmvc.behaviourCreate", *this);
    // CallBehaviourFunction itself throws for a result that is not a table; it gives null when the
    // manager has no script state.
    if (!luaBehaviour) throw ScriptError("zmvc.behaviourCreate returned no table");
    // Both functions are fetched before "Awake" runs, so one that "Awake" assigns under either
    // name is not the one called later.
    LuaFuncStart = luaBehaviour->GetFunction("Start");
    LuaFuncOnDestroy = luaBehaviour->GetFunction("OnDestroy");
    LuaManager_zt::CallTableFunction(luaBehaviour, "Awake");
}

void LuaBehaviour::StartStep() {
    CallWithTable(LuaFuncStart, "Start");
}

void LuaBehaviour::DestructionStep() {
    script::Release(LuaFuncStart);
    // CallWithTable throws when the table has no "OnDestroy", and the references below must be
    // released even then.
    RunLogged([this] { CallWithTable(LuaFuncOnDestroy, "OnDestroy"); });
    script::Release(LuaFuncOnDestroy);
    // Released after the call above, which still needs the table as its argument.
    script::Release(luaBehaviour);
    // Collecting pays only once the references are gone, since they would keep the table alive.
    if (const Ref<LuaManager_zt> luaMgr = LuaManager()) luaMgr->LuaGC();
    Log::Info("~{} was destroy!", Name());
}

void LuaBehaviour::CallWithTable(const Ref<script::Function>& function, std::string_view name) const {
    // Tested before the function, so that a behaviour that outlives its script state goes quiet
    // and does not throw.
    if (!luaBehaviour) return;
    if (!function) throw ScriptError("the behaviour table of \"{}\" has no function {}", Name(), name);
    function->Call({luaBehaviour});
}

void DynamicLuaBehaviour::Describe(engine::Fields<DynamicLuaBehaviour>& fields) {
    fields.Add("usingUpdate", &DynamicLuaBehaviour::usingUpdate)
        .Add("usingFixedUpdate", &DynamicLuaBehaviour::usingFixedUpdate)
        .Add("usingLateUpdate", &DynamicLuaBehaviour::usingLateUpdate)
        .Message("OnBecameVisible", &DynamicLuaBehaviour::OnBecameVisible)
        .Message("OnBecameInvisible", &DynamicLuaBehaviour::OnBecameInvisible);
}

void DynamicLuaBehaviour::PhysicsStep() {
    if (usingFixedUpdate) CallMethod("FixedUpdate");
}

void DynamicLuaBehaviour::FrameStep() {
    if (usingUpdate) CallMethod("Update");
}

void DynamicLuaBehaviour::LateStep() {
    if (usingLateUpdate) CallMethod("LateUpdate");
}

void DynamicLuaBehaviour::CallMethod(std::string_view function) const {
    GetFunc(function)();
}

// Returns a copy, so a callback may register a new one for its own event while it runs without
// destroying the delegate being called.
DynamicLuaBehaviour::LuaFuncType DynamicLuaBehaviour::GetFunc(std::string_view name) const {
    const auto entry = allFunc.find(name);
    return entry == allFunc.end() ? nullptr : entry->second;
}

void LuaMemoryCheck::Describe(engine::Fields<LuaMemoryCheck>& fields) {
    // StartStep schedules the method by this text, so the two names must stay the same.
    fields.Message("MemoryCheck", &LuaMemoryCheck::MemoryCheck);
}

void LuaMemoryCheck::MemoryCheck() {
    const Ref<LuaManager_zt> scriptHost = GameFacade::Instance().GetLuaManager_zt();
    scriptHost->CallFunction("udebug.CheckLuaMemory");
    scriptHost->CallFunction("udebug.CheckSnapshot");
    Log::Info("==========LuaMemoryCheck==========");
    CancelCalls("MemoryCheck");
}

}  // namespace Telvar
