#include <lua.hpp>

#include <fmt/format.h>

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

int NewBuffer(lua_State* lua) {
    lua_newuserdata(lua, static_cast<std::size_t>(lua_tonumber(lua, 1)));
    return 1;
}

/// Room for a file in the interpreter's own memory, where the scripts' memory limit holds: so a small
/// package entry that inflates to gigabytes is refused before a byte of it is inflated. On success the
/// room is on the stack.
void* ReserveInScript(lua_State* lua, std::uint64_t size) {
    lua_pushcfunction(lua, NewBuffer);
    lua_pushnumber(lua, static_cast<lua_Number>(size));
    if (lua_pcall(lua, 1, 1, 0) == 0) return lua_touserdata(lua, -1);
    lua_pop(lua, 1);
    return nullptr;
}

/// The file's size and its package, checked.
std::pair<std::uint64_t, std::string> Measure(const char* name) {
    const std::optional<PackageFile>& file = Packages::Instance().Find(name);
    if (!file) throw IoError("no package holds \"{}\"", name);
    if (!file->entry->HasReadableSize())
        throw FormatError("\"{}\" in \"{}\" is damaged: its size cannot be right", name,
                          file->package.Label());
    return {file->entry->size, file->package.Label()};
}

/// A file of the packages as a string; nil and the reason when it cannot be read, or when the script memory
/// limit has no room for it.
int Read(lua_State* lua) {
    // An error may leave through the Lua calls here, so they are made while nothing of C++ needs ending.
    const char* name = luaL_checkstring(lua, 1);
    std::pair<std::uint64_t, std::string> measured;
    try {
        measured = Measure(name);
    } catch (const std::exception& error) {
        return PushFailure(lua, error.what());
    }
    const auto& [size, package] = measured;
    auto* buffer = static_cast<std::uint8_t*>(ReserveInScript(lua, size));
    if (!buffer) {
        return PushFailure(lua, fmt::format("\"{}\" in \"{}\" inflates to {} bytes, more than the script "
                                            "memory limit still allows",
                                            name, package, size)
                                    .c_str());
    }
    try {
        LogFileOpened(name);
        const std::optional<PackageFile> file = Packages::Instance().Find(name);
        file->package.ReadInto(*file->entry, {buffer, size});
    } catch (const std::exception& error) {
        return PushFailure(lua, error.what());
    }
    lua_pushlstring(lua, size == 0 ? "" : reinterpret_cast<const char*>(buffer), size);
    return 1;
}

}  // namespace

int OpenPackageModule(lua_State* lua) {
    static constexpr luaL_Reg kFunctions[] = {{"exists", Exists}, {"read", Read}, {}};
    lua_newtable(lua);
    luaL_register(lua, nullptr, kFunctions);
    return 1;
}

}  // namespace Telvar::native
