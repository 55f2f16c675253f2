#pragma once

#include <string>

#include "base/bytes.h"

namespace Telvar::script {

/// Bytes that reach scripts as a byte string rather than as an array.
struct ByteBuffer {
    Bytes buffer;

    std::string ToByteString() const { return std::string(AsText(buffer)); }
    int Count() const { return static_cast<int>(buffer.size()); }
};

}  // namespace Telvar::script
