#pragma once

#include "base/delegate.h"

namespace Telvar::engine {

/// Work that ends in a later frame, well or badly.
class AsyncOperation : public RefCounted {
public:
    bool IsDone() const { return done_; }  ///< Whether it has ended, well or not.

    /// From 0 to 1.
    virtual float Progress() const { return done_ ? 1.0f : 0.0f; }

    /// Marks it done, and raises and empties `completed`.
    void Complete();

    Action<Ref<AsyncOperation>> completed;  ///< Called with it once, when it is done.

private:
    bool done_ = false;
};

}  // namespace Telvar::engine
