#include "host/core/md5_async.h"

#include <thread>

#include "base/ciphers.h"
#include "base/collections.h"
#include "base/encodings.h"
#include "base/log.h"

namespace Telvar {
namespace {

std::string md5file(const std::string& file) {
    try {
        return ToHex(ciphers::Md5OfFile(file));
    } catch (const std::exception& error) {
        Log::Error("error,md5file() fail:{}", error.what());
        return "";
    }
}

}  // namespace

void Md5Async::md5Files(std::vector<std::string> files, Ref<script::Function> callback) {
    std::thread([files = std::move(files), ticket = results_.Expect(std::move(callback))] {
        std::vector<std::string> digests;
        for (const std::string& file : files) digests.push_back(md5file(file));
        ticket.Deliver(std::move(digests));
    }).detach();
}

bool Md5Async::RunCallback() {
    auto result = results_.Take();
    if (!result) return false;
    auto& [callback, digests] = *result;
    if (!callback) return false;
    callback->Call({MakeRef<List<std::string>>(std::move(digests))});
    return true;
}

}  // namespace Telvar
