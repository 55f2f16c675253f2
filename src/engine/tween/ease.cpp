/*
 * Maps the part of a tween's time that has passed to the part of its way, and gives eases their
 * names. Both rest on arithmetic with enumerator values, so the tables here must keep the order of
 * Ease: three forms to a family, families in sequence, then the flashes.
 */
#include "engine/tween/ease.h"

#include <cmath>

#include "base/maths.h"

namespace Telvar::engine {
namespace {

/// Parabolas that each rise a quarter as high as the next.
float InBounce(float t) {
    // Time runs backwards here: t = 1 gives x = 0, the top of the highest hop, and t = 0 gives x =
    // 2.75, the end of the lowest. Each hop is 0 at its edges and halfWidth squared in its middle,
    // so 1, 1/4, 1/16 and 1/64.
    const float x = (1 - t) * 2.75f;
    const auto hop = [x](float middle, float halfWidth) {
        return halfWidth * halfWidth - (x - middle) * (x - middle);
    };
    return x < 1 ? hop(0, 1) : x < 2 ? hop(1.5f, 0.5f) : x < 2.5f ? hop(2.25f, 0.25f) : hop(2.625f, 0.125f);
}

/// Three eases in a row, of which the other two are the first one mirrored.
struct Family {
    const char* name;
    float (*in)(float t);
};

constexpr Family kFamilies[] = {
    {"Sine", [](float t) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t) { return t * t; }},
    {"Cubic", [](float t) { return t * t * t; }},
    {"Quart", [](float t) { return t * t * t * t; }},
    {"Quint", [](float t) { return t * t * t * t * t; }},
    {"Expo", [](float t) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); }},
    {"Back", [](float t) { return t * t * (2.70158f * t - 1.70158f); }},
    {"Bounce", InBounce},
};

constexpr const char* kForms[] = {"In", "Out", "InOut"};

int Offset(Ease ease, Ease first) {
    return static_cast<int>(ease) - static_cast<int>(first);
}

// OutCubic is 7 places after InSine: 7 / 3 picks Cubic and 7 % 3 the Out form, so t = 0.5 gives 1
// - 0.125 = 0.875. The halves of InOut meet at 0.5 because each `in` reaches 1 at 1.
float InFamily(Ease ease, float t) {
    const int index = Offset(ease, Ease::InSine);
    const auto in = kFamilies[index / 3].in;
    switch (index % 3) {
        case 0: return in(t);
        case 1: return 1 - in(1 - t);
        default: return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
    }
}

float Flashed(Ease ease, float t) {
    constexpr Ease kLegEases[] = {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad};
    // The first two legs go up to 1 and back to 0, the third up again: t = 1/6, 1/2 and 5/6 all
    // give 0.5 before easing.
    const float legs = 3 * t;
    return Eased(kLegEases[Offset(ease, Ease::Flash)], legs < 2 ? 1 - std::abs(legs - 1) : legs - 2);
}

Ease Known(Ease ease) {
    return ease > Ease::Unset && ease <= Ease::InOutFlash ? ease : Ease::OutQuad;
}

}  // namespace

float Eased(Ease ease, float t) {
    // The ends are answered here because some curves miss them: Expo would give 2^-10 at 0. The
    // negated test also catches NaN.
    if (!(t > 0 && t < 1) || ease == Ease::Linear) return Clamp01(t);
    ease = Known(ease);
    return ease < Ease::Flash ? InFamily(ease, t) : Flashed(ease, t);
}

std::string NameOf(Ease ease) {
    if (ease != Known(ease)) return "Unset";
    if (ease == Ease::Linear) return "Linear";
    if (ease == Ease::Flash) return "Flash";
    if (ease > Ease::Flash) return std::string(kForms[Offset(ease, Ease::InFlash)]) + "Flash";
    const int index = Offset(ease, Ease::InSine);
    return std::string(kForms[index % 3]) + kFamilies[index / 3].name;
}

}  // namespace Telvar::engine
