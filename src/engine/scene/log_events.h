#pragma once

#include "base/delegate.h"
#include "base/log.h"
#include "base/text.h"

namespace Telvar::engine {

/// The message, its script traceback (empty when it has none) and its type.
using LogCallback = Delegate<void(OptionalText, OptionalText, LogLevel), struct LogCallbackTag>;

/// The log as events. A line may be written anywhere, also where no script may run, so listeners hear it at
/// the end of the frame, on the main thread. They do not hear what they write themselves.
class LogEvents {
public:
    /// Lines are collected from the first call on, which must come from the main thread.
    static void Listen();

    static inline LogCallback ofMainThread, ofAnyThread;
};

}  // namespace Telvar::engine
