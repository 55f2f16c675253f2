#pragma once

#include "host/bindings/wrap.h"

// The scripts' toolboxes.

namespace Telvar {

TELVAR_WRAP(Common);
TELVAR_WRAP(Telvar_GameObjectUtil);
TELVAR_WRAP(Telvar_TransfromUtil);
TELVAR_WRAP(Telvar_Utils);
TELVAR_WRAP(Telvar_XxteaCipher);
TELVAR_WRAP(uActor);

}  // namespace Telvar
