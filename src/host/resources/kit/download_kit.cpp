/*
 * Sets the download kit up from its configuration and list, and turns archive paths into the names
 * it works with. Init reads the configuration, settles the server address and save directory, then
 * loads the list; a failure in either is logged and leaves the kit off. After that a full path is
 * cut to a short path, checked against the list, and joined to the save directory or the server
 * address. Events go to the scripts as one line of text.
 */
#include "host/resources/kit/download_kit.h"

#include <fstream>

#include "base/files.h"
#include "base/json.h"
#include "base/numbers.h"
#include "engine/scene/application.h"
#include "host/core/file_utils.h"
#include "host/core/game_world.h"
#include "host/platform/android_interface.h"
#include "host/platform/sdk_interface.h"

namespace Telvar {
namespace {

using engine::Application;

constexpr std::string_view NIMBRA_ASSETS_IN_PACKAGE = "base.apk!assets/";
constexpr char recordFileName[] = "nimbrarecordFile.txt";
constexpr std::int64_t kSlowestSpeed = 100;  // Bytes a second.

}  // namespace

void DownloadKit::Init() {
    m_isDebug = IsDebugWanted();
    if (!FileUtils::Instance().isFileExist(KitConfig::kFile)) return;
    readNimbraConfig();
    // Sent before the list is read, so "u" tells what the configuration asks for: u=1 followed by
    // a LIST count of 0 means that the kit is off after all.
    if (version_ == KitVersion::V1) AnnounceConfig();
    if (IsOn()) initNimbraList();
}

bool DownloadKit::IsDebugWanted() const {
    if (version_ != KitVersion::V1) return files::IsFile(Application::PersistentPath() + "/NGM.txt");
    const Ref<GameWorld> world = GameWorld::Instance();
    return files::IsFile(Application::PersistentPath() + "/GM.txt") || (world && world->isDebug);
}

void DownloadKit::readNimbraConfig() {
    try {
        config_.Read(FileUtils::Instance().getStringFromFile(KitConfig::kFile), version_);
        // With url U, appId 7 and versionCode 12 this is "U/nimbra/7/12"; the short path
        // "/ui/a.ab" later makes it "U/nimbra/7/12/ui/a.ab".
        dlurl = config_.m_url + config_.ServerFolder();
        savePath = getNimbraSavePath();
        if (savePath.empty()) {
            // Code 12 and name 1.3 end in "/nimbra/12-1.3", which keeps the copies of different
            // versions apart.
            savePath = fmt::format("{}{}{}-{}", Application::PersistentPath(), KitConfig::NIMBRA_FLAG,
                                   config_.m_versionCode, config_.m_versionName);
        }
        if (version_ != KitVersion::V1) LogConfig("Nimbra.InitAsycn");
    } catch (const Error& error) {
        // Read may have set the switch before it failed on a later key, such as a missing "url",
        // so it has to be cleared here.
        config_.m_isUseNimbra = false;
        Log::Error("InitAsycn error!!!{}", Describe(error));
    }
}

/// Empty when the activity names none.
std::string DownloadKit::getNimbraSavePath() const {
    const OptionalText answer =
        AndroidInterface::advanceFeaturesRet(R"({"domain":"nimbra","feature":"getNimbraSavePath"})");
    try {
        if (!answer) throw StateError("nimbraJosn is null when nimbra support");
        // Short paths bring their own "/", so "/data/kit//" is cut to "/data/kit". An answer of
        // slashes alone becomes empty and leads to the default directory.
        std::string path = JsonNode::Parse(*answer, "the activity's answer")["NimbraSavePath"].AsText();
        while (path.ends_with('/')) path.pop_back();
        return path;
    } catch (const Error& error) {
        // Without an answer V1 gives up: the error reaches readNimbraConfig, which switches the
        // kit off. Later versions, and V1 with a malformed answer, fall back on the default
        // directory.
        if (!answer && version_ == KitVersion::V1) throw;
        Log::Error(error.what());
        return "";
    }
}

void DownloadKit::LogConfig(std::string_view title) const {
    Debug(
        "{}--> m_isUseNimbra:{} \r\n m_isRecordMode:{} \r\n m_appid:{} \r\n m_versionCode:{} \r\n "
        "m_versionName:{} \r\n m_url:{} \r\n dlurl:{} \r\n savePath:{}",
        title, ToText(config_.m_isUseNimbra), ToText(config_.m_isRecordMode), config_.m_appid,
        config_.m_versionCode, config_.m_versionName, config_.m_url, dlurl, savePath);
}

void DownloadKit::AnnounceConfig() const {
    LogConfig("Nimbra.InitAsycn1");
    Log::Info("abcd");
    SendEvent(DownloadLogType::CONFIG,
              fmt::format("u={:d},rm={:d},vcode={},vname={},appid={},url={},sl={:d}", config_.m_isUseNimbra,
                          config_.m_isRecordMode, config_.m_versionCode, config_.m_versionName,
                          config_.m_appid, config_.m_url, config_.m_isSendLog));
}

void DownloadKit::initNimbraList() {
    try {
        const auto entries = ParseKitList(FileUtils::Instance().getStringFromFile(NIMBRA_LIST), version_);
        // Reached once the whole text has parsed, so a single bad line leaves the list empty and
        // the kit off.
        m_nimbraList = {entries.begin(), entries.end()};
    } catch (const Error& error) {
        Log::Error("initNimbraList error!!!{}", Describe(error));
    }
    if (m_nimbraList.empty()) config_.m_isUseNimbra = false;
    // Sent after a failure too, with 0. A path listed twice counts twice.
    SendEvent(DownloadLogType::LIST, std::to_string(m_nimbraList.size()));
}

std::string DownloadKit::Describe(const std::exception& failure) const {
    return (version_ == KitVersion::V1 ? SimpleName(typeid(failure)) + ": " : "") + failure.what();
}

OptionalText DownloadKit::getShortPath(const std::string& fullPath) {
    const std::size_t marker = fullPath.find(NIMBRA_ASSETS_IN_PACKAGE);
    if (marker == fullPath.npos) return {};
    // The marker's final "/" goes with it and is put back: "base.apk!assets/ui/a.ab" gives
    // "/ui/a.ab".
    return "/" + fullPath.substr(marker + NIMBRA_ASSETS_IN_PACKAGE.size());
}

bool DownloadKit::IsListed(const std::string& shortPath) const {
    // No entry may lead out of the save directory.
    return m_nimbraList.contains(shortPath) && !Contains(Replace(shortPath, "\\", "/") + "/", "/../");
}

void DownloadKit::RecordVisitFile(const std::string& shortPath) {
    const std::string path = Application::PersistentPath() + "/" + recordFileName;
    std::ofstream file(files::ToNative(path), std::ios::app);
    // The flush in endl lets a failed write show here, as does a file that would not open.
    // Repeated visits add repeated lines.
    if (!(file << shortPath << std::endl)) throw IoError("cannot write \"{}\"", path);
}

std::string DownloadKit::AddressOf(const std::string& shortPath) const {
    return dlurl + http::PercentEncode(shortPath, "/");
}

http::Request DownloadKit::RequestFor(const std::string& shortPath) const {
    return {.url = AddressOf(shortPath), .stallTimeout = stallTimeout, .slowestSpeed = kSlowestSpeed};
}

void DownloadKit::Send(const std::string& message) {
    if (const Ref<SDKInterface> facade = SDKInterface::Instance()) facade->CallluaCallBack(message);
}

void DownloadKit::SendEvent(DownloadLogType type, std::string_view payload) const {
    // A list of 240 entries with isSendLog on gives "OnNimbraDownloadABFile|15;1;240". The type
    // goes out as its number, so a value inserted into the enum shifts what the scripts receive.
    Send(fmt::format("OnNimbraDownloadABFile|{};{:d};{}", static_cast<int>(type), config_.m_isSendLog,
                     payload));
}

}  // namespace Telvar
