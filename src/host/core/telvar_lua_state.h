#pragma once

#include "host/core/telvar_lua_dll.h"
#include "script/state.h"

namespace Telvar {

/// The script host's state, with the native helper library's doors that concern it.
class TelvarLuaState final : public script::State {
public:
    /// Opens the listed packages and, with `bExtend`, registers the library's modules here. Above 0: success.
    int OpenLibs_zt_forlua(const char* const* packFilenames, int nCount, int bExtend) {
        return TelvarLuaDLL::luaopen_zt_netio_forlua_c(Lua(), packFilenames, nCount, bExtend);
    }

    /// Registers the modules again, in a state built after the packages were opened. Above 0: success.
    int Init_zt_RegLua() { return TelvarLuaDLL::zt_Init_LuaReg(Lua()); }

    /// Releases what the library holds for this state, before it closes.
    void ClearLibs_zt_forlua() { TelvarLuaDLL::zt_ForLua_Clear(Lua()); }

    /// As ClearLibs_zt_forlua, and closes the packages as well: for the end of the process only.
    void ExitLibs_zt_forlua() { TelvarLuaDLL::zt_ForLua_Exit(Lua()); }

    /// The library's log goes to `log`, up to the level `lv`.
    static void OpenLibs_zt_setlog(zt_LogSink log, int lv) { TelvarLuaDLL::luainit_setlog_forlua_c(log, lv); }

    /// Whether the library logs every file that it opens in a package.
    static void SetZtFileLog(bool bLog) { TelvarLuaDLL::zt_ZTP_SetZtFileLog(bLog); }
};

}  // namespace Telvar
