#pragma once

namespace Telvar::test {

/// How many times longer than in an optimised build a test may wait for a command, a worker or a server
/// before it calls it hung. A sanitizer's checks slow every step down, the thread sanitizer's most.
#if defined(__SANITIZE_THREAD__)
inline constexpr int kSlowdown = 4;
#elif defined(__SANITIZE_ADDRESS__)
inline constexpr int kSlowdown = 2;
#else
inline constexpr int kSlowdown = 1;
#endif

}  // namespace Telvar::test
