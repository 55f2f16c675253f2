/*
 * Forwards each operation, by method name, to the one activity that Init stores. Operations
 * without an answer go through Call, and those with one go through Ask, which also takes the value
 * to give while there is no activity. Init therefore has to run before the first operation that
 * should reach the device. Exceptions from the activity pass through to the caller, except in the
 * last function.
 */
#include "host/platform/android_interface.h"

#include "base/log.h"
#include "engine/scene/application.h"
#include "services/activity/activity.h"

namespace Telvar {
namespace {

using Arguments = std::initializer_list<Variant>;

// Passed as the log line by operations that are to leave no trace in the log; Call tests for
// emptiness.
constexpr std::string_view kNoLogLine;

// Null until Init has run on Android, and for good on other platforms. It points to an object that
// is not owned here, so nothing in this file deletes it.
services::Activity* mCurrentActivity = nullptr;

// Without an activity this returns before logging, so a line in the log means that the call was
// really attempted. The line is written ahead of the call and thus stays even if the call throws.
// `method` is the name looked up on the activity; it need not match the C++ name.
Variant Call(std::string_view logLine, std::string_view method, Arguments arguments = {}) {
    if (!mCurrentActivity) return {};
    if (!logLine.empty()) Log::Info(logLine);
    return mCurrentActivity->Call(method, arguments);
}

// Result is deduced from the default, which therefore also decides how the answer is converted:
// `Ask(0, ...)` reads an int, `Ask(true, ...)` a bool. Text callers name OptionalText themselves,
// since a bare "" would deduce a character pointer. The activity is tested here as well as in
// Call, because the empty Variant that Call gives without one could not be told from a real
// answer.
template <class Result>
Result Ask(Result withoutActivity, std::string_view logLine, std::string_view method,
           Arguments arguments = {}) {
    return mCurrentActivity ? Call(logLine, method, arguments).As<Result>() : withoutActivity;
}

}  // namespace

// On any other platform the pointer stays null, and that alone turns every operation below into
// its default.
void AndroidInterface::Init() {
    if (engine::Application::RunningPlatform() == engine::Platform::Android) {
        mCurrentActivity = &services::Activity::Current();
    }
}

void AndroidInterface::showExitView() {
    Call("Android showExitView", "showExitView");
}

void AndroidInterface::exit() {
    Call("Android exit", "exit");
}

void AndroidInterface::doLogin(const std::string& sJson) {
    Call("Android doLogin" + sJson, "doLogin", {sJson});
}

// Without an activity the answer is true, as for hasChangeAccount, whereas the sharing questions
// answer false.
bool AndroidInterface::hasLogout() {
    return Ask(true, kNoLogLine, "hasLogout");
}

void AndroidInterface::doLogout() {
    Call("Android doLogout", "doLogout");
}

bool AndroidInterface::hasChangeAccount() {
    return Ask(true, "Android hasChangeCount", "hasChangeAccount");
}

void AndroidInterface::ChangeAccount() {
    Call("Android ChangeLogin", "ChangeAccount");
}

// Here the activity's method begins with a small letter, unlike this function. The text in the
// last argument is what counts, so renaming the C++ side changes nothing there.
OptionalText AndroidInterface::GetUserAccount() {
    return Ask<OptionalText>("", "Android getUserAccount", "getUserAccount");
}

OptionalText AndroidInterface::GetLoginChannel() {
    return Ask<OptionalText>("", "Android GetLoginChannel", "getLoginChannel");
}

OptionalText AndroidInterface::GetVestoSDKChannel() {
    return Ask<OptionalText>("", "Android GetVestoSDKChannel", "GetVestoSDKChannel");
}

int AndroidInterface::GetCpsChannel() {
    return Ask(0, kNoLogLine, "getCpsChannel");
}

// The activity's answer is dropped and the result is the same empty text with or without an
// activity, so callers can't learn from it whether the call went through. PostInfoVestoRegister
// does likewise.
std::string AndroidInterface::PostInfoVestoLogin(const std::string& uid) {
    Call("Android PostInfoVestoLogin", "PostInfoVestoLogin", {uid});
    return "";
}

std::string AndroidInterface::PostInfoVestoRegister(const std::string& uid) {
    Call("Android PostInfoVestoRegister", "PostInfoVestoRegister", {uid});
    return "";
}

// Arguments reach the activity by position and keep their types: first the text, then `bcreate` as
// a bool.
void AndroidInterface::SubmitUserInfoData(const std::string& roleInfoJson, bool bcreate) {
    Call("Android submitUserInfoData", "submitUserInfoData", {roleInfoJson, bcreate});
}

// Goes to the activity as "pay", with the order before the role. Both are text, so swapping them
// would still compile.
void AndroidInterface::Purchase(const std::string& orderInfoJson, const std::string& roleInfoJson) {
    Call("Android pay", "pay", {orderInfoJson, roleInfoJson});
}

void AndroidInterface::PurchaseVerify() {
    Call("Android payVerify", "payVerify");
}

bool AndroidInterface::shareCheckCondition(const std::string& channel) {
    return Ask(false, "Android shareIsIntall", "shareCheckCondition", {channel});
}

bool AndroidInterface::shareSetup(const std::string& sParamJson) {
    return Ask(false, "Android shareSetup", "shareSetup", {sParamJson});
}

void AndroidInterface::shareShowAlert(const std::string& sTitle, const std::string& sMsg) {
    Call("Android shareShowAlert", "shareShowAlert", {sTitle, sMsg});
}

bool AndroidInterface::shareSendPhoto(const std::string& sParamJson) {
    return Ask(false, "Android shareSendPhoto", "shareSendPhoto", {sParamJson});
}

bool AndroidInterface::shareSendWebpage(const std::string& sParamJson) {
    return Ask(false, "Android shareSendWebpage", "shareSendWebpage", {sParamJson});
}

bool AndroidInterface::shareSendVideo(const std::string& sParamJson) {
    return Ask(false, "Android shareSendVideo", "shareSendVideo", {sParamJson});
}

bool AndroidInterface::shareSendMusic(const std::string& sParamJson) {
    return Ask(false, "Android shareSendMusic", "shareSendMusic", {sParamJson});
}

// Another name on the activity's side: "ReportNotification".
bool AndroidInterface::registNotification(const std::string& sParamJson) {
    return Ask(false, kNoLogLine, "ReportNotification", {sParamJson});
}

void AndroidInterface::openWebPage(const std::string& sjson) {
    Call("Android openWebPage", "openWebPage", {sjson});
}

OptionalText AndroidInterface::GetDeviceInfo(const std::string& infoType) {
    return Ask<OptionalText>("", kNoLogLine, "getDeviceInfo", {infoType});
}

// Without an activity the battery counts as full, 100, rather than empty.
int AndroidInterface::GetDeviceBattery() {
    return Ask(100, "Android GetDeviceBattery", "GetBattery");
}

// An int and not a bool: the activity's number is handed on as it is, and 0 stands in without an
// activity.
int AndroidInterface::isInstalledPackage(const std::string& packageName) {
    return Ask(0, "Android getInstalledPackage", "isInstalledPackage", {packageName});
}

bool AndroidInterface::IsAutoBrightness() {
    return Ask(false, "Android isAutoBrightness", "isAutoBrightness");
}

void AndroidInterface::StopAutoBrightness() {
    Call("Android stopAutoBrightness", "stopAutoBrightness");
}

void AndroidInterface::StartAutoBrightness() {
    Call("Android startAutoBrightness", "startAutoBrightness");
}

int AndroidInterface::GetScreenBrightness() {
    return Ask(0, kNoLogLine, "getScreenBrightness");
}

// The log line is built before Call tests for an activity, so the formatting is done even where
// nothing is then logged or sent.
void AndroidInterface::SetScreenBrightness(int brightness) {
    Call(fmt::format("Android setScreenBrightness: {}", brightness), "setScreenBrightness", {brightness});
}

void AndroidInterface::copyText2Clipboard(const std::string& str) {
    Call(kNoLogLine, "copyText2Clipboard", {str});
}

OptionalText AndroidInterface::getClipboard2Text() {
    return Ask<OptionalText>("", kNoLogLine, "getClipboard2Text");
}

void AndroidInterface::SendHttpLog(const std::string& url, const std::string& flag, const std::string& logs) {
    Call(kNoLogLine, "sendHttpLog", {url, flag, logs});
}

void AndroidInterface::reSendLog(int nums) {
    Call(fmt::format("Android reSendLog{}", nums), "reSendLog", {nums});
}

void AndroidInterface::advanceFeatures(const std::string& sjson) {
    Call("Android advanceFeatures" + sjson, "advanceFeatures", {sjson});
}

// The catch encloses both the call and the conversion to OptionalText inside Ask, so an answer of
// an unsuitable type that throws ends here too. The default is none instead of the "" that the
// other text questions give; a caller thus sees the same result for a failure as for a missing
// activity, and only the log tells them apart.
OptionalText AndroidInterface::advanceFeaturesRet(const std::string& sjson) {
    try {
        return Ask<OptionalText>({}, "Android advanceFeaturesRet" + sjson, "advanceFeaturesRet", {sjson});
    } catch (const std::exception& error) {
        // `error` is caught by reference to a polymorphic base, so typeid names the class that was
        // actually thrown, not std::exception.
        Log::Error("advanceFeaturesRet error!!!{}: {}", SimpleName(typeid(error)), error.what());
        return {};
    }
}

}  // namespace Telvar
