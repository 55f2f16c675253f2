#pragma once

#include <memory>
#include <string>

#include "base/bytes.h"
#include "base/text.h"
#include "engine/scene/async_operation.h"

namespace Telvar::engine {

/// Named values for the body of a POST.
class WebForm final : public RefCounted {
public:
    /// Adds a field at the end; the same name may come more than once.
    void AddField(std::string_view name, std::string_view value);

    /// The fields in their order, URL-encoded.
    Bytes Data() const { return ToBytes(encoded_); }

private:
    std::string encoded_;
};

/// An HTTP request in the background. It runs to its end whether or not anybody keeps it, and becomes
/// done at the beginning of a later frame. Nothing about it throws: see Failure.
class WebRequest final : public AsyncOperation {
public:
    /// Starts fetching the URL.
    static Ref<WebRequest> Get(std::string url);
    /// Starts sending the body to the URL, a form's Data for instance.
    static Ref<WebRequest> Post(std::string url, Bytes body);

    /// The URL it was made with.
    const std::string& Url() const { return url_; }

    /// Why a request that is done has failed; a status outside the 200s counts. None when it has not.
    const OptionalText& Failure() const { return answer_.failure; }

    /// 0 and empty until it is done, and when no answer came.
    int Status() const { return answer_.status; }
    /// The body of the answer, as bytes.
    const Bytes& Body() const { return answer_.body; }
    /// The body of the answer as a text, with what is not UTF-8 replaced.
    std::string Text() const { return ToValidUtf8(AsText(answer_.body)); }

    /// Makes it fail soon, unless the answer is already there.
    void Abort();

private:
    struct Answer {
        int status = 0;
        Bytes body;
        OptionalText failure;
    };
    struct Exchange;
    class Scheduler;

    WebRequest(std::string url, std::optional<Bytes> body);

    std::string url_;
    Answer answer_;
    std::shared_ptr<Exchange> exchange_;
};

}  // namespace Telvar::engine
