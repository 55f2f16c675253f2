#include "base/type.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

#include "base/error.h"

namespace Telvar {
namespace {

/// The last name of a plain class or enumeration, read from its encoded name: one name, or names within
/// "N" and "E", each after its length. Empty for any other type. The demangler costs more than the rest of
/// a first filling of a script state, which asks for hundreds of these names.
std::string_view LastPlainName(std::string_view encoded) {
    const bool nested = encoded.starts_with('N') && encoded.ends_with('E');
    if (nested) encoded = encoded.substr(1, encoded.size() - 2);
    std::string_view last;
    int names = 0;
    while (!encoded.empty()) {
        std::size_t length = 0;
        std::size_t digits = 0;
        for (; digits < encoded.size() && encoded[digits] >= '0' && encoded[digits] <= '9'; ++digits)
            length = length * 10 + (encoded[digits] - '0');
        if (digits == 0 || length == 0 || length > encoded.size() - digits) return {};
        last = encoded.substr(digits, length);
        encoded.remove_prefix(digits + length);
        ++names;
    }
    return nested || names == 1 ? last : std::string_view();
}

}  // namespace

std::string SimpleName(const std::type_info& type) {
    if (const std::string_view plain = LastPlainName(type.name()); !plain.empty()) return std::string(plain);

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

std::vector<const std::type_info*> DirectBasesOf(const std::type_info& type) {
    if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type))
        return {single->__base_type};
    std::vector<const std::type_info*> bases;
    if (const auto* several = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
        for (unsigned i = 0; i < several->__base_count; ++i)
            bases.push_back(several->__base_info[i].__base_type);
    }
    return bases;
}

bool IsKindOf(const std::type_info& type, const std::type_info& base) {
    if (type == base) return true;
    return std::ranges::any_of(DirectBasesOf(type),
                               [&](const std::type_info* one) { return IsKindOf(*one, base); });
}

std::string Type::Name() const {
    return SimpleName(info_);
}

void ThrowNullReference(const std::type_info& type) {
    throw NullReferenceError("the {} is missing or has been destroyed", SimpleName(type));
}

}  // namespace Telvar
