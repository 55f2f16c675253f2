#pragma once

#include "host/bindings/wrap.h"

namespace Telvar {

TELVAR_WRAP(Telvar_UpdateErrorCode);
TELVAR_WRAP(Telvar_AutoUpdatePackager);

}  // namespace Telvar
