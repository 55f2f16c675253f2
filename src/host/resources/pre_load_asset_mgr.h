#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "base/collections.h"
#include "base/delegate.h"
#include "engine/scene/routine.h"

namespace Telvar {

/// Loads archives ahead of need while the load queue has nothing else to do, and names those that must
/// never be unloaded. A restart clears none of this.
class PreLoadAssetMgr {
public:
    static PreLoadAssetMgr& Instance() { return Immortal<PreLoadAssetMgr>(); }

    /// Without `mayUnload` the archive is also kept, with its dependencies.
    bool AddPreLoadAssetFileName(const std::string& archive, bool mayUnload);
    bool AddMapLoadAssetFileName(const std::string& archive, bool mayUnload);

    /// Dependencies are looked up under the name as it is given.
    void AddSaveLoadAssetFileAndDepend(const std::string& archive);
    bool AddSaveLoadAssetFileName(const std::string& archive);

    /// Empties all lists, and lets go of the preloaded assets.
    void ClearAssetFileList();

    /// Loads the archives of the preload list from the first, each once the load queue is empty, and holds
    /// what they give; a run that is going starts again. It runs on the scene's `SceneLogic`.
    void StartPreLoadAssets();
    void StopPreLoadAssets();

    /// Only kept for the scripts.
    Ref<List<std::string>> GetMapLoadAssets() const { return m_mapLoadAssetNames; }

    /// Whether the archive may go.
    bool IsUnload(const std::string& key) const;

private:
    bool AddTo(std::vector<std::string>& names, const std::string& archive, bool mayUnload);
    engine::Routine PreLoad();

    std::vector<std::string> m_preLoadAssetNames;
    Ref<List<std::string>> m_mapLoadAssetNames = MakeRef<List<std::string>>();
    std::unordered_set<std::string> m_saveLoadAssetNames;
    std::unordered_map<std::string, Variant> m_preLoadAssets;
    Ref<engine::RunningRoutine> m_loadRoutine;
};

/// The scripts' side of the preloader. Its other members, as they see it, are PreLoadAssetMgr's.
struct uPreLoadAsset {
    static inline Action<> funCheckPreLoadAssets;  ///< What CheckPreLoadAssets calls; none at first.

    static void CheckPreLoadAssets() { funCheckPreLoadAssets(); }  ///< Calls `funCheckPreLoadAssets`, if set.
};

}  // namespace Telvar
