/*
 * Sends log lines to the standard streams and to registered listeners, through ShowAndTell. One
 * recursive mutex guards the output, the listener list and the telling flag, so lines from
 * different threads do not mix. The switches and the count are atomics, read without that lock.
 */
#include "base/log.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

#include "base/log_colours.h"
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
std::atomic<LogLevel> leastShown = LogLevel::Info;
std::atomic<int> uncaughtCount = 0;

ColourTags ColourTagsOf(std::FILE* stream) {
    return ColourTagsFor(isatty(fileno(stream)), std::getenv("NO_COLOR"));
}

void Show(LogLevel level, std::string_view line) {
    // Worked out once, at the first line shown; later changes to NO_COLOR have no effect.
    static const ColourTags kOutput = ColourTagsOf(stdout), kErrors = ColourTagsOf(stderr);
    const bool isInfo = level == LogLevel::Info;
    std::FILE* stream = isInfo ? stdout : stderr;
    const std::string shown = ShowColourTags(line, isInfo ? kOutput : kErrors);
    std::fwrite(shown.data(), 1, shown.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

}  // namespace

void Log::ShowAndTell(LogLevel level, std::string_view line, bool shown) {
    if (!isEnabled) return;
    Audience& audience = TheAudience();
    const std::lock_guard lock(audience.mutex);
    // The level filters only what is shown: listeners also hear lines below it.
    if (shown) Show(level, line);
    // The mutex lets its own thread in again, so a listener may log. Its line is shown but told to
    // nobody, which would otherwise recurse without end.
    if (audience.telling) return;

    const ScopedValue telling(audience.telling, true);
    // Goes by index because a listener may register another meanwhile, and growing the vector
    // would invalidate iterators.
    for (std::size_t i = 0; i < audience.listeners.size(); ++i) audience.listeners[i]->hear_(level, line);
}

void Log::Write(LogLevel level, std::string_view line) {
    ShowAndTell(level, line, level >= leastShown);
}

void Log::Print(std::string_view line) {
    ShowAndTell(LogLevel::Info, line, true);
}

void Log::ShowFrom(LogLevel least) {
    leastShown = least;
}

void Log::Uncaught(std::string_view message) {
    // Counted before writing, so it counts even while the log is disabled.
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
    // Waits for another thread's telling to end, so hear_ is not destroyed during its call.
    const std::lock_guard lock(TheAudience().mutex);
    std::erase(TheAudience().listeners, this);
}

}  // namespace Telvar
