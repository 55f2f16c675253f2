#pragma once

#include <string>
#include <string_view>

#include "base/bytes.h"

// Bytes written as text. What does not decode is a FormatError.

namespace Telvar {

/// Two lower-case digits for each byte.
std::string ToHex(ByteView bytes);

/// Digits of either case. A last odd one is ignored.
Bytes FromHex(std::string_view text);

/// The standard alphabet, padded with "=". Reading skips white space.
std::string ToBase64(ByteView bytes);
/// The bytes that Base64 text stands for; FormatError for text that is not Base64.
Bytes FromBase64(std::string_view text);

}  // namespace Telvar
