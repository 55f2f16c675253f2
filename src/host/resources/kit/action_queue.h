#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>

namespace Telvar {

/// Carries actions from any thread to the main thread, which never waits for it.
class ActionQueue {
public:
    /// From any thread.
    void Run(std::function<void()> action);

    /// Runs what has been posted, in order. An action's error comes out here; those after it stay for the
    /// next call.
    void MultiThreadRun();

private:
    void TakeWaiting();

    std::mutex _lock;
    std::atomic<bool> _isRun = false;  ///< Actions are waiting.
    std::deque<std::function<void()>> _queWaitAction;
    std::deque<std::function<void()>> _queExecute;
};

}  // namespace Telvar
