#pragma once

#include <LinearMath/btVector3.h>

#include "base/maths.h"

// For the source files that call the collision library.

namespace Telvar::engine {

inline btVector3 ToBullet(const Vector3& vector) {
    return {vector.x, vector.y, vector.z};
}

inline Vector3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

/// Whether the library's arithmetic can take the vector without overflowing.
inline bool IsWithinReach(const Vector3& vector) {
    return glm::all(glm::lessThan(glm::abs(vector), Vector3(1e9f)));
}

}  // namespace Telvar::engine
