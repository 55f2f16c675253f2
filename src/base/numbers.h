#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// Where numbers are parsed, printed and narrowed. Nothing here depends on the locale.

namespace Telvar {

/// The float-to-integer conversion: toward zero, the nearer bound beyond the range, 0 for NaN.
template <std::integral Integer = int>
constexpr Integer Truncate(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value >= static_cast<double>(Limits::max())) return Limits::max();
    if (value > static_cast<double>(Limits::min())) return static_cast<Integer>(value);
    return value == value ? Limits::min() : 0;
}

/// "True" or "False".
std::string ToText(bool value);

/// The default text forms: at most 7 and 15 significant digits, "1E+07", "NaN", "-Infinity".
std::string ToText(float value);
std::string ToText(double value);

/// The whole text as a decimal number, which may have a sign and blanks around it. None when it is
/// anything else or does not fit. For the standard integer types, float and double.
template <class Number>
std::optional<Number> TryParse(std::string_view text);

/// As TryParse, but throws FormatError.
template <class Number>
Number Parse(std::string_view text);

/// "true" or "false" in any case, with blanks around it.
std::optional<bool> TryParseBool(std::string_view text);

}  // namespace Telvar
