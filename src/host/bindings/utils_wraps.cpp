#include "host/bindings/utils_wraps.h"

#include "engine/scene/scene_object.h"
#include "host/utils/utils.h"
#include "host/utils/xxtea_cipher.h"
#include "script/binding.h"

namespace Telvar {

void Telvar_UtilsWrap::Register(script::State& state) {
    state.Class<Utils>()
        .Constructor<>()
        .Static("ConverEncoding", &Utils::ConverEncoding)
        .Static("BytesToIntptr", &Utils::BytesToIntptr)
        .Static("String2Intptr", &Utils::String2Intptr)
        .Static("Intptr2String", &Utils::Intptr2String)
        .Static("ByteArrayToHexString", &Utils::ByteArrayToHexString)
        .Static("InitStringFilter", &Utils::InitStringFilter)
        .Static("DelStringFilter", &Utils::DelStringFilter)
        .Static("StringFilter", &Utils::StringFilter)
        .Static("GetRelativePathByStartWord", &Utils::GetRelativePathByStartWord)
        .Static("DES_Encrypt", &Utils::DES_Encrypt, {nullptr})
        .Static("DES_Decrypt", &Utils::DES_Decrypt, {nullptr})
        .Static("RSAEncrypt", &Utils::RSAEncrypt, {nullptr})
        .Static("RSADecrypt", &Utils::RSADecrypt, {nullptr})
        .Static("AesEncrypt", &Utils::AesEncrypt)
        .Static("AesDecrypt", &Utils::AesDecrypt)
        .Static("GetAesKey", [] { return Utils::GetAesKey(); })
        .Static("GetAesKey", [](const OptionalText& key) { return Utils::GetAesKey(key); })
        .Static("md5", &Utils::md5)
        .Static("md5byte", &Utils::md5byte)
        .Static("md5file", &Utils::md5file)
        .Static("EncodeBase64", &Utils::EncodeBase64)
        .Static("CreatePathDirs", &Utils::CreatePathDirs)
        .Static("WriterFile", &Utils::WriterFile)
        .Static("WriteFileByUTF8", &Utils::WriteFileByUTF8)
        .Static("WriteFileData", &Utils::WriteFileData)
        .Static("RemoveFile", &Utils::RemoveFile)
        .Static("DeleteFolder", &Utils::DeleteFolder)
        .Static("CopyDirectory", &Utils::CopyDirectory)
        .Static("ExecuteProcess", &Utils::ExecuteProcess, {nullptr})
        .StaticProperty("NetAvailable", &Utils::NetAvailable)
        .StaticProperty("IsWifi", &Utils::IsWifi)
        .Static("GetCurrentProcessID", &Utils::GetCurrentProcessID)
        .Static("getDeviceMatchLevel", &Utils::getDeviceMatchLevel)
        .Static("IsMatchStr", &Utils::IsMatchStr)
        .Variable("device_key_list", &Utils::device_key_list)
        .ReadOnly("jsonObj", &Utils::jsonObj)
        .Static("LogWarning", &Utils::LogWarning)
        .Static("LogError", &Utils::LogError)
        .Static("GetIOSDevice", &Utils::GetIOSDevice)
        .Static("GetLanImagePath", &Utils::GetLanImagePath)
        .Static("ShowEditorError", &Utils::ShowEditorError)
        .Static("ChangeTextSpacing", &Utils::ChangeTextSpacing)
        .Static("ChangeTextBoldToNormal", &Utils::ChangeTextBoldToNormal)
        .Static("ChangeTextSize", &Utils::ChangeTextSize)
        .Static("InitTransform", &Utils::InitTransform)
        .Static("ClearTransform", &Utils::ClearTransform);
}

void Telvar_XxteaCipherWrap::Register(script::State& state) {
    state.Class<XxteaCipher>()
        .Constructor<>()
        .Static("Encrypt", &XxteaCipher::Encrypt, {nullptr})
        .Static("Decrypt", &XxteaCipher::Decrypt, {nullptr});
}

}  // namespace Telvar
