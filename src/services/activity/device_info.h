#pragma once

#include <string>
#include <string_view>

namespace Telvar::services {

/// What the engine knows of this machine under "did", "name", "screen", "model", "os", "net" or "mac"; the
/// empty text for any other key. Throws IoError when the network interfaces cannot be listed.
std::string DescribeDevice(std::string_view key);

}  // namespace Telvar::services
