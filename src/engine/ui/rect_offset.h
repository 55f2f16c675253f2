#pragma once

#include "base/ref.h"

namespace Telvar::engine {

/// A margin on each side of a rectangle, in pixels.
struct RectOffset final : RefCounted {
    RectOffset() = default;
    RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}

    int left = 0, right = 0, top = 0, bottom = 0;
};

}  // namespace Telvar::engine
