/*
 * Sets up the desktop player's settings object from the streaming path and the game's settings,
 * and answers its queries about the device and the key.
 */
#include "host/platform/win_interface.h"

#include "base/error.h"
#include "base/game_config.h"
#include "base/log.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "engine/scene/component_type.h"
#include "host/platform/win_web_support.h"
#include "host/utils/default_keys.h"
#include "services/activity/device_info.h"

namespace Telvar {

static const engine::RegisterComponent<WinWebSupport> kRegistration;

// A setting that is missing becomes empty text, so neither `gameName` nor `uploadDumpUrl` tells
// absence from emptiness.
WinInterface::WinInterface()
    : saveChannelKey(engine::Application::StreamingPath() + "_CURRENT_SELECT_CHANNEL_INDEX"),
      gameName(GameConfig::Setting("gameName").value_or("")),
      uploadDumpUrl(GameConfig::Setting("uploadDumpUrl").value_or("")) {}

Ref<WinInterface> WinInterface::Instance() {
    return &Immortal<WinInterface>();
}

std::string WinInterface::secretKey() const {
    return secretKey_ ? *secretKey_ : DefaultDesKey();
}

std::string WinInterface::GetDeviceInfo(const std::string& infoType) const {
    if (infoType == "name") return exeName;
    if (infoType == "model") return engine::Device::Name();
    // Only an IoError is logged and turned into empty text; any other exception goes on to the
    // caller.
    try {
        return services::DescribeDevice(infoType);
    } catch (const IoError& error) {
        Log::Error(error.what());
        return "";
    }
}

}  // namespace Telvar
