#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>

#include "base/delegate.h"
#include "base/text.h"
#include "engine/scene/async_operation.h"
#include "engine/scene/behaviour.h"

namespace Telvar {

/// The platform facade: the scripts' one door to login, payment, sharing and the device, and the way by
/// which the host activity and the download kit answer them.
class SDKInterface : public engine::Behaviour {
public:
    using EventCallBack = Delegate<void(OptionalText), struct EventCallBackTag>;

    /// The facade that was created last; empty before the first.
    static Ref<SDKInterface> Instance() { return Immortal<Ref<SDKInterface>>(); }

    /// Kept for the scripts, and empty: the private key that it was a piece of is a setting.
    static inline std::string k5;

    /// Whether the process is 64-bit.
    static bool GetIsArm64() { return sizeof(void*) == 8; }
    /// Logs the message.
    void PLog(const std::string& msg);

    /// Ends what StartSendLog began.
    void OnDestory() { CancelCalls(); }

    // The script callback table.

    /// False when the name is taken; the first entry stays.
    bool AddLuaCallBack(const std::string& funcName, EventCallBack callback);
    /// Removes the entry of that name, if there is one.
    void RemoveLuaCallBack(const std::string& funcName);

    /// For a restart: empties the table, and has the download kit begin a new generation.
    void ClearAll();

    /// Delivers "name|payload". Any other message, and an unknown name, is logged.
    void CallluaCallBack(const std::string& param);

    // The HTTP log queue: GET requests, one at a time, each until it succeeds or has failed kMostLogTries
    // times.

    /// A failure with more than this many waiting drops them all, and queues a notice for the log address.
    void SetLogLimit(int loglimit) { logLimit = loglimit; }
    /// Where the notice of dropped records goes; none is the empty text.
    void SetLogURL(const OptionalText& url) { logURL = url.value_or(""); }

    /// The address has a query already; "&lid=" and a running number are added to it, before a fragment.
    /// An address that could never be sent is refused with a warning: one without a host, or longer
    /// than 8192 bytes.
    void SendHttpLog(const std::string& url);
    /// As SendHttpLog, on the facade that was created last.
    static void AddHttpLog(const std::string& url);

    /// One tick of the sender, and a timer for it. Each call adds a timer.
    void SendLog();
    /// Ticks the sender after `time` seconds and then every `repeatRate`, until the facade ends.
    void StartSendLog(float time, float repeatRate);

    // Operations of the running platform. Where it has none they do nothing, or give a fixed default.

    /// Has the platform ask the player whether to leave the game.
    static void showExitView();
    /// Has the platform end the game.
    static void exit();

    /// Has the platform log the player in, with its parameters as JSON.
    static void doLogin(const std::string& sJson);
    /// Whether the platform can log out.
    static bool hasLogout();
    /// Has the platform log the player out.
    static void doLogout();
    /// Whether the platform can change the account.
    static bool hasChangeAccount();
    /// Has the platform change the account.
    static void ChangeAccount();
    /// The account that the platform has logged in.
    static OptionalText GetUserAccount();
    /// The channel through which the player logged in.
    static OptionalText GetLoginChannel();
    /// The channel of the platform's service kit.
    static OptionalText GetVestoSDKChannel();
    static OptionalText VestoSDKChannel() { return GetVestoSDKChannel(); }  ///< As GetVestoSDKChannel.
    /// The channel that the game was distributed through.
    static int GetCpsChannel();
    /// Tells the platform that the player logged in.
    static void PostInfoVestoLogin(const std::string& uid);
    /// Tells the platform that the player registered.
    static void PostInfoVestoRegister(const std::string& uid);
    /// Tells the platform of the role, as JSON; `bcreate` when it was just created.
    static void SubmitUserInfoData(const std::string& roleInfoJson, bool bcreate);

    /// Has the platform take a payment for the order, both as JSON.
    static void Purchase(const std::string& orderInfoJson, const std::string& roleInfoJson);
    /// Has the platform check the payments that are still open.
    static void PurchaseVerify();

    /// Whether the platform can share through that channel.
    static bool shareCheckCondition(const std::string& channel);
    /// Sets sharing up, with its parameters as JSON.
    static bool shareSetup(const std::string& sParamJson);
    /// Has the platform show a message with a title.
    static void shareShowAlert(const std::string& sTitle, const std::string& sMsg);
    /// Shares a picture, described as JSON.
    static bool shareSendPhoto(const std::string& sParamJson);
    /// Shares a web page, described as JSON.
    static bool shareSendWebpage(const std::string& sParamJson);
    /// Shares a video, described as JSON.
    static bool shareSendVideo(const std::string& sParamJson);
    /// Shares a piece of music, described as JSON.
    static bool shareSendMusic(const std::string& sParamJson);
    /// Schedules a notification, described as JSON.
    static bool registNotification(const std::string& sParamJson);
    /// Whether the player lets the game notify.
    static bool isNotificationOpen();
    /// Has the platform open a web page, described as JSON.
    static void openWebPage(const std::string& sjson);
    /// Hands the platform a request of its own, as JSON.
    static void advanceFeatures(const std::string& sjson);

    /// "did", "name", "screen", "model", "os", "net", "mac", "op", "imei" or "loc".
    static OptionalText GetDeviceInfo(const std::string& infoType);
    /// The memory that the device has free, as iOS tells it; 0 elsewhere.
    static double GetAvailableMemory();
    /// The memory that the game uses, as iOS tells it; 0 elsewhere.
    static double GetUsedMemory();
    /// The battery's charge, as the platform tells it.
    static int GetDeviceBattery();
    /// Whether an application of that package is installed: 1 or 0.
    static int isInstalledPackage(const std::string& packageName);
    /// Whether the screen sets its own brightness.
    static bool IsAutoBrightness();
    /// Stops the screen setting its own brightness.
    static void StopAutoBrightness();
    /// Lets the screen set its own brightness.
    static void StartAutoBrightness();
    /// The screen's brightness.
    static int GetScreenBrightness();
    /// Sets the screen's brightness.
    static void SetScreenBrightness(int brightness);
    /// Puts the text on the clipboard.
    static void Copy2Clipboard(const std::string& str);
    /// The text on the clipboard.
    static OptionalText getClipboardText();

    static void Describe(engine::Fields<SDKInterface>& fields);

    /// What the iOS side is sent for role data, as one JSON object with the members in this order.
    struct AdvanceFeaturesData_SubmitUserInfo {
        std::string domain = "game";
        std::string feature = "submit_user_info";
        std::string roleInfoJson;
        bool bcreate = false;
    };

    static constexpr int kMostLogTries = 5;
    static constexpr std::size_t kLongestLogAddress = 8192;

private:
    struct LogMessage {
        std::int64_t Id;
        std::string Url;
        int failures = 0;
    };

    void CreationStep() override;
    void DestructionStep() override { luaCallBacks.clear(); }

    void CompleteLog(Ref<engine::AsyncOperation> request);
    void QueueClearNotice(std::size_t dropped);

    std::map<std::string, EventCallBack> luaCallBacks;
    std::int64_t logIndex = 0;
    bool isLogSending = false;
    int logLimit = 100;
    std::string logURL;
    std::deque<LogMessage> logMessage;
};

}  // namespace Telvar
