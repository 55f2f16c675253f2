#pragma once

#include "host/bindings/wrap.h"

// What scripts do to characters: the actor mirror, bone stretching and part swapping.

namespace Telvar {

TELVAR_WRAP(ActorAttribute);
TELVAR_WRAP(ScaleManager);
TELVAR_WRAP(ScaleManager_AnimScaleParam);
TELVAR_WRAP(SkinnedMeshBone);
TELVAR_WRAP(SkinnedMeshHelper);

}  // namespace Telvar
