#pragma once

#include <string>

namespace Telvar {

/// A library that is loaded when it is first needed, because linking it would slow every start. It is
/// never unloaded. A library or a function that is missing is an IoError.
class SharedLibrary {
public:
    explicit SharedLibrary(std::string file);

    template <class FunctionPointer>
    FunctionPointer Find(const char* name) const {
        return reinterpret_cast<FunctionPointer>(Address(name));
    }

private:
    void* Address(const char* name) const;

    std::string file_;
    void* handle_;
};

}  // namespace Telvar
