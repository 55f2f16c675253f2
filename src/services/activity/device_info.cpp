#include "services/activity/device_info.h"

#include <fmt/core.h>

#include "engine/device/device.h"
#include "engine/device/screen.h"

namespace Telvar::services {

std::string DescribeDevice(std::string_view key) {
    using engine::Device;
    if (key == "did") return Device::UniqueIdentifier();
    if (key == "name") return Device::Name();
    if (key == "screen") return fmt::format("{}*{}", engine::Screen::Width(), engine::Screen::Height());
    if (key == "model") return Device::Model();
    if (key == "os") return Device::OperatingSystem();
    if (key == "net") return std::string(NameOf(Device::InternetReachability()));
    if (key == "mac") return Device::HardwareAddress();
    return "";
}

}  // namespace Telvar::services
