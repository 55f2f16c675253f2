#pragma once

#include "engine/ui/rect_transform.h"

// For what stacks rectangles: a height is that of the size delta.

namespace Telvar {

inline float HeightOf(const engine::RectTransform& rectangle) {
    return rectangle.SizeDelta().y;
}

inline void SetHeight(engine::RectTransform& rectangle, float height) {
    rectangle.SetSizeDelta({rectangle.SizeDelta().x, height});
}

}  // namespace Telvar
