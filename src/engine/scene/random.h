#pragma once

#include <cstdint>

namespace Telvar::engine {

/// The game's source of chance. Stepped runs start from a fixed seed, so that they repeat.
class Random {
public:
    /// Starts the sequence of random numbers again from `seed`, so that it repeats.
    static void Seed(std::uint32_t seed);

    /// From 0 up to, but without, 1.
    static float Value();
    static float Range(float least, float most);

    /// Never `limit` itself; `least` when the range is empty.
    static int Range(int least, int limit);
};

}  // namespace Telvar::engine
