#pragma once

#include "host/bindings/wrap.h"

namespace Telvar {

TELVAR_WRAP(SDKInterface);
TELVAR_WRAP(WinInterface);
TELVAR_WRAP(Telvar_WinProcessInfo);
TELVAR_WRAP(Telvar_ProcessModulesInfo);

}  // namespace Telvar
