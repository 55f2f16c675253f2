/*
 * Splits the text of a table cell and reads the parts as numbers or vectors. The number lists go
 * through ReadNumbers, which removes quotes, splits with ParseListString and converts with
 * ReadEach; the vectors are built on the float list. An empty cell stays apart from a list of
 * zeros, as none is handed up through each of these layers.
 */
#include "host/utils/csv_utility.h"

#include <algorithm>

#include "base/numbers.h"
#include "base/text.h"
#include "host/utils/common_data.h"

namespace Telvar {
namespace {

template <class T>
using Parts = CSVUtility::Parts<T>;

std::string Unquoted(std::string_view cell) {
    // Removes every quote, not just an outer pair, so quotes do not shield a separator: "a,b" in
    // quotes still splits in two.
    return Replace(cell, "\"", "");
}

template <class T, class Reader>
Parts<T> ReadEach(const Parts<std::string>& parts, Reader read) {
    if (!parts) return std::nullopt;
    // Sized beforehand, one value for each part, so a value keeps the index of its part.
    std::vector<T> values(parts->size());
    std::ranges::transform(*parts, values.begin(), read);
    return values;
}

template <class Number>
Parts<Number> ReadNumbers(std::string_view cell, char16_t separator) {
    // A part that fails to parse holds its place: 1,x,3 reads as 1, 0, 3.
    return ReadEach<Number>(CSVUtility::ParseListString(Unquoted(cell), separator),
                            [](std::string_view part) { return TryParse<Number>(part).value_or(0); });
}

}  // namespace

Parts<std::string> CSVUtility::Split(std::string_view text, std::span<const char16_t> separators) {
    std::u16string units = ToUtf16(Unquoted(text));
    // Also catches a cell of nothing but quotes, and keeps back() below from meeting an empty
    // text.
    if (units.empty()) return std::nullopt;
    if (separators.empty()) return std::vector{ToUtf8(units)};

    const char16_t separator = separators.front();
    // Turns all separators into the first one, so that a single split is enough.
    for (const char16_t other : separators) std::ranges::replace(units, other, separator);
    // Drops one separator only: "a;b;" gives two parts, but "a;;" gives "a" and an empty part.
    if (units.back() == separator) units.pop_back();
    return Telvar::Split(ToUtf8(units), ToUtf8({&separator, 1}));
}

int CSVUtility::ParseInt(std::string_view text, int defaultValue) {
    return TryParse<int>(text).value_or(defaultValue);
}

float CSVUtility::ParseFloat(std::string_view text, float defaultValue) {
    return TryParse<float>(text).value_or(defaultValue);
}

Parts<int> CSVUtility::ParseIntList(std::string_view text, char16_t separator) {
    return ReadNumbers<int>(text, separator);
}

Parts<float> CSVUtility::ParseFloatList(std::string_view text, char16_t separator) {
    return ReadNumbers<float>(text, separator);
}

Parts<std::uint16_t> CSVUtility::ParseUshortList(std::string_view text, char16_t separator) {
    return ReadNumbers<std::uint16_t>(text, separator);
}

Vector2 CSVUtility::ParseV2(std::string_view text, char16_t separator) {
    const Parts<float> numbers = ParseFloatList(text, separator);
    // A separator at the end counts as a third part here, so "1,2," gives zero.
    return numbers && numbers->size() == 2 ? Vector2((*numbers)[0], (*numbers)[1]) : Vector2();
}

Vector3 CSVUtility::ParseV3(std::string_view text, char16_t separator) {
    const Parts<float> numbers = ParseFloatList(text, separator);
    // Parts after the third are ignored, so "1,2,3," is still read.
    return numbers && numbers->size() >= 3 ? Vector3((*numbers)[0], (*numbers)[1], (*numbers)[2]) : Vector3();
}

Parts<Vector3> CSVUtility::ParseVector3List(std::string_view text) {
    // An entry with fewer than three numbers becomes a zero vector and keeps its place:
    // "1,2,3;4,5" gives two vectors.
    return ReadEach<Vector3>(Split(text, CommonData::semicolonSplit),
                             [](std::string_view part) { return ParseV3(part, u','); });
}

Parts<std::string> CSVUtility::ParseListString(std::string_view text, char16_t separator) {
    if (text.empty()) return std::nullopt;
    return Telvar::Split(text, ToUtf8({&separator, 1}));
}

}  // namespace Telvar
