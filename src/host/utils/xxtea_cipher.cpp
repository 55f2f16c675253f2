#include "host/utils/xxtea_cipher.h"

#include "base/ciphers.h"
#include "base/error.h"
#include "host/utils/default_keys.h"

namespace Telvar {
namespace {

Bytes Run(ciphers::Direction direction, ByteView input, const OptionalText& key) {
    return ciphers::Xxtea(direction, input, AsBytes(key ? *key : DefaultXxteaKey()));
}

}  // namespace

Bytes XxteaCipher::Encrypt(const std::string& text, const OptionalText& key) {
    return Run(ciphers::Direction::Encipher, AsBytes(text), key);
}

std::string XxteaCipher::Decrypt(const std::optional<Bytes>& data, const OptionalText& key) {
    try {
        return data ? ToValidUtf8(AsText(Run(ciphers::Direction::Decipher, *data, key))) : "";
    } catch (const Error&) {
        return "";
    }
}

}  // namespace Telvar
