#include "base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

#include "base/scope.h"

namespace Telvar {
namespace {

struct Audience {
    std::recursive_mutex mutex;
    std::vector<const Log::Listener*> listeners;
    bool telling = false;
};

// Never destroyed: a detached worker may still write while the process exits.
Audience& TheAudience() {
    static auto& audience = *new Audience;
    return audience;
}

std::atomic<bool> isEnabled = true;
std::atomic<int> uncaughtCount = 0;

void Print(LogLevel level, std::string_view line) {
    std::FILE* stream = level == LogLevel::Info ? stdout : stderr;
    std::fwrite(line.data(), 1, line.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) {
    if (!isEnabled) return;
    Audience& audience = TheAudience();
    const std::lock_guard lock(audience.mutex);
    Print(level, line);
    if (audience.telling) return;

    const ScopedValue telling(audience.telling, true);
    for (std::size_t i = 0; i < audience.listeners.size(); ++i) audience.listeners[i]->hear_(level, line);
}

void Log::Uncaught(std::string_view message) {
    ++uncaughtCount;
    Error(message);
}

int Log::UncaughtCount() {
    return uncaughtCount;
}

bool Log::IsEnabled() {
    return isEnabled;
}

void Log::SetEnabled(bool enabled) {
    isEnabled = enabled;
}

Log::Listener::Listener(std::function<void(LogLevel, std::string_view)> hear) : hear_(std::move(hear)) {
    const std::lock_guard lock(TheAudience().mutex);
    TheAudience().listeners.push_back(this);
}

Log::Listener::~Listener() {
    const std::lock_guard lock(TheAudience().mutex);
    std::erase(TheAudience().listeners, this);
}

}  // namespace Telvar
