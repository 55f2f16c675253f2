/*
 * Keeps lists of archives to load early and a set of those that must stay loaded. A routine works
 * through the preload list, handing over an archive only when ResourceMgr has no tasks, and stores
 * the assets that come back under their archive's name. IsUnload answers from the kept set and a
 * few fixed font prefixes.
 */
#include "host/resources/pre_load_asset_mgr.h"

#include <algorithm>

#include "base/text.h"
#include "host/core/game_world.h"
#include "host/resources/asset_bundle_loader.h"
#include "host/resources/resource_mgr.h"
#include "host/world/scene_logic.h"

namespace Telvar {
namespace {

constexpr std::string_view kKeptFonts[] = {"font/simhei", "font/mnjth", "font/arlrdbd"};
constexpr float kSecondsBetweenLooks = 0.1f;

}  // namespace

bool PreLoadAssetMgr::AddPreLoadAssetFileName(const std::string& archive, bool mayUnload) {
    return AddTo(m_preLoadAssetNames, archive, mayUnload);
}

bool PreLoadAssetMgr::AddMapLoadAssetFileName(const std::string& archive, bool mayUnload) {
    return AddTo(m_mapLoadAssetNames->items, archive, mayUnload);
}

// A repeated name is listed once, but a repeat without `mayUnload` still marks the archive as
// kept. A later call with `mayUnload` does not undo that.
bool PreLoadAssetMgr::AddTo(std::vector<std::string>& names, const std::string& archive, bool mayUnload) {
    if (std::ranges::count(names, archive) == 0) names.push_back(archive);
    if (!mayUnload) AddSaveLoadAssetFileAndDepend(archive);
    return true;
}

void PreLoadAssetMgr::AddSaveLoadAssetFileAndDepend(const std::string& archive) {
    AddSaveLoadAssetFileName(archive);
    for (const std::string& key : ResourceMgr::Instance().DependenciesOf(archive))
        AddSaveLoadAssetFileName(key);
}

bool PreLoadAssetMgr::AddSaveLoadAssetFileName(const std::string& archive) {
    // Stored in lower case, while IsUnload compares its key as given, so callers must pass that in
    // lower case.
    m_saveLoadAssetNames.insert(ToLower(archive));
    return true;
}

void PreLoadAssetMgr::ClearAssetFileList() {
    m_preLoadAssets.clear();
    m_preLoadAssetNames.clear();
    m_mapLoadAssetNames->Clear();
    m_saveLoadAssetNames.clear();
}

bool PreLoadAssetMgr::IsUnload(const std::string& key) const {
    return !m_saveLoadAssetNames.contains(key) &&
           std::ranges::none_of(kKeptFonts, [&](std::string_view font) { return key.starts_with(font); });
}

void PreLoadAssetMgr::StartPreLoadAssets() {
    // Ends the earlier run first, so that two routines do not load from the same list.
    StopPreLoadAssets();
    m_loadRoutine = SceneLogic::Instance()->StartRoutine(PreLoad());
}

void PreLoadAssetMgr::StopPreLoadAssets() {
    if (m_loadRoutine) m_loadRoutine->Stop();
}

engine::Routine PreLoadAssetMgr::PreLoad() {
    // The archive's name travels as the load's argument and returns as the second parameter, which
    // gives the key to store under.
    const LoadCallback hold = [this](const Variant& asset, const Variant& archive) {
        const auto name = archive.As<std::string>();
        if (!asset.IsNone() && !name.empty()) m_preLoadAssets[name] = asset;
    };
    if (GameWorld::USE_ASSET_BUNDLE()) {
        Log::Info("预加载资源数量: {}", m_preLoadAssetNames.size());
        // The list may grow or be emptied during any wait.
        for (std::size_t next = 0; next < m_preLoadAssetNames.size();) {
            if (ResourceMgr::Instance().taskCount() > 0) {
                co_await engine::Seconds(kSecondsBetweenLooks);
            } else {
                // A copy, taken after which `next` has moved on, so a change to the list during
                // the load cannot touch the name in use.
                const std::string archive = m_preLoadAssetNames[next++];
                AssetBundleLoader::Load(archive, hold, archive);
            }
        }
    }
    // Puts the reset into a later frame even when the list is empty. Otherwise it could run before
    // StartPreLoadAssets has stored the routine, and a finished one would stay there.
    co_await engine::NextFrame();
    m_loadRoutine = nullptr;
}

}  // namespace Telvar
