#include "services/voice/message_store.h"

#include "base/ciphers.h"
#include "base/encodings.h"
#include "base/files.h"
#include "base/http.h"
#include "engine/scene/application.h"

namespace Telvar::services::voice {
namespace {

using Clock = std::chrono::steady_clock;
using Outcome = MessageStore::Outcome;

constexpr std::size_t kLongestFileId = 200;

std::string LocalFolder() {
    return engine::Application::PersistentPath() + "/voice-messages/";
}

Bytes PutLocally(const Bytes& message) {
    const std::string fileId = ToHex(ciphers::Sha256(message));
    files::CreateFolders(LocalFolder());
    files::Replace(LocalFolder() + fileId, message);
    return ToBytes(fileId);
}

Outcome Attempt(const std::function<Bytes()>& work) {
    try {
        return {.content = work()};
    } catch (const IoError& error) {
        return {.failure = error.what()};
    }
}

}  // namespace

bool MessageStore::IsFileId(std::string_view text) {
    return !text.empty() && text.size() <= kLongestFileId && text != "." && !Contains(text, "..") &&
           http::PercentEncode(text) == text;
}

void MessageStore::Put(Bytes message, int timeout, Done done) {
    if (server.empty()) return done(Attempt([&] { return PutLocally(message); }));
    Await(engine::WebRequest::Post(Address("upload"), std::move(message)), timeout, std::move(done));
}

void MessageStore::Get(const std::string& fileId, int timeout, Done done) {
    if (server.empty()) return done(Attempt([&] { return files::ReadBytes(LocalFolder() + fileId); }));
    Await(engine::WebRequest::Get(Address("files/" + fileId)), timeout, std::move(done));
}

std::string MessageStore::Address(std::string_view path) const {
    return fmt::format("{}{}{}?app={}&user={}", server, server.ends_with('/') ? "" : "/", path,
                       http::PercentEncode(appId), http::PercentEncode(openId));
}

void MessageStore::Await(Ref<engine::WebRequest> request, int timeout, Done done) {
    transfers_.push_back(
        {std::move(request), Clock::now() + std::chrono::milliseconds(timeout), std::move(done)});
}

void MessageStore::Poll() {
    for (Transfer& transfer : std::exchange(transfers_, {})) {
        if (transfer.request->IsDone()) {
            transfer.done({transfer.request->Failure(), transfer.request->Body()});
        } else if (Clock::now() >= transfer.deadline) {
            transfer.request->Abort();
            transfer.done({.failure = "the time is up"});
        } else {
            transfers_.push_back(std::move(transfer));
        }
    }
}

}  // namespace Telvar::services::voice
