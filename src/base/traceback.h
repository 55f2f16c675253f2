#pragma once

#include <string_view>

namespace Telvar {

/// The text of an error, cut where its script traceback begins.
struct TracedMessage {
    explicit TracedMessage(std::string_view text)
        : message(text.substr(0, text.find("\nstack traceback:"))),
          traceback(message.size() < text.size() ? text.substr(message.size() + 1) : "") {}

    std::string_view message;
    std::string_view traceback;  ///< Empty when it has none.
};

}  // namespace Telvar
