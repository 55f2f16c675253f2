#pragma once

#include "base/files.h"
#include "support/loopback_server.h"

namespace Telvar::test {

/// A nimbraconfig.txt that switches the download kit on. The archives are below "/nimbra/app/7".
inline std::string KitConfigFor(const LoopbackServer& server) {
    return R"({"isUseNimbra": true, "isRecordMode": false, "isSendLog": false, "isCanDownloadChip": true,
               "versionCode": 7, "versionName": "1.0", "appId": "app", "url": ")" +
           server.Url() + "\"}";
}

/// The partial download that a player writes under that base name, "BASE.PID-N.tmp"; empty while there is
/// none.
inline std::string PartialDownloadOf(const std::string& base) {
    const std::string folder = files::FolderOf(base), stem = base.substr(folder.size() + 1) + ".";
    if (!files::IsFolder(folder)) return "";
    for (const std::string& name : files::ListRecursively(folder)) {
        if (name.starts_with(stem) && name.ends_with(".tmp")) return folder + "/" + name;
    }
    return "";
}

}  // namespace Telvar::test
