/*
 * Runs HTTP requests on detached threads and brings their answers back through the frame loop. Get
 * and Post hand a request to the one Scheduler, which starts it at once or lets it wait for a free
 * place. The worker fills the Exchange and sets `ended`; a later Input phase moves the answer into
 * the request and completes it.
 */
#include "engine/device/web_request.h"

#include <atomic>
#include <deque>
#include <thread>

#include "base/http.h"
#include "engine/scene/frame_loop.h"

namespace Telvar::engine {
namespace {

constexpr std::size_t kMostAtOnce = 16;
// 256 << 20 is 268,435,456 bytes, or 256 MiB.
constexpr std::int64_t kLargestBody = 256 << 20;

}  // namespace

// Fields a=1 and b=2 give "a=1&b=2". Encoding both parts keeps an & or = inside them from being
// taken for a separator.
void WebForm::AddField(std::string_view name, std::string_view value) {
    if (!encoded_.empty()) encoded_ += '&';
    encoded_ += http::PercentEncode(name) + '=' + http::PercentEncode(value);
}

/// What a request shares with its worker. The answer is the worker's until `ended`.
struct WebRequest::Exchange {
    // An exception that left the thread's function would end the program, so failures are turned
    // into text here.
    void Run() {
        try {
            request.isCancelled = [this] { return aborted.load(); };
            http::Response response(std::move(request));
            answer.status = response.Status();
            response.ReadBody(
                [this](ByteView block) { answer.body.insert(answer.body.end(), block.begin(), block.end()); },
                {.most = kLargestBody, .needsLength = false});
            // This comes after the body has been read, so a failed status still leaves its number
            // and body in the answer.
            response.RequireSuccess();
            // This has to be the last write: the main thread touches the answer only once it sees
            // the flag.
            ended = true;
        } catch (const std::exception& error) {
            Fail(error);
        }
    }

    void Fail(const std::exception& error) {
        answer.failure = error.what();
        ended = true;
    }

    http::Request request;
    Answer answer;
    std::atomic<bool> aborted = false;
    std::atomic<bool> ended = false;
};

/// Gives requests their workers, a limited number at a time, and completes them on the main thread.
class WebRequest::Scheduler {
public:
    Scheduler() {
        FrameLoop::Join(Phase::Input, [this] { CompleteEnded(); });
    }

    Ref<WebRequest> Add(Ref<WebRequest> request) {
        waiting_.push_back(request);
        StartWaiting();
        return request;
    }

private:
    void StartWaiting() {
        for (; !waiting_.empty() && running_.size() < kMostAtOnce; waiting_.pop_front()) {
            const auto& exchange = running_.emplace_back(waiting_.front())->exchange_;
            try {
                // The lambda copies the shared pointer, so the Exchange lives until the worker is
                // through with it.
                std::thread([exchange] { exchange->Run(); }).detach();
            } catch (const std::system_error& error) {
                // The request stays in running_ as ended, and the next CompleteEnded reports it
                // like any other.
                exchange->Fail(error);
            }
        }
    }

    void CompleteEnded() {
        std::vector<Ref<WebRequest>> ended;
        for (const Ref<WebRequest>& request : std::exchange(running_, {})) {
            (request->exchange_->ended ? ended : running_).push_back(request);
        }
        StartWaiting();
        // The loop walks a local list, so a request added while another completes can change
        // running_ without disturbing it.
        for (const Ref<WebRequest>& request : ended) {
            request->answer_ = std::move(request->exchange_->answer);
            request->Complete();
        }
    }

    std::deque<Ref<WebRequest>> waiting_;
    std::vector<Ref<WebRequest>> running_;
};

WebRequest::WebRequest(std::string url, std::optional<Bytes> body)
    : url_(std::move(url)), exchange_(std::make_shared<Exchange>()) {
    exchange_->request = {.url = url_, .method = body ? http::Method::Post : http::Method::Get};
    if (body) exchange_->request.body = std::move(*body);
}

Ref<WebRequest> WebRequest::Get(std::string url) {
    return Immortal<Scheduler>().Add(new WebRequest(std::move(url), std::nullopt));
}

Ref<WebRequest> WebRequest::Post(std::string url, Bytes body) {
    return Immortal<Scheduler>().Add(new WebRequest(std::move(url), std::move(body)));
}

void WebRequest::Abort() {
    // This only raises a flag that the running request asks for through isCancelled. A waiting
    // request keeps its turn.
    exchange_->aborted = true;
}

}  // namespace Telvar::engine
