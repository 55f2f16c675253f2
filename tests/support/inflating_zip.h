#pragma once

#include <cstdint>
#include <string>

namespace Telvar::test {

/// The bytes of a ZIP archive whose one deflated entry inflates to `size` zero bytes, a whole number of
/// mebibytes: a file of a few megabytes that stands for gigabytes. It is made without holding them.
std::string InflatingZip(const std::string& name, std::uint64_t size);

}  // namespace Telvar::test
