#include "base/encodings.h"

#include <openssl/evp.h>

#include <charconv>

#include "base/error.h"
#include "base/text.h"

namespace Telvar {

std::string ToHex(ByteView bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
    return text;
}

Bytes FromHex(std::string_view text) {
    Bytes bytes(text.size() / 2);
    const char* pair = text.data();
    for (std::uint8_t& byte : bytes) {
        if (std::from_chars(pair, pair + 2, byte, 16).ptr != pair + 2)
            throw FormatError("the text is not hexadecimal");
        pair += 2;
    }
    return bytes;
}

std::string ToBase64(ByteView bytes) {
    Bytes text((bytes.size() + 2) / 3 * 4 + 1);
    const int length = EVP_EncodeBlock(text.data(), bytes.data(), static_cast<int>(bytes.size()));
    return std::string(AsText(text).substr(0, length));
}

Bytes FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char digit) { return Trim({&digit, 1}).empty(); });
    const std::size_t padding = digits.size() - std::min(digits.find('='), digits.size());

    Bytes bytes(digits.size() / 4 * 3);
    if (digits.size() % 4 != 0 || padding > 2 || !digits.ends_with(std::string(padding, '=')) ||
        EVP_DecodeBlock(bytes.data(), AsBytes(digits).data(), static_cast<int>(digits.size())) !=
            std::ssize(bytes)) {
        throw FormatError("the text is not Base64");
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace Telvar
