/*
 * Looks a built-in asset up in the game's own files first and in the stock ones after, so a game's
 * file can stand in for a stock one. Both are opened together on first use and then kept.
 * LoadAsync only has the files searched ahead of time; the asset itself still comes from Load.
 */
#include "engine/assets/builtin_resources.h"

#include "base/error.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/assets/archive.h"
#include "engine/assets/archive_files.h"

namespace Telvar::engine {
namespace {

/// A file's path within either archive.
std::string FullName(std::string_view path) {
    return fmt::format("{}/{}", kBuiltinKey, ToLower(path));
}

std::shared_ptr<ArchiveFiles> OpenGameFiles() {
    try {
        return ArchiveFiles::OpenShipped(kBuiltinKey);
    } catch (const IoError&) {
        // The game has none.
    } catch (const FormatError& error) {
        // A damaged archive is reported and then treated as absent, so the stock files still
        // serve.
        Log::Error(error.what());
    }
    return nullptr;
}

/// In the order in which they are asked.
struct Sources {
    Sources() {
        for (const auto& opened : {OpenGameFiles(), ArchiveFiles::OfStock()}) {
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
    // The work gets its own copies of the name and the shared pointers. It stops at the first
    // files that hold the name, whatever the type.
    const auto decode = [sources = Immortal<Sources>().files, name = FullName(path)] {
        for (const auto& files : sources) {
            if (files->Search(name, [](auto) { return true; })) return;
        }
    };
    // The path is copied, since the caller's view may not last until the request is done.
    return MakeRef<AssetRequest>(decode, [path = std::string(path), type] { return Load(path, type); });
}

}  // namespace Telvar::engine
