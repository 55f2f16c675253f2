#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/scene_object.h"
#include "host/presentation/weapon_anim.h"

namespace Telvar {

/// The trail service: it loads recordings under keys, replays them on characters, and pools the trails'
/// arrays. What it holds outlasts scene loads and script restarts.
class WeaponAnimManager {
public:
    static WeaponAnimManager& GetInstance() { return Immortal<WeaponAnimManager>(); }

    /// Adds the tracks of a file to the key; a file that cannot be read adds nothing. A bad line is a
    /// FormatError, and the tracks before it stay.
    void LoadWeaponAnimData(const std::string& playPath, const std::string& key);

    /// As LoadWeaponAnimData, from the file's text.
    void AddTracks(std::string_view text, std::string_view fileName, const std::string& key);
    bool HasKey(const std::string& key) const { return keyList.contains(key); }

    /// Forgets the key's tracks, or all tracks when the key is empty or unknown, and empties the pool.
    void ClearAnimData(const std::string& key);

    /// Starts the key's tracks on the character, one trail for each of its nodes that the character has.
    /// An unknown key does nothing; a node without a WeaponParam is a StateError.
    void PlayAnim(engine::SceneObject& go, const std::string& key, float speed);

    /// Removes the character's trails when they were built for another number of nodes than the key has.
    void ChangeAnimGameObject(engine::SceneObject& go, const std::string& key);

    /// Destroys the character's trails at once; for an empty Ref, everybody's.
    void ClearAnimControl(const Ref<engine::SceneObject>& go);

    /// These do nothing for a character without trails. The next PlayAnim undoes the scale.
    void SetAnimScale(const Ref<engine::SceneObject>& go, float x, float y, float z);
    void ResetAnim(const Ref<engine::SceneObject>& go);

    /// Whether any trail is playing.
    bool IsRun() const;

    /// Every trail that exists, oldest first.
    const std::vector<Ref<WeaponAnim>>& Trails() const { return current_weaponanim_list; }

    /// The first descendant of exactly that name, depth first.
    static Ref<engine::Transform> getTrans(engine::Transform& root, std::string_view name);

    // For the trails. The first two mark the set as in use and give its index; -1 when none is free.

    int FindFreeItem(const std::string& trackKey);
    int AddFreeItem(const std::string& trackKey, Ref<WeaponLightItem> item);
    Ref<WeaponLightItem> ItemAt(const std::string& trackKey, int index) const;
    void ReleaseItem(const std::string& trackKey, int index);
    void Forget(WeaponAnim& trail) { std::erase(current_weaponanim_list, Ref(&trail)); }

private:
    /// By the place of its node in the key's list; empty for a node that the character lacks.
    using TrailList = std::vector<Ref<WeaponAnim>>;

    // A Ref keeps a destroyed character's address from being used again.
    template <class Value>
    using ByCharacter = std::unordered_map<Ref<engine::SceneObject>, Value, RefHash>;

    TrailList BuildTrails(engine::SceneObject& go, const std::vector<std::string>& nodes);
    TrailList LivingTrailsOf(const Ref<engine::SceneObject>& go) const;
    void ForgetDestroyedCharacters();

    std::unordered_map<std::string, TrailSamples> animList;             ///< By track key.
    std::unordered_map<std::string, std::vector<std::string>> keyList;  ///< The names of each key's nodes.
    ByCharacter<TrailList> animObjectList;
    ByCharacter<std::size_t> animGameObjectCountList;
    std::vector<Ref<WeaponAnim>> current_weaponanim_list;
    std::unordered_map<std::string, std::vector<Ref<WeaponLightItem>>> cache_mesh_list;  ///< By track key.
};

}  // namespace Telvar
