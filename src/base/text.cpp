/*
 * Converts between UTF-8, UTF-16 and UTF-32 and does small edits on UTF-8 text. Conversions from
 * UTF-8 first pass through ToValidUtf8, because the unchecked library routines that follow rely on
 * valid input. Conversions to UTF-8 go through Append, which replaces what is no code point.
 * Replace is built from Split and Join, so their edge cases are its own.
 */
#include "base/text.h"

#include <fmt/format.h>
#include <utf8.h>

#include <algorithm>
#include <iterator>

namespace Telvar {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsLeadSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

bool IsTrailSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

void Append(std::string& text, char32_t codePoint) {
    // A surrogate that reaches this point is unpaired, and the unchecked append would encode it as
    // it stands.
    const bool valid = codePoint <= 0x10FFFF && !IsLeadSurrogate(codePoint) && !IsTrailSurrogate(codePoint);
    utf8::unchecked::append(valid ? codePoint : kReplacement, std::back_inserter(text));
}

std::string ShiftLetters(std::string_view text, char from, char to) {
    std::string shifted(text);
    for (char& c : shifted) {
        // Bytes of multi-byte UTF-8 characters lie outside both letter ranges, so they pass
        // unchanged. 'C' becomes 'C' - 'A' + 'a', which is 'c'.
        if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
    }
    return shifted;
}

}  // namespace

std::string ToValidUtf8(std::string_view bytes) {
    if (utf8::is_valid(bytes.begin(), bytes.end())) return std::string(bytes);

    // The library throws on a sequence that the end cuts off, so the text gets a harmless last byte.
    const std::string padded = std::string(bytes) + ' ';
    std::string valid;
    utf8::replace_invalid(padded.begin(), padded.end(), std::back_inserter(valid));
    // Takes the added space off again; a cut-off sequence before it has become U+FFFD by now.
    valid.pop_back();
    return valid;
}

std::u16string ToUtf16(std::string_view text) {
    const std::string valid = ToValidUtf8(text);
    std::u16string units;
    // Enough for any text, as no character takes more UTF-16 units than UTF-8 bytes.
    units.reserve(valid.size());
    utf8::unchecked::utf8to16(valid.begin(), valid.end(), std::back_inserter(units));
    return units;
}

std::u32string ToUtf32(std::string_view text) {
    const std::string valid = ToValidUtf8(text);
    std::u32string codePoints;
    utf8::unchecked::utf8to32(valid.begin(), valid.end(), std::back_inserter(codePoints));
    return codePoints;
}

std::string ToUtf8(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t codePoint = units[i];
        if (IsLeadSurrogate(codePoint) && i + 1 < units.size() && IsTrailSurrogate(units[i + 1])) {
            // Each half carries ten bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600. The ++i consumes the trail unit.
            codePoint = 0x10000 + ((codePoint - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        Append(text, codePoint);
    }
    return text;
}

std::string ToUtf8(std::u32string_view codePoints) {
    std::string text;
    for (const char32_t codePoint : codePoints) Append(text, codePoint);
    return text;
}

int Utf16Length(std::string_view text) {
    return static_cast<int>(ToUtf16(text).size());
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    // For text that is all blanks the search gives npos, which min turns into the whole length.
    // The next line then adds 1 to npos, which wraps to 0, and the result is empty.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    return Split(text, std::string_view(&separator, 1));
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    // An empty separator would be found at 0 for ever, so it is ruled out and the text stays one
    // piece.
    for (std::size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
        pieces.emplace_back(text.substr(0, at));
        text.remove_prefix(at + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        // Tells the first piece by its address, not by whether text is empty, so that an empty
        // first piece still gets its separator: "" and "a" join to ",a".
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    // Inserted text is not searched again: "aaa" with "aa" replaced by "a" splits into "" and "a",
    // and gives "aa".
    return Join(Split(text, from), to);
}

std::string Printable(std::string_view text) {
    std::string shown;
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up would be negative and pass for control
        // bytes.
        const auto byte = static_cast<unsigned char>(c);
        shown += byte < 0x20 || byte == 0x7F ? fmt::format("\\x{:02X}", byte) : std::string(1, c);
    }
    return shown;
}

}  // namespace Telvar
