#pragma once

#include <string>

#include "base/collections.h"
#include "native/entry_points.h"

namespace Telvar {

/// The program's door to the native helper library; native/entry_points.h says what each entry point does.
/// The library knows nothing of mapped drives or of the game's settings, so those that need them are
/// functions here, which pass them on.
struct TelvarLuaDLL {
    /// The form in which the library is given a package or its folder. On the Windows player, a path into the
    /// installation is relative to the working folder.
    static std::string PackagePath(const std::string& path);

    static constexpr auto& luainit_setlog_forlua_c = ::luainit_setlog_forlua_c;
    static constexpr auto& zt_ZTP_SetZtFileLog = ::zt_ZTP_SetZtFileLog;
    static constexpr auto& zt_isARM64 = ::zt_isARM64;

    static int luaopen_zt_netio_forlua_c(lua_State* L, const char* const* packFilenames, int nCount,
                                         int bExtend);
    static constexpr auto& zt_Init_LuaReg = ::zt_Init_LuaReg;
    static constexpr auto& luaopen_protobuf_c = ::luaopen_protobuf_c;
    static constexpr auto& zt_ForLua_Clear = ::zt_ForLua_Clear;
    static constexpr auto& zt_ForLua_Exit = ::zt_ForLua_Exit;

    static constexpr auto& zt_ZTP_File_Exists = ::zt_ZTP_File_Exists;
    static constexpr auto& zt_ZTP_File_Length = ::zt_ZTP_File_Length;
    static constexpr auto& zt_ZTP_File_Package = ::zt_ZTP_File_Package;
    static constexpr auto& zt_ZTP_File_OpenRead = ::zt_ZTP_File_OpenRead;
    static constexpr auto& zt_ZTP_Stream_Read = ::zt_ZTP_Stream_Read;
    static constexpr auto& zt_ZTP_Stream_Length = ::zt_ZTP_Stream_Length;
    static constexpr auto& zt_ZTP_Stream_Seek = ::zt_ZTP_Stream_Seek;
    static constexpr auto& zt_ZTP_Stream_Close = ::zt_ZTP_Stream_Close;

    static constexpr auto& zt_ZTP_File_OpenReadAsyn = ::zt_ZTP_File_OpenReadAsyn;
    static constexpr auto& zt_ZTP_DeliverReads = ::zt_ZTP_DeliverReads;
    static constexpr auto& zt_ZTP_Memory_Stream_Read = ::zt_ZTP_Memory_Stream_Read;
    static constexpr auto& zt_ZTP_Memory_Stream_Length = ::zt_ZTP_Memory_Stream_Length;
    static constexpr auto& zt_ZTP_Memory_Stream_Seek = ::zt_ZTP_Memory_Stream_Seek;

    static int zt_ZTP_PackagePatch(const char* targetDir, const char* patchFilename);
    static constexpr auto& zt_ZTP_PackageGetLastError = ::zt_ZTP_PackageGetLastError;

    static constexpr auto& zt_PFLoadMesh = ::zt_PFLoadMesh;
    static constexpr auto& zt_PFReleaseMesh = ::zt_PFReleaseMesh;
    static constexpr auto& zt_PFPathFind = ::zt_PFPathFind;
    static constexpr auto& zt_PFCanMove = ::zt_PFCanMove;
    static constexpr auto& zt_PFLineMove = ::zt_PFLineMove;

    /// The points (x, 0, z) of `n` pairs; none without a buffer.
    static Ref<List<Vector3>> DescodeV3(const float* buffer, int n);

    static constexpr auto& zt_PFLoadMesh_v2 = ::zt_PFLoadMesh_v2;
    static constexpr auto& zt_PFReleaseMesh_v2 = ::zt_PFReleaseMesh_v2;
    static constexpr auto& zt_PFPathFind_v2 = ::zt_PFPathFind_v2;
    static constexpr auto& zt_PFCanMove_v2 = ::zt_PFCanMove_v2;
    static constexpr auto& zt_PFLineMove_v2 = ::zt_PFLineMove_v2;
    static constexpr auto& zt_PFSetSceneVar_v2 = ::zt_PFSetSceneVar_v2;
    static constexpr auto& zt_PFCopySceneHeights_v2 = ::zt_PFCopySceneHeights_v2;
    static constexpr auto& zt_PFSetMaxHeight_v2 = ::zt_PFSetMaxHeight_v2;
    static int zt_SetSceneVar_v2(int id, const std::string& key, const std::string& value) {
        return zt_PFSetSceneVar_v2(id, key.c_str(), value.c_str());
    }
};

}  // namespace Telvar
