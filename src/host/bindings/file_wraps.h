#pragma once

#include "host/bindings/wrap.h"

// The file system and the scripts' file services.

namespace Telvar {

TELVAR_WRAP(Telvar_FileUtils);
TELVAR_WRAP(Telvar_FileUtilsWin32);
TELVAR_WRAP(Telvar_FileUtilsMac);
TELVAR_WRAP(Telvar_FileUtilsIOS);
TELVAR_WRAP(Telvar_FileUtilsAndroid);
TELVAR_WRAP(Telvar_LanMgr);
TELVAR_WRAP(Telvar_LuaFile);
TELVAR_WRAP(Telvar_Md5Async);
TELVAR_WRAP(Telvar_PlayerPrefs);

}  // namespace Telvar
