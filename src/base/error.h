#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>

namespace Telvar {

/// The root of everything Telvar throws: `throw IoError("cannot open {}", path)`.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message) : runtime_error(message) {}

    template <class First, class... Rest>
    Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
        : runtime_error(fmt::vformat(format, fmt::make_format_args(first, rest...))) {}
};

/// A caller passed a value that the operation cannot take.
struct ArgumentError : Error {
    using Error::Error;
};

/// The operation does not fit the state that the object is in.
struct StateError : Error {
    using Error::Error;
};

/// An object that is needed is missing or has been destroyed.
struct NullReferenceError : Error {
    using Error::Error;
};

/// A value is not of the type that was asked for.
struct InvalidCastError : Error {
    using Error::Error;
};

/// Text or bytes are not in the form that they should have.
struct FormatError : Error {
    using Error::Error;
};

/// A file, a folder or a connection failed.
struct IoError : Error {
    using Error::Error;
};

/// A script failed. The message holds its file, line and traceback.
struct ScriptError : Error {
    using Error::Error;
};

}  // namespace Telvar
