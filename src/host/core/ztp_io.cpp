#include "host/core/ztp_io.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <unordered_map>

#include "base/error.h"
#include "base/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"
#include "host/core/facade.h"
#include "host/core/lua_manager.h"
#include "host/core/telvar_lua_dll.h"

namespace Telvar {
namespace {

struct IOAsyncParam {
    Variant param;
    FileReadCallback readcb;
};

/// A read that was refused before it began, and answers with no bytes in the next frame, as a read does.
struct RefusedRead {
    std::string path;
    IOAsyncParam pending;
};

/// The bytes of the reads under way, which scripts are about to be handed, by request number.
class Promises {
public:
    void Make(int number, std::int64_t bytes) {
        inAll_ += byNumber_[number] = std::max<std::int64_t>(bytes, 0);
    }
    void Keep(int number) {
        if (const auto promise = byNumber_.extract(number)) inAll_ -= promise.mapped();
    }
    std::int64_t InAll() const { return inAll_; }

private:
    std::unordered_map<int, std::int64_t> byNumber_;
    std::int64_t inAll_ = 0;
};

/// The asynchronous reads under way, by request number.
struct PendingReads {
    PendingReads() {
        engine::FrameLoop::Join(engine::Phase::Input, [this] {
            TelvarLuaDLL::zt_ZTP_DeliverReads(engine::Time::IsStepped());
            for (RefusedRead& read : std::exchange(refused, {})) {
                RunLogged([&] { read.pending.readcb(nullptr, read.path, read.pending.param); });
            }
        });
    }

    int TakeNumber() {
        const bool isLast = mCallbackIndex == std::numeric_limits<int>::max();
        return std::exchange(mCallbackIndex, isLast ? 0 : mCallbackIndex + 1);
    }

    std::unordered_map<int, IOAsyncParam> mCallbackFunctionList;
    int mCallbackIndex = 0;

    Promises promised;
    std::vector<RefusedRead> refused;
};

/// What the script memory limit still allows beside the reads under way, the scripts' own bytes and those
/// that they were handed.
std::int64_t ScriptRoom(std::int64_t wanted) {
    const PendingReads& pending = Immortal<PendingReads>();
    const Ref<LuaManager_zt> host = GameFacade::Instance().GetLuaManager_zt();
    const Ref<script::State> state = host ? host->State() : nullptr;
    const std::int64_t room = static_cast<std::int64_t>(
        state ? state->RoomFor(wanted + pending.promised.InAll()) : script::State::ConfiguredMemoryLimit());
    return room - pending.promised.InAll();
}

/// A file is refused before a byte of it is inflated when scripts may not hold as much: a small package
/// entry can inflate to gigabytes.
std::optional<std::string> WhyTooLarge(const std::string& path, std::int64_t length) {
    const std::int64_t room = ScriptRoom(length);
    if (length <= room) return std::nullopt;
    return fmt::format(
        "\"{}\" in \"{}\" inflates to {} bytes, more than the {} that the script memory limit "
        "still allows",
        path, TelvarLuaDLL::zt_ZTP_File_Package(path.c_str()), length, std::max<std::int64_t>(room, 0));
}

/// As many bytes as the packages say that the file has, and how many of them a stream really gave.
struct WholeFile {
    WholeFile(const char* path, zt_Stream* stream, decltype(zt_ZTP_Stream_Read)& read)
        : length(TelvarLuaDLL::zt_ZTP_File_Length(path)),
          bytes(std::max<std::int64_t>(length, 0)),
          count(read(stream, bytes.data(), static_cast<int>(bytes.size()))) {}

    bool IsComplete() const { return length >= 0 && count == length; }

    std::int64_t length;
    Bytes bytes;
    int count;
};

void Complete(zt_Stream* stream, const char* path, int number) {
    PendingReads& reads = Immortal<PendingReads>();
    reads.promised.Keep(number);
    const auto pending = reads.mCallbackFunctionList.extract(number);
    WholeFile file(path, stream, TelvarLuaDLL::zt_ZTP_Memory_Stream_Read);
    if (!file.IsComplete()) {
        Log::Error("Error!!!FileAsyncReadCallback read error! file path: {} file size: {} read count: {}",
                   path, file.length, file.count);
        // As any read that fails, this one ends: with no bytes.
        if (!pending.empty()) pending.mapped().readcb(nullptr, path, pending.mapped().param);
    } else if (pending.empty()) {
        Log::Error(
            "Error!!!FileAsyncReadCallback name is't exists in mCallbackFunctionList! file name: {}cb index: "
            "{}",
            path, number);
    } else {
        pending.mapped().readcb(MakeRef<Array<std::uint8_t>>(std::move(file.bytes)), path,
                                pending.mapped().param);
    }
}

void FileAsyncReadCallback(zt_Stream* stream, const char* path, std::intptr_t param1,
                           std::intptr_t /*param2*/, const char* /*msg*/, int /*seq*/,
                           std::intptr_t /*vobject*/) {
    RunLogged([&] { Complete(stream, path, static_cast<int>(param1)); });
}

/// The bytes need no preparing before the requester gets them.
void FileAsyncBuildCallback(zt_Stream*, const char*, std::intptr_t, std::intptr_t) {}

/// The library would take a path with a zero byte for a shorter one.
bool Exists(const std::string& lowerPath) {
    return lowerPath.find('\0') == lowerPath.npos && TelvarLuaDLL::zt_ZTP_File_Exists(lowerPath.c_str());
}

}  // namespace

bool ZtpIO::IsIOExistFile(std::string_view path) {
    if (path.starts_with("./") || path.starts_with(".\\")) path.remove_prefix(2);
    return Exists(ToLower(path));
}

std::optional<Bytes> ZtpIO::IOReadData(std::string_view path) {
    const std::string name = ToLower(path);
    if (!Exists(name)) return std::nullopt;

    if (const auto refusal = WhyTooLarge(name, TelvarLuaDLL::zt_ZTP_File_Length(name.c_str()))) {
        throw IoError("{}", *refusal);
    }
    const std::unique_ptr<zt_Stream, void (*)(zt_Stream*)> stream(
        TelvarLuaDLL::zt_ZTP_File_OpenRead(name.c_str()), TelvarLuaDLL::zt_ZTP_Stream_Close);
    WholeFile file(name.c_str(), stream.get(), TelvarLuaDLL::zt_ZTP_Stream_Read);
    if (file.IsComplete()) return std::move(file.bytes);
    Log::Warning("Error!!!IOReadData read error! file path: {} file size: {} read count: {}", name,
                 file.length, file.count);
    return std::nullopt;
}

bool ZtpIO::IOReadAsynData(std::string_view path, FileReadCallback readcb, Variant arg,
                           const Action<OptionalText>& /*buildcb*/) {
    const std::string name = ToLower(path);
    if (!Exists(name)) {
        Log::Error("Error!!!IOReadAsynData read file not exist! file path: {}", name);
        return false;
    }
    PendingReads& pending = Immortal<PendingReads>();
    if (pending.mCallbackFunctionList.contains(pending.mCallbackIndex)) {
        Log::Error("Error!!!IOReadAsynData file name exists in mCallbackFunctionList! file name: {}", name);
        return false;
    }
    const std::int64_t length = TelvarLuaDLL::zt_ZTP_File_Length(name.c_str());
    if (const auto refusal = WhyTooLarge(name, length)) {
        Log::Error("{}", *refusal);
        pending.refused.push_back({name, {std::move(arg), std::move(readcb)}});
        return true;
    }
    // Stored before the library is asked, since its handler looks the number up; taken back on refusal.
    const int number = pending.TakeNumber();
    pending.mCallbackFunctionList[number] = {std::move(arg), std::move(readcb)};
    pending.promised.Make(number, length);
    if (!TelvarLuaDLL::zt_ZTP_File_OpenReadAsyn(name.c_str(), FileAsyncReadCallback, number, 0,
                                                FileAsyncBuildCallback)) {
        pending.mCallbackFunctionList.erase(number);
        pending.promised.Keep(number);
        Log::Error("Error!!!IOReadAsynData read file failure! file path: {}", name);
        return false;
    }
    return true;
}

}  // namespace Telvar
