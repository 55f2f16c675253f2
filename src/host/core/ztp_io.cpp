#include "host/core/ztp_io.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <unordered_map>

#include "base/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"
#include "host/core/telvar_lua_dll.h"

namespace Telvar {
namespace {

struct IOAsyncParam {
    Variant param;
    FileReadCallback readcb;
};

/// The asynchronous reads under way, by request number.
struct PendingReads {
    PendingReads() {
        engine::FrameLoop::Join(engine::Phase::Input,
                                [] { TelvarLuaDLL::zt_ZTP_DeliverReads(engine::Time::IsStepped()); });
    }

    int TakeNumber() {
        const bool isLast = mCallbackIndex == std::numeric_limits<int>::max();
        return std::exchange(mCallbackIndex, isLast ? 0 : mCallbackIndex + 1);
    }

    std::unordered_map<int, IOAsyncParam> mCallbackFunctionList;
    int mCallbackIndex = 0;
};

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
    const auto pending = Immortal<PendingReads>().mCallbackFunctionList.extract(number);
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
    // Stored before the library is asked, since its handler looks the number up; taken back on refusal.
    const int number = pending.TakeNumber();
    pending.mCallbackFunctionList[number] = {std::move(arg), std::move(readcb)};
    if (!TelvarLuaDLL::zt_ZTP_File_OpenReadAsyn(name.c_str(), FileAsyncReadCallback, number, 0,
                                                FileAsyncBuildCallback)) {
        pending.mCallbackFunctionList.erase(number);
        Log::Error("Error!!!IOReadAsynData read file failure! file path: {}", name);
        return false;
    }
    return true;
}

}  // namespace Telvar
