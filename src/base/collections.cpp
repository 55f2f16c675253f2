/*
 * Turns signed indexes into container positions; negatives are refused before the cast would wrap
 * them.
 */
#include "base/collections.h"

#include "base/error.h"

namespace Telvar {

std::size_t AnyArray::Checked(int index, std::size_t limit) {
    if (index < 0 || static_cast<std::size_t>(index) >= limit) {
        throw ArgumentError("index {} is out of range", index);
    }
    return static_cast<std::size_t>(index);
}

}  // namespace Telvar
