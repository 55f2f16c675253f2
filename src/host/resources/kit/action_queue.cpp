/*
 * Passes actions through two queues: posting threads append to the waiting one under the lock, and
 * the running thread moves them to its own queue, which it works off without the lock.
 */
#include "host/resources/kit/action_queue.h"

#include <algorithm>

namespace Telvar {

void ActionQueue::Run(std::function<void()> action) {
    const std::lock_guard lock(_lock);
    _queWaitAction.push_back(std::move(action));
    _isRun = true;
}

void ActionQueue::MultiThreadRun() {
    if (_isRun) TakeWaiting();
    while (!_queExecute.empty()) {
        // Taken off the queue before it runs, so an action that throws is not run again.
        const std::function<void()> action = std::move(_queExecute.front());
        _queExecute.pop_front();
        action();
    }
}

void ActionQueue::TakeWaiting() {
    // When a posting thread holds the lock, nothing is taken and _isRun stays true, so the next
    // call tries again.
    const std::unique_lock lock(_lock, std::try_to_lock);
    if (!lock) return;
    std::ranges::move(_queWaitAction, std::back_inserter(_queExecute));
    _queWaitAction.clear();
    _isRun = false;
}

}  // namespace Telvar
