#pragma once

#include <string>

#include "base/text.h"

namespace Telvar {

/// The iOS counterpart of AndroidInterface. No store SDK stands behind it, so its answers are constants.
class IOSInterface {
public:
    /// Empty: keys are settings, and no piece of one is kept here.
    static inline std::string k3;

    static void Init() {}

    // Account.
    static void doLogin(const std::string& /*sJson*/) {}
    static bool bhasLogout() { return true; }
    static void logout() {}
    static bool bhasChangeAccount() { return true; }
    static void ChangeLogin() {}
    static OptionalText GetUserAccount() { return ""; }
    static OptionalText GetLoginChannel() { return {}; }
    static int GetCpsChannel() { return 0; }

    // Payment.
    static void Purchase(const std::string& /*orderInfoJson*/, const std::string& /*roleInfoJson*/) {}
    static void PurchaseVerify() {}

    // Sharing, notifications and pages.
    static bool shareCheckCondition(const std::string& /*channel*/) { return false; }
    static bool shareSetup(const std::string& /*sParamJson*/) { return false; }
    static void shareShowAlert(const std::string& /*sTitle*/, const std::string& /*sMsg*/) {}
    static bool shareSendPhoto(const std::string& /*sParamJson*/) { return false; }
    static bool shareSendWebpage(const std::string& /*sParamJson*/) { return false; }
    static bool shareSendVideo(const std::string& /*sParamJson*/) { return false; }
    static bool shareSendMusic(const std::string& /*sParamJson*/) { return false; }
    static bool registNotification(const std::string& /*sParamJson*/) { return false; }
    static bool isNotificationOpen() { return false; }
    static void openWebPage(const std::string& /*sjson*/) {}

    // The device.
    static OptionalText GetDeviceInfo(const std::string& /*infoType*/) { return ""; }
    static double GetAvailableMemory() { return 0; }
    static double GetUsedMemory() { return 0; }
    static int GetDeviceBattery() { return 100; }
    static int GetScreenBrightness() { return 255; }
    static void SetScreenBrightness(int /*brightness*/) {}
    static void copyText2Clipboard(const std::string& /*str*/) {}
    static OptionalText getClipboard2Text() { return ""; }

    // Logs and JSON requests.
    static void SendHttpLog(const std::string& /*url*/, const std::string& /*flag*/,
                            const std::string& /*logs*/) {}
    static void reSendFailLog(int /*nums*/) {}
    static void advanceFeatures(const std::string& /*sjson*/) {}
    static OptionalText advanceFeaturesRet(const std::string& /*sjson*/) { return {}; }
};

}  // namespace Telvar
