#include <lua.hpp>

#include "base/error.h"
#include "native/library.h"
#include "native/packages.h"
#include "native/script_box.h"
#include "native/script_modules.h"

namespace Telvar::native {
namespace {

int Exists(lua_State* lua) {
    lua_pushboolean(lua, Packages::Instance().Find(luaL_checkstring(lua, 1)).has_value());
    return 1;
}

int Read(lua_State* lua) {
    const char* name = luaL_checkstring(lua, 1);
    try {
        const std::optional<PackageFile> file = Packages::Instance().Find(name);
        if (!file) throw IoError("no package holds \"{}\"", name);
        LogFileOpened(name);
        const Bytes content = file->Read();
        lua_pushlstring(lua, content.empty() ? "" : AsText(content).data(), content.size());
        return 1;
    } catch (const std::exception& error) {
        return PushFailure(lua, error.what());
    }
}

}  // namespace

int OpenPackageModule(lua_State* lua) {
    static constexpr luaL_Reg kFunctions[] = {{"exists", Exists}, {"read", Read}, {}};
    lua_newtable(lua);
    luaL_register(lua, nullptr, kFunctions);
    return 1;
}

}  // namespace Telvar::native
