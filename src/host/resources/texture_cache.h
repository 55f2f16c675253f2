#pragma once

#include <deque>
#include <string>
#include <unordered_map>

#include "base/collections.h"
#include "base/delegate.h"

namespace Telvar {

/// Reads whole files of the virtual file system in the background, and keeps their bytes.
class TextureCache {
public:
    using Buffer = Ref<Array<std::uint8_t>>;

    /// Is given the path, and no buffer when the file cannot be read.
    using Callback = Action<std::string, Buffer>;

    static TextureCache& Instance() { return Immortal<TextureCache>(); }

    /// Cached and missing files are called back at once, the others later and in the order of asking. An
    /// empty path is only logged.
    void addImageAsync(const std::string& path, Callback callback);

    bool IsLoaded(const std::string& path) const { return _cacheBuffers.contains(path); }

    /// Gives up the reads that are under way, uncalled.
    void destroy();

private:
    class AsyncStruct;

    void Deliver();
    void StopTimer();

    std::deque<Ref<AsyncStruct>> _asyncStructQueue;
    std::unordered_map<std::string, Buffer> _cacheBuffers;
    int asyncCallBackTimerID = 0;
};

}  // namespace Telvar
