/*
 * Checks how colour tags in log lines are shown. ColourTagsFor picks a style from whether the
 * output is a terminal and from the no-colour setting; ShowColourTags then rewrites a line in that
 * style. Each test walks one table of cases.
 */
#include "base/log_colours.h"

#include "support/matchers.h"

namespace Telvar::test {
namespace {

TEST(LogColours, OnlyATerminalShowsTheTagsAndNoColourTakesTheColoursAway) {
    // An empty setting counts as unset, so a terminal still gets colours. Away from a terminal the
    // setting changes nothing.
    const std::tuple<bool, const char*, ColourTags> kCases[] = {
        {false, nullptr, ColourTags::AsWritten}, {false, "1", ColourTags::AsWritten},
        {true, nullptr, ColourTags::Coloured},   {true, "", ColourTags::Coloured},
        {true, "1", ColourTags::Removed},
    };
    for (const auto& [isTerminal, noColour, style] : kCases)
        EXPECT_EQ(ColourTagsFor(isTerminal, noColour), style)
            << isTerminal << " " << (noColour ? noColour : "unset");
}

TEST(LogColours, TagsBecomeColoursThatEndWithTheirTagOrTheLine) {
    // Closing an inner tag returns to the outer colour: after c comes kRed again, and kEnd, the
    // default text colour, follows only after d. An unclosed tag gets its kEnd at the end of the
    // line.
    constexpr char kRed[] = "\x1b[38;2;255;0;0m", kGreen[] = "\x1b[38;2;0;255;0m", kEnd[] = "\x1b[39m";
    // The line; how a terminal shows it, and how one without colours does: empty where it stays as it is.
    const std::tuple<std::string, std::string, std::string> kCases[] = {
        {"<color=#ff0000ff>!LAUNCH TIME!</color> 0.02", kRed + std::string("!LAUNCH TIME!") + kEnd + " 0.02",
         "!LAUNCH TIME! 0.02"},
        {"<color=#FF0000>寻路出错...code = 4</color>", kRed + std::string("寻路出错...code = 4") + kEnd,
         "寻路出错...code = 4"},
        {"a<color=#ff0000>b<color=#00ff00>c</color>d</color>e",
         "a" + std::string(kRed) + "b" + kGreen + "c" + kRed + "d" + kEnd + "e", "abcde"},
        {"<color=#00ff00ff>never closed", kGreen + std::string("never closed") + kEnd, "never closed"},
        {"x</color>y", "xy", "xy"},
        {"if a<b then <color=red> <color=#ff00> <color=#gg0000> <b>", "", ""},
        {"", "", ""},
    };
    for (const auto& [line, coloured, removed] : kCases) {
        EXPECT_EQ(ShowColourTags(line, ColourTags::AsWritten), line);
        EXPECT_EQ(ShowColourTags(line, ColourTags::Coloured), coloured.empty() ? line : coloured) << line;
        EXPECT_EQ(ShowColourTags(line, ColourTags::Removed), removed.empty() ? line : removed) << line;
    }
}

}  // namespace
}  // namespace Telvar::test
