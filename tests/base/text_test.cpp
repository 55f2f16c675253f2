/*
 * Checks the text helpers and the conversions between numbers and text. The parsing tests expect
 * no value, rather than a partial one, when a text does not fit as a whole.
 */
#include "base/text.h"

#include <cmath>

#include "base/numbers.h"
#include "support/matchers.h"

namespace Telvar::test {
namespace {

TEST(Text, CountsUtf16UnitsAndRepairsBadInput) {
    // The first two characters take one UTF-16 unit each and the emoji takes two, hence 4.
    EXPECT_EQ(Utf16Length("a中😀"), 4);
    EXPECT_EQ(ToUtf8(ToUtf16("a中😀")), "a中😀");
    // Dropping the first unit leaves half of the emoji's surrogate pair, which becomes one U+FFFD.
    EXPECT_EQ(ToUtf8(ToUtf16("😀x").substr(1)), "\uFFFDx");
    // FF cannot start a character, and E4 B8 is a three-byte character cut short; each becomes one
    // replacement.
    EXPECT_EQ(ToValidUtf8("a\xFFz\xE4\xB8"), "a\uFFFDz\uFFFD");
}

TEST(Text, SplitsAndReplaces) {
    EXPECT_THAT(Split("|a||", '|'), ElementsAre("", "a", "", ""));
    EXPECT_THAT(Split("", '|'), ElementsAre(""));
    EXPECT_EQ(Replace("a.lua.luab", ".lua", ""), "ab");
    EXPECT_EQ(Replace("abc", "", "x"), "abc");
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(ToLower("ÄB[z"), "Äb[z");
}

TEST(Numbers, HaveDefaultTextForms) {
    const std::pair<float, const char*> cases[] = {
        {0.1f, "0.1"}, {100, "100"}, {1.0f / 3, "0.3333333"}, {1e7f, "1E+07"}, {1e-5f, "1E-05"},
        {-0.0f, "0"},  {NAN, "NaN"}, {-INFINITY, "-Infinity"}};
    for (const auto& [value, text] : cases) EXPECT_EQ(ToText(value), text);
    EXPECT_EQ(ToText(0.1 + 0.2), "0.3");
    EXPECT_EQ(ToText(true), "True");
}

TEST(Numbers, ParseWholeTextsOnly) {
    EXPECT_EQ(TryParse<int>(" +42\n"), 42);
    EXPECT_EQ(TryParse<float>("-1.5e2"), -150);
    EXPECT_EQ(TryParse<double>("Infinity"), INFINITY);
    for (const char* bad : {"", "4x", "1.5", "+-1", "2147483648", "0x10"})
        EXPECT_FALSE(TryParse<int>(bad)) << bad;
    // 1e99 is well formed but beyond the range of float.
    for (const char* bad : {"inf", "1,5", "1e99"}) EXPECT_FALSE(TryParse<float>(bad)) << bad;
}

TEST(Numbers, TruncationSaturates) {
    EXPECT_EQ(Truncate(-2.9), -2);
    EXPECT_EQ(Truncate(3e10), INT32_MAX);
    EXPECT_EQ(Truncate(-INFINITY), INT32_MIN);
    EXPECT_EQ(Truncate(NAN), 0);
    EXPECT_EQ(Truncate<std::uint32_t>(-1), 0u);
    // 2^63 is INT64_MAX plus one, so it has to saturate.
    EXPECT_EQ(Truncate<std::int64_t>(0x1p63), INT64_MAX);
}

}  // namespace
}  // namespace Telvar::test
