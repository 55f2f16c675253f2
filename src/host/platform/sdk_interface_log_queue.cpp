#include "base/http.h"
#include "base/log.h"
#include "engine/device/web_request.h"
#include "host/platform/sdk_interface.h"

namespace Telvar {
namespace {

/// The queued address is expected to carry a query already. A fragment stays last.
std::string RequestOf(std::string_view url, std::int64_t id) {
    const std::size_t fragment = std::min(url.find('#'), url.size());
    return fmt::format("{}&lid={}{}", url.substr(0, fragment), id, url.substr(fragment));
}

/// The host part, which an address that passes the parse may still lack: "http:///log?".
bool HasHost(std::string_view url) {
    std::string_view authority = url.substr(std::min(url.find("://") + 3, url.size()));
    authority = authority.substr(0, authority.find_first_of("/?#"));
    authority.remove_prefix(authority.rfind('@') + 1);
    if (authority.starts_with('[')) return authority.size() > 2;
    return !authority.substr(0, authority.find(':')).empty();
}

/// Enough of a huge address to know it by.
std::string Shortened(std::string_view url) {
    constexpr std::size_t kShown = 100;
    if (url.size() <= kShown) return std::string(url);
    return fmt::format("{}... ({} bytes)", url.substr(0, kShown), url.size());
}

}  // namespace

void SDKInterface::SendHttpLog(const std::string& url) {
    // It would stay at the head of the queue for good, and hold up every record behind it.
    const std::string request = RequestOf(url, logIndex + 1);
    if (!http::IsSendable(request) || !HasHost(request) || request.size() > kLongestLogAddress) {
        return Log::Warning("the HTTP log address \"{}\" cannot be sent, and is not queued", Shortened(url));
    }
    logMessage.push_back({++logIndex, url});
}

void SDKInterface::AddHttpLog(const std::string& url) {
    Instance()->SendHttpLog(url);
}

void SDKInterface::StartSendLog(float time, float repeatRate) {
    CallLater("SendLog", time, repeatRate);
}

void SDKInterface::SendLog() {
    if (isLogSending || logMessage.empty()) return;
    const LogMessage& head = logMessage.front();
    const auto request = engine::WebRequest::Get(RequestOf(head.Url, head.Id));
    // Not a routine: deactivating the object would end that, and leave the queue sending for ever.
    request->completed = {this, &SDKInterface::CompleteLog};
    isLogSending = true;
}

void SDKInterface::CompleteLog(Ref<engine::AsyncOperation> request) {
    isLogSending = false;
    if (!request.As<engine::WebRequest>()->Failure()) {
        logMessage.pop_front();
    } else if (std::ssize(logMessage) > logLimit) {
        QueueClearNotice(std::exchange(logMessage, {}).size());
    } else if (++logMessage.front().failures == kMostLogTries) {
        // Whatever fails this often would hold up every record behind it.
        Log::Warning("the HTTP log record \"{}\" failed {} times, and is dropped: {}",
                     Shortened(RequestOf(logMessage.front().Url, logMessage.front().Id)), kMostLogTries,
                     *request.As<engine::WebRequest>()->Failure());
        logMessage.pop_front();
    }
}

void SDKInterface::QueueClearNotice(std::size_t dropped) {
    if (logURL.empty()) return Log::Error("Error! Send clear http log url is null.");

    static constexpr std::pair<const char*, const char*> kDeviceKeys[] = {
        {"n", "name"},  {"m", "model"}, {"s", "screen"}, {"os", "os"},     {"net", "net"},
        {"mac", "mac"}, {"op", "op"},   {"did", "did"},  {"imei", "imei"}, {"lac", "loc"},
    };
    std::string url = logURL + "rm";
    const auto append = [&url](std::string_view key, const OptionalText& value) {
        url += fmt::format("&{}={}", key, http::PercentEncode(value.value_or("")));
    };
    for (const auto& [key, infoType] : kDeviceKeys) append(key, GetDeviceInfo(infoType));
    append("ch", GetLoginChannel());
    append("acc", GetUserAccount());
    append("count", std::to_string(dropped));
    SendHttpLog(url);
}

}  // namespace Telvar
