#include "engine/assets/builtin_resources.h"

#include "base/error.h"
#include "base/log.h"
#include "base/stock.h"
#include "base/text.h"
#include "engine/assets/archive.h"
#include "engine/assets/archive_files.h"
#include "engine/scene/application.h"

namespace Telvar::engine {
namespace {

/// A file's path within either archive.
std::string FullName(std::string_view path) {
    return fmt::format("{}/{}", kBuiltinKey, ToLower(path));
}

std::shared_ptr<ArchiveFiles> OpenGameFiles() {
    const bool isAndroid = Application::RunningPlatform() == Platform::Android;
    const std::string root = isAndroid ? Application::DataPath() + "!assets" : Application::StreamingPath();
    try {
        return ArchiveFiles::Open(fmt::format("{}/{}", root, kBuiltinKey));
    } catch (const IoError&) {
        // The game has none.
    } catch (const FormatError& error) {
        Log::Error(error.what());
    }
    return nullptr;
}

std::shared_ptr<ArchiveFiles> OpenStockFiles() {
    std::vector<std::string> paths;
    for (const StockFile& file : StockFiles()) {
        if (file.path.starts_with(FullName(""))) paths.emplace_back(file.path);
    }
    return std::make_shared<ArchiveFiles>(
        std::move(paths), [](const std::string& path) { return ToBytes(ReadStockFile(path)); });
}

/// In the order in which they are asked.
struct Sources {
    Sources() {
        for (const auto& opened : {OpenGameFiles(), OpenStockFiles()}) {
            if (!opened) continue;
            files.push_back(opened);
            archives.push_back(MakeRef<Archive>(opened));
        }
    }

    std::vector<std::shared_ptr<ArchiveFiles>> files;
    std::vector<Ref<Archive>> archives;
};

}  // namespace

Ref<Object> BuiltinResources::Load(std::string_view path, const Type* type) {
    const std::string name = FullName(path);
    for (const Ref<Archive>& archive : Immortal<Sources>().archives) {
        if (Ref<Object> asset = archive->LoadAsset(name, type)) return asset;
    }
    return nullptr;
}

Ref<AssetRequest> BuiltinResources::LoadAsync(std::string_view path, const Type* type) {
    const auto decode = [sources = Immortal<Sources>().files, name = FullName(path)] {
        for (const auto& files : sources) {
            if (files->Search(name, [](auto) { return true; })) return;
        }
    };
    return MakeRef<AssetRequest>(decode, [path = std::string(path), type] { return Load(path, type); });
}

}  // namespace Telvar::engine
