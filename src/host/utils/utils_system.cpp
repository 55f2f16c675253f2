#include <unistd.h>

#include <optional>
#include <utility>

#include "base/child_process.h"
#include "base/error.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/assets/text_asset.h"
#include "engine/device/device.h"
#include "host/resources/asset_bundle_loader.h"
#include "host/utils/utils.h"

namespace Telvar {
namespace {

using engine::Device;
using engine::Reachability;

using DeviceTiers = decltype(Utils::device_key_list);

/// Once for the process: the list is read again while it gives no rules.
void WarnOfMissingTier(int tier) {
    static bool warned = false;
    if (std::exchange(warned, true)) return;
    Log::Warning("devicesInfo has no tier \"{}\": it is read without it", tier);
}

/// Empty when the list is missing or damaged. A tier that it lacks has no rules.
DeviceTiers initDeviceData() {
    const auto asset = AssetBundleLoader::Down<engine::TextAsset>("devicesInfo");
    if (!asset) return {};
    try {
        const JsonNode& list = Utils::jsonObj.emplace(JsonNode::Parse(asset->Text(), "devicesInfo"));
        DeviceTiers tiers;
        for (int tier = 1; tier <= 4; ++tier) {
            const std::optional<JsonNode> rules = list.Find(std::to_string(tier));
            if (!rules) {
                WarnOfMissingTier(tier);
                continue;
            }
            for (const JsonNode& rule : rules->Items()) tiers[tier].push_back(rule["key"].AsText());
        }
        return tiers;
    } catch (const FormatError& error) {
        Log::Warning(error.what());
        return {};
    }
}

}  // namespace

int Utils::ExecuteProcess(const std::string& processPath, const OptionalText& args) {
    if (processPath.empty()) {
        Log::Info("Error! ExecuteProcess input args is null. processPath: {} args", processPath);
        return -1;
    }
    try {
        return ChildProcess({processPath, SplitArguments(args.value_or(""))}).Wait();
    } catch (const IoError& error) {
        Log::Info("Error! ExecuteProcess error message is: {}", error.what());
        return -1;
    }
}

int Utils::GetCurrentProcessID() {
    return getpid();
}

bool Utils::NetAvailable() {
    return Device::InternetReachability() != Reachability::NotReachable;
}

bool Utils::IsWifi() {
    return Device::InternetReachability() == Reachability::ReachableViaLocalAreaNetwork;
}

int Utils::getDeviceMatchLevel(std::string_view deviceName) {
    if (device_key_list.empty()) device_key_list = initDeviceData();
    for (const auto& [tier, rules] : device_key_list) {
        for (const std::string& rule : rules) {
            if (IsMatchStr(deviceName, rule)) return tier;
        }
    }
    return 0;
}

bool Utils::IsMatchStr(std::string_view deviceName, std::string_view rule) {
    for (const std::string& part : Split(rule, '*')) {
        const std::size_t at = deviceName.find(part);
        if (at == deviceName.npos) return false;
        deviceName.remove_prefix(at + part.size());
        if (deviceName.empty()) break;
    }
    return true;
}

void Utils::LogWarning(std::string_view text) {
    Log::Warning(text);
}

void Utils::LogError(std::string_view text) {
    Log::Error(text);
}

}  // namespace Telvar
