#pragma once

#include <atomic>
#include <climits>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Telvar::test {

/// What servers and networks do wrong.
enum class Fault {
    None,
    NotFound,      ///< 404.
    ServerError,   ///< 500.
    Refused,       ///< Nobody listens. This one lasts until the next Misbehave.
    Silence,       ///< Takes the request and never answers.
    CutBody,       ///< Closes the connection after half of the announced body.
    Stall,         ///< Sends half of the announced body, and then nothing.
    EmptyBody,     ///< Announces and sends no bytes.
    NoLength,      ///< Sends the body without announcing its length.
    IgnoredRange,  ///< 200 and the whole file.
    WrongRange,    ///< 206 and as many bytes as were asked for, but from the beginning of the file.
    BadRange,      ///< 416.
    Trickle,       ///< Sends one byte a second.
    Slow,          ///< Sends the body in ten parts, a tenth of a second apart.
    // Bodies without end, which stop only when the client goes, or after kMostSent bytes.
    EndlessChunks,  ///< In chunks, with no length.
    EndlessBody,    ///< With no length, to the connection's end.
    HugeLength,     ///< Announces 1 EiB, more than any disk holds.
    Overlong,       ///< Announces the file's length, and then sends chunks without end.
};

/// Of a body without end, so that a client which never stops cannot fill the test machine's disk.
inline constexpr std::size_t kMostSent = std::size_t{1} << 30;

std::string_view NameOf(Fault fault);

/// A web server on 127.0.0.1 that honours HEAD and byte ranges, until it is told to misbehave. It answers
/// a POST like a GET, and takes no notice of queries.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;  ///< The path and the query, as sent.
        std::string range;   ///< "4000-9999", or empty.
        std::string body;
    };

    LoopbackServer();
    ~LoopbackServer();

    int Port() const { return port_; }
    std::string Url(std::string_view path = "") const;

    /// Paths begin with "/". What is not served gets a 404.
    void Serve(const std::string& path, std::string content);
    void ServeFolder(const std::string& folder);
    void Redirect(const std::string& path, std::string location);

    /// For that many requests from now on. Connections that hang are closed.
    void Misbehave(Fault fault, int requests = INT_MAX);

    std::vector<Request> Requests() const;

private:
    struct Answer;

    /// Is served on a thread of its own, which ends with this.
    class Connection {
    public:
        Connection(LoopbackServer& server, int socket);
        ~Connection();
        bool IsOver() const { return over_; }

    private:
        const int socket_;
        std::atomic<bool> over_ = false;
        std::thread thread_;
    };

    void Listen();
    void StopListening();
    void Converse(int connection);
    Answer Decide(const Request& request);

    int port_ = 0;
    int reservation_;  ///< Keeps the port ours while nobody listens.
    int listener_ = -1;
    std::thread acceptor_;
    std::list<Connection> connections_;
    std::atomic<int> era_ = 0;  ///< A connection hangs until this changes.

    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<const std::string>> files_;
    std::map<std::string, std::string> redirects_;
    std::vector<Request> requests_;
    Fault fault_ = Fault::None;
    int faultsLeft_ = 0;
};

}  // namespace Telvar::test
