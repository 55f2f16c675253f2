#include "engine/render/draw_key.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace Telvar::engine {
namespace {

// From the least significant: a list of ten thousand draws takes a few passes over its bytes, where comparing
// the keys would take more than a dozen over the whole list, each with a guess of the branch.
enum Word { kItem, kWithin, kStage, kWords };

std::uint64_t WordOf(const DrawKey& key, int word) {
    return word == kItem ? key.item : word == kWithin ? key.within : key.stage;
}

/// The bits in which some key differs from the first.
std::array<std::uint64_t, kWords> DifferingBits(const std::vector<DrawKey>& keys) {
    std::array<std::uint64_t, kWords> differing{};
    for (const DrawKey& key : keys) {
        for (int word = 0; word < kWords; ++word)
            differing[word] |= WordOf(key, word) ^ WordOf(keys[0], word);
    }
    return differing;
}

/// Orders by one byte, keeping the order of those that share it.
void PassOver(int word, int shift, std::vector<DrawKey>& keys, std::vector<DrawKey>& spare) {
    const auto byteOf = [word, shift](const DrawKey& key) { return WordOf(key, word) >> shift & 0xff; };
    std::array<std::uint32_t, 256> starts{};
    for (const DrawKey& key : keys) ++starts[byteOf(key)];
    std::exclusive_scan(starts.begin(), starts.end(), starts.begin(), 0u);
    for (const DrawKey& key : keys) spare[starts[byteOf(key)]++] = key;
    keys.swap(spare);
}

}  // namespace

void SortDrawKeys(std::vector<DrawKey>& keys, std::vector<DrawKey>& spare) {
    if (keys.empty()) return;
    std::array<std::uint64_t, kWords> differing = DifferingBits(keys);
    // Lists are filled in the order of their items, and each pass keeps that order among equals.
    if (std::ranges::is_sorted(keys, {}, &DrawKey::item)) differing[kItem] = 0;
    spare.resize(keys.size());
    for (int word = 0; word < kWords; ++word) {
        for (int shift = 0; shift < 64; shift += 8) {
            if ((differing[word] >> shift & 0xff) != 0) PassOver(word, shift, keys, spare);
        }
    }
}

}  // namespace Telvar::engine
