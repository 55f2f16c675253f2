#include "host/bindings/utils_wraps.h"

#include "host/utils/utils.h"
#include "host/utils/xxtea_cipher.h"
#include "script/binding.h"

namespace Telvar {

void Telvar_UtilsWrap::Register(script::State& state) {
    state.Class<Utils>()
        .Constructor<>()
        .Static("ConverEncoding", &Utils::ConverEncoding)
        .Static("BytesToIntptr", &Utils::BytesToIntptr)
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
        .Static("DeleteFolder", &Utils::DeleteFolder);
}

void Telvar_XxteaCipherWrap::Register(script::State& state) {
    state.Class<XxteaCipher>()
        .Constructor<>()
        .Static("Encrypt", &XxteaCipher::Encrypt, {nullptr})
        .Static("Decrypt", &XxteaCipher::Decrypt, {nullptr});
}

}  // namespace Telvar
