#pragma once

#include <optional>
#include <string>

#include "base/bytes.h"
#include "base/ref.h"
#include "base/text.h"

namespace Telvar {

/// XXTEA over UTF-8 text. The first 16 bytes of a key count, and no key means the game's own.
class XxteaCipher : public RefCounted {
public:
    /// The text's bytes, enciphered with the key.
    static Bytes Encrypt(const std::string& text, const OptionalText& key = {});

    /// Empty when the data does not decipher.
    static std::string Decrypt(const std::optional<Bytes>& data, const OptionalText& key = {});
};

}  // namespace Telvar
