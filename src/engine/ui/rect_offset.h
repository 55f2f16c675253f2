#pragma once

#include "base/ref.h"

namespace Telvar::engine {

/// A margin on each side of a rectangle, in pixels.
struct RectOffset final : RefCounted {
    RectOffset() = default;
    /// Takes left, right, top and bottom, in that order.
    RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}

    /// These are the margins on each side, in whole units.
    int left = 0, right = 0, top = 0, bottom = 0;
};

}  // namespace Telvar::engine
