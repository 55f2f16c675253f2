#pragma once

#include "host/bindings/wrap.h"

// Tweens, and the facade and the components built on them.

namespace Telvar {

TELVAR_WRAP(Motion_Tweens_Tweening);
TELVAR_WRAP(Motion_Tweens_Tween);
TELVAR_WRAP(Motion_Tweens_Sequence);
TELVAR_WRAP(Motion_Tweens_Tweener);
TELVAR_WRAP(Motion_Tweens_LoopType);
TELVAR_WRAP(Motion_Tweens_PathMode);
TELVAR_WRAP(Motion_Tweens_PathType);
TELVAR_WRAP(Motion_Tweens_RotateMode);
TELVAR_WRAP(Motion_Tweens_Shortcuts);
TELVAR_WRAP(Motion_Tweens_UiShortcuts);
TELVAR_WRAP(Motion_Tweens_Settings);
TELVAR_WRAP(Motion_Tweens_Controls);
TELVAR_WRAP(Motion_Tweens_AxisConstraint);
TELVAR_WRAP(Motion_Tweens_Ease);
TELVAR_WRAP(Engine_RectOffset);

TELVAR_WRAP(TweenSettings);
TELVAR_WRAP(TweenPosition);
TELVAR_WRAP(TweenRotate);
TELVAR_WRAP(TweenScale);
TELVAR_WRAP(TweenAlpha);

}  // namespace Telvar
