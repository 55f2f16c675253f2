/*
 * Gives the native tests a fresh Lua state per test and a way to run a chunk and compare its
 * outcome as plain text.
 */
#pragma once

#include <lua.hpp>

#include "native/entry_points.h"
#include "support/matchers.h"

namespace Telvar::test {

/// A bare Lua state with the library's modules.
class NativeLuaTest : public testing::Test {
protected:
    NativeLuaTest() {
        luaL_openlibs(lua);
        lua_cpcall(lua, luaopen_protobuf_c, nullptr);
        luaopen_zt_netio_forlua_c(lua, nullptr, 0, 1);
    }
    ~NativeLuaTest() override { lua_close(lua); }

    /// The chunk's first result as text, or its error.
    std::string Run(const std::string& chunk) {
        // A chunk that does not load is not called; either way one value is left on the stack,
        // which the pop below removes.
        const bool failed =
            luaL_loadbuffer(lua, chunk.data(), chunk.size(), "=test") || lua_pcall(lua, 0, 1, 0);
        // The explicit length keeps zero bytes. Nil and booleans come out as an empty text.
        const std::string text =
            lua_isstring(lua, -1) ? std::string(lua_tostring(lua, -1), lua_objlen(lua, -1)) : "";
        lua_pop(lua, 1);
        return failed ? "error: " + text : text;
    }

    void SetGlobal(const char* name, const std::string& bytes) {
        lua_pushlstring(lua, bytes.data(), bytes.size());
        lua_setglobal(lua, name);
    }

    lua_State* lua = luaL_newstate();
};

}  // namespace Telvar::test
