#pragma once

namespace Telvar {

/// Counts the collections of the scripts' memory, by a sentinel that each of them reclaims.
class GCTest {
public:
    /// Places a sentinel unless one is alive. A restart takes it along, and keeps the count.
    static void Start();

    /// Whether a sentinel waits in a live script state.
    static bool isalive();

    static inline int gccount = 0;
};

}  // namespace Telvar
