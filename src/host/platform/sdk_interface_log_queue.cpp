#include "base/http.h"
#include "base/log.h"
#include "engine/device/web_request.h"
#include "host/platform/sdk_interface.h"

namespace Telvar {
namespace {

/// The queued address is expected to carry a query already.
std::string RequestOf(std::string_view url, std::int64_t id) {
    return fmt::format("{}&lid={}", url, id);
}

}  // namespace

void SDKInterface::SendHttpLog(const std::string& url) {
    // It would stay at the head of the queue for good, and hold up every record behind it.
    if (!http::IsSendable(RequestOf(url, logIndex + 1))) {
        return Log::Warning("the HTTP log address \"{}\" cannot be sent, and is not queued", url);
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
