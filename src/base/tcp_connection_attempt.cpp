/*
 * Connects by polling: the caller repeats Advance until it stops returning Pending. The
 * constructor fills the address list at once for a numeric host and otherwise leaves that to a
 * worker, whose result Advance collects. Advance then works through the list with one non-blocking
 * socket at a time.
 */
#include "base/tcp_connection_attempt.h"

#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

#include <thread>
#include <utility>

namespace Telvar {

TcpConnectionAttempt::TcpConnectionAttempt(const std::string& host, int port) {
    // With no addresses and no look-up, the first Advance returns Failed.
    if (host.empty() || port < 1 || port > 65535) return;
    addresses_ = Resolve(host, port, AI_NUMERICHOST);
    if (!addresses_.empty()) return;
    // The task copies host and port and touches no member, since the detached thread may outlive
    // this object. A packaged_task's future, unlike one from std::async, does not wait when
    // destroyed.
    std::packaged_task<Addresses()> lookUp([host, port] { return Resolve(host, port, 0); });
    lookUp_ = lookUp.get_future();
    std::thread(std::move(lookUp)).detach();
}

TcpConnectionAttempt::Addresses TcpConnectionAttempt::Resolve(const std::string& host, int port, int flags) {
    const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return {};
    Addresses addresses;
    for (const addrinfo* entry = found; entry; entry = entry->ai_next) {
        const auto* start = reinterpret_cast<const std::uint8_t*>(entry->ai_addr);
        addresses.emplace_back(start, start + entry->ai_addrlen);
    }
    freeaddrinfo(found);
    return addresses;
}

TcpConnectionAttempt::Status TcpConnectionAttempt::Advance() {
    if (lookUp_.valid()) {
        if (lookUp_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return Status::Pending;
        // get() leaves the future invalid, so later calls skip this block.
        addresses_ = lookUp_.get();
    }
    // Before the first attempt there is no socket, which counts as Failed and so starts the loop
    // on the first address.
    Status status = SocketStatus();
    while (status == Status::Failed) {
        CloseSocket();
        if (tried_ == addresses_.size()) break;
        if (BeginConnect(addresses_[tried_++])) status = SocketStatus();
    }
    return status;
}

bool TcpConnectionAttempt::BeginConnect(const Bytes& address) {
    const auto* server = reinterpret_cast<const sockaddr*>(address.data());
    socket_ = socket(server->sa_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket_ < 0) return false;
    const int on = 1;
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // EINPROGRESS is the usual answer of a non-blocking connect; SocketStatus learns the outcome
    // later.
    return connect(socket_, server, address.size()) == 0 || errno == EINPROGRESS;
}

TcpConnectionAttempt::Status TcpConnectionAttempt::SocketStatus() const {
    if (socket_ < 0) return Status::Failed;
    pollfd watched{.fd = socket_, .events = POLLOUT};
    if (poll(&watched, 1, 0) <= 0) return Status::Pending;
    // A refused connection also wakes poll, so the error bits decide, not POLLOUT.
    return watched.revents & (POLLERR | POLLHUP) ? Status::Failed : Status::Connected;
}

void TcpConnectionAttempt::CloseSocket() {
    if (socket_ >= 0) close(std::exchange(socket_, -1));
}

}  // namespace Telvar
