/*
 * Runs a small HTTP server on real sockets, with faults on demand. An acceptor thread gives each
 * connection its own thread, where Converse reads one request, Decide picks the answer under the
 * mutex, and the body is then sent without the lock. Misbehave and the destructor raise era_,
 * which ends waits and endless bodies that began under the old value. A second bound socket that
 * never listens holds the port, so Refused can close the listener and Listen can later take the
 * same port again.
 */
#include "support/loopback_server.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <functional>
#include <utility>

#include "base/error.h"
#include "base/files.h"
#include "base/http.h"
#include "base/numbers.h"
#include "base/text.h"

namespace Telvar::test {
namespace {

/// A socket on that port of 127.0.0.1. Port 0 is replaced by a free one.
int Bind(int& port) {
    const int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int yes = 1;
    // Lets the listener bind to the port that the reservation already holds; both sockets need the
    // option, and the reservation must not listen.
    setsockopt(descriptor, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    if (bind(descriptor, reinterpret_cast<sockaddr*>(&address), size) != 0) throw IoError("cannot bind");
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return descriptor;
}

bool ReceiveMore(int connection, std::string& received) {
    char block[4096];
    const ssize_t count = recv(connection, block, sizeof block, 0);
    if (count > 0) received.append(block, count);
    return count > 0;
}

std::optional<LoopbackServer::Request> Receive(int connection) {
    std::string received;
    while (!Contains(received, "\r\n\r\n")) {
        if (!ReceiveMore(connection, received)) return {};
    }
    const std::size_t headSize = received.find("\r\n\r\n");
    const std::vector<std::string> lines = Split(received.substr(0, headSize), "\r\n");
    const std::vector<std::string> words = Split(lines[0], ' ');
    LoopbackServer::Request request{words.at(0), words.at(1), "", received.substr(headSize + 4)};

    const auto after = [&](std::string_view prefix) -> std::string {
        for (const std::string& line : lines) {
            if (line.starts_with(prefix)) return line.substr(prefix.size());
        }
        return "";
    };
    request.range = after("Range: bytes=");
    while (std::ssize(request.body) < TryParse<int>(after("Content-Length:"))) {
        if (!ReceiveMore(connection, request.body)) return {};
    }
    return request;
}

/// False once the client has gone.
bool Send(int connection, std::string_view bytes) {
    while (!bytes.empty()) {
        // Without MSG_NOSIGNAL, a client that has gone would raise SIGPIPE and end the test
        // process.
        const ssize_t count = send(connection, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (count <= 0) return false;
        bytes.remove_prefix(count);
    }
    return true;
}

}  // namespace

std::string_view NameOf(Fault fault) {
    // Indexed by the enumerator's value, so the names must keep the order of Fault.
    static constexpr std::string_view kNames[] = {
        "None",    "NotFound",  "ServerError",   "Refused",      "Silence",    "CutBody",
        "Stall",   "EmptyBody", "NoLength",      "IgnoredRange", "WrongRange", "BadRange",
        "Trickle", "Slow",      "EndlessChunks", "EndlessBody",  "HugeLength", "Overlong"};
    return kNames[static_cast<int>(fault)];
}

// `body` is a view into `file`, whose shared ownership keeps the text alive while it is sent, even
// if Serve replaces the file meanwhile.
struct LoopbackServer::Answer {
    void CutToRange(const std::string& range) {
        const std::vector<std::string> ends = Split(range, '-');
        const auto first = Parse<std::size_t>(ends.at(0));
        if (first >= body.size()) {
            status = 416;
            body = {};
            return;
        }
        // The end is inclusive and is cut to the file: "4000-9999" of 6000 bytes gives 2000 bytes,
        // announced as 4000-5999/6000, or as 0-1999/6000 under WrongRange.
        const std::size_t size = std::min(Parse<std::size_t>(ends.at(1)) + 1, body.size()) - first;
        const std::size_t from = fault == Fault::WrongRange ? 0 : first;
        status = 206;
        headers = fmt::format("Content-Range: bytes {}-{}/{}\r\n", from, from + size - 1, body.size());
        body = body.substr(from, size);
    }

    // Relies on the endless faults coming last in Fault. Errors and redirects stay finite.
    bool IsEndless() const { return fault >= Fault::EndlessChunks && status / 100 == 2; }
    bool IsChunked() const {
        return IsEndless() && (fault == Fault::EndlessChunks || fault == Fault::Overlong);
    }

    std::string Head() const {
        const bool unannounced = fault == Fault::NoLength || fault == Fault::EndlessChunks ||
                                 (fault == Fault::EndlessBody && IsEndless());
        const std::size_t announced =
            fault == Fault::HugeLength && IsEndless() ? std::size_t{1} << 60 : body.size();
        const std::string length = fmt::format("Content-Length: {}\r\n", announced);
        return fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\n{}{}{}\r\n", status, headers,
                           unannounced ? "" : length, IsChunked() ? "Transfer-Encoding: chunked\r\n" : "");
    }

    /// The file, and then more of it, until the client goes or the era ends.
    void SendEndlessly(int connection, const std::atomic<int>& era) const {
        const int began = era;
        // An empty body needs filler, since a block of no bytes would never bring `total` nearer
        // to its limit.
        const std::string block = body.empty() ? std::string(4096, '!') : std::string(body);
        // A chunk starts with its size in hexadecimal, so 4096 bytes go out after "1000". No
        // closing chunk of size zero follows.
        const std::string sent = IsChunked() ? fmt::format("{:x}\r\n{}\r\n", block.size(), block) : block;
        for (std::size_t total = 0; total < kMostSent && began == era; total += block.size()) {
            if (!Send(connection, sent)) return;
        }
    }

    int status;
    Fault fault = Fault::None;
    std::string headers;
    std::shared_ptr<const std::string> file;
    std::string_view body;
};

LoopbackServer::Connection::Connection(LoopbackServer& server, int socket)
    : socket_(socket), thread_([this, &server] {
          server.Converse(socket_);
          // Tells the client that the answer is over. The descriptor stays open until the
          // destructor, so its number cannot go to another socket in the meantime.
          shutdown(socket_, SHUT_WR);
          over_ = true;
      }) {}

LoopbackServer::Connection::~Connection() {
    // Wakes a thread that is blocked in recv or send, which would otherwise hold up the join.
    shutdown(socket_, SHUT_RDWR);
    thread_.join();
    close(socket_);
}

LoopbackServer::LoopbackServer() : reservation_(Bind(port_)) {
    Listen();
}

LoopbackServer::~LoopbackServer() {
    // Hanging connections are let go first. The acceptor must end before the list is cleared,
    // because it changes the list without a lock.
    ++era_;
    StopListening();
    connections_.clear();
    close(reservation_);
}

std::string LoopbackServer::Url(std::string_view path) const {
    return fmt::format("http://127.0.0.1:{}{}", port_, path);
}

void LoopbackServer::Serve(const std::string& path, std::string content) {
    const std::lock_guard lock(mutex_);
    // Keys are percent-encoded because Decide compares them with the target as the client sent it.
    files_[http::PercentEncode(path, "/")] = std::make_shared<const std::string>(std::move(content));
}

void LoopbackServer::ServeFolder(const std::string& folder) {
    for (const std::string& path : files::ListRecursively(folder)) {
        Serve("/" + path, files::ReadText(folder + "/" + path));
    }
}

void LoopbackServer::Redirect(const std::string& path, std::string location) {
    const std::lock_guard lock(mutex_);
    redirects_[path] = std::move(location);
}

void LoopbackServer::Misbehave(Fault fault, int requests) {
    fault == Fault::Refused ? StopListening() : Listen();
    const std::lock_guard lock(mutex_);
    ++era_;
    fault_ = fault;
    faultsLeft_ = requests;
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::Listen() {
    if (listener_ >= 0) return;
    listener_ = Bind(port_);
    if (listen(listener_, SOMAXCONN) != 0) throw IoError("cannot listen");
    acceptor_ = std::thread([this] {
        for (int connection; (connection = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
            connections_.remove_if(std::mem_fn(&Connection::IsOver));
            connections_.emplace_back(*this, connection);
        }
    });
}

void LoopbackServer::StopListening() {
    if (listener_ < 0) return;
    // Makes the blocked accept4 fail, which ends the acceptor's loop. listener_ is reset only
    // after the join, as that thread still reads it.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    close(std::exchange(listener_, -1));
}

void LoopbackServer::Converse(int connection) {
    // Taken before the request is read, so that a change of era during Receive also ends the waits
    // below.
    const int era = era_;
    const std::optional<Request> request = Receive(connection);
    if (!request) return;

    const Answer answer = Decide(*request);
    const bool halved = answer.fault == Fault::CutBody || answer.fault == Fault::Stall;
    if (answer.fault != Fault::Silence) Send(connection, answer.Head());
    if (answer.fault == Fault::Trickle && request->method != "HEAD") {
        for (std::size_t sent = 0; sent < answer.body.size() && era == era_; ++sent) {
            if (!Send(connection, answer.body.substr(sent, 1))) break;
            // 200 waits of 5 ms make the second between bytes, in slices short enough to notice a
            // new era soon.
            for (int wait = 0; wait < 200 && era == era_; ++wait)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    } else if (answer.fault == Fault::Slow && request->method != "HEAD") {
        constexpr std::size_t kParts = 10;
        // The 1 added keeps the step above zero for short bodies: 1000 bytes go as nine parts of
        // 101 and one of 91.
        const std::size_t part = answer.body.size() / kParts + 1;
        for (std::size_t sent = 0; sent < answer.body.size() && era == era_; sent += part) {
            if (!Send(connection, answer.body.substr(sent, part))) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    } else if (answer.IsEndless() && request->method != "HEAD") {
        answer.SendEndlessly(connection, era_);
    } else if (answer.fault != Fault::Silence && request->method != "HEAD") {
        // `halved` counts as 0 or 1, so 1000 announced bytes are sent whole or as 500.
        Send(connection, answer.body.substr(0, answer.body.size() / (1 + halved)));
    }
    while ((answer.fault == Fault::Silence || answer.fault == Fault::Stall) && era == era_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

LoopbackServer::Answer LoopbackServer::Decide(const Request& request) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
    // Each request that gets here uses up one fault, whatever it asks for, so a redirect that is
    // followed costs two.
    const Fault fault = faultsLeft_-- > 0 ? fault_ : Fault::None;
    const std::string path = request.target.substr(0, request.target.find('?'));

    if (fault == Fault::ServerError) return {500};
    if (fault == Fault::BadRange) return {416};
    if (redirects_.contains(path)) return {302, fault, "Location: " + redirects_[path] + "\r\n"};
    if (fault == Fault::NotFound || !files_.contains(path)) return {404, fault};

    Answer answer{200, fault, "", files_[path], *files_[path]};
    // The range is cut before EmptyBody drops the bytes, so such an answer can be a 206 with a
    // Content-Range and a length of 0.
    if (!request.range.empty() && fault != Fault::IgnoredRange) answer.CutToRange(request.range);
    if (fault == Fault::EmptyBody) answer.body = {};
    return answer;
}

}  // namespace Telvar::test
