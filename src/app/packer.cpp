/*
 * Builds a game's parts, lays them out as a platform wants them and hands them to
 * Installation::Write. Pack and PackCached share that path and differ in the PartSource they pass
 * to InstalledFiles: one builds each part, the other goes through PackCache, which reads a part
 * back from a zip while its stamp still holds. Stamps are taken from file metadata, for the
 * sources as well as the products, so a change on either side leads to a new build.
 */
#include "app/packer.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "app/asset_packer.h"
#include "app/server_files.h"
#include "base/error.h"
#include "base/files.h"
#include "base/text.h"
#include "base/zip.h"
#include "host/core/game_world.h"

namespace Telvar::app {
namespace {

Bytes Zip(Files content, ZipMethod method, const std::string& folder = "") {
    ZipWriter zip;
    for (auto& [name, bytes] : content) zip.Add(folder + name, std::move(bytes), method);
    return zip.Finish();
}

Files BuildPackage(const std::string& game) {
    return {{GameWorld::ZtpFileName(), Zip(PackageContent(game), ZipMethod::Deflated)}};
}

Files BuildStreamingFiles(const std::string& game) {
    Files streaming = ReadFolder(game + "/streaming");
    // emplace keeps what is there already, so a game's own "buildid" wins over this one.
    streaming.emplace("buildid", ToBytes("dev"));
    // Every start reads this, and would log an error if it were missing. Empty, it offers no language.
    streaming.emplace("lan/config", Bytes());
    return streaming;
}

/// Some of the files that a game ships in its streaming folder.
struct Part {
    std::string name;
    // Has to name each folder that `build` reads, since the cache notices changes only in these.
    // The first one also stands in the error about a file shipped twice.
    std::vector<std::string> sources;  ///< The folders of the game that it is made from.
    Files (*build)(const std::string& game);
};

std::vector<Part> Parts() {
    return {
        {"package", {"lua", "data"}, BuildPackage},
        {"streaming", {"streaming"}, BuildStreamingFiles},
        {"assets", {"assets"}, PackAssets},
    };
}

using PartSource = std::function<Files(const Part&)>;

Files ShippedFiles(const std::string& game, const PartSource& filesOf) {
    Files shipped;
    for (const Part& part : Parts()) {
        Files added = filesOf(part);
        // merge leaves behind in `added` the names that `shipped` already has, so whatever remains
        // is a clash between two parts.
        shipped.merge(added);
        if (added.empty()) continue;
        throw FormatError("{}/{}: {} would be shipped twice", game, part.sources[0], added.begin()->first);
    }
    return shipped;
}

void AddBelow(Files& installed, std::string_view folder, Files content) {
    for (auto& [name, bytes] : content) installed[fmt::format("{}/{}", folder, name)] = std::move(bytes);
}

Files InstalledFiles(const std::string& game, const PlatformLayout& layout, const PartSource& filesOf) {
    Files installed;
    if (const std::optional<JsonNode> config = ReadConfig(game)) {
        installed[kConfigFile] = files::ReadBytes(config->File());
    }
    Files shipped = ShippedFiles(game, filesOf);
    if (layout.platform == engine::Platform::Android) {
        // Has to come before the archive, because the move into Zip gives `shipped` away.
        AddBelow(installed, "server", TakeServerFiles(shipped));
        // Stored, so that the package and the archives can be read in place.
        installed[std::string(layout.dataPath)] = Zip(std::move(shipped), ZipMethod::Stored, "assets/");
    } else {
        // On ios "lan/config" becomes "Data/StreamingAssets/lan/config".
        AddBelow(installed, layout.streamingPath, std::move(shipped));
    }
    if (layout.IsEditor()) {
        AddBelow(installed, fmt::format("{}/Resources_Local", layout.dataPath), ReadFolder(game + "/assets"));
    }
    return installed;
}

/// Changes whenever the file does, or any file below the folder, and takes no reading to find out.
std::string StampOf(const std::string& path) {
    if (files::IsFolder(path)) {
        std::string stamps;
        for (const std::string& name : files::ListRecursively(path))
            stamps += name + StampOf(path + "/" + name);
        // However many files there are, the folder's stamp stays at 16 digits.
        return DigestOf(stamps);
    }
    struct stat file {};
    // For a missing file the zeros stay, so the stamp is "[0 0 0.0]" until the file appears. A
    // game without a config file depends on this.
    stat(path.c_str(), &file);
    // Inode 81 with 512 bytes, changed at second 1700 and nanosecond 5, gives "[81 512 1700.5]".
    // The change time also moves when a tool sets the modification time back.
    return fmt::format("[{} {} {}.{}]", file.st_ino, file.st_size, file.st_ctim.tv_sec, file.st_ctim.tv_nsec);
}

/// One game's built parts and installations, each with the stamp of what it was made from. Two runs of the
/// same game take turns.
class PackCache {
public:
    PackCache(std::string game, const std::string& root) : game_(std::move(game)) {
        // The canonical path gives a game one cache folder, whether it is named by a relative
        // path, a full one or a link.
        folder_ = root + "/" + DigestOf(std::filesystem::canonical(game_).string());
        files::CreateFolders(folder_);
        lock_ = open(folder_.c_str(), O_RDONLY | O_CLOEXEC);
        // Waits until no other process holds the folder. Closing the descriptor in the destructor
        // gives the lock up.
        flock(lock_, LOCK_EX);
    }
    ~PackCache() { close(lock_); }
    // A copy would close the same descriptor a second time.
    PackCache(const PackCache&) = delete;

    Installation InstallationFor(const PlatformLayout& layout) const {
        // Taken before the build, so a source that changes meanwhile no longer matches the stamp
        // next time.
        std::string sources = StampOf(game_ + "/" + kConfigFile);
        for (const Part& part : Parts()) sources += SourceStamp(part);

        const std::string out = fmt::format("{}/{}", folder_, layout.name);
        if (IsCurrent(out, sources)) return Installation::Open(out).value();
        const auto cached = [this](const Part& part) { return FilesOf(part); };
        Installation installation = Installation::Write(out, layout, InstalledFiles(game_, layout, cached));
        MarkCurrent(out, sources);
        return installation;
    }

private:
    Files FilesOf(const Part& part) const {
        const std::string path = folder_ + "/" + part.name + ".zip";
        const std::string sources = SourceStamp(part);
        Files content;
        if (IsCurrent(path, sources)) {
            const ZipReader zip = ZipReader::OpenFile(path);
            for (const ZipEntry& entry : zip.Entries()) content[entry.name] = zip.Read(entry);
        } else {
            content = part.build(game_);
            // An empty part gets neither zip nor stamp, and is built again each time.
            if (content.empty()) return content;
            files::Replace(path, Zip(content, ZipMethod::Stored));
            MarkCurrent(path, sources);
        }
        return content;
    }

    /// This program counts as a source: it holds the compiler and the stock files.
    std::string SourceStamp(const Part& part) const {
        std::string stamp = StampOf("/proc/self/exe");
        for (const std::string& source : part.sources) stamp += StampOf(game_ + "/" + source);
        return stamp;
    }

    static bool IsCurrent(const std::string& product, const std::string& sources) {
        const std::string stamp = product + ".stamp";
        // Both halves must match: the sources as they were, and the product as it was left. An
        // installed file that was edited in the cache therefore brings a new Write.
        return files::IsFile(stamp) && files::ReadText(stamp) == sources + StampOf(product);
    }

    static void MarkCurrent(const std::string& product, const std::string& sources) {
        // The stamp lies beside the product; within an installation's folder it would change the
        // very stamp it records.
        files::Replace(product + ".stamp", sources + StampOf(product));
    }

    std::string game_;
    std::string folder_;
    int lock_ = -1;
};

}  // namespace

Installation Pack(const std::string& game, const PlatformLayout& layout, const std::string& out) {
    RequireGame(game);
    // Sees through links and different spellings of a path. An `out` that does not exist yet is an
    // error to `equivalent`, which then gives false.
    if (std::error_code ignored; std::filesystem::equivalent(game, out, ignored)) {
        throw ArgumentError("{} cannot be packed into itself", game);
    }
    const auto built = [&game](const Part& part) { return part.build(game); };
    // InstalledFiles finishes before Write begins, so a bad source throws while `out` is still
    // untouched.
    return Installation::Write(out, layout, InstalledFiles(game, layout, built));
}

Installation PackCached(const std::string& game, const PlatformLayout& layout, const std::string& cache) {
    RequireGame(game);
    // The cache object lives until the end of this statement, and the lock with it.
    return PackCache(game, cache).InstallationFor(layout);
}

}  // namespace Telvar::app
