/*
 * Converts numbers and booleans to text and back, independently of the locale. Parse wraps
 * TryParse and turns an empty result into a FormatError, while TryParse uses ToText to decide
 * which spellings of non-finite values count.
 */
#include "base/numbers.h"

#include <charconv>
#include <cmath>

#include "base/error.h"
#include "base/text.h"

namespace Telvar {
namespace {

std::string RealToText(double value, int digits) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Negative zero also compares equal to 0, so it prints without its sign.
    if (value == 0) return "0";
    return fmt::format("{:.{}G}", value, digits);
}

}  // namespace

std::string ToText(bool value) {
    return value ? "True" : "False";
}

std::string ToText(float value) {
    return RealToText(value, 7);
}

std::string ToText(double value) {
    return RealToText(value, 15);
}

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // from_chars takes no leading plus, so one is removed here. "+-5" keeps its plus and is
    // refused; otherwise it would read as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);

    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Stopping early means trailing characters, as in "12a". Empty text and values beyond the
    // type's range come back as errors.
    if (error != std::errc() || stop != end) return std::nullopt;
    if constexpr (std::floating_point<Number>) {
        // from_chars also knows "inf" and "nan(1)"; only our own spellings are numbers.
        if (!std::isfinite(value) && text != ToText(value)) return std::nullopt;
    }
    return value;
}

template <class Number>
Number Parse(std::string_view text) {
    if (const auto value = TryParse<Number>(text)) return *value;
    throw FormatError("\"{}\" is not a number in the expected range", text);
}

// The template bodies live here, so other sources can link only against the types instantiated
// below.
#define TELVAR_PARSES(Number)                                  \
    template std::optional<Number> TryParse(std::string_view); \
    template Number Parse(std::string_view);
TELVAR_PARSES(std::int8_t)
TELVAR_PARSES(std::uint8_t)
TELVAR_PARSES(std::int16_t)
TELVAR_PARSES(std::uint16_t)
TELVAR_PARSES(std::int32_t)
TELVAR_PARSES(std::uint32_t)
TELVAR_PARSES(std::int64_t)
TELVAR_PARSES(std::uint64_t)
TELVAR_PARSES(float)
TELVAR_PARSES(double)
#undef TELVAR_PARSES

std::optional<bool> TryParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

}  // namespace Telvar
