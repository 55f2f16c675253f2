#pragma once

#include <compare>
#include <cstdint>
#include <vector>

namespace Telvar::engine {

/// Where one draw comes in a camera's list: by `stage`, then `within`, then `item`.
struct DrawKey {
    std::uint64_t stage;   ///< Transparency, sorting layer, sorting order, queue.
    std::uint64_t within;  ///< Distance, and for opaque items the material before it.
    std::uint32_t item;

    auto operator<=>(const DrawKey&) const = default;
};

/// Puts the keys in ascending order. `spare` is room for the work, which it keeps from frame to frame.
void SortDrawKeys(std::vector<DrawKey>& keys, std::vector<DrawKey>& spare);

}  // namespace Telvar::engine
