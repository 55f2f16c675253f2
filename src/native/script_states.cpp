/*
 * Puts the library's modules into a Lua state and takes them out again. They go straight into the
 * registry's _LOADED table, which is also package.loaded, so `require` finds them without a
 * search. The entry points do this work through RunProtected, where a Lua error is logged and
 * becomes a 0.
 */
#include <lua.hpp>

#include "native/entry_points.h"
#include "native/library.h"
#include "native/packages.h"
#include "native/script_modules.h"

namespace Telvar::native {
namespace {

struct Module {
    const char* name;  ///< For `require`.
    lua_CFunction open;
    void (*release)(lua_State*) = nullptr;  ///< Drops what the module holds for a state outside of it.
};

constexpr Module kModules[] = {
    {"ztp", OpenPackageModule},
    {"netio", OpenNetworkModule, CloseConnections},
};

int RegisterModules(lua_State* lua) {
    luaL_findtable(lua, LUA_REGISTRYINDEX, "_LOADED", 0);
    for (const Module& module : kModules) {
        lua_pushcfunction(lua, module.open);
        // Asks for exactly one result, the module's table, which lua_setfield then takes off the
        // stack.
        lua_call(lua, 0, 1);
        lua_setfield(lua, -2, module.name);
    }
    return 0;
}

int ReleaseModules(lua_State* lua) {
    luaL_findtable(lua, LUA_REGISTRYINDEX, "_LOADED", 0);
    for (const Module& module : kModules) {
        // What the module holds for the state is dropped before its name is cleared; "ztp" has
        // nothing to drop.
        if (module.release) module.release(lua);
        lua_pushnil(lua);
        lua_setfield(lua, -2, module.name);
    }
    return 0;
}

/// 1 on success. The stack stays as it was.
int RunProtected(lua_State* lua, lua_CFunction work) {
    if (!lua) return 0;
    if (lua_cpcall(lua, work, nullptr) == 0) return 1;
    // An error value can be anything, a table for instance, which has no text to log.
    LogProblem(lua_isstring(lua, -1) ? lua_tostring(lua, -1) : "a script module failed");
    lua_pop(lua, 1);
    return 0;
}

}  // namespace

TELVAR_ENTRY_POINT int luaopen_zt_netio_forlua_c(lua_State* L, const char* const* packFilenames, int nCount,
                                                 int bExtend) {
    return Guarded(0, [&] {
        Packages::Instance().Open({packFilenames, packFilenames + nCount});
        // Without bExtend the state is not touched, and opening the packages is enough for a 1.
        return bExtend ? RunProtected(L, RegisterModules) : 1;
    });
}

TELVAR_ENTRY_POINT int zt_Init_LuaReg(lua_State* L) {
    return Guarded(0, [&] {
        Packages::Instance().Refresh();
        return RunProtected(L, RegisterModules);
    });
}

TELVAR_ENTRY_POINT void zt_ForLua_Clear(lua_State* L) {
    RunProtected(L, ReleaseModules);
}

TELVAR_ENTRY_POINT void zt_ForLua_Exit(lua_State* L) {
    // The state lets go of its modules before the packages are replaced with an empty list.
    zt_ForLua_Clear(L);
    Packages::Instance().Open({});
}

}  // namespace Telvar::native
