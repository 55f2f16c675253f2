#pragma once

#include <functional>
#include <memory>

#include "engine/scene/async_operation.h"

namespace Telvar::engine {

/// A load whose slow half runs on a worker. It ends at the beginning of a later frame; with stepped time,
/// always of the next.
class BackgroundLoad : public AsyncOperation {
protected:
    /// `work` captures plain data only. The load lives until it has ended.
    void Begin(std::function<void()> work);

    /// The main thread's half. It is left out when the work threw; either one's error is logged.
    virtual void Finish() = 0;

private:
    struct Job;
    class Workers;

    static void EndThoseReady();
    void End();

    std::shared_ptr<Job> job_;
};

}  // namespace Telvar::engine
