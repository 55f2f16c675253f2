#pragma once

#include "host/bindings/wrap.h"

// Sound.

namespace Telvar {

TELVAR_WRAP(Engine_AudioClip);
TELVAR_WRAP(Engine_AudioSource);
TELVAR_WRAP(Engine_AudioListener);
TELVAR_WRAP(Engine_AudioMixer);

}  // namespace Telvar
