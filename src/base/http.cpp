#include "base/http.h"

#include <curl/curl.h>
#include <openssl/crypto.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cinttypes>
#include <thread>

#include "base/files.h"
#include "base/numbers.h"
#include "base/ref.h"
#include "base/shared_library.h"
#include "base/text.h"

namespace Telvar::http {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr int kPollMilliseconds = 50;
constexpr long kReceiveBufferSize = 512 * 1024;
constexpr long kMostRedirects = 10;

std::atomic<bool> processIsEnding = false;
std::atomic<int> openTransfers = 0;

/// Libraries tear themselves down at exit, so the workers must have left them by then.
void EndTransfers() {
    processIsEnding = true;
    const auto deadline = Clock::now() + 500ms;
    while (openTransfers > 0 && Clock::now() < deadline) std::this_thread::sleep_for(1ms);
}

/// libcurl, loaded by hand: linking it, with the thirty libraries that it needs, adds 9 ms to every start.
class Library {
    static SharedLibrary Open() {
        // The process may end while a worker is still loading. Exit handlers run from the latest to the
        // first, so ours comes before the loading, and the TLS library may add none after it.
        OPENSSL_init_crypto(OPENSSL_INIT_NO_ATEXIT, nullptr);
        std::atexit(EndTransfers);
        return SharedLibrary("libcurl.so.4");
    }

    const SharedLibrary library_ = Open();

public:
    Library() {
        if (global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw IoError("cannot start the HTTP library");
    }

#define TELVAR_CURL_FUNCTION(name) \
    decltype(&curl_##name) const name = library_.Find<decltype(&curl_##name)>("curl_" #name)
    TELVAR_CURL_FUNCTION(global_init);
    TELVAR_CURL_FUNCTION(easy_init);
    TELVAR_CURL_FUNCTION(easy_setopt);
    TELVAR_CURL_FUNCTION(easy_getinfo);
    TELVAR_CURL_FUNCTION(easy_header);
    TELVAR_CURL_FUNCTION(easy_pause);
    TELVAR_CURL_FUNCTION(easy_strerror);
    TELVAR_CURL_FUNCTION(easy_cleanup);
    TELVAR_CURL_FUNCTION(multi_init);
    TELVAR_CURL_FUNCTION(multi_add_handle);
    TELVAR_CURL_FUNCTION(multi_remove_handle);
    TELVAR_CURL_FUNCTION(multi_perform);
    TELVAR_CURL_FUNCTION(multi_poll);
    TELVAR_CURL_FUNCTION(multi_info_read);
    TELVAR_CURL_FUNCTION(multi_cleanup);
    TELVAR_CURL_FUNCTION(url);
    TELVAR_CURL_FUNCTION(url_set);
    TELVAR_CURL_FUNCTION(url_cleanup);
#undef TELVAR_CURL_FUNCTION
};

/// Counts as an open transfer while it exists.
struct TransferTicket {
    TransferTicket() { ++openTransfers; }
    ~TransferTicket() { --openTransfers; }
};

bool HasScheme(std::string_view url, std::string_view scheme) {
    return ToLower(url.substr(0, scheme.size())) == scheme;
}

bool IsSpoken(std::string_view url) {
    return (HasScheme(url, "http://") || HasScheme(url, "https://")) && url.find('\0') == url.npos;
}

}  // namespace

class Response::Transfer {
public:
    explicit Transfer(Request request) : request_(std::move(request)) {
        RequireWanted();
        multi_.reset(curl_.multi_init());
        easy_.reset(curl_.easy_init());
        if (!multi_ || !easy_) throw IoError("cannot create a request");
        SetAddress();
        SetMethod();
        SetReceiver();
        SetSpeedFloor();
        curl_.multi_add_handle(multi_.get(), easy_.get());
        membership_.emplace(curl_, multi_.get(), easy_.get());
        RunUntil([this] { return headArrived_; });
        if (!headArrived_) RequireNoFailure();
    }

    void ReadBody(const Sink& sink) {
        if (std::exchange(sink_, &sink)) throw IoError("the body has already been read");
        RequireWanted();
        if (!earlyBody_.empty()) sink(std::exchange(earlyBody_, {}));
        if (!result_) curl_.easy_pause(easy_.get(), CURLPAUSE_CONT);
        if (thrown_) std::rethrow_exception(thrown_);
        RunUntil([] { return false; });
        RequireNoFailure();
    }

    template <class T>
    T Info(CURLINFO what) const {
        T value{};
        curl_.easy_getinfo(easy_.get(), what, &value);
        return value;
    }

    OptionalText Header(const char* name) const {
        curl_header* header = nullptr;
        if (curl_.easy_header(easy_.get(), name, 0, CURLH_HEADER, -1, &header) != CURLHE_OK) return {};
        return header->value;
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        const CURLcode code = curl_.easy_setopt(easy_.get(), option, value);
        if (code != CURLE_OK) throw IoError(curl_.easy_strerror(code));
    }

    void SetAddress() {
        if (!IsSpoken(request_.url)) throw IoError("not an http or https address");
        const bool secure = HasScheme(request_.url, "https://");
        Set(CURLOPT_URL, request_.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, secure ? "https" : "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, kMostRedirects);
        Set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request_.connectTimeout.count()));
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Giving up does not wait for a name server.
    }

    void SetMethod() {
        if (request_.method == Method::Head) Set(CURLOPT_NOBODY, 1L);
        if (request_.method == Method::Post) {
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            Set(CURLOPT_POSTFIELDS, request_.body.empty() ? "" : AsText(request_.body).data());
        }
        if (const auto& range = request_.range) {
            Set(CURLOPT_RANGE, fmt::format("{}-{}", range->first, range->last).c_str());
        }
    }

    void SetReceiver() {
        Set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
        Set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
        Set(CURLOPT_HEADERDATA, this);
        Set(CURLOPT_HEADERFUNCTION, &Receive<&Transfer::TakeHeaderLine>);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Receive<&Transfer::TakeBody>);
    }

    /// The library measures the speed over its last few seconds, and gives up once it has stayed below the
    /// floor for the stall time.
    void SetSpeedFloor() {
        if (request_.slowestSpeed <= 0) return;
        const auto seconds = std::chrono::ceil<std::chrono::seconds>(request_.stallTimeout).count();
        Set(CURLOPT_LOW_SPEED_LIMIT, static_cast<long>(request_.slowestSpeed));
        Set(CURLOPT_LOW_SPEED_TIME, static_cast<long>(std::max<decltype(seconds)>(seconds, 1)));
    }

    /// An exception cannot pass through the library, so it is carried around it.
    template <void (Transfer::*take)(std::string_view)>
    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        try {
            (transfer.*take)({data, size});
            transfer.lastMovement_ = Clock::now();
            return size;
        } catch (...) {
            transfer.thrown_ = std::current_exception();
            return CURL_WRITEFUNC_ERROR;
        }
    }

    void TakeHeaderLine(std::string_view line) {
        if (!Trim(line).empty()) return;
        const long status = Info<long>(CURLINFO_RESPONSE_CODE);
        const bool anotherFollows = status < 200 || (status / 100 == 3 && Header("Location"));
        if (!anotherFollows) headArrived_ = true;
    }

    void TakeBody(std::string_view block) {
        headArrived_ = true;
        if (block.empty()) return;
        if (sink_) return (*sink_)(AsBytes(block));
        earlyBody_.insert(earlyBody_.end(), block.begin(), block.end());
        // From a fast server, the library would hand over a hundred buffers before it returns.
        if (std::ssize(earlyBody_) >= kReceiveBufferSize) curl_.easy_pause(easy_.get(), CURLPAUSE_RECV);
    }

    /// Also returns when the transfer has ended, well or badly.
    void RunUntil(const std::function<bool()>& reached) {
        lastMovement_ = Clock::now();
        while (!result_) {
            RequireWanted();
            Advance();
            if (result_ || reached()) return;
            RequireMovement();
            curl_.multi_poll(multi_.get(), nullptr, 0, kPollMilliseconds, nullptr);
        }
    }

    void Advance() {
        int count = 0;
        if (curl_.multi_perform(multi_.get(), &count) != CURLM_OK) throw IoError("the transfer broke down");
        if (thrown_) std::rethrow_exception(thrown_);
        if (const CURLMsg* message = curl_.multi_info_read(multi_.get(), &count))
            result_ = message->data.result;
    }

    void RequireWanted() const {
        if (processIsEnding || (request_.isCancelled && request_.isCancelled())) {
            throw CancelledError("the request was cancelled");
        }
    }

    void RequireMovement() {
        const bool connecting = Info<long>(CURLINFO_REQUEST_SIZE) == 0;
        const auto sent = Info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T);
        if (std::exchange(sent_, sent) != sent || connecting) lastMovement_ = Clock::now();
        if (Clock::now() - lastMovement_ > request_.stallTimeout) throw IoError("the server has stalled");
    }

    void RequireNoFailure() const {
        // Connecting has a time-out of its own; once the request is sent, only the floor can time out.
        const bool sent = Info<long>(CURLINFO_REQUEST_SIZE) > 0;
        if (*result_ == CURLE_OPERATION_TIMEDOUT && sent && request_.slowestSpeed > 0)
            throw IoError("the server sends fewer than {} bytes a second", request_.slowestSpeed);
        if (*result_ == CURLE_PARTIAL_FILE) throw CutBodyError(curl_.easy_strerror(*result_));
        if (*result_ != CURLE_OK) throw IoError(curl_.easy_strerror(*result_));
    }

    const TransferTicket ticket_;
    const Library& curl_ = Immortal<Library>();
    const Request request_;
    const Sink* sink_ = nullptr;
    Bytes earlyBody_;  ///< What came along with the head.
    bool headArrived_ = false;
    curl_off_t sent_ = 0;
    Clock::time_point lastMovement_;
    std::exception_ptr thrown_;
    std::optional<CURLcode> result_;
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> multi_{nullptr, curl_.multi_cleanup};
    std::unique_ptr<CURL, void (*)(CURL*)> easy_{nullptr, curl_.easy_cleanup};

    /// Ends first. A handle that is cleaned up while it is still in the multi handle leaks what its
    /// transfer holds back while paused, also when the constructor throws.
    struct Membership {
        const Library& curl;
        CURLM* multi;
        CURL* easy;
        ~Membership() { curl.multi_remove_handle(multi, easy); }
    };
    std::optional<Membership> membership_;
};

Response::Response(Request request) : transfer_(std::make_unique<Transfer>(std::move(request))) {}

Response::~Response() = default;

int Response::Status() const {
    return static_cast<int>(transfer_->Info<long>(CURLINFO_RESPONSE_CODE));
}

void Response::RequireSuccess() const {
    if (Status() / 100 != 2) throw IoError("the server answered with status {}", Status());
}

std::optional<std::int64_t> Response::Length() const {
    const auto length = TryParse<std::int64_t>(transfer_->Header("Content-Length").value_or(""));
    return length >= 0 ? length : std::nullopt;
}

std::optional<ByteRange> Response::ContentRange() const {
    const std::string text = transfer_->Header("Content-Range").value_or("");
    ByteRange range;
    if (std::sscanf(text.c_str(), "bytes %18" SCNd64 "-%18" SCNd64, &range.first, &range.last) != 2)
        return {};
    return range;
}

void Response::ReadBody(const Sink& sink) {
    transfer_->ReadBody(sink);
}

void Response::ReadBody(const Sink& sink, const BodyLimit& limit) {
    const std::optional<std::int64_t> announced = Length();
    if (!announced && limit.needsLength)
        throw RefusedBodyError("the server did not announce the body's length");
    if (announced > limit.most)
        throw RefusedBodyError("the server announced {} bytes, more than the {} that are taken", *announced,
                               limit.most);
    const std::int64_t most = announced.value_or(limit.most);
    if (!limit.folder.empty() && most > files::FreeSpaceIn(limit.folder))
        throw NoRoomError("the server announced {} bytes, more than the disk has free", most);

    std::int64_t received = 0;
    transfer_->ReadBody([&](ByteView block) {
        received += std::ssize(block);
        if (received > most && announced)
            throw RefusedBodyError("the server sent more than the {} bytes that it announced", most);
        if (received > most)
            throw RefusedBodyError("the body went on past the {} bytes that are taken", most);
        sink(block);
    });
}

bool IsSendable(std::string_view url) {
    if (!IsSpoken(url)) return false;
    const Library& curl = Immortal<Library>();
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(curl.url(), curl.url_cleanup);
    return parsed && curl.url_set(parsed.get(), CURLUPART_URL, std::string(url).c_str(), 0) == CURLUE_OK;
}

std::string PercentEncode(std::string_view text, std::string_view kept) {
    std::string encoded;
    for (const char c : text) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                           Contains("-._~", {&c, 1}) || Contains(kept, {&c, 1});
        encoded += plain ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::string PercentDecode(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        const bool isEscape =
            text[i] == '%' &&
            std::from_chars(digits.begin(), digits.end(), byte, 16).ptr - digits.begin() == 2;
        decoded += isEscape ? static_cast<char>(byte) : text[i];
        if (isEscape) i += 2;
    }
    return decoded;
}

}  // namespace Telvar::http
