#include "app/server_files.h"

#include "base/error.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/assets/archive_files.h"
#include "host/core/game_world.h"
#include "host/resources/kit/kit_files.h"

namespace Telvar::app {
namespace {

/// The kit would take a list with other line ends for one long line, and quietly miss all but its first
/// entry.
std::vector<std::string> ReadList(const Files& shipped) {
    if (!shipped.contains(NIMBRA_LIST)) return {};
    const std::string_view text = AsText(shipped.at(NIMBRA_LIST));
    const std::vector<std::string> lines = Split(text, "\r\n");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find_first_of("\r\n") != std::string::npos) {
            throw FormatError("{}:{}: lines must end in CR LF", NIMBRA_LIST, i + 1);
        }
    }
    return ParseKitList(text, KitVersion::V4);
}

/// The resource package and the built-in resources are ZIP files too, but are not opened through the kit.
bool IsAssetArchive(const Files::value_type& file) {
    const auto& [name, content] = file;
    return AsText(content).starts_with("PK") && name != GameWorld::ZtpFileName() &&
           name != engine::kBuiltinKey;
}

}  // namespace

Files TakeServerFiles(Files& shipped) {
    if (!shipped.contains(KitConfig::kFile)) return {};
    KitConfig config;
    config.Read(AsText(shipped.at(KitConfig::kFile)), KitVersion::V4);
    if (!config.m_isUseNimbra) return {};
    const std::vector<std::string> list = ReadList(shipped);
    if (config.m_isRecordMode) return {};
    if (Contains(config.ServerFolder(), "/../")) {
        throw FormatError("{}: appId leads out of the server folder", KitConfig::kFile);
    }

    Files server;
    for (const std::string& shortPath : list) {
        const std::string path = config.ServerFolder().substr(1) + shortPath;
        const auto file = shortPath.starts_with('/') ? shipped.find(shortPath.substr(1)) : shipped.end();
        if (file != shipped.end() && IsAssetArchive(*file)) {
            server[path] = std::exchange(file->second, {});
        } else if (!server.contains(path)) {
            Log::Warning("{}: \"{}\" is not \"/\" and the key of an archive", NIMBRA_LIST, shortPath);
        }
    }
    return server;
}

}  // namespace Telvar::app
