#pragma once

#include "host/bindings/wrap.h"

// The world: walking, fighting and culling.

namespace Telvar {

TELVAR_WRAP(uMap);
TELVAR_WRAP(MapInfo);
TELVAR_WRAP(PKAreaInfo);
TELVAR_WRAP(PKAreaInfo_PKAreaUnit);
TELVAR_WRAP(MathUtility);
TELVAR_WRAP(ViewCullSystem);
TELVAR_WRAP(ObjectCullSystem);

}  // namespace Telvar
