#pragma once

#include "host/bindings/wrap.h"

// The screen, the input and the device.

namespace Telvar {

TELVAR_WRAP(Engine_Screen);
TELVAR_WRAP(Engine_Orientation);
TELVAR_WRAP(Engine_Input);
TELVAR_WRAP(Engine_Key);
TELVAR_WRAP(Engine_Gyroscope);
TELVAR_WRAP(Engine_Device);
TELVAR_WRAP(Engine_Reachability);

}  // namespace Telvar
