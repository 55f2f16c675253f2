/*
 * Enters a loader for "protobuf" in package.preload, so the library behind it is opened only when
 * a script first requires the module.
 */
#include <dlfcn.h>

#include <filesystem>

#include "base/error.h"
#include "native/entry_points.h"
#include "native/script_box.h"

namespace Telvar::native {
namespace {

/// The module is a library of its own, which lies beside this one and stays loaded.
lua_CFunction FindOpener() {
    Dl_info self{};
    dladdr(reinterpret_cast<void*>(&FindOpener), &self);
    const auto path = std::filesystem::path(self.dli_fname).replace_filename("libtelvar_protobuf.so");
    void* library = dlopen(path.c_str(), RTLD_LAZY | RTLD_LOCAL);
    void* opener = library ? dlsym(library, "zt_OpenProtobufModule") : nullptr;
    if (!opener) throw IoError("cannot load the protocol-buffer module: {}", dlerror());
    return reinterpret_cast<lua_CFunction>(opener);
}

int LoadModule(lua_State* lua) {
    // The library is looked up once and its opener then serves every state. If FindOpener throws,
    // the variable stays uninitialised and the next call tries again.
    static const lua_CFunction open = FindOpener();
    return open(lua);
}

}  // namespace

TELVAR_ENTRY_POINT int luaopen_protobuf_c(lua_State* L) {
    luaL_findtable(L, LUA_GLOBALSINDEX, "package.preload", 1);
    lua_pushcfunction(L, Raising<LoadModule>);
    lua_setfield(L, -2, "protobuf");
    return 0;
}

}  // namespace Telvar::native
