#pragma once

#include <cstdint>
#include <string>

#include "base/collections.h"
#include "base/delegate.h"
#include "base/text.h"

namespace Telvar {

struct WinProcessInfo {
    std::uint32_t processID = 0;
    OptionalText processName;

    bool operator==(const WinProcessInfo&) const = default;
};

struct ProcessModulesInfo {
    OptionalText moduleName;
    OptionalText modulePath;
};

/// The settings and services of the Windows desktop player.
class WinInterface final : public RefCounted {
public:
    static Ref<WinInterface> Instance();

    std::string defaultChannel = "wkf";
    OptionalText loginChannel = defaultChannel;
    Ref<Array<std::string>> channelList = MakeRef<Array<std::string>>();
    int currentSelectChannelIndex = 0;
    std::string saveChannelKey;

    /// The executable's name. Its data folder is this + "_Data".
    std::string exeName = "r47";
    std::string gameName;
    int mostProcessCount = 1;
    bool forceSingleInstance = false;

    float aspectRation = 1.775f;
    int minHeight = 640;
    int minWidth = 1136;
    std::string exitCaption = "退出游戏";
    std::string exitDesc = "确定退出游戏？";

    std::string uploadDumpUrl;
    std::string dowloadClientUrl;
    std::string updateFailedCaption = "Update Failed";
    std::string updateFailedDesc = "Please re-dowload clien";

    /// Kept for the scripts. It is the default DES key until they set another.
    std::string secretKey() const;
    void SetSecretKey(std::string key) { secretKey_ = std::move(key); }

    /// "did", "name", "screen", "model", "os", "net" or "mac"; any other key gives the empty text.
    std::string GetDeviceInfo(const std::string& infoType) const;
    int getCurrentSelectChannelIndex() const { return currentSelectChannelIndex; }

    // Scripts call these on the desktop, but this player has no window shell, channel menu, embedded
    // browser or process list behind them.
    void InitWindow() {}
    void ParseData(const OptionalText& /*path*/) {}
    bool SwitchLoginChannel(int /*selectIndex*/) { return false; }
    void OpenBrowser(const OptionalText& /*showTypeStr*/, const OptionalText& /*url*/,
                     const OptionalText& /*title*/, Action<OptionalText> /*redirectCallback*/,
                     Action<> /*closeCallback*/, int /*browserWidth*/, int /*browserHeight*/) {}
    void CloseBrowser() {}
    bool IsBrowserOpen() const { return false; }
    void SetSettings(const OptionalText& /*profilePath*/) {}
    void RegisterFunction(const OptionalText& /*functionName*/, Action<OptionalText> /*func*/) {}
    void SetZoom(float /*zoom*/) {}
    bool GetIsZoomed() const { return false; }
    void SendGetIconMessage() {}
    void OnApplicationQuit() {}
    std::string GetWindowPtr() const { return ""; }
    void ShowUpdateFailedTip() {}
    Ref<List<WinProcessInfo>> GetAllProcess() const { return MakeRef<List<WinProcessInfo>>(); }
    Ref<List<std::string>> GetAllWindowTitle() const { return MakeRef<List<std::string>>(); }

private:
    friend WinInterface& Immortal<WinInterface>();
    WinInterface();

    OptionalText secretKey_;
};

}  // namespace Telvar
