#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/error.h"

// The HTTP client. It blocks, so it is for workers; any number of threads may use it at once. Only http
// and https are spoken, certificates are verified, and redirects are followed, though never from an https
// address to http. The library behind it is loaded by the first request.
//
//     http::Response response({.url = url, .range = {{4000, 9999}}});
//     if (response.Status() == 206) response.ReadBody([&](ByteView block) { file.Write(block); });

namespace Telvar::http {

enum class Method { Get, Head, Post };

/// Both ends belong to it.
struct ByteRange {
    std::int64_t first = 0;
    std::int64_t last = 0;

    bool operator==(const ByteRange&) const = default;
};

struct Request {
    std::string url;
    Method method = Method::Get;
    Bytes body;  ///< Of a POST, which is sent as "application/x-www-form-urlencoded".
    std::optional<ByteRange> range;

    std::chrono::milliseconds connectTimeout{10'000};
    std::chrono::milliseconds stallTimeout{15'000};  ///< The longest time in which no byte moves.

    /// Bytes a second. A transfer that moves fewer for the whole stall time, counted in whole seconds, has
    /// stalled too: a server that trickles would otherwise hold it for as long as it likes. 0: no floor.
    std::int64_t slowestSpeed = 0;

    /// Asked on the requesting thread, at least every 50 ms.
    std::function<bool()> isCancelled;
};

/// The request was cancelled, or the process is ending.
struct CancelledError : IoError {
    using IoError::IoError;
};

/// The server closed the connection before the end of the body that it had announced.
struct CutBodyError : IoError {
    using IoError::IoError;
};

/// The body is not one that its reader takes: it announces no length, or more than the reader takes, or goes
/// on past what it announced.
struct RefusedBodyError : IoError {
    using IoError::IoError;
};

/// The disk has no room for the body that the server announces.
struct NoRoomError : IoError {
    using IoError::IoError;
};

/// What a reader takes of a body. The head is checked against it before the first byte, and every block
/// after it: no byte past the bound, or past the length that the head announced, is handed over.
struct BodyLimit {
    std::int64_t most = 0;    ///< In bytes.
    bool needsLength = true;  ///< A body whose length the head does not announce is refused.
    std::string folder;       ///< Where the body is written, which must have room for it. Empty: in memory.
};

/// One request and its answer, on a connection of its own that ends with it. Failures are IoErrors, whose
/// messages leave out the address since it may hold secrets. A status such as 404 is not a failure.
class Response {
public:
    using Sink = std::function<void(ByteView)>;

    /// Sends the request and waits for the head of the answer.
    explicit Response(Request request);
    ~Response();

    int Status() const;

    /// Throws IoError unless the status is in the 200s.
    void RequireSuccess() const;

    /// The announced length of the body.
    std::optional<std::int64_t> Length() const;

    /// Which part of the file the body claims to be.
    std::optional<ByteRange> ContentRange() const;

    /// Hands the body over as it arrives, in blocks of any size, and returns at its end. What the sink
    /// throws ends the transfer and comes out here. A body can be read once.
    void ReadBody(const Sink& sink);

    /// The same within the limit. Throws RefusedBodyError and NoRoomError, before the first byte where the
    /// head tells.
    void ReadBody(const Sink& sink, const BodyLimit& limit);

private:
    class Transfer;
    std::unique_ptr<Transfer> transfer_;
};

/// Whether a request to the address can be sent at all: one that is not http or https, or that the library
/// cannot read (with a blank in it, say), never can.
bool IsSendable(std::string_view url);

/// Escapes every byte but letters, digits, "-._~" and the characters of `kept`.
std::string PercentEncode(std::string_view text, std::string_view kept = "");

/// A "%" without two hexadecimal digits behind it stays as it is.
std::string PercentDecode(std::string_view text);

}  // namespace Telvar::http
