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

    static bool GetIsArm64() { return sizeof(void*) == 8; }
    void PLog(const std::string& msg);

    /// Ends what StartSendLog began.
    void OnDestory() { CancelCalls(); }

    // The script callback table.

    /// False when the name is taken; the first entry stays.
    bool AddLuaCallBack(const std::string& funcName, EventCallBack callback);
    void RemoveLuaCallBack(const std::string& funcName);

    /// For a restart: empties the table, and has the download kit begin a new generation.
    void ClearAll();

    /// Delivers "name|payload". Any other message, and an unknown name, is logged.
    void CallluaCallBack(const std::string& param);

    // The HTTP log queue: GET requests, one at a time, each until it succeeds.

    /// A failure with more than this many waiting drops them all, and queues a notice for the log address.
    void SetLogLimit(int loglimit) { logLimit = loglimit; }
    void SetLogURL(const OptionalText& url) { logURL = url.value_or(""); }

    /// The address has a query already; "&lid=" and a running number are appended to it.
    void SendHttpLog(const std::string& url);
    static void AddHttpLog(const std::string& url);

    /// One tick of the sender, and a timer for it. Each call adds a timer.
    void SendLog();
    void StartSendLog(float time, float repeatRate);

    // Operations of the running platform. Where it has none they do nothing, or give a fixed default.

    static void showExitView();
    static void exit();

    static void doLogin(const std::string& sJson);
    static bool hasLogout();
    static void doLogout();
    static bool hasChangeAccount();
    static void ChangeAccount();
    static OptionalText GetUserAccount();
    static OptionalText GetLoginChannel();
    static OptionalText GetVestoSDKChannel();
    static OptionalText VestoSDKChannel() { return GetVestoSDKChannel(); }
    static int GetCpsChannel();
    static void PostInfoVestoLogin(const std::string& uid);
    static void PostInfoVestoRegister(const std::string& uid);
    static void SubmitUserInfoData(const std::string& roleInfoJson, bool bcreate);

    static void Purchase(const std::string& orderInfoJson, const std::string& roleInfoJson);
    static void PurchaseVerify();

    static bool shareCheckCondition(const std::string& channel);
    static bool shareSetup(const std::string& sParamJson);
    static void shareShowAlert(const std::string& sTitle, const std::string& sMsg);
    static bool shareSendPhoto(const std::string& sParamJson);
    static bool shareSendWebpage(const std::string& sParamJson);
    static bool shareSendVideo(const std::string& sParamJson);
    static bool shareSendMusic(const std::string& sParamJson);
    static bool registNotification(const std::string& sParamJson);
    static bool isNotificationOpen();
    static void openWebPage(const std::string& sjson);
    static void advanceFeatures(const std::string& sjson);

    /// "did", "name", "screen", "model", "os", "net", "mac", "op", "imei" or "loc".
    static OptionalText GetDeviceInfo(const std::string& infoType);
    static double GetAvailableMemory();
    static double GetUsedMemory();
    static int GetDeviceBattery();
    static int isInstalledPackage(const std::string& packageName);
    static bool IsAutoBrightness();
    static void StopAutoBrightness();
    static void StartAutoBrightness();
    static int GetScreenBrightness();
    static void SetScreenBrightness(int brightness);
    static void Copy2Clipboard(const std::string& str);
    static OptionalText getClipboardText();

    static void Describe(engine::Fields<SDKInterface>& fields);

    /// What the iOS side is sent for role data, as one JSON object with the members in this order.
    struct AdvanceFeaturesData_SubmitUserInfo {
        std::string domain = "game";
        std::string feature = "submit_user_info";
        std::string roleInfoJson;
        bool bcreate = false;
    };

private:
    struct LogMessage {
        std::int64_t Id;
        std::string Url;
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
