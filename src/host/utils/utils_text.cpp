#include <unordered_set>

#include "base/encodings.h"
#include "host/utils/dfa.h"
#include "host/utils/utils.h"

namespace Telvar {
namespace {

void MaskAll(std::u16string& text, std::u16string_view word) {
    for (std::size_t at = text.find(word); at != text.npos; at = text.find(word, at + word.size())) {
        text.replace(at, word.size(), word.size(), u'*');
    }
}

}  // namespace

Bytes Utils::ConverEncoding(const std::string& content) {
    return ToBytes(content);
}

Ref<UnmanagedBlock> Utils::BytesToIntptr(const Bytes& bytes) {
    return MakeRef<UnmanagedBlock>(bytes);
}

Ref<UnmanagedBlock> Utils::String2Intptr(std::string_view text) {
    return MakeRef<UnmanagedBlock>(AsBytes(text));
}

std::string Utils::Intptr2String(UnmanagedBlock& block) {
    const std::string text = ToValidUtf8(block.Address());
    block.Free();
    return text;
}

std::string Utils::ByteArrayToHexString(const Bytes& bytes) {
    return ToHex(bytes);
}

Bytes Utils::HexStringToByteArray(std::string_view hex) {
    return FromHex(hex);
}

OptionalText Utils::GetRelativePathByStartWord(const OptionalText& startWord,
                                               const OptionalText& absolutePath) {
    if (!startWord || !absolutePath || startWord->empty()) return absolutePath;
    const std::size_t start = absolutePath->rfind(*startWord);
    return start == std::string::npos ? absolutePath : absolutePath->substr(start);
}

void Utils::InitStringFilter(const std::vector<std::string>& words) {
    DFA::createTree(words);
}

void Utils::DelStringFilter(const std::vector<std::string>& words) {
    DFA::removeWords(words);
}

std::string Utils::StringFilter(std::string_view text) {
    const std::u16string original = ToUtf16(text);
    const std::vector<std::u16string_view> words = DFA::searchWord(original);
    if (words.empty()) return std::string(text);

    // Masking a word again changes nothing, unless the word itself has a star in it.
    std::u16string masked = original;
    std::unordered_set<std::u16string_view> done;
    for (const std::u16string_view word : words) {
        if (done.insert(word).second || word.find(u'*') != word.npos) MaskAll(masked, word);
    }
    return ToUtf8(masked);
}

}  // namespace Telvar
