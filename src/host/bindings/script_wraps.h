#pragma once

#include "host/bindings/wrap.h"

// The binding runtime's own classes.

namespace Telvar {

TELVAR_WRAP(ScriptLog);
TELVAR_WRAP(Looper);

}  // namespace Telvar
