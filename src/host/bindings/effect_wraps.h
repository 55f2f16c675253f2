#pragma once

#include "host/bindings/wrap.h"

// Image effects, the helpers of effect objects, grass and cutscenes.

namespace Telvar {

TELVAR_WRAP(GrayPost);
TELVAR_WRAP(BloomPost);
TELVAR_WRAP(BlurPost);
TELVAR_WRAP(DepthofFieldPost);
TELVAR_WRAP(TurbulencePost);
TELVAR_WRAP(ScreenWater);
TELVAR_WRAP(LightEffectPost);
TELVAR_WRAP(LightWeatherEffect);
TELVAR_WRAP(LinkedEffectControl);
TELVAR_WRAP(UpdateRotation);
TELVAR_WRAP(GrassSystem);
TELVAR_WRAP(Telvar_AutoPlaySequence);
TELVAR_WRAP(Cutscene_Sequencer);

}  // namespace Telvar
