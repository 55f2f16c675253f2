#pragma once

#include "base/maths.h"

namespace Telvar {

/// Whether the position differs from the remembered one, which then follows it.
inline bool NoteMove(Vector3& remembered, const Vector3& position) {
    const Vector3 step = position - remembered;
    if (glm::dot(step, step) < 1e-10f) return false;
    remembered = position;
    return true;
}

}  // namespace Telvar
