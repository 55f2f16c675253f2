#include "host/core/telvar_lua_dll.h"

#include <vector>

#include "base/files.h"
#include "engine/scene/application.h"

namespace Telvar {

int TelvarLuaDLL::luaopen_zt_netio_forlua_c(lua_State* L, const char* const* packFilenames, int nCount,
                                            int bExtend) {
    zt_SetOption(zt_kApplicationArchive, files::ToNative(engine::Application::DataPath()).c_str());
    std::vector<std::string> paths(packFilenames, packFilenames + nCount);
    std::vector<const char*> addresses;
    for (std::string& path : paths) {
        path = files::ToNative(path);
        addresses.push_back(path.c_str());
    }
    return ::luaopen_zt_netio_forlua_c(L, addresses.data(), nCount, bExtend);
}

}  // namespace Telvar
