#pragma once

#include <string>

#include "base/log.h"
#include "base/stopwatch.h"

namespace Telvar {

/// How assets are loaded and unloaded. Scripts may change any of this at any time.
struct uLoadAssetDefine {
    static inline int MAX_AB_TASK = 5;     ///< Archives being opened at once.
    static inline int MAX_ASSET_TASK = 5;  ///< Assets being loaded at once.

    /// Both say whether archives are opened, and assets loaded, without blocking; false has the queue's pass
    /// block on that work.
    static inline bool CREATE_AB_ASYNC = true;
    static inline bool LOAD_ASSET_ASYNC = true;

    /// Whether the file system is asked for an archive before it is opened.
    static inline bool LOAD_CHECK_EXIST = true;
    /// The same, before an archive is opened without blocking.
    static inline bool LOAD_CHECK_EXIST_ASYNC = false;

    /// Whether loaded assets are kept, so that a second load of the same asset answers at once.
    static inline bool LOAD_CACHE_ASSET = false;
    static inline bool LOAD_FINISH_UNLOAD = false;  ///< An archive goes as soon as its load is done.

    static inline bool CALL_UnloadUnused = true;  ///< Allows the sweep of unreferenced assets.
    static inline int UNLOADUNUSED_VALUE = 1;     ///< The unloads that a sweep waits for.

    static inline float CHECK_UNLOAD_TIME = 5;    ///< Seconds between idle checks; below 0, never.
    static inline float BUNDLE_EXIST_TIME = 10;   ///< An archive unused for longer is idle.
    static inline bool CHECK_MAIN_UNLOAD = true;  ///< Only main archives idle out, with their dependencies.

    /// What the load log writes besides failures: 1 little, 2 also the slow loads' times, 3 also traces.
    static inline int LOG_LOAD_LEVEL = 1;
    static inline int LOG_LOAD_TIME = 100;         ///< Milliseconds.
    static inline int LOG_INSTANTIATE_TIME = 100;  ///< Milliseconds.

    static inline bool IS_LOADING_SCENE = false;  ///< Nothing queued advances, and nothing idles out.
    static inline std::string ASSETBUNDLE_EXT;    ///< Kept for the scripts.
};

/// The gate for timing and trace lines. Failures do not pass through it.
class ABLogger {
public:
    enum Level { Hight = 1, Normal = 2, Low = 3 };

    static bool CheckEnable(Level level) { return uLoadAssetDefine::LOG_LOAD_LEVEL >= level; }

    template <class... Args>
    static void Log(Level level, fmt::format_string<const Args&...> format, const Args&... args) {
        if (CheckEnable(level)) Telvar::Log::Info(fmt::vformat(format, fmt::make_format_args(args...)));
    }

    /// Runs `work`, and at the Normal level says so when it took at least that long.
    template <class Work>
    static auto Time(std::string_view what, std::string_view archive, std::string_view asset,
                     int leastMilliseconds, const Work& work) {
        if (!CheckEnable(Normal)) return work();
        Stopwatch stopwatch;
        stopwatch.Start();
        auto result = work();
        const int taken = static_cast<int>(stopwatch.ElapsedSeconds() * 1000);
        if (taken >= leastMilliseconds) {
            Log(Normal, "{} name = {}, asset = {}, time = {}", what, archive, asset, taken);
        }
        return result;
    }
};

}  // namespace Telvar
