/*
 * Edits and searches text for callers who count positions in UTF-16 units, while the text itself
 * is UTF-8. Methods that take or give a position convert to UTF-16, check the range with
 * RequireWithin, work there and convert back. Replacing involves no positions and stays on the
 * UTF-8 bytes. A range outside the text throws ArgumentError, whereas a search that finds nothing
 * gives -1.
 */
#include "base/error.h"
#include "base/traceback.h"
#include "host/utils/common.h"

namespace Telvar {
namespace {

constexpr std::size_t kNowhere = std::string::npos;

/// Rounds of replacing, beyond one for each byte, after which a replacement is taken to feed itself.
constexpr std::size_t kSpareRounds = 10'000;

void RequireWithin(std::u16string_view units, int start, int length = 0) {
    // Subtracting avoids the overflow that start + length could have. A start past the end makes
    // the right side negative and is refused; a start just at the end passes with length 0.
    if (start >= 0 && length >= 0 && length <= std::ssize(units) - start) return;
    throw ArgumentError("position {} and length {} are outside a text of length {}", start, length,
                        units.size());
}

int AsPosition(std::size_t found) {
    return found == kNowhere ? -1 : static_cast<int>(found);
}

}  // namespace

std::string Common::Substring(std::string_view text, int start, int length) {
    const std::u16string units = ToUtf16(text);
    RequireWithin(units, start, length);
    return ToUtf8(units.substr(start, length));
}

std::string Common::RemoveIndexString(std::string_view text, int start, int count) {
    std::u16string units = ToUtf16(text);
    RequireWithin(units, start, count);
    return ToUtf8(units.erase(start, count));
}

std::string Common::ReplaceString(std::string_view text, std::string_view source, std::string_view target) {
    return Replace(text, source, target);
}

std::string Common::ReplaceStringTimes(std::string text, std::string_view source, std::string_view target,
                                       int times) {
    // Zero times means a plain Replace, not no replacement. A negative number leaves the text as
    // it is, since the loop below does not run.
    if (times == 0 || source.empty() || source == target) return Replace(text, source, target);
    std::size_t roundsLeft = text.size() + kSpareRounds;
    // Text that a replacement brings about is searched too: "a" to "aa" three times gives "aaaa",
    // and taking "ab" out of "aabb" twice leaves nothing.
    for (std::size_t at = text.find(source); at != kNowhere && times > 0; --times) {
        if (roundsLeft-- == 0) throw ArgumentError("replacing \"{}\" does not come to an end", source);
        text.replace(at, source.size(), target);
        // Steps back by the length of the source, as a new match may begin before the replaced
        // place and run across it.
        at = text.find(source, at - std::min(at, source.size()));  // Nothing before this has changed.
    }
    return text;
}

int Common::IndexOfString(std::string_view text, std::string_view match, int start) {
    const std::u16string units = ToUtf16(text);
    RequireWithin(units, start);
    return AsPosition(units.find(ToUtf16(match), start));
}

int Common::LastIndexOfString(std::string_view text, std::string_view match, int start) {
    const std::u16string units = ToUtf16(text);
    if (units.empty() && start == -1) return -1;  // Searching from the last position of an empty text.
    RequireWithin(units, start);
    // The start bounds where a match begins, not where it ends: "ab" in "abcab" from 3 is found at
    // 3, and from 2 at 0.
    return AsPosition(units.rfind(ToUtf16(match), start));
}

int Common::GetStringUnicodeValue(std::string_view text) {
    const std::u16string units = ToUtf16(text);
    RequireWithin(units, 0, 1);
    // One UTF-16 unit, so a character beyond U+FFFF gives only its high surrogate: U+1F600 gives
    // 55357.
    return units.front();
}

Bytes Common::StringToByte(std::string_view text) {
    return ToBytes(text);
}

std::string Common::ByteToString(const Bytes& data) {
    return ToValidUtf8(AsText(data));
}

std::string Common::FormatException(std::string_view error) {
    const auto [message, traceback] = TracedMessage(error);
    // Drops the last two units. Without the lower bound, a message of one unit would ask Substring
    // for length -1, and formatting the error would itself throw.
    const int kept = std::max(Utf16Length(message) - 2, 0);
    const std::string source = message.empty() ? "<no source>" : Substring(message, 0, kept);
    return fmt::format("{0}\nLua (at {2}) \r\n{3}", message, "", source, traceback);
}

}  // namespace Telvar
