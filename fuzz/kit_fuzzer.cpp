// The download kit's two files: its configuration and, after the divider, its list of archives. Every
// version of the kit reads them.

#include "fuzzer.h"
#include "host/resources/kit/kit_files.h"

namespace Telvar::fuzz {

std::vector<std::string> Seeds() {
    const std::string config =
        R"({"isUseNimbra": true, "isRecordMode": false, "isSendLog": false, "isCanDownloadChip": true,
            "url": "https://cdn.example", "appId": "village", "versionCode": 7, "versionName": "1.0"})";
    return {config + kDivider + "/ui/main;x;1\r\n/ui/skip;x;2\r\n\r\n/声音/a;;1\r\n",
            R"({"isUseNimbra":false,"isRecordMode":true,"isSendLog":1,"versionCode":2147483647,"url":"",)"
            R"("appId":7,"versionName":1.5})" +
                kDivider + "/a;1\n/b;x;1;extra\r\n;;"};
}

void Try(std::string_view input) {
    const std::string_view config = TakePart(input);
    for (const KitVersion version : {KitVersion::V1, KitVersion::V2, KitVersion::V3, KitVersion::V4}) {
        Refuses([&] { KitConfig().Read(config, version); });
        Refuses([&] { ParseKitList(input, version); });
    }
}

}  // namespace Telvar::fuzz
