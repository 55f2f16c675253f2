#pragma once

#include "host/bindings/wrap.h"

// The host's lists, menus and embedded effects.

namespace Telvar {

TELVAR_WRAP(WipeGlass);
TELVAR_WRAP(Telvar_UIWrapContent);
TELVAR_WRAP(Telvar_UIWrapAutoContent);
TELVAR_WRAP(Telvar_UIWrapCaculateHeight);
TELVAR_WRAP(Telvar_UIParticalOrder);
TELVAR_WRAP(Telvar_UIGroupMenu);
TELVAR_WRAP(Telvar_SpriteAnimation);

}  // namespace Telvar
