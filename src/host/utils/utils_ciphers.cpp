#include "base/ciphers.h"
#include "base/encodings.h"
#include "base/error.h"
#include "base/game_config.h"
#include "base/log.h"
#include "host/utils/default_keys.h"
#include "host/utils/utils.h"

namespace Telvar {
namespace {

using enum ciphers::Direction;

constexpr std::size_t kAesKeyLength = 32;

std::string CipherText(ByteView bytes) {
    return ToUpper(ToHex(bytes));
}

std::string PlainText(ByteView bytes) {
    return ToValidUtf8(AsText(bytes));
}

/// In ASCII, where any other character is "?".
Bytes DesKey(const OptionalText& key) {
    Bytes ascii;
    for (const char16_t unit : ToUtf16(key ? *key : DefaultDesKey())) {
        ascii.push_back(static_cast<std::uint8_t>(unit < 0x80 ? unit : u'?'));
    }
    return ascii;
}

std::string RsaKey(const OptionalText& key, std::string_view setting) {
    return key ? *key : GameConfig::RequiredSetting(setting);
}

}  // namespace

std::string Utils::DES_Encrypt(const std::string& SourceText, const OptionalText& sKey) {
    return CipherText(ciphers::Des(Encipher, AsBytes(SourceText), DesKey(sKey)));
}

std::string Utils::DES_Decrypt(const std::string& DecryptText, const OptionalText& sKey) {
    return PlainText(ciphers::Des(Decipher, FromHex(DecryptText), DesKey(sKey)));
}

std::string Utils::RSAEncrypt(const OptionalText& str, const OptionalText& publicKey) {
    return CipherText(ciphers::Rsa(Encipher, AsBytes(str.value_or("")), RsaKey(publicKey, "rsaPublicKey")));
}

std::string Utils::RSADecrypt(const OptionalText& str, const OptionalText& privateKey) {
    try {
        return PlainText(
            ciphers::Rsa(Decipher, FromHex(str.value_or("")), RsaKey(privateKey, "rsaPrivateKey")));
    } catch (const Error& error) {
        throw Error("RSADecrypt() fail, error:{}", error.what());
    }
}

std::string Utils::AesEncrypt(const std::string& text, const OptionalText& key, bool isBase64) {
    const Bytes cipher = ciphers::Aes(Encipher, AsBytes(text), GetAesKey(key));
    return isBase64 ? ToBase64(cipher) : CipherText(cipher);
}

std::string Utils::AesDecrypt(const std::string& text, const OptionalText& key, bool isBase64) {
    return PlainText(ciphers::Aes(Decipher, isBase64 ? FromBase64(text) : FromHex(text), GetAesKey(key)));
}

Bytes Utils::GetAesKey(const OptionalText& key) {
    if (!key || key->empty()) throw ArgumentError("Aes密钥不能为空 (key)");
    std::u16string units = ToUtf16(*key);
    units.resize(kAesKeyLength, u'0');
    return ToBytes(ToUtf8(units));
}

std::string Utils::GetAesKey() {
    Bytes guid = ciphers::RandomBytes(kAesKeyLength / 2);
    guid[6] = (guid[6] & 0x0F) | 0x40;  // Version 4,
    guid[8] = (guid[8] & 0x3F) | 0x80;  // of the standard variant.
    return ToHex(guid);
}

std::string Utils::md5(const OptionalText& source) {
    return md5byte(source ? std::optional(ToBytes(*source)) : std::nullopt);
}

std::string Utils::md5byte(const std::optional<Bytes>& source) {
    try {
        if (!source) throw ArgumentError("there is nothing to hash");
        return ToHex(ciphers::Md5(*source));
    } catch (const Error& error) {
        Log::Error("error,md5() fail:{}", error.what());
        return "";
    }
}

std::string Utils::md5file(const std::string& file) {
    try {
        return ToHex(ciphers::Md5OfFile(file));
    } catch (const Error& error) {
        throw IoError("md5file() fail, error:{}", error.what());
    }
}

OptionalText Utils::EncodeBase64(const OptionalText& text) {
    return text ? ToBase64(AsBytes(*text)) : text;
}

}  // namespace Telvar
