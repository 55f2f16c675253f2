#include "base/type.h"

#include <cxxabi.h>

#include <cstdlib>

#include "base/error.h"

namespace Telvar {

std::string SimpleName(const std::type_info& type) {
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
