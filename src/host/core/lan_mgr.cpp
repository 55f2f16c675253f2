/*
 * Holds the state of the language overlay in one shared object behind the static methods. All of
 * them except Reset reach it through TheOverlay, which parses the configuration on first use;
 * Reset puts a blank object in its place, so the next call parses again. The asset list of the
 * current language is read later still, by the first path that AssetBundleParseFile has to
 * resolve.
 */
#include "host/core/lan_mgr.h"

#include <algorithm>
#include <unordered_set>

#include "base/log.h"
#include "engine/scene/preferences.h"
#include "host/core/file_utils.h"

namespace Telvar {
namespace {

const std::string kPreference = "current_lan";

/// All of it is empty unless `isSupport` is set.
struct Overlay {
    // Set even when no usable configuration is found, so that the file is not read again on each
    // call.
    bool isInit = false;
    bool isSupport = false;
    std::string currYYS;
    std::string currlan;
    std::vector<std::string> allLans;
    // None means not read yet. An empty set means that the list was read and names nothing, and it
    // is not read again.
    std::optional<std::unordered_set<std::string>> lanAssetList;

    bool Offers(const std::string& lan) const {
        return !lan.empty() && std::ranges::find(allLans, lan) != allLans.end();
    }

    void Init() {
        isInit = true;
        const std::string lancfg = FileUtils::Instance().getStringFromFile("lan/config");
        Log::Info("lancfg={}", lancfg);
        const std::vector<std::string> parts = Split(Trim(lancfg), '|');
        if (parts.size() < 2) return;

        currYYS = parts[0];
        allLans = Split(parts[1], ':');
        const std::string chosen = engine::Preferences::GetString(kPreference);
        // With "op1|zh:en", a stored "en" is kept, while a stored "fr" is not offered and gives
        // way to the first language, "zh".
        currlan = Offers(chosen) ? chosen : allLans.front();
        isSupport = !currYYS.empty() && !currlan.empty();
        // Clears what was filled in above, to keep the rule that an inactive overlay is empty, but
        // leaves isInit set.
        if (!isSupport) *this = {.isInit = true};
    }
};

Overlay& TheOverlay() {
    Overlay& overlay = Immortal<Overlay>();
    if (!overlay.isInit) overlay.Init();
    return overlay;
}

}  // namespace

bool LanMgr::IsSupport() {
    return TheOverlay().isSupport;
}

std::string LanMgr::GetCurrYYS() {
    return TheOverlay().currYYS;
}

std::string LanMgr::GetCurrLan() {
    return TheOverlay().currlan;
}

std::string LanMgr::GetSupportLans() {
    return Join(TheOverlay().allLans, "|");
}

bool LanMgr::SetCurrLan(const OptionalText& lan) {
    Log::Info("set current lan is {}", lan.value_or(""));
    Overlay& overlay = TheOverlay();
    if (!lan || !overlay.Offers(*lan)) return false;
    overlay.currlan = *lan;
    engine::Preferences::SetString(kPreference, *lan);
    // The set belongs to the former language. If it stayed, paths would be sent to the new folder
    // by the old list.
    overlay.lanAssetList.reset();
    return true;
}

std::string LanMgr::AssetBundleParseFile(const std::string& filename) {
    Overlay& overlay = TheOverlay();
    if (!overlay.isSupport) return filename;
    const std::string folder = fmt::format("lan/{}/{}/", overlay.currYYS, overlay.currlan);
    if (!overlay.lanAssetList) {
        const auto listed = Split(Trim(FileUtils::Instance().getStringFromFile(folder + "list")), '|');
        overlay.lanAssetList.emplace(listed.begin(), listed.end());
    }
    return overlay.lanAssetList->contains(filename) ? folder + filename : filename;
}

void LanMgr::Reset() {
    Immortal<Overlay>() = {};
}

}  // namespace Telvar
