/*
 * Opens archives, keeps a record of each loaded one and gets assets out of them, either blocking
 * or through a queue that Update advances. Both ways first look in a cache that is keyed by
 * archive and asset name. The blocking way then opens the dependencies and the archive, fetches
 * the asset, caches it and may unload the archives again. Load and LoadImme put names into lower
 * case; the methods behind them use keys as they get them. Dependencies come from the manifest,
 * which Init and Restart read anew.
 */
#include "host/resources/resource_mgr.h"

#include "base/error.h"
#include "base/text.h"
#include "engine/assets/asset_kind.h"
#include "engine/scene/time.h"
#include "host/core/game_world.h"
#include "host/resources/archive_opening.h"
#include "host/resources/kit/nimbra.h"
#include "host/resources/load_work.h"
#include "host/utils/pool.h"

namespace Telvar {
namespace {

using engine::ArchiveManifest;

/// Empty when the request names nothing: an atlas has no asset of its own name.
std::string parseAssetName(const std::string& key, const std::string& assetName) {
    // An explicit name is used as it is. An empty result makes the callers return nothing without
    // asking the archive.
    if (!assetName.empty() || AssetTypeOf(key) == GAssetType::Atlas) return assetName;
    return std::string(key == ArchiveManifest::kArchiveKey ? ArchiveManifest::kAssetName
                                                           : engine::LastNameOf(key));
}

}  // namespace

ResourceMgr::ResourceMgr() : unloadTime(engine::Time::RealTime()), unloadUnusedTime(unloadTime) {
    unloadList.reserve(256);
}

ResourceMgr::~ResourceMgr() = default;

void ResourceMgr::Init() {
    RestartWorks();
    // The list is emptied before the works are retired, so nothing that runs meanwhile finds a
    // retired work in it.
    for (Ref<LoadABWork>& work : std::exchange(mLoadWorking, {})) Retire(std::move(work));
    ClearCacheObjects();
    ForgetArchives();
    m_saveResList.clear();
    m_memResList.clear();
    // Comes last, because ForgetArchives drops the manifest and the table that its archive is
    // entered in.
    LoadManifest();
}

void ResourceMgr::Restart() {
    ClearCacheObjects();
    RestartWorks();
    UpdateWorking();
    // Records are destroyed while the table still leads to them; the next call only drops the
    // references.
    for (const auto& [key, record] : m_assetfileList) record->Destroy();
    ForgetArchives();
    LoadManifest();
}

void ResourceMgr::Update() {
    // Runs even while a scene is loading; the queue, the unloading and the sweep wait until that
    // is over.
    Nimbra::Instance().Update();
    if (!uLoadAssetDefine::IS_LOADING_SCENE) UpdateWorking();
    // Asked again, since it is a callback that begins to load a scene.
    if (uLoadAssetDefine::IS_LOADING_SCENE) return;
    UpdateAssetBundle();
    SweepWhenDue();
}

void ResourceMgr::ForgetArchives() {
    m_assetBundleManifest = nullptr;
    m_assetfileList.clear();
    m_fileDependList.clear();
    m_fileLoadReverseDependList.clear();
}

// Without asset bundles the manifest stays null, and every archive then counts as having no
// dependencies.
void ResourceMgr::LoadManifest() {
    if (!GameWorld::USE_ASSET_BUNDLE()) return;
    m_assetBundleManifest = LoadResourceImmed(ArchiveManifest::kArchiveKey, ArchiveManifest::kAssetName,
                                              &TypeOf<ArchiveManifest>())
                                .Object<ArchiveManifest>();
    // The manifest is held by its own member from here on, so neither its archive nor its cache
    // entry is needed.
    Unload(ArchiveManifest::kArchiveKey, {.dropCache = true, .withDependencies = true, .withShared = true});
}

void ResourceMgr::Load(std::string_view archive, std::string_view assetName, const Type* type,
                       LoadCallbacks callbacks) {
    const std::string key = ToLower(archive);
    std::string name = ToLower(assetName);
    // On a hit the callback runs before Load returns, otherwise from a later update. Callers must
    // be ready for both.
    if (const auto cached = Instance().GetCacheObject(key, name)) return callbacks.DoCallBack(cached);

    Ref<LoadAssetItem> item = Pool<LoadAssetItem>::Instance().Claim();
    item->InitData(std::move(callbacks), type, std::move(name));
    Instance().Enqueue(key, std::move(item));
}

Variant ResourceMgr::LoadImme(std::string_view archive, std::string_view assetName, const Type* type) {
    // The archive and its dependencies are fetched as one load, which gives up as one.
    const auto load = Nimbra::Instance().BeginBlockingLoad();
    return Instance().LoadResourceImmed(ToLower(archive), ToLower(assetName), type);
}

Variant ResourceMgr::LoadResourceImmed(const std::string& key, const std::string& assetName,
                                       const Type* type) {
    if (const auto cached = GetCacheObject(key, assetName)) return cached;
    // A copy, since a blocking download reports to scripts, which may restart.
    for (const std::string& dependency : Keys(DependenciesOf(key))) getAssetBundle(dependency, false);
    // The archive is opened before the name is looked at, so a request for an atlas without a name
    // still loads it and returns an empty value.
    if (!getAssetBundle(key, true) || parseAssetName(key, assetName).empty()) return {};

    Variant asset = GetObject(key, assetName, type);
    // Cached under the name as requested, even an empty one, because the look-up at the top uses
    // the same name.
    AddCacheObjectAndUnloadAsset(key, assetName, asset.Object<engine::Object>(), true);
    return asset;
}

Variant ResourceMgr::GetObject(const std::string& key, const std::string& assetName, const Type* type) {
    if (const auto cached = GetCacheObject(key, assetName)) return cached;
    // This only finds archives that are already loaded and opens none. Passing false leaves the
    // record's main flag as it was.
    const Ref<GAssetBundle> record = Use(key, false);
    if (!record) {
        Log::Warning("GetObject 失败, ab文件不存在: FileName = {}--assetName = {}", key, assetName);
        return {};
    }
    const std::string name = parseAssetName(key, assetName);
    return name.empty() ? Variant() : record->LoadAsset(name, type);
}

// Null means either that the archive is not loaded, which is logged, or that the request names no
// asset. Unlike GetObject, this does not look in the cache.
Ref<engine::AssetRequest> ResourceMgr::GetObjectAsync(const std::string& key, const std::string& assetName,
                                                      const Type* type) {
    const Ref<GAssetBundle> record = Use(key, false);
    if (!record) {
        Log::Warning("GetObjectAsync 失败, ab文件不存在: FileName = {}", key);
        return nullptr;
    }
    const std::string name = parseAssetName(key, assetName);
    return name.empty() ? nullptr : record->LoadAssetAsync(name, type);
}

/// Opens the archive, blocking, when it is not loaded.
Ref<GAssetBundle> ResourceMgr::getAssetBundle(const std::string& key, bool main) {
    if (!IsExist(key)) LoadAssetBundleFile(key, main);
    // Looked up again instead of taken from the opening, so a failed opening gives null here.
    return Use(key, main);
}

void ResourceMgr::LoadAssetBundleFile(const std::string& key, bool main) {
    if (!MayOpenArchive(key)) return;
    ABLogger::Log(ABLogger::Low, "LoadAssetBundleFile {}", key);
    if (const Ref<engine::Archive> archive = OpenArchive(key, "创建AssetBundle文件失败 LoadFromFile() ")) {
        OnLoadABFinish(key, archive, main);
    }
}

Ref<GAssetBundle> ResourceMgr::Use(const std::string& key, bool main) {
    const Ref<GAssetBundle> record = FindAssetBundle(key);
    if (!record) return nullptr;
    // The flag is only ever raised: an archive once requested for itself stays a main one when it
    // is later used as a dependency.
    record->mMainAsset |= main;
    record->MarkUsed();
    return record;
}

void ResourceMgr::OnLoadABFinish(const std::string& key, const Ref<engine::Archive>& archive, bool main) {
    if (!archive) return Log::Warning("OnLoadABFinish error:{}", key);
    // An archive can arrive when its key already has a record, for example after a blocking load
    // overtook a queued one. The record keeps the archive it has and the newcomer is unloaded,
    // unless both are the same object.
    if (!Add(key, archive, main) && FindAssetBundle(key)->mAssetBundle != archive) archive->Unload();
}

bool ResourceMgr::Add(const std::string& key, const Ref<engine::Archive>& archive, bool main) {
    if (IsExist(key)) return false;
    const Ref<GAssetBundle> record = Pool<GAssetBundle>::Instance().Claim();
    record->InitData(key, archive, main);
    record->CheckDependIsDone(*this);
    m_assetfileList.emplace(key, record);
    // Notes the reverse direction: if a needs b and c, then a is entered under b and under c. This
    // shows which loaded archives rely on a dependency.
    for (const std::string& dependency : DependenciesOf(key))
        m_fileLoadReverseDependList[dependency].insert(key);
    return true;
}

Ref<GAssetBundle> ResourceMgr::FindAssetBundle(const std::string& key) const {
    const auto found = m_assetfileList.find(key);
    return found == m_assetfileList.end() ? nullptr : found->second;
}

bool ResourceMgr::CheckIsDoneAll(const std::string& key) {
    const Ref<GAssetBundle> record = FindAssetBundle(key);
    // Once the record has noted that its dependencies are done, they are not checked again. An
    // archive that is not loaded gives false.
    return record && (record->mDependDone || record->CheckDependIsDone(*this));
}

// The reference points into the manifest, or to a static empty list without one. Copy the list
// before doing anything that may replace the manifest.
const ResourceMgr::Keys& ResourceMgr::DependenciesOf(const std::string& key) const {
    static const Keys kNone;
    return m_assetBundleManifest ? m_assetBundleManifest->AllDependencies(key) : kNone;
}

// Tells a missing manifest, which gives no value, from an archive without dependencies, which
// gives an empty list.
std::optional<ResourceMgr::Keys> ResourceMgr::GetDependFileArray(const std::string& key) const {
    return m_assetBundleManifest ? std::optional(DependenciesOf(key)) : std::nullopt;
}

bool ResourceMgr::IsDependFile(const std::string& key, const std::string& dependency) {
    const Keys& all = DependenciesOf(key);
    if (all.empty()) return false;
    // The set is built on the first question about a key and reused afterwards. ForgetArchives
    // clears it together with the manifest it was made from.
    return m_fileDependList.try_emplace(key, all.begin(), all.end()).first->second.contains(dependency);
}

bool ResourceMgr::AddCacheObjectAndUnloadAsset(const std::string& key, const std::string& assetName,
                                               const Ref<engine::Object>& asset, bool unload) {
    // With caching off nothing else happens: the archive is neither checked nor unloaded.
    if (!uLoadAssetDefine::LOAD_CACHE_ASSET) return false;
    if (!IsExist(key)) throw ArgumentError("the archive \"{}\" is not loaded", key);
    if (FindAssetBundle(key)->IsStreamedScene()) return false;
    if (asset) m_objectList[key][assetName] = asset;
    // The asset is cached before its archive goes. An empty asset is not cached, but its archive
    // is still unloaded.
    if (unload && uLoadAssetDefine::LOAD_FINISH_UNLOAD) Unload(key, {.withDependencies = true});
    return true;
}

// Null stands both for an archive with nothing cached and for an asset that is not among its
// entries.
Ref<engine::Object> ResourceMgr::GetCacheObject(const std::string& key, const std::string& assetName) const {
    const auto assets = m_objectList.find(key);
    if (assets == m_objectList.end()) return nullptr;
    const auto asset = assets->second.find(assetName);
    return asset == assets->second.end() ? nullptr : asset->second;
}

void ResourceMgr::printLog() const {
    Log::Info("=========================Resource Manager Info=============================");
    std::size_t cached = 0;
    for (const auto& [key, assets] : m_objectList) {
        Log::Info("AssetBundle:{}", key);
        for (const auto& [name, asset] : assets) Log::Info("\t\t{}", name);
        cached += assets.size();
    }
    // The first number counts loaded archives, the second cached assets, which can outlast the
    // archive they came from.
    Log::Info("AssetBundle Load Totals:{}Asset Memory Object Totals:{}", m_assetfileList.size(), cached);
    Log::Info("=========================Resource Manager End=============================");
}

}  // namespace Telvar
