#pragma once

#include "host/bindings/wrap.h"

// The start-up object, the managers and the script behaviours.

namespace Telvar {

TELVAR_WRAP(Base);
TELVAR_WRAP(DonotDestory);
TELVAR_WRAP(DynamicLuaBehaviour);
TELVAR_WRAP(Manager);
TELVAR_WRAP(ManualFps);
TELVAR_WRAP(Framework_ByteBuffer);
TELVAR_WRAP(Telvar_Base_zt);
TELVAR_WRAP(Telvar_GameConst);
TELVAR_WRAP(Telvar_GameObjectManager);
TELVAR_WRAP(Telvar_GameWorld);
TELVAR_WRAP(Telvar_LuaBehaviour);
TELVAR_WRAP(Telvar_LuaHelper);

}  // namespace Telvar
