#pragma once

#include <cstdint>
#include <string>

#include "base/collections.h"
#include "base/delegate.h"
#include "base/text.h"

namespace Telvar {

struct WinProcessInfo {
    std::uint32_t processID = 0;  ///< The process's number.
    OptionalText processName;     ///< The name of its program.

    bool operator==(const WinProcessInfo&) const = default;
};

struct ProcessModulesInfo {
    OptionalText moduleName;  ///< The module's file name.
    OptionalText modulePath;  ///< Where its file lies.
};

/// The settings and services of the Windows desktop player.
class WinInterface final : public RefCounted {
public:
    static Ref<WinInterface> Instance();  ///< The one object, made on first use.

    std::string defaultChannel = "wkf";          ///< The login channel that the object starts with.
    OptionalText loginChannel = defaultChannel;  ///< The login channel that the platform facade reports.
    /// The login channels to choose from; empty until scripts fill it.
    Ref<Array<std::string>> channelList = MakeRef<Array<std::string>>();
    int currentSelectChannelIndex = 0;
    std::string saveChannelKey;

    /// The executable's name. Its data folder is this + "_Data".
    std::string exeName = "r47";
    std::string gameName;  ///< The window's title: the game's setting "gameName", or empty.
    /// These are settings for the scripts: the most game processes at once, and whether only one may run.
    /// This player enforces neither.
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
    /// The chosen entry of `channelList`.
    int getCurrentSelectChannelIndex() const { return currentSelectChannelIndex; }

    /// Each does nothing, and gives false, an empty text or a new empty list: scripts call these on the
    /// desktop, but this player has no window shell, channel menu, embedded browser or process list behind
    /// them.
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
