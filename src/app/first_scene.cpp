/*
 * Mounts the shipped archives that a scene needs and begins to load it. The manifest, itself in a
 * shipped archive, turns the path into an archive key and a scene name and lists the dependencies.
 * A sceneLoaded handler then holds the archives until a GameWorld is found after a scene load.
 */
#include "app/first_scene.h"

#include "base/error.h"
#include "engine/assets/archive.h"
#include "engine/assets/archive_files.h"
#include "engine/assets/archive_manifest.h"
#include "engine/scene/scene_manager.h"
#include "host/core/game_world.h"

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

    // The scene's own archive and its dependencies are all mounted before Load is called.
    std::vector<Ref<Archive>> archives{OpenShipped(address->key)};
    for (const std::string& key : manifest->AllDependencies(address->key))
        archives.push_back(OpenShipped(key));
    SceneManager::Load(address->name);

    // A splash may go on to another scene of its archive. The host opens what it needs by itself.
    SceneManager::sceneLoaded += [archives](const Scene&, LoadMode) mutable {
        // The exchange empties the handler's own list, so the unloading happens once and later
        // scene loads return at the first test.
        if (archives.empty() || SceneObject::FindComponents<GameWorld>().empty()) return;
        for (const Ref<Archive>& archive : std::exchange(archives, {})) archive->Unload();
    };
}

}  // namespace Telvar::app
