#pragma once

#include <string>

#include "base/bytes.h"
#include "base/ref.h"
#include "base/text.h"

namespace Telvar {

/// The scripts' toolbox. Its members are defined by topic, in common_*.cpp.
class Common : public RefCounted {
public:
    // Text and bytes.

    /// Decodes UTF-8; what is not valid becomes U+FFFD.
    static std::string ByteToString(const Bytes& data);

    // Logging and probes.

    /// Hooks that check nothing.
    static void Assert(bool /*isTrue*/) {}
    static void Assert(bool /*isTrue*/, const OptionalText& /*message*/) {}
};

}  // namespace Telvar
