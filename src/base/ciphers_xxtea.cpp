/*
 * Treats the data as a ring of 32-bit words, each changed in place by a mix of its neighbours, the
 * key and the round. Encipher appends the length and runs the rounds upwards; Decipher undoes them
 * in exactly the opposite order, then cuts the result to the stored length.
 */
#include "base/ciphers.h"
#include "base/error.h"

namespace Telvar::ciphers {
namespace {

using Word = std::uint32_t;
using Words = std::vector<Word>;

constexpr Word kDelta = 0x9E3779B9;

Words Pack(ByteView bytes) {
    // Rounds up and starts from zeros: bytes 1 to 5 become 0x04030201 and 0x00000005.
    Words words((bytes.size() + 3) / 4);
    for (std::size_t i = 0; i < bytes.size(); ++i) words[i / 4] |= Word{bytes[i]} << (i % 4 * 8);
    return words;
}

Bytes Unpack(const Words& words, std::size_t count) {
    Bytes bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>(words[i / 4] >> (i % 4 * 8));
    return bytes;
}

Word RoundsFor(const Words& block) {
    // Three words get 6 + 17 = 23 rounds, more than 52 words get 6.
    return block.size() < 2 ? 0 : static_cast<Word>(6 + 52 / block.size());
}

/// What a round adds to word `i`, from its two neighbours in the ring.
Word Mix(const Words& block, std::size_t i, Word round, const Words& key) {
    const Word before = block[(i == 0 ? block.size() : i) - 1];
    const Word after = block[i + 1 == block.size() ? 0 : i + 1];
    const Word sum = round * kDelta;
    return (((before >> 5) ^ (after << 2)) + ((after >> 3) ^ (before << 4))) ^
           ((sum ^ after) + (key[(i ^ (sum >> 2)) & 3] ^ before));
}

Bytes Encipher(ByteView plain, const Words& key) {
    Words block = Pack(plain);
    block.push_back(static_cast<Word>(plain.size()));
    for (Word round = 1; round <= RoundsFor(block); ++round) {
        for (std::size_t i = 0; i < block.size(); ++i) block[i] += Mix(block, i, round, key);
    }
    return Unpack(block, block.size() * 4);
}

Bytes Decipher(ByteView cipher, const Words& key) {
    Words block = Pack(cipher);
    for (Word round = RoundsFor(block); round > 0; --round) {
        // Backwards, so that each word sees the neighbours it was mixed with.
        for (std::size_t i = block.size(); i-- > 0;) block[i] -= Mix(block, i, round, key);
    }
    // Keeps Unpack inside the block.
    if (block.back() > block.size() * 4) throw FormatError("the cipher text holds no valid length");
    return Unpack(block, block.back());
}

}  // namespace

Bytes Xxtea(Direction direction, ByteView input, ByteView key) {
    // Decipher needs at least one word to read a length from.
    if (input.empty()) return {};
    Words keyWords = Pack(key);
    keyWords.resize(4);
    return direction == Direction::Encipher ? Encipher(input, keyWords) : Decipher(input, keyWords);
}

}  // namespace Telvar::ciphers
