#pragma once

#include "support/loopback_server.h"

namespace Telvar::test {

/// A nimbraconfig.txt that switches the download kit on. The archives are below "/nimbra/app/7".
inline std::string KitConfigFor(const LoopbackServer& server) {
    return R"({"isUseNimbra": true, "isRecordMode": false, "isSendLog": false, "isCanDownloadChip": true,
               "versionCode": 7, "versionName": "1.0", "appId": "app", "url": ")" +
           server.Url() + "\"}";
}

}  // namespace Telvar::test
