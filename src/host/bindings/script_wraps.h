#pragma once

#include "host/bindings/wrap.h"

// The binding runtime's own classes.

namespace Telvar {

TELVAR_WRAP(ScriptLog);
TELVAR_WRAP(Looper);
TELVAR_WRAP(Script_InjectionStation);
TELVAR_WRAP(Script_InjectionType);

}  // namespace Telvar
