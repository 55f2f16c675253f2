#pragma once

#include <string>

namespace Telvar::engine {

// clang-format off
/// Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
enum class Ease {
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,  ///< There, back and there again.
};
// clang-format on

/// How far a tween has come after the part `t` of its time: exactly 0 and 1 at the ends, and beyond them in
/// between for the elastic and back eases.
float Eased(Ease ease, float t);

/// The enumerator's name.
std::string NameOf(Ease ease);

}  // namespace Telvar::engine
