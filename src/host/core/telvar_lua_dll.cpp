/*
 * Stands between callers and the native library where an entry point needs more than its arguments
 * carry. Paths are turned into their native form, and the options that an operation depends on are
 * set just before it. The options belong to the library, not to this struct, so each function sets
 * its own again on every call.
 */
#include "host/core/telvar_lua_dll.h"

#include <vector>

#include "base/files.h"
#include "base/game_config.h"
#include "engine/scene/application.h"
#include "host/platform/win_interface.h"
#include "host/utils/utils.h"

namespace Telvar {

std::string TelvarLuaDLL::PackagePath(const std::string& path) {
    if (engine::Application::RunningPlatform() != engine::Platform::Windows) return path;
    return *Utils::GetRelativePathByStartWord(WinInterface::Instance()->exeName + "_Data", path);
}

int TelvarLuaDLL::luaopen_zt_netio_forlua_c(lua_State* L, const char* const* packFilenames, int nCount,
                                            int bExtend) {
    zt_SetOption(zt_kApplicationArchive, files::ToNative(engine::Application::DataPath()).c_str());
    std::vector<std::string> paths(packFilenames, packFilenames + nCount);
    std::vector<const char*> addresses;
    // Two steps on one element: the converted path is stored first, and only then is its address
    // taken. `paths` must neither grow nor change afterwards, or `addresses` would dangle.
    for (std::string& path : paths) {
        path = files::ToNative(path);
        addresses.push_back(path.c_str());
    }
    return ::luaopen_zt_netio_forlua_c(L, addresses.data(), nCount, bExtend);
}

int TelvarLuaDLL::zt_ZTP_PackagePatch(const char* targetDir, const char* patchFilename) {
    zt_SetOption(zt_kPatchPublicKey, GameConfig::Setting(zt_kPatchPublicKey).value_or("").c_str());
    return ::zt_ZTP_PackagePatch(files::ToNative(targetDir).c_str(), files::ToNative(patchFilename).c_str());
}

// The pairs lie flat in `buffer`, which must hold 2 * n floats: with n = 2, {1, 2, 3, 4} gives (1,
// 0, 2) and (3, 0, 4). A null buffer gives a null list, but n = 0 an empty one.
Ref<List<Vector3>> TelvarLuaDLL::DescodeV3(const float* buffer, int n) {
    if (!buffer) return nullptr;
    const auto points = MakeRef<List<Vector3>>();
    for (int i = 0; i < n; ++i) points->items.emplace_back(buffer[2 * i], 0, buffer[2 * i + 1]);
    return points;
}

}  // namespace Telvar
