#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"

namespace Telvar {

/// Reads one cell of a data table. A cell is split without its double quotes, empty parts are kept, and a
/// part that is no number counts as 0. Nothing here throws.
class CSVUtility {
public:
    /// None for an empty cell.
    template <class T>
    using Parts = std::optional<std::vector<T>>;

    /// At any of the separators. One of them at the very end is dropped.
    static Parts<std::string> Split(std::string_view text, std::span<const char16_t> separators);

    static int ParseInt(std::string_view text, int defaultValue);
    static float ParseFloat(std::string_view text, float defaultValue);

    /// True for the integer 1 alone.
    static bool ParseBool(std::string_view text) { return ParseInt(text, 0) == 1; }

    static Parts<int> ParseIntList(std::string_view text, char16_t separator);
    static Parts<float> ParseFloatList(std::string_view text, char16_t separator);
    static Parts<std::uint16_t> ParseUshortList(std::string_view text, char16_t separator);

    /// Of exactly two parts, and of at least three; otherwise zero.
    static Vector2 ParseV2(std::string_view text, char16_t separator);
    static Vector3 ParseV3(std::string_view text, char16_t separator);

    /// "1,2,3;4,5,6".
    static Parts<Vector3> ParseVector3List(std::string_view text);

    /// This one keeps the quotes.
    static Parts<std::string> ParseListString(std::string_view text, char16_t separator);
};

}  // namespace Telvar
