/*
 * Parses the JSON configuration and the CR LF list, both according to the kit version passed in; a
 * malformed file ends in an exception, which the caller has to turn into a kit that is off.
 */
#include "host/resources/kit/kit_files.h"

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/json.h"
#include "base/text.h"

namespace Telvar {
namespace {

constexpr std::string_view kIgnoredKind = "2";

std::string TextOf(const JsonNode& value) {
    // A number is taken in its JSON form: 7 gives "7", but an unquoted 1.10 gives "1.1".
    return value.IsText() ? value.AsText() : value.Raw().dump();
}

}  // namespace

void KitConfig::Read(std::string_view text, KitVersion version) {
    const JsonNode file = JsonNode::Parse(text, kFile);
    m_isUseNimbra = file["isUseNimbra"].AsBool();
    m_isRecordMode = file["isRecordMode"].AsBool();
    m_isSendLog = file["isSendLog"].AsBool();
    m_versionCode = file["versionCode"].AsInt();
    m_versionName = TextOf(file["versionName"]);
    m_appid = TextOf(file["appId"]);
    m_url = TextOf(file["url"]);
    // Earlier versions do not look at the key and keep the default, true.
    if (version >= KitVersion::V4) m_isCanDownloadChip = file["isCanDownloadChip"].AsBool();
}

std::string KitConfig::ServerFolder() const {
    return fmt::format("{}{}/{}", NIMBRA_FLAG, m_appid, m_versionCode);
}

std::vector<std::string> ParseKitList(std::string_view text, KitVersion version) {
    std::vector<std::string> lines = Split(text, "\r\n");
    if (version < KitVersion::V3) return lines;

    std::vector<std::string> shortPaths;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].empty()) continue;
        std::vector<std::string> fields = Split(lines[i], ';');
        // Blank lines are skipped but counted, so the number is the line's place in the file.
        if (fields.size() < 3) throw FormatError("{}:{}: three fields expected", NIMBRA_LIST, i + 1);
        // "/a.ab;x;2" is left out and "/a.ab;x;1" gives "/a.ab". The field is compared as text, so
        // " 2" is kept.
        if (fields[2] != kIgnoredKind) shortPaths.push_back(std::move(fields[0]));
    }
    return shortPaths;
}

}  // namespace Telvar
