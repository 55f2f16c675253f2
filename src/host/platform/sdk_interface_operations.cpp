#include <nlohmann/json.hpp>

#include "base/numbers.h"
#include "engine/device/device.h"
#include "engine/scene/application.h"
#include "host/platform/android_interface.h"
#include "host/platform/ios_interface.h"
#include "host/platform/sdk_interface.h"
#include "host/platform/win_interface.h"
#include "host/utils/red_line.h"

namespace Telvar {
namespace {

using engine::Platform;
using Android = AndroidInterface;
using Ios = IOSInterface;

bool RunsOn(Platform platform) {
    return engine::Application::RunningPlatform() == platform;
}

bool HasSystemClipboard() {
    return RunsOn(Platform::Windows) || RunsOn(Platform::WindowsEditor);
}

/// The Android bridge also serves the platforms that have none: without an activity it gives the defaults.
template <class Operation>
Operation* Bridge(Operation* android, Operation* ios) {
    return RunsOn(Platform::Ios) ? ios : android;
}

void SubmitUserInfoOnIos(const std::string& roleInfoJson, bool bcreate) {
    using Json = nlohmann::ordered_json;
    const SDKInterface::AdvanceFeaturesData_SubmitUserInfo data{.roleInfoJson = roleInfoJson,
                                                                .bcreate = bcreate};
    const Json request = {{"domain", data.domain},
                          {"feature", data.feature},
                          {"roleInfoJson", data.roleInfoJson},
                          {"bcreate", data.bcreate}};
    const std::string text = request.dump(-1, ' ', false, Json::error_handler_t::replace);
    Log::Info("call advanceFeatures : " + text);
    Ios::advanceFeatures(text);
}

}  // namespace

void SDKInterface::showExitView() {
    Android::showExitView();
}

void SDKInterface::exit() {
    Android::exit();
}

void SDKInterface::doLogin(const std::string& sJson) {
    Log::Info("doLogin");
    Bridge(Android::doLogin, Ios::doLogin)(sJson);
}

bool SDKInterface::hasLogout() {
    Log::Info("hasLogout");
    return Bridge(Android::hasLogout, Ios::bhasLogout)();
}

void SDKInterface::doLogout() {
    Log::Info("doLogout");
    Bridge(Android::doLogout, Ios::logout)();
}

bool SDKInterface::hasChangeAccount() {
    Log::Info("hasChangeCount");
    return Bridge(Android::hasChangeAccount, Ios::bhasChangeAccount)();
}

void SDKInterface::ChangeAccount() {
    Log::Info("ChangeLogin");
    Bridge(Android::ChangeAccount, Ios::ChangeLogin)();
}

OptionalText SDKInterface::GetUserAccount() {
    return Bridge(Android::GetUserAccount, Ios::GetUserAccount)();
}

OptionalText SDKInterface::GetLoginChannel() {
    if (RunsOn(Platform::Android)) return Android::GetLoginChannel();
    if (RunsOn(Platform::Ios)) return Ios::GetLoginChannel();
    return RunsOn(Platform::Windows) ? WinInterface::Instance()->loginChannel : "kf";
}

OptionalText SDKInterface::GetVestoSDKChannel() {
    Log::Info("GetVestoSDKChannel");
    return Android::GetVestoSDKChannel();
}

int SDKInterface::GetCpsChannel() {
    return Bridge(Android::GetCpsChannel, Ios::GetCpsChannel)();
}

void SDKInterface::PostInfoVestoLogin(const std::string& uid) {
    Android::PostInfoVestoLogin(uid);
}

void SDKInterface::PostInfoVestoRegister(const std::string& uid) {
    Android::PostInfoVestoRegister(uid);
}

void SDKInterface::SubmitUserInfoData(const std::string& roleInfoJson, bool bcreate) {
    LogInRed("submitUserInfoData:roleInfoJson:" + roleInfoJson + "; bcreate" + ToText(bcreate));
    Bridge(Android::SubmitUserInfoData, SubmitUserInfoOnIos)(roleInfoJson, bcreate);
}

void SDKInterface::Purchase(const std::string& orderInfoJson, const std::string& roleInfoJson) {
    LogInRed("Purchase:orderInfoJson:" + orderInfoJson + " roleInfoJson:" + roleInfoJson);
    Bridge(Android::Purchase, Ios::Purchase)(orderInfoJson, roleInfoJson);
}

void SDKInterface::PurchaseVerify() {
    LogInRed("PurchaseVerify");
    Bridge(Android::PurchaseVerify, Ios::PurchaseVerify)();
}

bool SDKInterface::shareCheckCondition(const std::string& channel) {
    LogInRed("shareIsIntall channel:" + channel);
    return Bridge(Android::shareCheckCondition, Ios::shareCheckCondition)(channel);
}

bool SDKInterface::shareSetup(const std::string& sParamJson) {
    LogInRed("shareSetup sParamJson:" + sParamJson);
    return Bridge(Android::shareSetup, Ios::shareSetup)(sParamJson);
}

void SDKInterface::shareShowAlert(const std::string& sTitle, const std::string& sMsg) {
    LogInRed("shareShowAlert sTitle:" + sTitle + " sMsg:" + sMsg);
    Bridge(Android::shareShowAlert, Ios::shareShowAlert)(sTitle, sMsg);
}

bool SDKInterface::shareSendPhoto(const std::string& sParamJson) {
    LogInRed("shareSendPhoto sParamJson:" + sParamJson);
    return Bridge(Android::shareSendPhoto, Ios::shareSendPhoto)(sParamJson);
}

bool SDKInterface::shareSendWebpage(const std::string& sParamJson) {
    LogInRed("shareSendWebpage sParamJson:" + sParamJson);
    return Bridge(Android::shareSendWebpage, Ios::shareSendWebpage)(sParamJson);
}

bool SDKInterface::shareSendVideo(const std::string& sParamJson) {
    LogInRed("shareSendVideo sParamJson:" + sParamJson);
    return Bridge(Android::shareSendVideo, Ios::shareSendVideo)(sParamJson);
}

bool SDKInterface::shareSendMusic(const std::string& sParamJson) {
    LogInRed("shareSendMusic sParamJson:" + sParamJson);
    return Bridge(Android::shareSendMusic, Ios::shareSendMusic)(sParamJson);
}

bool SDKInterface::registNotification(const std::string& sParamJson) {
    return Bridge(Android::registNotification, Ios::registNotification)(sParamJson);
}

bool SDKInterface::isNotificationOpen() {
    return !RunsOn(Platform::Ios) || Ios::isNotificationOpen();
}

void SDKInterface::openWebPage(const std::string& sjson) {
    Log::Info("openWebPage" + sjson);
    Bridge(Android::openWebPage, Ios::openWebPage)(sjson);
}

void SDKInterface::advanceFeatures(const std::string& sjson) {
    Log::Info("advanceFeatures" + sjson);
    Bridge(Android::advanceFeatures, Ios::advanceFeatures)(sjson);
}

OptionalText SDKInterface::GetDeviceInfo(const std::string& infoType) {
    if (RunsOn(Platform::Windows)) return WinInterface::Instance()->GetDeviceInfo(infoType);
    return Bridge(Android::GetDeviceInfo, Ios::GetDeviceInfo)(infoType);
}

double SDKInterface::GetAvailableMemory() {
    return RunsOn(Platform::Ios) ? Ios::GetAvailableMemory() : 0;
}

double SDKInterface::GetUsedMemory() {
    return RunsOn(Platform::Ios) ? Ios::GetUsedMemory() : 0;
}

int SDKInterface::GetDeviceBattery() {
    return Bridge(Android::GetDeviceBattery, Ios::GetDeviceBattery)();
}

int SDKInterface::isInstalledPackage(const std::string& packageName) {
    Log::Info("isInstalledPackage:" + packageName);
    return Android::isInstalledPackage(packageName);
}

bool SDKInterface::IsAutoBrightness() {
    return Android::IsAutoBrightness();
}

void SDKInterface::StopAutoBrightness() {
    Android::StopAutoBrightness();
}

void SDKInterface::StartAutoBrightness() {
    Android::StartAutoBrightness();
}

int SDKInterface::GetScreenBrightness() {
    return Bridge(Android::GetScreenBrightness, Ios::GetScreenBrightness)();
}

void SDKInterface::SetScreenBrightness(int brightness) {
    Bridge(Android::SetScreenBrightness, Ios::SetScreenBrightness)(brightness);
}

void SDKInterface::Copy2Clipboard(const std::string& str) {
    LogInRed("Copy2Clipboard str:" + str);
    if (HasSystemClipboard()) return engine::Device::SetClipboardText(str);
    Bridge(Android::copyText2Clipboard, Ios::copyText2Clipboard)(str);
}

OptionalText SDKInterface::getClipboardText() {
    LogInRed("getClipboardText");
    if (HasSystemClipboard()) return engine::Device::ClipboardText();
    return Bridge(Android::getClipboard2Text, Ios::getClipboard2Text)();
}

}  // namespace Telvar
