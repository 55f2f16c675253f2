#pragma once

#include <string>

#include "base/text.h"

namespace Telvar {

/// Calls the methods of the host activity. Without one (on other platforms, or before Init) an operation
/// silently gives its default. A call that fails is the caller's error. What the activity answers later
/// arrives at SDKInterface::CallluaCallBack.
class AndroidInterface {
public:
    /// Empty: keys are settings, and no piece of one is kept here.
    static inline std::string k2;

    /// Finds the activity, on Android.
    static void Init();

    // Leaving.
    static void showExitView();
    static void exit();

    // Account.
    static void doLogin(const std::string& sJson);
    static bool hasLogout();
    static void doLogout();
    static bool hasChangeAccount();
    static void ChangeAccount();
    static OptionalText GetUserAccount();
    static OptionalText GetLoginChannel();
    static OptionalText GetVestoSDKChannel();
    static int GetCpsChannel();
    static std::string PostInfoVestoLogin(const std::string& uid);
    static std::string PostInfoVestoRegister(const std::string& uid);
    static void SubmitUserInfoData(const std::string& roleInfoJson, bool bcreate);

    // Payment.
    static void Purchase(const std::string& orderInfoJson, const std::string& roleInfoJson);
    static void PurchaseVerify();

    // Sharing, notifications and pages.
    static bool shareCheckCondition(const std::string& channel);
    static bool shareSetup(const std::string& sParamJson);
    static void shareShowAlert(const std::string& sTitle, const std::string& sMsg);
    static bool shareSendPhoto(const std::string& sParamJson);
    static bool shareSendWebpage(const std::string& sParamJson);
    static bool shareSendVideo(const std::string& sParamJson);
    static bool shareSendMusic(const std::string& sParamJson);
    static bool registNotification(const std::string& sParamJson);
    static void openWebPage(const std::string& sjson);

    // The device.
    static OptionalText GetDeviceInfo(const std::string& infoType);
    static int GetDeviceBattery();
    static int isInstalledPackage(const std::string& packageName);
    static bool IsAutoBrightness();
    static void StopAutoBrightness();
    static void StartAutoBrightness();
    static int GetScreenBrightness();
    static void SetScreenBrightness(int brightness);
    static void copyText2Clipboard(const std::string& str);
    static OptionalText getClipboard2Text();

    // The activity's own log sender.
    static void SendHttpLog(const std::string& url, const std::string& flag, const std::string& logs);
    static void reSendLog(int nums);

    // Requests that are one JSON object, with a "domain" and a "feature".
    static void advanceFeatures(const std::string& sjson);

    /// Alone among these it never throws: a failure is logged, and gives none.
    static OptionalText advanceFeaturesRet(const std::string& sjson);
};

}  // namespace Telvar
