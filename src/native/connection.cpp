/*
 * Drives a TCP connection from Connecting through Open to Closed, which it never leaves. Advance,
 * Send and Receive each move it along first, so it makes progress only while someone calls. Send
 * queues in outgoing_, Flush hands the queue to the socket, and End drops the link and notes the
 * reason.
 */
#include "native/connection.h"

#include <sys/ioctl.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <utility>

namespace Telvar::native {
namespace {

bool MustWait() {
    return errno == EAGAIN || errno == EINTR;
}

std::size_t ArrivedBytes(int socket) {
    int count = 0;
    ioctl(socket, FIONREAD, &count);
    return count;
}

}  // namespace

Connection::Connection(const std::string& host, int port, std::chrono::duration<double> timeout)
    : link_(std::in_place, host, port), timeout_(timeout) {
    Advance();
}

Connection::State Connection::Advance() {
    if (state_ == State::Connecting) Connect();
    if (state_ == State::Open) {
        Flush();
        NoticeEnd();
    }
    return state_;
}

bool Connection::Send(std::string_view data) {
    // While connecting, data is queued. With 8,388,000 bytes unsent, 608 more are taken and 609
    // are refused.
    if (Advance() == State::Closed || Unsent() + data.size() > kMostUnsent) return false;
    outgoing_ += data;
    if (state_ == State::Open) Flush();
    return true;
}

std::string Connection::Receive(std::size_t most) {
    if (Advance() != State::Open) return {};
    std::string data(std::min(most, ArrivedBytes(link_->Socket())), '\0');
    if (!data.empty()) data.resize(std::max<ssize_t>(recv(link_->Socket(), data.data(), data.size(), 0), 0));
    return data;
}

void Connection::Close() {
    if (state_ == State::Open) {
        Flush();
        // Closing over unread bytes would reset the connection, and drop what is still on its way out.
        const int socket = link_->Socket();
        // On Linux, MSG_TRUNC makes a TCP socket discard the bytes without copying them, so no
        // buffer is needed.
        if (const std::size_t unread = ArrivedBytes(socket)) recv(socket, nullptr, unread, MSG_TRUNC);
    }
    if (state_ != State::Closed) End("closed");
}

void Connection::Connect() {
    switch (link_->Advance()) {
        case TcpConnectionAttempt::Status::Connected: state_ = State::Open; break;
        case TcpConnectionAttempt::Status::Failed: End("unreachable"); break;
        case TcpConnectionAttempt::Status::Pending:
            if (std::chrono::steady_clock::now() - start_ >= timeout_) End("timeout");
    }
}

void Connection::Flush() {
    if (Unsent() == 0 || broken_) return;
    const ssize_t count = send(link_->Socket(), outgoing_.data() + sent_, Unsent(), MSG_NOSIGNAL);
    if (count < 0) {
        // A broken connection is not closed yet: NoticeEnd does that once the received bytes have
        // been read.
        broken_ = !MustWait();
        return;
    }
    // With 400 of 1000 bytes sent the text stays as it is; from 500 on, the sent front is cut and
    // sent_ returns to 0.
    sent_ += count;
    // Only then is moving the rest cheaper than sending was.
    if (sent_ >= Unsent()) outgoing_.erase(0, std::exchange(sent_, 0));
}

void Connection::NoticeEnd() {
    char next;
    // Peeking leaves the byte for Receive. A count of 0 means that the peer has finished sending.
    const ssize_t count = recv(link_->Socket(), &next, 1, MSG_PEEK);
    if (count > 0) return;
    if (broken_ || (count < 0 && !MustWait())) return End("reset");
    if (count == 0) End("ended");
}

void Connection::End(const char* reason) {
    link_.reset();
    state_ = State::Closed;
    reason_ = reason;
}

}  // namespace Telvar::native
