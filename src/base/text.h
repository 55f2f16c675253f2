#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. Whatever is not valid in its encoding converts to U+FFFD; nothing here throws.

namespace Telvar {

/// A text for which none differs from empty.
using OptionalText = std::optional<std::string>;

std::u16string ToUtf16(std::string_view text);
std::u32string ToUtf32(std::string_view text);
std::string ToUtf8(std::u16string_view units);
std::string ToUtf8(std::u32string_view codePoints);
std::string ToValidUtf8(std::string_view bytes);

/// The length as scripts count it: a character beyond U+FFFF is two.
int Utf16Length(std::string_view text);

/// These change ASCII letters only, so that a path means the same everywhere.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);

/// Without the ASCII white space at either end.
std::string_view Trim(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// Keeps empty pieces: n separators give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, char separator);
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

/// Replaces every occurrence, from left to right. An empty `from` occurs nowhere.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Each ASCII control byte as "\xHH", so that a line shows a name from outside whole and on one line.
std::string Printable(std::string_view text);

}  // namespace Telvar
