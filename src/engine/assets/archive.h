#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/type.h"
#include "engine/assets/background_load.h"
#include "engine/assets/kept_asset.h"

namespace Telvar::engine {

class ArchiveFiles;
class ArchiveRequest;
class AssetRequest;
struct SceneFile;

/// An open asset archive (docs/assets.md). It builds each asset once, when that is first asked for. Names
/// are taken in any case, and a null type stands for any.
class Archive final : public Object {
public:
    /// A file, or an entry of the application archive: "base.apk!assets/NAME". When it cannot be opened,
    /// the reason is logged and there is no archive.
    static Ref<Archive> Open(const std::string& path);
    static Ref<ArchiveRequest> OpenAsync(std::string path);

    explicit Archive(std::shared_ptr<ArchiveFiles> files);
    ~Archive() override;

    /// From now on references to that key lead here, and the scene manager knows this archive's scenes.
    void Mount(std::string key);

    /// Closes it, and it is dead. The assets loaded from it stay for as long as they are used.
    void Unload() { DestroyNow(this); }

    /// Empty when there is no such asset. A bad file throws.
    Ref<Object> LoadAsset(std::string_view name, const Type* type = nullptr);
    Ref<AssetRequest> LoadAssetAsync(std::string_view name, const Type* type = nullptr);

    /// An archive with scenes counts as one of scenes, not of assets.
    bool IsStreamedScene() const { return !scenePaths_.empty(); }
    const std::vector<std::string>& ScenePaths() const { return scenePaths_; }

    /// The AssetResolver of files in archives. A reference into an archive that is not mounted gives a
    /// warning and nothing; one to an asset that is not there throws.
    static Ref<Object> Resolve(std::string_view reference, const Type& type);

    /// Frees every asset that nothing refers to any more. Open archives build theirs again when asked.
    static void FreeUnusedAssets();

private:
    class Links;

    struct Slot {
        KeptAsset kept;
        bool building = false;
        Object* unfinished = nullptr;  ///< As announced by its builder.
        bool handedOutUnfinished = false;
    };

    static std::optional<SceneFile> FindScene(std::string_view name);

    Ref<Object> Build(int file, int offer);
    void Release() override;

    std::shared_ptr<ArchiveFiles> files_;
    std::string key_;
    std::vector<std::string> scenePaths_;
    std::map<std::pair<int, int>, Slot> slots_;  ///< By file and offer.
};

class ArchiveRequest final : public BackgroundLoad {
public:
    explicit ArchiveRequest(std::string path);

    /// Empty until the request is done, and after a failure.
    const Ref<Archive>& GetArchive() const { return archive_; }

private:
    void Finish() override;

    std::shared_ptr<std::shared_ptr<ArchiveFiles>> opened_;
    Ref<Archive> archive_;
};

/// A worker decodes the asset's file and all that it refers to; the main thread only builds.
class AssetRequest final : public BackgroundLoad {
public:
    using Load = std::function<Ref<Object>()>;

    /// `prepare` is the worker's half and `load` the main thread's.
    AssetRequest(std::function<void()> prepare, Load load);

    /// Empty until the request is done, and after a failure.
    const Ref<Object>& Asset() const { return asset_; }

private:
    void Finish() override { asset_ = std::exchange(load_, nullptr)(); }

    Load load_;
    Ref<Object> asset_;
};

}  // namespace Telvar::engine
