/*
 * Registers the host's own base classes, its script-driven behaviours, the helper that calls
 * script functions, the game's constants and the byte buffer. Most of the behaviours are thin
 * entries that name a class and its base, with the members a script may use. Settings reach
 * scripts in three ways: constants passed by value, variables passed by address, and properties
 * that call a function when read.
 */
#include "host/bindings/core_wraps.h"

#include "host/core/donot_destory.h"
#include "host/core/game_const.h"
#include "host/core/lua_behaviours.h"
#include "host/core/lua_helper.h"
#include "host/core/manual_fps.h"
#include "script/binding.h"

namespace Telvar {

using engine::Behaviour;
using script::ByteBuffer;

void BaseWrap::Register(script::State& state) {
    // No members of its own, but the type is registered so that Manager can name it as its base.
    state.Class<Base, Behaviour>();
}

void ManagerWrap::Register(script::State& state) {
    state.Class<Manager, Base>();
}

void Telvar_Base_ztWrap::Register(script::State& state) {
    state.Class<Base_zt, Behaviour>();
}

void Telvar_GameObjectManagerWrap::Register(script::State& state) {
    // Completes the chain from Behaviour through Base and Manager. Both properties have getters
    // alone, so scripts cannot swap the objects they answer.
    state.Class<GameObjectManager, Manager>()
        .Property("GameWorldGO", &GameObjectManager::GameWorldGO)
        .Property("UI", &GameObjectManager::UI);
}

void DonotDestoryWrap::Register(script::State& state) {
    state.Class<DonotDestory, Behaviour>();
}

void ManualFpsWrap::Register(script::State& state) {
    // The fields are plain variables: writing fps stores the number and runs no setter.
    state.Class<ManualFps, Behaviour>()
        .Method("ReStart", &ManualFps::ReStart)
        .Variable("fps", &ManualFps::fps)
        .Variable("intervalT", &ManualFps::intervalT)
        .Variable("sleepTotal", &ManualFps::sleepTotal)
        .Variable("IsDebug", &ManualFps::IsDebug)
        .Variable("sleepRatio", &ManualFps::sleepRatio);
}

void Telvar_LuaBehaviourWrap::Register(script::State& state) {
    state.Class<LuaBehaviour, Base_zt>()
        .Property("V_INT", &LuaBehaviour::V_INT)
        .Property("V_BOOL", &LuaBehaviour::V_BOOL)
        .Property("V_DOUBLE", &LuaBehaviour::V_DOUBLE)
        .Property("V_STRING", &LuaBehaviour::V_STRING);
}

void DynamicLuaBehaviourWrap::Register(script::State& state) {
    state.Class<DynamicLuaBehaviour, Behaviour>()
        .Method("RegisterEvent", &DynamicLuaBehaviour::RegisterEvent)
        .Variable("usingUpdate", &DynamicLuaBehaviour::usingUpdate)
        .Variable("usingFixedUpdate", &DynamicLuaBehaviour::usingFixedUpdate)
        .Variable("usingLateUpdate", &DynamicLuaBehaviour::usingLateUpdate);
}

void Telvar_LuaHelperWrap::Register(script::State& state) {
    // OnCallLuaFunc has two forms under one name. The lambda takes bare Bytes, moves them into the
    // braces that build the first argument of the C++ function, and so spares scripts from making
    // a ByteBuffer themselves.
    state.StaticClass("LuaHelper")
        .Static("GetType", &LuaHelper::GetType)
        .Static("GetGameObjectManager", &LuaHelper::GetGameObjectManager)
        .Static("OnCallLuaFunc", &LuaHelper::OnCallLuaFunc)
        .Static(
            "OnCallLuaFunc",
            [](Bytes data, Ref<script::Function> func) { LuaHelper::OnCallLuaFunc({std::move(data)}, func); })
        .Static("OnJsonCallFunc", &LuaHelper::OnJsonCallFunc);
}

void Telvar_GameConstWrap::Register(script::State& state) {
    // Constants are passed by value, so scripts get what they held at registration; variables such
    // as AppName are passed by address, so a write from a script reaches the C++ side. The split
    // characters go out as lists holding one character code, ';' as 59 and ',' as 44. The braces
    // matter there: vector<int>{59} is one element of 59, while vector<int>(59) would be 59 zeros.
    state.Class<GameConst>()
        .Constructor<>()
        .Constant("DebugMode", GameConst::DebugMode)
        .Constant("UpdateMode", GameConst::UpdateMode)
        .Constant("LuaByteMode", GameConst::LuaByteMode)
        .Constant("LuaBundleMode", GameConst::LuaBundleMode)
        .Constant("TimerInterval", GameConst::TimerInterval)
        .Constant("GameFrameRate", GameConst::GameFrameRate)
        /// The one character ';', which splits the lists of a table's cell.
        .StaticProperty("semicolonSplit", [] { return std::vector<int>{GameConst::semicolonSplit[0]}; })
        /// The one character ','.
        .StaticProperty("commaSplit", [] { return std::vector<int>{GameConst::commaSplit[0]}; })
        .Variable("AppName", &GameConst::AppName)
        .Variable("AppPrefix", &GameConst::AppPrefix)
        .Variable("LuaTempDir", &GameConst::LuaTempDir)
        .Variable("AssetDir", &GameConst::AssetDir)
        .Variable("ExtName", &GameConst::ExtName)
        .Variable("WebUrl", &GameConst::WebUrl)
        .StaticProperty("ExcelFilePath", &GameConst::ExcelFilePath)
        .StaticProperty("FrameworkRoot", &GameConst::FrameworkRoot)
        .StaticProperty("LuaRoot", &GameConst::LuaRoot)
        .Static("GetPlatformCode", &GameConst::GetPlatformCode);
}

void Framework_ByteBufferWrap::Register(script::State& state) {
    // Scripts can make an empty buffer or one from bytes they have. Count has no setter, while
    // buffer itself can be assigned.
    state.Class<ByteBuffer>()
        .Constructor<>()
        .Constructor<Bytes>()
        .Variable("buffer", &ByteBuffer::buffer)
        .Property("Count", &ByteBuffer::Count)
        .Method("ToByteString", &ByteBuffer::ToByteString);
}

}  // namespace Telvar
