/*
 * Opens a library at construction and resolves functions in it by name, turning either failure
 * into an IoError.
 */
#include "base/shared_library.h"

#include <dlfcn.h>

#include "base/error.h"

namespace Telvar {

// file_ is declared before handle_, so it is already set when dlopen reads it.
SharedLibrary::SharedLibrary(std::string file)
    : file_(std::move(file)), handle_(dlopen(file_.c_str(), RTLD_LAZY | RTLD_LOCAL)) {
    if (!handle_) throw IoError("cannot load a library: {}", dlerror());
}

void* SharedLibrary::Address(const char* name) const {
    void* address = dlsym(handle_, name);
    if (!address) throw IoError("{} lacks {}", file_, name);
    return address;
}

}  // namespace Telvar
