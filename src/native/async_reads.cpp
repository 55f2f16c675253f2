#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

#include "base/ref.h"
#include "native/entry_points.h"
#include "native/library.h"
#include "native/stream.h"

namespace Telvar::native {
namespace {

struct Request {
    std::string path;
    zt_ReadHandler read;
    zt_BuildHandler build;
    std::intptr_t param1, param2;
    std::unique_ptr<zt_Stream> stream;  ///< Null once the read has failed.
    std::string failure;  ///< Logged as the read is delivered, so that the log keeps the main thread's order.

    void Load() {
        try {
            stream->Load();
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

    void Fail(std::string reason) {
        stream.reset();
        failure = std::move(reason);
    }

    /// A restart may have switched the packages. The handler will ask those that are open now for the
    /// length, so the bytes must be theirs too.
    void FollowPackages() {
        std::optional<PackageFile> current = Packages::Instance().Find(path);
        if (!stream || (current && current->entry == stream->File().entry)) return;
        if (!current) return Fail(path + " is no longer in a package");
        stream = std::make_unique<zt_Stream>(*std::move(current));
        Load();
    }
};

/// One worker, started by the first request, loads the requests in order.
class AsyncReads {
public:
    void Start(Request request) {
        std::call_once(workerStarted_, [this] { std::thread([this] { Work(); }).detach(); });
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(request));
        ++started_;
        changed_.notify_all();
    }

    void Deliver(bool wait) {
        // Reads that the handlers start wait for the next call.
        const std::uint64_t last = started_;
        while (delivered_ < last) {
            std::optional<Request> request = TakeFinished(wait);
            if (!request) return;
            const int sequence = static_cast<int>(++delivered_);
            request->FollowPackages();
            const auto& [path, read, build, param1, param2, stream, failure] = *request;
            if (!failure.empty()) LogProblem(failure);
            if (build) build(stream.get(), path.c_str(), param1, param2);
            read(stream.get(), path.c_str(), param1, param2, failure.c_str(), sequence, 0);
        }
    }

private:
    std::optional<Request> TakeFinished(bool wait) {
        std::unique_lock lock(mutex_);
        if (wait) changed_.wait(lock, [this] { return !finished_.empty(); });
        if (finished_.empty()) return std::nullopt;
        return PopFront(finished_);
    }

    [[noreturn]] void Work() {
        std::unique_lock lock(mutex_);
        while (true) {
            changed_.wait(lock, [this] { return !waiting_.empty(); });
            Request request = PopFront(waiting_);
            lock.unlock();
            request.Load();
            lock.lock();
            finished_.push_back(std::move(request));
            changed_.notify_all();
        }
    }

    static Request PopFront(std::deque<Request>& queue) {
        Request first = std::move(queue.front());
        queue.pop_front();
        return first;
    }

    std::once_flag workerStarted_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Request> waiting_, finished_;
    std::uint64_t started_ = 0, delivered_ = 0;  ///< The main thread's.
};

}  // namespace

TELVAR_ENTRY_POINT int zt_ZTP_File_OpenReadAsyn(const char* path, zt_ReadHandler read, std::intptr_t param1,
                                                std::intptr_t param2, zt_BuildHandler build) {
    return Guarded(0, [&] {
        std::unique_ptr<zt_Stream> stream(zt_ZTP_File_OpenRead(path));
        if (!stream || !read) return 0;
        Immortal<AsyncReads>().Start({path, read, build, param1, param2, std::move(stream)});
        return 1;
    });
}

TELVAR_ENTRY_POINT void zt_ZTP_DeliverReads(int bWait) {
    Immortal<AsyncReads>().Deliver(bWait != 0);
}

}  // namespace Telvar::native
