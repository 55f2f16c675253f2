#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "base/tcp_connection_attempt.h"

namespace Telvar::native {

/// A TCP connection to a server. Nothing blocks: each call gets as far as it can at once. What arrives stays
/// with the operating system until it is asked for, so a flood takes no memory here.
class Connection {
public:
    static constexpr char kScriptName[] = "netio.connection";
    static constexpr std::size_t kMostUnsent = 8 << 20;

    enum class State { Connecting, Open, Closed };

    Connection(const std::string& host, int port, std::chrono::duration<double> timeout);

    /// Goes on connecting and sending. It stays open until all that the peer sent has been received.
    State Advance();

    /// Why it is closed.
    const char* Reason() const { return reason_; }

    /// Takes all of the data, or, when it is closed or that would exceed kMostUnsent, none.
    bool Send(std::string_view data);
    std::size_t Unsent() const { return outgoing_.size() - sent_; }

    /// What has arrived, up to `most` bytes.
    std::string Receive(std::size_t most);

    /// What cannot be sent at once stays unsent.
    void Close();

private:
    void Connect();
    void Flush();
    void NoticeEnd();
    void End(const char* reason);

    std::optional<TcpConnectionAttempt> link_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::duration<double> timeout_;
    State state_ = State::Connecting;
    const char* reason_ = nullptr;
    std::string outgoing_;
    std::size_t sent_ = 0;  ///< Of `outgoing_`.
    bool broken_ = false;
};

}  // namespace Telvar::native
