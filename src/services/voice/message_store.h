#pragma once

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/device/web_request.h"

namespace Telvar::services::voice {

/// Where voice messages are kept for other players: on a web server, or without one in a folder of the data
/// folder. docs/services.md has the protocol.
class MessageStore {
public:
    struct Outcome {
        OptionalText failure;
        Bytes content;  ///< Of an upload, the file's id.
    };
    using Done = std::function<void(Outcome)>;

    /// Whether the text is safe as a part of a path or an address.
    static bool IsFileId(std::string_view text);

    std::string server;
    std::string appId, openId;

    /// `done` is called once: at once, or in a later Poll.
    void Put(Bytes message, int timeout, Done done);
    void Get(const std::string& fileId, int timeout, Done done);

    void Poll();

private:
    struct Transfer {
        Ref<engine::WebRequest> request;
        std::chrono::steady_clock::time_point deadline;  ///< A server does not keep a stepped run's time.
        Done done;
    };

    std::string Address(std::string_view path) const;
    void Await(Ref<engine::WebRequest> request, int timeout, Done done);

    std::vector<Transfer> transfers_;
};

}  // namespace Telvar::services::voice
