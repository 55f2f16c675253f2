#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "engine/render/draw_key.h"

namespace Telvar::engine {
namespace {

std::vector<DrawKey> Sorted(std::vector<DrawKey> keys) {
    std::vector<DrawKey> spare;
    SortDrawKeys(keys, spare);
    return keys;
}

/// Keys as a list fills them, from a few values for each word, so that many share a stage or a distance.
std::vector<DrawKey> Filled(int count, std::uint64_t stages, std::uint64_t withins, std::mt19937_64& random) {
    std::vector<DrawKey> keys;
    for (int i = 0; i < count; ++i) {
        const std::uint64_t stage = random() % stages, within = random() % withins;
        // Spread over every byte, the top bit of the stage included.
        keys.push_back({stage * 0x0101'0101'0101'0101ull, within * 0x8040'2010'0804'0201ull,
                        static_cast<std::uint32_t>(i)});
    }
    return keys;
}

TEST(DrawKeys, SortAsTheirComparisonDoes) {
    std::mt19937_64 random(7);
    struct Case {
        const char* name;
        std::vector<DrawKey> keys;
    };
    std::vector<Case> cases = {
        {"none", {}},
        {"one", {{5, 6, 7}}},
        {"all alike but the item", Filled(300, 1, 1, random)},
        {"a scene's opaque list", Filled(11'000, 2, 5000, random)},
        {"all bytes differ", Filled(2000, 1ull << 62, 1ull << 62, random)},
    };
    // A list whose items are out of their own order must still come out in the whole key's order.
    std::vector<DrawKey> shuffled = Filled(3000, 3, 4, random);
    std::ranges::shuffle(shuffled, random);
    cases.push_back({"items shuffled", shuffled});
    cases.push_back({"items descending", {{1, 1, 9}, {1, 1, 3}, {0, 2, 8}, {0, 2, 1}}});

    for (const auto& [name, keys] : cases) {
        std::vector<DrawKey> expected = keys;
        std::ranges::sort(expected);
        EXPECT_EQ(Sorted(keys), expected) << name;
    }
}

}  // namespace
}  // namespace Telvar::engine
