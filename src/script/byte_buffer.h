#pragma once

#include <string>

#include "base/bytes.h"

namespace Telvar::script {

/// Bytes that reach scripts as a byte string rather than as an array.
struct ByteBuffer {
    /// The bytes it holds.
    Bytes buffer;

    /// The bytes as one byte string.
    std::string ToByteString() const { return std::string(AsText(buffer)); }
    /// How many bytes it holds.
    int Count() const { return static_cast<int>(buffer.size()); }
};

}  // namespace Telvar::script
