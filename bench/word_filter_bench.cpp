/*
 * Times the word filter on 500 random Chinese lines, with 200 words and then with 20,000, to show
 * how its cost grows with the list.
 */
#include <random>

#include "bench.h"
#include "host/utils/utils.h"

namespace Telvar::bench {
namespace {

/// Of the 3,500 characters that everyday Chinese needs.
std::string RandomChinese(std::mt19937& chance, std::size_t length) {
    std::u16string units(length, 0);
    // The highest value is 0x4E00 + 3499 = 0x5BAB, below the surrogates, so each unit is a whole
    // character.
    for (char16_t& unit : units) unit = static_cast<char16_t>(0x4E00 + chance() % 3500);
    return ToUtf8(units);
}

const Group kWordFilter("Word filter", [] {
    std::mt19937 chance;
    std::vector<std::string> words(20'000), lines(500);
    for (std::string& word : words) word = RandomChinese(chance, 2 + chance() % 4);

    // Every line has one word to mask, and about 200 characters.
    for (std::string& line : lines) {
        // The word comes from the first 200, so it is in both lists. With its 2 to 5 characters
        // the line has 199 to 202.
        line = RandomChinese(chance, 100) + words[chance() % 200] + RandomChinese(chance, 97);
    }
    const auto filterLines = [&] {
        for (const std::string& line : lines) DoNotOptimize(Utils::StringFilter(line));
    };

    Utils::InitStringFilter({words.begin(), words.begin() + 200});
    const double withFew = Measure(filterLines, lines.size());
    Utils::InitStringFilter(words);
    const double withMany = Measure(filterLines, lines.size());
    ReportTime("filter 200 characters with 20,000 words", withMany, 20e-6);
    ReportRatio("the same against 200 words", withMany, withFew, 3);
});

}  // namespace
}  // namespace Telvar::bench
