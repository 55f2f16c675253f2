#include "host/bindings/platform_wraps.h"

#include "host/platform/sdk_interface.h"
#include "host/platform/win_interface.h"
#include "script/binding.h"

namespace Telvar {

void SDKInterfaceWrap::Register(script::State& state) {
    state.Class<SDKInterface, engine::Behaviour>()
        .StaticProperty("Instance", &SDKInterface::Instance)
        .Variable("k5", &SDKInterface::k5)
        .Method("PLog", &SDKInterface::PLog)
        .Method("OnDestory", &SDKInterface::OnDestory)
        .Method("AddLuaCallBack", &SDKInterface::AddLuaCallBack)
        .Method("RemoveLuaCallBack", &SDKInterface::RemoveLuaCallBack)
        .Method("ClearAll", &SDKInterface::ClearAll)
        .Method("CallluaCallBack", &SDKInterface::CallluaCallBack)
        .Method("SetLogLimit", &SDKInterface::SetLogLimit)
        .Method("SetLogURL", &SDKInterface::SetLogURL)
        .Method("SendHttpLog", &SDKInterface::SendHttpLog)
        .Method("SendLog", &SDKInterface::SendLog)
        .Method("StartSendLog", &SDKInterface::StartSendLog)
        .Static("AddHttpLog", &SDKInterface::AddHttpLog)
        .Static("GetIsArm64", &SDKInterface::GetIsArm64)
        .Static("showExitView", &SDKInterface::showExitView)
        .Static("exit", &SDKInterface::exit)
        .Static("doLogin", &SDKInterface::doLogin)
        .Static("hasLogout", &SDKInterface::hasLogout)
        .Static("doLogout", &SDKInterface::doLogout)
        .Static("hasChangeAccount", &SDKInterface::hasChangeAccount)
        .Static("ChangeAccount", &SDKInterface::ChangeAccount)
        .Static("GetUserAccount", &SDKInterface::GetUserAccount)
        .Static("GetLoginChannel", &SDKInterface::GetLoginChannel)
        .Static("GetVestoSDKChannel", &SDKInterface::GetVestoSDKChannel)
        .Static("VestoSDKChannel", &SDKInterface::VestoSDKChannel)
        .Static("GetCpsChannel", &SDKInterface::GetCpsChannel)
        .Static("PostInfoVestoLogin", &SDKInterface::PostInfoVestoLogin)
        .Static("PostInfoVestoRegister", &SDKInterface::PostInfoVestoRegister)
        .Static("SubmitUserInfoData", &SDKInterface::SubmitUserInfoData)
        .Static("Purchase", &SDKInterface::Purchase)
        .Static("PurchaseVerify", &SDKInterface::PurchaseVerify)
        .Static("shareCheckCondition", &SDKInterface::shareCheckCondition)
        .Static("shareSetup", &SDKInterface::shareSetup)
        .Static("shareShowAlert", &SDKInterface::shareShowAlert)
        .Static("shareSendPhoto", &SDKInterface::shareSendPhoto)
        .Static("shareSendWebpage", &SDKInterface::shareSendWebpage)
        .Static("shareSendVideo", &SDKInterface::shareSendVideo)
        .Static("shareSendMusic", &SDKInterface::shareSendMusic)
        .Static("registNotification", &SDKInterface::registNotification)
        .Static("isNotificationOpen", &SDKInterface::isNotificationOpen)
        .Static("openWebPage", &SDKInterface::openWebPage)
        .Static("advanceFeatures", &SDKInterface::advanceFeatures)
        .Static("GetDeviceInfo", &SDKInterface::GetDeviceInfo)
        .Static("GetAvailableMemory", &SDKInterface::GetAvailableMemory)
        .Static("GetUsedMemory", &SDKInterface::GetUsedMemory)
        .Static("GetDeviceBattery", &SDKInterface::GetDeviceBattery)
        .Static("isInstalledPackage", &SDKInterface::isInstalledPackage)
        .Static("IsAutoBrightness", &SDKInterface::IsAutoBrightness)
        .Static("StopAutoBrightness", &SDKInterface::StopAutoBrightness)
        .Static("StartAutoBrightness", &SDKInterface::StartAutoBrightness)
        .Static("GetScreenBrightness", &SDKInterface::GetScreenBrightness)
        .Static("SetScreenBrightness", &SDKInterface::SetScreenBrightness)
        .Static("Copy2Clipboard", &SDKInterface::Copy2Clipboard)
        .Static("getClipboardText", &SDKInterface::getClipboardText);
}

void WinInterfaceWrap::Register(script::State& state) {
    state.Class<WinInterface>()
        .StaticProperty("Instance", &WinInterface::Instance)
        .Property("secretKey", &WinInterface::secretKey, &WinInterface::SetSecretKey)
        .Variable("loginChannel", &WinInterface::loginChannel)
        .Variable("defaultChannel", &WinInterface::defaultChannel)
        .Variable("gameName", &WinInterface::gameName)
        .Variable("exeName", &WinInterface::exeName)
        .Variable("mostProcessCount", &WinInterface::mostProcessCount)
        .Variable("forceSingleInstance", &WinInterface::forceSingleInstance)
        .Variable("channelList", &WinInterface::channelList)
        .Method("InitWindow", &WinInterface::InitWindow)
        .Method("ParseData", &WinInterface::ParseData)
        .Method("SwitchLoginChannel", &WinInterface::SwitchLoginChannel)
        .Method("getCurrentSelectChannelIndex", &WinInterface::getCurrentSelectChannelIndex)
        .Method("OpenBrowser", &WinInterface::OpenBrowser)
        .Method("CloseBrowser", &WinInterface::CloseBrowser)
        .Method("IsBrowserOpen", &WinInterface::IsBrowserOpen)
        .Method("SetSettings", &WinInterface::SetSettings)
        .Method("RegisterFunction", &WinInterface::RegisterFunction)
        .Method("SetZoom", &WinInterface::SetZoom)
        .Method("SendGetIconMessage", &WinInterface::SendGetIconMessage)
        .Method("OnApplicationQuit", &WinInterface::OnApplicationQuit)
        .Method("GetDeviceInfo", &WinInterface::GetDeviceInfo)
        .Method("GetWindowPtr", &WinInterface::GetWindowPtr)
        .Method("ShowUpdateFailedTip", &WinInterface::ShowUpdateFailedTip)
        .Method("GetAllProcess", &WinInterface::GetAllProcess)
        .Method("GetAllWindowTitle", &WinInterface::GetAllWindowTitle)
        .Method("GetIsZoomed", &WinInterface::GetIsZoomed);
}

void Telvar_WinProcessInfoWrap::Register(script::State& state) {
    state.Class<WinProcessInfo>()
        .Constructor<>()  ///< The record of no process: number 0, no name.
        .Variable("processID", &WinProcessInfo::processID)
        .Variable("processName", &WinProcessInfo::processName);
}

void Telvar_ProcessModulesInfoWrap::Register(script::State& state) {
    state.Class<ProcessModulesInfo>()
        .Constructor<>()  ///< The record of no module: no name, no path.
        .Variable("moduleName", &ProcessModulesInfo::moduleName)
        .Variable("modulePath", &ProcessModulesInfo::modulePath);
}

}  // namespace Telvar
