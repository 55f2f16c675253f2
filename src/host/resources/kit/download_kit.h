#pragma once

#include <chrono>
#include <string>
#include <unordered_set>

#include "base/http.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/assets/archive.h"
#include "host/resources/kit/kit_files.h"

namespace Telvar {

/// What all versions of the download kit share: the configuration, the list, paths and script events.
///
/// The application archive ships without the asset archives on the list. Each is known by its short path,
/// "/" + its key; it is fetched when it is first opened, and from then on read from its local copy in the
/// save directory. What Init has set never changes, so workers may read it.
class DownloadKit {
public:
    /// Once, before the resource packages are open. The kit stays off unless there is a sound configuration
    /// that switches it on, and a list with an entry.
    void Init();

    /// How long a server may keep a download waiting, or send it fewer than 100 bytes a second: the slowest
    /// phone network that can still bring an archive is ten times as fast.
    std::chrono::milliseconds stallTimeout = http::Request().stallTimeout;

    /// The longest that a blocking load waits for its downloads, whatever the server does: then the transfer
    /// under way is cut, and no other begins.
    std::chrono::milliseconds blockingPatience{20'000};

protected:
    enum class DownloadLogType {
        NONE = 0,
        NOTEXIST = 10,
        DOWNLOAD,
        DOWNLOADSUCCESS,
        DOWNLOADFAIL,
        CONFIG,
        LIST,
        DOWNLOADEXCEPTION,
    };

    explicit DownloadKit(KitVersion version) : version_(version) {}

    bool IsOn() const { return config_.m_isUseNimbra; }
    const KitConfig& Config() const { return config_; }
    const std::string& SavePath() const { return savePath; }

    /// None for a path outside the application archive.
    static OptionalText getShortPath(const std::string& fullPath);
    bool IsListed(const std::string& shortPath) const;
    static void RecordVisitFile(const std::string& shortPath);

    std::string LocalCopyOf(const std::string& shortPath) const { return savePath + shortPath; }
    std::string AddressOf(const std::string& shortPath) const;
    http::Request RequestFor(const std::string& shortPath) const;

    /// To the scripts, through the platform facade; without one, to nobody. A script's error comes out here.
    static void Send(const std::string& message);
    void SendEvent(DownloadLogType type, std::string_view payload) const;

    template <class... Args>
    void Debug(fmt::format_string<const Args&...> format, const Args&... args) const {
        if (m_isDebug) Log::Info(fmt::vformat(format, fmt::make_format_args(args...)));
    }

private:
    bool IsDebugWanted() const;
    void readNimbraConfig();
    std::string getNimbraSavePath() const;
    void LogConfig(std::string_view title) const;
    void AnnounceConfig() const;
    void initNimbraList();
    std::string Describe(const std::exception& failure) const;

    const KitVersion version_;
    bool m_isDebug = false;
    KitConfig config_;
    std::string savePath;  ///< Without a final "/".
    std::string dlurl;
    std::unordered_multiset<std::string> m_nimbraList;
};

}  // namespace Telvar
