#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace Telvar::native {

/// Lines of bits, all clear at first, which can be searched 64 at a time. Nothing checks its arguments.
class BitLines {
public:
    using Word = std::uint64_t;

    BitLines() = default;
    BitLines(int lines, int length)
        : lines_(lines), wordsPerLine_((length + 63) / 64), words_(std::size_t(lines) * wordsPerLine_) {}

    int Lines() const { return lines_; }
    int WordsPerLine() const { return wordsPerLine_; }
    Word* Line(int line) { return words_.data() + std::size_t(line) * wordsPerLine_; }
    const Word* Line(int line) const { return words_.data() + std::size_t(line) * wordsPerLine_; }

    bool Get(int line, int at) const { return Line(line)[at >> 6] >> (at & 63) & 1; }
    void Set(int line, int at, bool value) {
        Word& word = Line(line)[at >> 6];
        word = (word & ~(Word{1} << (at & 63))) | Word{value} << (at & 63);
    }

    /// The nearest set bit from `at` upward, or downward. There must be one.
    int FirstFrom(int line, int at) const {
        const Word* words = Line(line);
        int index = at >> 6;
        Word word = words[index] & ~Word{0} << (at & 63);
        while (word == 0) word = words[++index];
        return index * 64 + std::countr_zero(word);
    }
    int LastUpTo(int line, int at) const {
        const Word* words = Line(line);
        int index = at >> 6;
        Word word = words[index] & ~Word{0} >> (63 - (at & 63));
        while (word == 0) word = words[--index];
        return index * 64 + 63 - std::countl_zero(word);
    }

private:
    int lines_ = 0;
    int wordsPerLine_ = 0;
    std::vector<Word> words_;
};

}  // namespace Telvar::native
