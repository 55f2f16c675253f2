#include "host/utils/utils.h"

namespace Telvar {

Bytes Utils::ConverEncoding(const std::string& content) {
    return ToBytes(content);
}

Ref<UnmanagedBlock> Utils::BytesToIntptr(const Bytes& bytes) {
    return MakeRef<UnmanagedBlock>(bytes);
}

OptionalText Utils::GetRelativePathByStartWord(const OptionalText& startWord,
                                               const OptionalText& absolutePath) {
    if (!startWord || !absolutePath || startWord->empty()) return absolutePath;
    const std::size_t start = absolutePath->rfind(*startWord);
    return start == std::string::npos ? absolutePath : absolutePath->substr(start);
}

}  // namespace Telvar
