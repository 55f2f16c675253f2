#include "engine/scene/log_events.h"

#include <mutex>
#include <thread>

#include "base/scope.h"
#include "base/traceback.h"
#include "engine/scene/event.h"
#include "engine/scene/frame_loop.h"

namespace Telvar::engine {
namespace {

class LineQueue {
public:
    LineQueue() {
        FrameLoop::Join(Phase::Present, [this] { Deliver(); });
    }

private:
    struct Line {
        std::string text;
        LogLevel level;
        bool isOfMainThread;
    };

    void Hear(LogLevel level, std::string_view text) {
        const bool isOfMainThread = std::this_thread::get_id() == mainThread_;
        if (isOfMainThread && delivering_) return;
        const std::lock_guard lock(mutex_);
        lines_.push_back({std::string(text), level, isOfMainThread});
    }

    std::vector<Line> Take() {
        const std::lock_guard lock(mutex_);
        return std::exchange(lines_, {});
    }

    void Deliver() {
        const ScopedValue delivering(delivering_, true);
        for (const Line& line : Take()) {
            const TracedMessage parts(line.text);
            const OptionalText message(parts.message), traceback(parts.traceback);
            if (line.isOfMainThread) Raise(LogEvents::ofMainThread, message, traceback, line.level);
            Raise(LogEvents::ofAnyThread, message, traceback, line.level);
        }
    }

    const std::thread::id mainThread_ = std::this_thread::get_id();
    bool delivering_ = false;
    std::mutex mutex_;
    std::vector<Line> lines_;
    Log::Listener listener_{[this](LogLevel level, std::string_view text) { Hear(level, text); }};
};

}  // namespace

void LogEvents::Listen() {
    Immortal<LineQueue>();
}

}  // namespace Telvar::engine
