#include "app/first_scene.h"

#include "base/error.h"
#include "engine/assets/archive.h"
#include "engine/assets/archive_files.h"
#include "engine/assets/archive_manifest.h"
#include "engine/scene/scene_manager.h"

namespace Telvar::app {
namespace {

using namespace engine;

Ref<Archive> OpenShipped(const std::string& key) {
    try {
        const auto archive = MakeRef<Archive>(ArchiveFiles::OpenShipped(key));
        archive->Mount(key);
        return archive;
    } catch (const Error& error) {
        throw IoError("the first scene needs \"{}\" to be shipped, not downloaded: {}", key, error.what());
    }
}

}  // namespace

void LoadShippedScene(const std::string& path) {
    const auto manifest = OpenShipped(ArchiveManifest::kArchiveKey)
                              ->LoadAsset(ArchiveManifest::kAssetName)
                              .As<ArchiveManifest>();
    const auto address = AssetAddress::Of(path, [&](const std::string& key) { return manifest->Lists(key); });
    if (!address) throw ArgumentError("there is no scene at \"assets/{}\"", path);

    std::vector<Ref<Archive>> archives{OpenShipped(address->key)};
    for (const std::string& key : manifest->AllDependencies(address->key))
        archives.push_back(OpenShipped(key));
    SceneManager::Load(address->name)->completed += [archives](const Ref<AsyncOperation>&) {
        for (const Ref<Archive>& archive : archives) archive->Unload();
    };
}

}  // namespace Telvar::app
