#include "base/type.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "base/error.h"

namespace Telvar {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsNameCharacter(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

/// The last name of a type that is no template and lies outside std, read straight from the compiler's
/// encoding of it: "N6Telvar6engine8MaterialE" is Material. Null for every other encoding, which the
/// demangler reads. Filling a state asks for hundreds of names, and this is many times faster.
std::optional<std::string_view> PlainName(std::string_view encoded) {
    const bool nested = encoded.size() > 2 && encoded.front() == 'N' && encoded.back() == 'E';
    if (nested) encoded = encoded.substr(1, encoded.size() - 2);
    std::string_view last;
    int parts = 0;
    while (!encoded.empty()) {
        std::size_t length = 0, digits = 0;
        if (encoded.front() == '0') return std::nullopt;
        while (digits < encoded.size() && IsDigit(encoded[digits])) {
            length = length * 10 + static_cast<std::size_t>(encoded[digits++] - '0');
            if (length > encoded.size()) return std::nullopt;
        }
        if (digits == 0 || length == 0 || digits + length > encoded.size()) return std::nullopt;
        last = encoded.substr(digits, length);
        if (!std::ranges::all_of(last, IsNameCharacter)) return std::nullopt;
        encoded.remove_prefix(digits + length);
        ++parts;
    }
    if (parts == 0 || (!nested && parts != 1)) return std::nullopt;
    return last;
}

}  // namespace

std::string SimpleName(const std::type_info& type) {
    if (const auto plain = PlainName(type.name())) return std::string(*plain);
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    const std::string full = demangled ? demangled : type.name();
    std::free(demangled);

    // Each "::" takes back the qualifier before it, in template arguments too.
    std::string name;
    for (std::size_t i = 0; i < full.size(); ++i) {
        if (full.compare(i, 2, "::") == 0) {
            name.erase(name.find_last_of("<,") + 1);
            ++i;
        } else {
            name += full[i];
        }
    }
    return name;
}

std::string Type::Name() const {
    return SimpleName(info_);
}

void ThrowNullReference(const std::type_info& type) {
    throw NullReferenceError("the {} is missing or has been destroyed", SimpleName(type));
}

}  // namespace Telvar
