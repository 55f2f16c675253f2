#pragma once

#include "host/bindings/wrap.h"

// The engine's curves, clips, animators and particles.

namespace Telvar {

TELVAR_WRAP(Engine_Curve);
TELVAR_WRAP(Engine_CurveKey);
TELVAR_WRAP(Engine_WrapMode);
TELVAR_WRAP(Engine_AnimationEvent);
TELVAR_WRAP(Engine_Animator);
TELVAR_WRAP(Engine_AnimatorStateInfo);
TELVAR_WRAP(Engine_AnimatorController);
TELVAR_WRAP(Engine_OverrideController);
TELVAR_WRAP(Engine_AnimatorParameter);
TELVAR_WRAP(Engine_ParameterKind);
TELVAR_WRAP(Engine_ClipAnimation);
TELVAR_WRAP(Engine_AnimationClip);
TELVAR_WRAP(Engine_AnimationState);
TELVAR_WRAP(Engine_ParticleSystem);
TELVAR_WRAP(Engine_ParticleRenderer);

}  // namespace Telvar
