/*
 * Runs the slow half of a load away from the main thread and brings its end back there. Begin
 * wraps the work in a Job that the load shares with a worker, and EndThoseReady, called once per
 * Input phase, has each load whose job is done go through End. The list of running loads keeps
 * them alive and is touched without a lock, so Begin belongs on the main thread.
 */
#include "engine/assets/background_load.h"

#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"

namespace Telvar::engine {
namespace {

struct Running : std::vector<Ref<BackgroundLoad>> {};

}  // namespace

struct BackgroundLoad::Job {
    void Run() {
        try {
            // Emptied as it is called, so what the work captured is freed before done is set.
            std::exchange(work, nullptr)();
        } catch (const std::exception&) {
            error = std::current_exception();
        }
        // Set last: a thread that reads true here may also read error and all that the work wrote.
        done = true;
    }

    std::function<void()> work;
    std::exception_ptr error;
    std::atomic<bool> done = false;
    bool onWorker = false;
};

/// They are never joined: all that they touch outlives main.
class BackgroundLoad::Workers {
public:
    Workers() {
        for (int i = 0; i < kCount; ++i) std::thread([this] { Serve(); }).detach();
    }

    void Add(std::shared_ptr<Job> job) {
        const std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
        added_.notify_one();
    }

private:
    static constexpr int kCount = 3;

    [[noreturn]] void Serve() {
        for (;;) Take()->Run();
    }

    std::shared_ptr<Job> Take() {
        std::unique_lock lock(mutex_);
        added_.wait(lock, [this] { return !jobs_.empty(); });
        const std::shared_ptr<Job> job = std::move(jobs_.front());
        jobs_.pop_front();
        return job;
    }

    std::mutex mutex_;
    std::condition_variable added_;
    std::deque<std::shared_ptr<Job>> jobs_;
};

void BackgroundLoad::Begin(std::function<void()> work) {
    [[maybe_unused]] static const bool joined = (FrameLoop::Join(Phase::Input, EndThoseReady), true);
    job_ = std::make_shared<Job>();
    job_->work = std::move(work);
    // With stepped time no worker gets the job. EndThoseReady runs it itself, so the frame in
    // which it ends does not depend on thread timing.
    job_->onWorker = !Time::IsStepped();
    if (job_->onWorker) Immortal<Workers>().Add(job_);
    Immortal<Running>().emplace_back(this);
}

void BackgroundLoad::EndThoseReady() {
    // Loads that begin in here wait for the next frame.
    Running& running = Immortal<Running>();
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        // A copy, since End may begin another load and make the list move its entries.
        const Ref<BackgroundLoad> load = running[i];
        if (!load->job_->onWorker) load->job_->Run();
        if (load->job_->done) load->End();
    }
    std::erase_if(running, [](const Ref<BackgroundLoad>& load) { return load->IsDone(); });
}

void BackgroundLoad::End() {
    try {
        // Thrown again inside the try, so that an error of the work skips Finish and is logged
        // like one of its own.
        if (const std::exception_ptr error = job_->error) std::rethrow_exception(error);
        Finish();
    } catch (const std::exception& error) {
        Log::Error(error.what());
    }
    job_.reset();
    Complete();
}

}  // namespace Telvar::engine
