#pragma once

#include <optional>
#include <string_view>

#include "base/bytes.h"
#include "base/collections.h"
#include "base/delegate.h"
#include "base/text.h"

namespace Telvar {

/// Gets a file's bytes, its name and the requester's argument.
using FileReadCallback = Action<Ref<Array<std::uint8_t>>, OptionalText, Variant>;

/// Reads the resource packages that the native library holds open. The case of a path does not matter.
class ZtpIO {
public:
    /// A leading "./" or ".\" is ignored, here only.
    static bool IsIOExistFile(std::string_view path);

    /// None for a missing file, and with a warning for a damaged one.
    static std::optional<Bytes> IOReadData(std::string_view path);

    /// When this answers true, `readcb` follows at the beginning of a later frame, with the path in lower
    /// case; for a damaged file an error is logged, and the bytes are none. `buildcb` is not used.
    static bool IOReadAsynData(std::string_view path, FileReadCallback readcb, Variant arg,
                               const Action<OptionalText>& buildcb = {});
};

}  // namespace Telvar
