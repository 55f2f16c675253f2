/*
 * Collects log lines under one mutex, once for all levels together and once by level, and hands
 * out copies of them.
 */
#include "support/log_capture.h"

#include "base/text.h"

namespace Telvar::test {

// Cut at each occurrence, the log falls into one piece more: two occurrences give three pieces.
int LogCapture::Count(std::string_view text) const {
    return static_cast<int>(Split(All(), text).size()) - 1;
}

void LogCapture::Clear() {
    const std::lock_guard lock(mutex_);
    all_.clear();
    for (std::string& lines : byLevel_) lines.clear();
}

std::string LogCapture::Read(const std::string& lines) const {
    const std::lock_guard lock(mutex_);
    return lines;
}

void LogCapture::Hear(LogLevel level, std::string_view line) {
    const std::lock_guard lock(mutex_);
    all_.append(line) += '\n';
    byLevel_[static_cast<int>(level)].append(line) += '\n';
}

}  // namespace Telvar::test
