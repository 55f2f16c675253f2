/*
 * Takes loaded archives out of memory on request, when idle or all at once, and keeps the marks
 * that hold them back. Each unloading path ends in Unload, which lets CheckUnload decide whether
 * the archive may go. One that goes leaves m_assetfileList, is destroyed, returns to the pool and
 * raises IsCanClean. SweepWhenDue reads that counter to decide when to free unused assets. Pins
 * and counts are written to loaded records, so an archive has to be loaded before it can be
 * marked.
 */
#include <algorithm>

#include "base/text.h"
#include "engine/scene/time.h"
#include "host/resources/load_settings.h"
#include "host/resources/pre_load_asset_mgr.h"
#include "host/resources/resource_mgr.h"
#include "host/utils/pool.h"

// What keeps an archive loaded, and the ways in which one goes.

namespace Telvar {
namespace {

constexpr float kSecondsBetweenSweeps = 25;

}  // namespace

/// The keys of the archive's dependencies that begin with `filter`, and then its own.
ResourceMgr::Keys ResourceMgr::WithDependencies(std::string_view archive, std::string_view filter) const {
    const std::string key = ToLower(archive);
    // A copy, because DependenciesOf returns a reference to a shared list and the filter erases
    // from it. The filter is case-sensitive: "ui/" keeps "ui/a" and drops "fx/b". The archive's
    // own key is added afterwards, so it is never filtered out.
    Keys keys = DependenciesOf(key);
    std::erase_if(keys, [&](const std::string& dependency) { return !dependency.starts_with(filter); });
    keys.push_back(key);
    return keys;
}

bool ResourceMgr::AddSaveRes(const std::string& key) {
    const Ref<GAssetBundle> record = FindAssetBundle(key);
    // emplace leaves an existing entry alone, so a second pin cannot replace the saved flag with
    // the false that the first one set.
    if (!record || !m_saveResList.emplace(key, record->mCanUnload).second) return false;
    record->mCanUnload = false;
    return true;
}

bool ResourceMgr::AddSaveResAndDepend(std::string_view archive, std::string_view filter) {
    for (const std::string& key : WithDependencies(archive, filter)) AddSaveRes(key);
    return true;
}

void ResourceMgr::ClearSaveRes() {
    for (const auto& [key, canUnload] : m_saveResList) {
        // Pins outlast a restart, so a pinned key may have no loaded record; there is then no flag
        // to put back.
        if (const Ref<GAssetBundle> record = FindAssetBundle(key)) record->mCanUnload = canUnload;
    }
    m_saveResList.clear();
}

bool ResourceMgr::UpdateFileRefCount(const std::string& key, bool add) {
    const Ref<GAssetBundle> record = FindAssetBundle(key);
    // The count rests at 1, not 0: one use gives 2 and blocks unloading, its release gives 1
    // again, and a surplus release stays at 1.
    if (record) record->mRefCount = std::max(1, record->mRefCount + (add ? 1 : -1));
    return bool(record);
}

bool ResourceMgr::UpdateRefCountAndDepend(std::string_view archive, std::string_view filter, bool add) {
    for (const std::string& key : WithDependencies(archive, filter)) UpdateFileRefCount(key, add);
    return true;
}

void ResourceMgr::ResetFileRefCount() {
    for (const auto& [key, record] : m_assetfileList) record->mRefCount = 1;
}

void ResourceMgr::AddMemRes(const std::string& prefix) {
    if (std::ranges::count(m_memResList, prefix) == 0) m_memResList.push_back(prefix);
}

bool ResourceMgr::IsMemRes(std::string_view key) const {
    return std::ranges::any_of(m_memResList,
                               [&](const std::string& prefix) { return key.starts_with(prefix); });
}

// A single objection keeps the archive. Queued works object through m_fileReference, which is why
// Retire releases a work's files before it calls Unload; otherwise the work would hold back its
// own archive.
bool ResourceMgr::CheckUnload(const GAssetBundle& record) const {
    return record.mCanUnload && record.mRefCount <= 1 && !IsFileReference(record.mFileName) &&
           PreLoadAssetMgr::Instance().IsUnload(record.mFileName);
}

void ResourceMgr::Unload(const std::string& key, Unloading how) {
    // This comes before the checks, so the cached assets go even when the archive is not loaded or
    // has to stay.
    if (how.dropCache) RemoveCacheObject(key);
    const auto found = m_assetfileList.find(key);
    if (found == m_assetfileList.end()) return;
    if (!how.dropCache && (found->second->IsAtlas() || IsMemRes(key))) return;
    if (!CheckUnload(*found->second)) return;

    // `key` may be the record's own, which Destroy empties.
    auto entry = m_assetfileList.extract(found);
    entry.mapped()->Destroy();
    if (how.withDependencies) UnloadDependFile(entry.key(), how.withShared);
    ++IsCanClean;
    Pool<GAssetBundle>::Instance().Release(std::move(entry.mapped()));
}

void ResourceMgr::UnloadDependFile(const std::string& key, bool withShared) {
    for (const std::string& dependency : DependenciesOf(key)) {
        // The call below sets dropCache, which makes Unload skip its own test for resident
        // archives, so they have to be spared here.
        const bool isShared = AssetTypeOf(dependency) != GAssetType::None || IsMemRes(dependency);
        // The dependency list already holds the indirect ones, so withDependencies stays off and
        // nothing recurses.
        if (withShared || !isShared) Unload(dependency, {.dropCache = true});
    }
}

void ResourceMgr::UnloadAssetBundle(const Ref<GAssetBundle>& record, bool withDependencies, bool withShared) {
    if (record) Unload(record->mFileName, {.withDependencies = withDependencies, .withShared = withShared});
}

void ResourceMgr::UnloadResAndDepend(std::string_view archive, std::string_view fileFilter,
                                     bool bClearRefCache) {
    if (archive.empty()) return;
    ABLogger::Log(ABLogger::Low, "=================== UnloadResAndDepend filename = {}  fileFilter = {}",
                  archive, fileFilter);
    const Keys filterFileList = WithDependencies(fileFilter);
    for (const std::string& key : WithDependencies(archive)) {
        const GAssetType type = AssetTypeOf(key);
        // The list includes the archive that was asked for, so a font, shader or resident one
        // stays even when it is named directly.
        if (type == GAssetType::Font || type == GAssetType::Shader || IsMemRes(key)) continue;
        if (std::ranges::count(filterFileList, key) > 0) continue;

        const auto dependents = m_fileLoadReverseDependList.find(key);
        // Assets cached for archives that depend on this one are forgotten too, even if this
        // archive then stays loaded.
        if (bClearRefCache && dependents != m_fileLoadReverseDependList.end()) {
            for (const std::string& dependent : dependents->second) RemoveCacheObject(dependent);
        }
        Unload(key, {.dropCache = true});
        ABLogger::Log(ABLogger::Low, "=================== UnloadResAndDepend Unload file = {}", key);
    }
}

void ResourceMgr::UnloadAll(bool clearCache) {
    if (clearCache) ClearCacheObjects();
    // The keys are copied first because Unload removes entries from the map, and one call can take
    // several archives with it. IsExist then skips those that went along with an earlier one.
    Keys loaded;
    for (const auto& [key, record] : m_assetfileList) loaded.push_back(key);
    for (const std::string& key : loaded) {
        if (IsExist(key)) Unload(key, {.dropCache = true, .withDependencies = true, .withShared = true});
    }
    // Archives that stayed may have lost dependencies, so their state is checked again.
    for (const auto& [key, record] : m_assetfileList) record->CheckDependIsDone(*this);
    engine::Archive::FreeUnusedAssets();
}

/// The idle check.
void ResourceMgr::UpdateAssetBundle() {
    const float now = engine::Time::RealTime();
    const float interval = uLoadAssetDefine::CHECK_UNLOAD_TIME;
    // A negative interval turns the idle check off; 0 runs it on each call.
    if (interval < 0 || now - unloadTime < interval) return;
    unloadTime = now;

    const bool mainOnly = uLoadAssetDefine::CHECK_MAIN_UNLOAD;
    for (const auto& [key, record] : m_assetfileList) {
        const bool isIdle = now - record->mUseTime > uLoadAssetDefine::BUNDLE_EXIST_TIME;
        // With mainOnly, main archives are the candidates and take their dependencies along.
        // Otherwise each archive is judged by its own idle time and goes alone, and fonts and
        // shaders are left out.
        const bool qualifies = mainOnly ? record->mMainAsset : !record->IsFont() && !record->IsShader();
        if (isIdle && qualifies && !record->IsStreamedScene()) unloadList.push_back(record.Get());
    }
    // One that goes with an earlier one is still there to be asked: in the pool, or with a script.
    for (GAssetBundle* record : unloadList) Unload(record->mFileName, {.withDependencies = mainOnly});
    unloadList.clear();
}

void ResourceMgr::SweepWhenDue() {
    const float now = engine::Time::RealTime();
    if (!uLoadAssetDefine::CALL_UnloadUnused || now - unloadUnusedTime < kSecondsBetweenSweeps) return;
    // The cast keeps the comparison signed, so a negative threshold does not turn into a huge
    // unsigned number. Returning before the time is stored lets the sweep run as soon as the count
    // is reached, without another 25 seconds of waiting.
    if (std::int64_t{IsCanClean} < uLoadAssetDefine::UNLOADUNUSED_VALUE) return;
    unloadUnusedTime = now;
    engine::Archive::FreeUnusedAssets();
    IsCanClean = 0;
}

}  // namespace Telvar
