#pragma once

#include <cstdint>
#include <string>

namespace Telvar::test {

/// The bytes of a ZIP archive whose one deflated entry inflates to `size` zero bytes, a whole number of
/// mebibytes: a file of a few megabytes that stands for gigabytes. It is made without holding them.
std::string InflatingZip(const std::string& name, std::uint64_t size);

/// The most memory that any program this test started has held at once, in MiB.
long PeakOfChildrenMiB();

/// Well above what a small game holds, and far below what inflating such a file would take. A sanitizer's
/// own memory adds some hundreds.
#ifdef __SANITIZE_ADDRESS__
inline constexpr long kSmallGameMiB = 640;
#else
inline constexpr long kSmallGameMiB = 128;
#endif

}  // namespace Telvar::test
