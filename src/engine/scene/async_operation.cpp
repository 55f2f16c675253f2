/*
 * Marks work as done and empties `completed` before its listeners run.
 */
#include "engine/scene/async_operation.h"

#include "engine/scene/event.h"

namespace Telvar::engine {

void AsyncOperation::Complete() {
    done_ = true;
    Raise(std::exchange(completed, nullptr), Ref(this));
}

}  // namespace Telvar::engine
