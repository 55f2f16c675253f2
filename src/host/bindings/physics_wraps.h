#pragma once

#include "host/bindings/wrap.h"

// Ray casts, colliders and bodies.

namespace Telvar {

TELVAR_WRAP(Engine_Physics);
TELVAR_WRAP(Engine_RaycastHit);
TELVAR_WRAP(Engine_BoxCollider);
TELVAR_WRAP(Engine_MeshCollider);
TELVAR_WRAP(Engine_SphereCollider);
TELVAR_WRAP(Engine_CharacterController);
TELVAR_WRAP(Engine_CapsuleCollider);
TELVAR_WRAP(Engine_RigidBody);

}  // namespace Telvar
