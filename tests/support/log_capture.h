#pragma once

#include <mutex>
#include <string>

#include "base/log.h"

namespace Telvar::test {

/// Keeps what is logged while it exists, each line followed by a line feed.
class LogCapture {
public:
    std::string All() const { return Read(all_); }
    std::string Warnings() const { return Read(byLevel_[static_cast<int>(LogLevel::Warning)]); }
    std::string Errors() const { return Read(byLevel_[static_cast<int>(LogLevel::Error)]); }

    /// How often the text occurs, at any level.
    int Count(std::string_view text) const;
    void Clear();

private:
    std::string Read(const std::string& lines) const;
    void Hear(LogLevel level, std::string_view line);

    mutable std::mutex mutex_;
    std::string all_;
    std::string byLevel_[3];
    Log::Listener listener_{[this](LogLevel level, std::string_view line) { Hear(level, line); }};
};

}  // namespace Telvar::test
