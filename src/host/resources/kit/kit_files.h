#pragma once

#include <string>
#include <string_view>
#include <vector>

// The two files that set the download kit up (docs/platform.md). The packer reads them too.

namespace Telvar {

enum class KitVersion {
    V1,  ///< Blocks for every download.
    V2,  ///< Adds background downloads, retries, generations and dialogs.
    V3,  ///< Adds fields to the list, and a resource package in the save directory.
    V4,  ///< Adds "isCanDownloadChip".
};

struct KitConfig {
    static constexpr char kFile[] = "nimbraconfig.txt";
    static constexpr char NIMBRA_FLAG[] = "/nimbra/";

    /// Every key is required. Throws FormatError.
    void Read(std::string_view text, KitVersion version);

    /// Where the archives are on the server: "/nimbra/APPID/VERSIONCODE".
    std::string ServerFolder() const;

    bool m_isUseNimbra = false;
    bool m_isRecordMode = false;  ///< Nothing is downloaded; every archive that is opened is noted.
    bool m_isSendLog = false;     ///< Only passed on to the scripts.
    int m_versionCode = 0;
    std::string m_versionName;
    std::string m_appid;
    std::string m_url;
    bool m_isCanDownloadChip = true;  ///< False: a missing archive is reported, but not fetched.
};

inline constexpr char NIMBRA_LIST[] = "nimbra/nimbralist.txt";

/// The short paths of the listed archives, in the file's order. Only CR LF ends a line. Throws FormatError.
std::vector<std::string> ParseKitList(std::string_view text, KitVersion version);

}  // namespace Telvar
