#pragma once

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/assets/archive_manifest.h"
#include "host/resources/g_asset_bundle.h"
#include "host/resources/load_callbacks.h"

namespace Telvar {

class LoadABWork;
class LoadAssetItem;

/// The one owner of loaded archives: it opens them with their dependencies, at once or through its queue,
/// and unloads them when nothing keeps them. Most callers want AssetBundleLoader.
///
/// A `key` is an archive's path in lower case. An `archive` is the same in any case. An empty asset name
/// stands for the last name of the key, and a null type for any.
class ResourceMgr final : public RefCounted {
public:
    using Keys = std::vector<std::string>;

    /// A manager of its own; the host uses Instance.
    ResourceMgr();
    ~ResourceMgr() override;

    /// The manager that the host uses.
    static ResourceMgr& Instance() { return Immortal<ResourceMgr>(); }

    /// Forgets everything, and loads the manifest.
    void Init();

    /// Drops all requests uncalled, unloads every archive and loads the manifest again. Pins and resident
    /// prefixes stay.
    void Restart();

    /// The frame step. Queued requests are called back from here, and their errors leave through here.
    void Update();

    // Loading.

    /// Calls back exactly once, with the asset or none, unless a restart comes first. A cached asset is
    /// delivered before this returns.
    static void Load(std::string_view archive, std::string_view assetName, const Type* type,
                     LoadCallbacks callbacks);
    /// Loads the asset and its archive's dependencies at once, blocking; none when that fails.
    static Variant LoadImme(std::string_view archive, std::string_view assetName, const Type* type);

    /// From an archive that is loaded already.
    Variant GetObject(const std::string& key, const std::string& assetName, const Type* type);
    /// As GetObject, in the background.
    Ref<engine::AssetRequest> GetObjectAsync(const std::string& key, const std::string& assetName,
                                             const Type* type);

    /// Registers an opened archive. One that comes second for its key is closed.
    void OnLoadABFinish(const std::string& key, const Ref<engine::Archive>& archive, bool main);

    /// The archives in the queue, dependencies included.
    int taskCount() const { return static_cast<int>(mLoadWorking.size()); }

    /// Queued, and has not failed yet.
    bool IsOnItsWay(const std::string& key) const;

    /// Whether the archive is loaded.
    bool IsExist(const std::string& key) const { return m_assetfileList.contains(key); }
    /// The loaded archive of that key; none when it is not loaded.
    Ref<GAssetBundle> FindAssetBundle(const std::string& key) const;

    /// Loaded, with all its dependencies.
    bool CheckIsDoneAll(const std::string& key);

    // Dependencies, direct and indirect.

    /// Empty without a manifest. The list lasts until the next restart.
    const Keys& DependenciesOf(const std::string& key) const;
    /// The archive's dependencies; none without a manifest.
    std::optional<Keys> GetDependFileArray(const std::string& key) const;
    /// Whether the archive depends on the other.
    bool IsDependFile(const std::string& key, const std::string& dependency);

    // The cache of loaded assets, used while LOAD_CACHE_ASSET is on.

    /// Throws ArgumentError when the cache is on and the archive is not loaded.
    bool AddCacheObjectAndUnloadAsset(const std::string& key, const std::string& assetName,
                                      const Ref<engine::Object>& asset, bool unload);
    /// The cached asset; none when it is not cached.
    Ref<engine::Object> GetCacheObject(const std::string& key, const std::string& assetName) const;
    /// Forgets the cached assets of the archive.
    void RemoveCacheObject(const std::string& key) { IsCanClean += m_objectList.erase(key); }
    /// Forgets every cached asset.
    void ClearCacheObjects() { m_objectList.clear(); }

    /// Always empty.
    std::string GetLogInfo() const { return ""; }
    /// Logs the cached assets of each archive.
    void printLog() const;

    // What keeps an archive. These touch loaded archives only, and of the dependencies those whose key
    // begins with `filter`.

    /// Pins the archive; false when it is not loaded, or pinned already.
    bool AddSaveRes(const std::string& key);
    /// Pins the archive and its dependencies.
    bool AddSaveResAndDepend(std::string_view archive, std::string_view filter);
    /// Unpins every archive.
    void ClearSaveRes();

    /// Counts one more script use of the archive, or one fewer, never below 1; false when it is not loaded.
    bool UpdateFileRefCount(const std::string& key, bool add);
    /// As UpdateFileRefCount, for the archive and its dependencies.
    bool UpdateRefCountAndDepend(std::string_view archive, std::string_view filter, bool add);
    /// Sets every loaded archive's count back to 1.
    void ResetFileRefCount();

    /// Archives whose key begins so are resident: only UnloadAll and its like take them.
    void AddMemRes(const std::string& prefix);

    // Unloading. An archive stays while it is pinned, counted by scripts, kept by the preloader or needed
    // by a queued request. The assets loaded from it always stay.

    /// The archive and its dependencies, but no font, shader or resident archive, and nothing that
    /// `fileFilter` is or needs.
    void UnloadResAndDepend(std::string_view archive, std::string_view fileFilter, bool bClearRefCache);

    /// Leaves an atlas or a resident archive. `withShared`: such dependencies go too, with fonts and shaders.
    void UnloadAssetBundle(const Ref<GAssetBundle>& record, bool withDependencies, bool withShared);

    /// Also frees all assets that nothing refers to.
    void UnloadAll(bool clearCache);

private:
    template <class Value>
    using ByKey = std::unordered_map<std::string, Value>;

    struct Unloading {
        bool dropCache = false;  ///< This also overrides being an atlas or resident.
        bool withDependencies = false;
        bool withShared = false;
    };

    // resource_mgr.cpp
    void LoadManifest();
    void ForgetArchives();
    Variant LoadResourceImmed(const std::string& key, const std::string& assetName, const Type* type);
    Ref<GAssetBundle> getAssetBundle(const std::string& key, bool main);
    void LoadAssetBundleFile(const std::string& key, bool main);
    Ref<GAssetBundle> Use(const std::string& key, bool main);
    bool Add(const std::string& key, const Ref<engine::Archive>& archive, bool main);

    // resource_mgr_queue.cpp
    void Enqueue(const std::string& key, Ref<LoadAssetItem> item);
    void LoadDependFile(const std::string& key);
    LoadABWork& AddLoadWorking(const std::string& key);
    bool IsDownloadRecord(const std::string& key) const { return mLoadRecordDic.contains(key); }
    void UpdateWorking();
    void Retire(Ref<LoadABWork> work);
    void RestartWorks();
    void HoldFilesOf(LoadABWork& work);
    void ReleaseFilesOf(LoadABWork& work);

    // resource_mgr_unloading.cpp
    Keys WithDependencies(std::string_view archive, std::string_view filter = "") const;
    bool IsFileReference(const std::string& key) const { return m_fileReference.contains(key); }
    bool IsMemRes(std::string_view key) const;
    bool CheckUnload(const GAssetBundle& record) const;
    void Unload(const std::string& key, Unloading how);
    void UnloadDependFile(const std::string& key, bool withShared);
    void UpdateAssetBundle();
    void SweepWhenDue();

    /// Archives unloaded and cache entries removed since the last sweep.
    static inline std::uint32_t IsCanClean = 0;

    ByKey<ByKey<Ref<engine::Object>>> m_objectList;
    ByKey<Ref<GAssetBundle>> m_assetfileList;
    Ref<engine::ArchiveManifest> m_assetBundleManifest;
    ByKey<std::unordered_set<std::string>> m_fileDependList;             ///< A memo for IsDependFile.
    ByKey<std::unordered_set<std::string>> m_fileLoadReverseDependList;  ///< Dependents ever loaded.

    std::deque<Ref<LoadABWork>> mLoadWorking;
    ByKey<LoadABWork*> mLoadRecordDic;
    ByKey<int> m_fileReference;  ///< How many works with requests need each archive.
    bool passing_ = false;
    bool passCancelled_ = false;

    ByKey<bool> m_saveResList;  ///< Pinned archives, with the flag that they had before.
    Keys m_memResList;
    std::vector<GAssetBundle*> unloadList;
    float unloadTime;
    float unloadUnusedTime;
};

}  // namespace Telvar
