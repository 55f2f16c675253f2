#pragma once

#include "host/bindings/wrap.h"

// The host's buttons, text effects and placing components.

namespace Telvar {

TELVAR_WRAP(TypewriterEffect);
TELVAR_WRAP(FitContentSize);
TELVAR_WRAP(UILanguage);
TELVAR_WRAP(MyText);
TELVAR_WRAP(MyGraphicRaycaster);
TELVAR_WRAP(Outline8);
TELVAR_WRAP(TextSpacing);
TELVAR_WRAP(ModifiedShadow);
TELVAR_WRAP(Telvar_EventTriggerListener);
TELVAR_WRAP(Telvar_UIWrapUpdatePos);
TELVAR_WRAP(Telvar_MyButton);
TELVAR_WRAP(Telvar_MyInputModule);
TELVAR_WRAP(Telvar_UIWrapAutoAligning);
TELVAR_WRAP(Telvar_UIWrapAutoAligning_eDirection);
TELVAR_WRAP(Telvar_ButtonRect);

}  // namespace Telvar
