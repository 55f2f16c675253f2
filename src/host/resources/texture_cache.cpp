/*
 * Turns requests for files into background reads and hands the bytes back on a timer.
 * addImageAsync answers cached and missing paths itself and queues an AsyncStruct for the rest,
 * with a reader chosen beforehand. Deliver, run by the timer, takes finished reads from the front
 * of the queue, caches their bytes and calls back. It stops the timer once the queue is empty.
 */
#include "host/resources/texture_cache.h"

#include "base/files.h"
#include "base/log.h"
#include "base/zip.h"
#include "engine/assets/background_load.h"
#include "engine/scene/application.h"
#include "host/core/file_utils.h"
#include "host/utils/game_timer.h"

namespace Telvar {
namespace {

using Reader = std::function<std::optional<Bytes>()>;

constexpr float kSecondsBetweenLooks = 0.01f;

/// The file system belongs to the main thread, so where the file lies is settled here, for the worker.
Reader ReaderOf(const std::string& fullPath) {
    if (FileUtils::Instance().FileUtils::isFileExist(fullPath))
        return [=] { return ZtpIO::IOReadData(fullPath); };
    if (files::IsFile(fullPath)) return [=] { return files::ReadBytes(fullPath); };
    return [=, application = engine::Application::DataPath()] {
        return ZipReader::OpenFile(application).Read(fullPath);
    };
}

}  // namespace

class TextureCache::AsyncStruct final : public engine::BackgroundLoad {
public:
    AsyncStruct(std::string path, Callback listener, Reader read)
        : relativePath(std::move(path)), callback(std::move(listener)) {
        // The worker shares ownership of the slot, so the slot outlives this object if destroy()
        // drops it during the read.
        Begin([bytes = bytes_, read = std::move(read)] { *bytes = read(); });
    }

    const std::string relativePath;
    const Callback callback;
    Buffer buffer;

private:
    void Finish() override {
        if (*bytes_) buffer = MakeRef<Array<std::uint8_t>>(std::move(**bytes_));
    }

    std::shared_ptr<std::optional<Bytes>> bytes_ = std::make_shared<std::optional<Bytes>>();
};

void TextureCache::addImageAsync(const std::string& path, Callback callback) {
    if (path.empty()) return Log::Error("请求一个空文件加载请求");
    if (IsLoaded(path)) return callback(path, _cacheBuffers.at(path));
    const std::string fullPath = FileUtils::Instance().fullPathForFilename(path);
    if (!FileUtils::Instance().isFileExist(fullPath) && !files::IsFile(fullPath))
        return callback(path, nullptr);

    // A callback run by Deliver may get here with the queue just emptied and the old timer still
    // set, so that timer is removed before its id is overwritten.
    if (_asyncStructQueue.empty()) {
        StopTimer();
        asyncCallBackTimerID =
            GameTimer::instance().AddTimer(kSecondsBetweenLooks, 0, nullptr, [this](int) { Deliver(); });
    }
    _asyncStructQueue.push_back(MakeRef<AsyncStruct>(path, std::move(callback), ReaderOf(fullPath)));
}

void TextureCache::Deliver() {
    // Only the front is tested: a second read that finishes before the first has to wait for it.
    while (!_asyncStructQueue.empty() && _asyncStructQueue.front()->IsDone()) {
        const Ref<AsyncStruct> read = std::move(_asyncStructQueue.front());
        _asyncStructQueue.pop_front();
        if (read->buffer) {
            // When one path was queued twice, emplace keeps the first buffer, while the second
            // callback receives its own.
            _cacheBuffers.emplace(read->relativePath, read->buffer);
        } else {
            Log::Error("relativePath = {}--路径的资源加载出错", read->relativePath);
        }
        read->callback(read->relativePath, read->buffer);
    }
    if (_asyncStructQueue.empty()) StopTimer();
}

void TextureCache::destroy() {
    _asyncStructQueue.clear();
    StopTimer();
}

void TextureCache::StopTimer() {
    // 0 stands for no timer, so a second call does nothing.
    if (const int timer = std::exchange(asyncCallBackTimerID, 0)) GameTimer::instance().RemoveTimer(timer);
}

}  // namespace Telvar
