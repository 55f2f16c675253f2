#pragma once

#include <future>
#include <string>
#include <vector>

#include "base/bytes.h"

namespace Telvar {

/// Tries to connect to a TCP server without ever blocking. The connection, if any, ends with this object.
class TcpConnectionAttempt {
public:
    enum class Status { Pending, Connected, Failed };

    /// `host` is an address, or a name, which a worker looks up.
    TcpConnectionAttempt(const std::string& host, int port);
    ~TcpConnectionAttempt() { CloseSocket(); }
    TcpConnectionAttempt(const TcpConnectionAttempt&) = delete;
    TcpConnectionAttempt& operator=(const TcpConnectionAttempt&) = delete;

    /// Gets as far as it can at once. The host's addresses are tried one after the other.
    Status Advance();

    /// Once it is connected: the descriptor, which never blocks.
    int Socket() const { return socket_; }

private:
    using Addresses = std::vector<Bytes>;

    static Addresses Resolve(const std::string& host, int port, int flags);
    bool BeginConnect(const Bytes& address);
    Status SocketStatus() const;
    void CloseSocket();

    std::future<Addresses> lookUp_;
    Addresses addresses_;
    std::size_t tried_ = 0;
    int socket_ = -1;
};

}  // namespace Telvar
