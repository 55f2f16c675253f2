#pragma once

#include <lua.hpp>
#include <memory>

namespace Telvar::native {

/// A T as a script value, whose metatable goes by `T::kScriptName`. A script can run any finaliser at any
/// time, so whoever uses the T shares it, and a finalised box is an argument error.
template <class T>
class ScriptBox {
public:
    /// `methods` count when the state's first box of this type is made.
    static void Push(lua_State* lua, std::shared_ptr<T> object, const luaL_Reg* methods = nullptr) {
        auto* box = new (lua_newuserdata(lua, sizeof(std::shared_ptr<T>))) std::shared_ptr<T>();
        if (luaL_newmetatable(lua, T::kScriptName)) FillMetatable(lua, methods);
        lua_setmetatable(lua, -2);
        *box = std::move(object);
    }

    static std::shared_ptr<T> Check(lua_State* lua, int index) {
        const std::shared_ptr<T>& object = At(lua, index);
        luaL_argcheck(lua, object, index, "it has been finalised");
        return object;
    }

    /// Empty once it has been finalised.
    static std::shared_ptr<T>& At(lua_State* lua, int index) {
        return *static_cast<std::shared_ptr<T>*>(luaL_checkudata(lua, index, T::kScriptName));
    }

private:
    static void FillMetatable(lua_State* lua, const luaL_Reg* methods) {
        lua_pushcfunction(lua, Finalise);
        lua_setfield(lua, -2, "__gc");
        lua_newtable(lua);
        if (methods) luaL_register(lua, nullptr, methods);
        lua_setfield(lua, -2, "__index");
    }

    static int Finalise(lua_State* lua) {
        At(lua, 1).reset();
        return 0;
    }
};

/// Wraps a module's function, since an exception that reached Lua would be lost. Lua's own errors pass.
template <lua_CFunction kFunction>
int Raising(lua_State* lua) {
    try {
        return kFunction(lua);
    } catch (const std::exception& error) {
        return luaL_error(lua, "%s", error.what());
    }
}

/// The results of a failure that a script must expect: nil and the reason.
inline int PushFailure(lua_State* lua, const char* reason) {
    lua_pushnil(lua);
    lua_pushstring(lua, reason);
    return 2;
}

}  // namespace Telvar::native
