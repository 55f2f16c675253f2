/*
 * Stores recorded tracks by key and node, plays them on characters and lends arrays to the trails.
 * AddTracks lists a key's nodes in file order, and PlayAnim builds trails for them or reuses the
 * living ones, then starts each with its track. Position ties the lists together: place i in a
 * character's trails plays node i of the key. While playing, the trails call back into the pool
 * functions at the end to claim and release their arrays.
 */
#include "host/presentation/weapon_anim_manager.h"

#include <algorithm>

#include "base/error.h"
#include "host/core/file_utils.h"
#include "host/utils/recursive_find.h"

namespace Telvar {

using namespace engine;

namespace {

// Storing, clearing and playing must all form the same key, such as "slash@blade" for key "slash"
// and node "blade".
std::string TrackKey(const std::string& key, const std::string& node) {
    return key + "@" + node;
}

/// Empty when the character has no such node.
Ref<WeaponParam> ParamOfNode(SceneObject& character, const std::string& name) {
    const Ref<Transform> node = RecursiveFind(&character.GetTransform(), name);
    if (!node) return nullptr;
    const Ref<WeaponParam> param = node->GetComponent<WeaponParam>();
    if (!param) throw StateError("the node \"{}\" of \"{}\" has no WeaponParam", name, character.Name());
    return param;
}

void DestroyAll(const std::vector<Ref<WeaponAnim>>& trails) {
    for (const Ref<WeaponAnim>& trail : trails) {
        if (trail) DestroyNow(&trail->Owner());
    }
}

}  // namespace

void WeaponAnimManager::LoadWeaponAnimData(const std::string& playPath, const std::string& key) {
    if (const std::optional<Bytes> file = FileUtils::Instance().getFileData(playPath)) {
        // The path also serves as the file name in format errors.
        AddTracks(AsText(*file), playPath, key);
    }
}

void WeaponAnimManager::AddTracks(std::string_view text, std::string_view fileName, const std::string& key) {
    // Made before the text is read, so a text with no tracks still makes the key known. A further
    // file under the same key appends its nodes.
    std::vector<std::string>& nodes = keyList[key];
    ReadTrailTracks(text, fileName, [&](TrailTrack track) {
        const std::string trackKey = TrackKey(key, track.node);
        // The old samples are not altered but replaced by a new vector, so a trail that is playing
        // them keeps them through its own pointer.
        animList[trackKey] = std::make_shared<std::vector<NodeAnimInfo>>(std::move(track.samples));
        cache_mesh_list.erase(trackKey);  // Those ribbons follow the track that has just been replaced.
        nodes.push_back(std::move(track.node));
    });
}

void WeaponAnimManager::ClearAnimData(const std::string& key) {
    if (!key.empty() && HasKey(key)) {
        for (const std::string& node : keyList[key]) animList.erase(TrackKey(key, node));
        keyList.erase(key);
    } else {
        animList.clear();
        keyList.clear();
    }
    // Every pool goes, even when one key was named. A playing trail still holds its set, and
    // GiveBackItem sees that the place is gone.
    cache_mesh_list.clear();
}

void WeaponAnimManager::PlayAnim(SceneObject& go, const std::string& key, float speed) {
    ChangeAnimGameObject(go, key);
    // Destroying the old trail objects may have run scripts, so the key is looked up only now.
    if (!HasKey(key) || !go.IsAlive()) return;
    const std::vector<std::string>& nodes = keyList[key];
    if (LivingTrailsOf(&go).empty()) {
        ForgetDestroyedCharacters();
        animObjectList[&go] = BuildTrails(go, nodes);
        // Counts the nodes that the character lacks as well, because ChangeAnimGameObject compares
        // it with the key's full list.
        animGameObjectCountList[&go] = nodes.size();
    }

    const TrailList& trails = animObjectList[&go];
    for (std::size_t i = 0; i < std::min(trails.size(), nodes.size()); ++i) {
        if (!trails[i]) continue;
        const std::string trackKey = TrackKey(key, nodes[i]);
        trails[i]->GetTransform().SetLocalScale(Vector3(1));
        // The lookup counts on AddTracks storing a track before it lists the node.
        trails[i]->Play(trackKey, animList.at(trackKey), speed);
    }
}

WeaponAnimManager::TrailList WeaponAnimManager::BuildTrails(SceneObject& go,
                                                            const std::vector<std::string>& nodes) {
    // All nodes are checked first, so that an error leaves nothing half built.
    std::vector<Ref<WeaponParam>> params;
    for (const std::string& node : nodes) params.push_back(ParamOfNode(go, node));

    // Places start out empty and stay so for absent nodes. If the second of three nodes is absent,
    // the third trail still stands at index 2, and its object's name ends in 2.
    TrailList trails(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        if (!params[i]) continue;
        trails[i] = SceneObject::Create(fmt::format("{}_weaponAnim{}", go.Name(), i), &go)
                        ->AddComponent<WeaponAnim>();
        trails[i]->TakeLook(*params[i]);
        current_weaponanim_list.push_back(trails[i]);
    }
    return trails;
}

void WeaponAnimManager::ChangeAnimGameObject(SceneObject& go, const std::string& key) {
    const auto built = animGameObjectCountList.find(&go);
    if (!HasKey(key) || built == animGameObjectCountList.end() || built->second == keyList[key].size())
        return;
    // Written before the trails are destroyed, since scripts run by that may change the map and
    // make the iterator invalid.
    built->second = keyList[key].size();
    ClearAnimControl(&go);
}

void WeaponAnimManager::ClearAnimControl(const Ref<SceneObject>& go) {
    if (go.Get()) {
        // The entry leaves the map before its trails are destroyed, so a script that runs
        // meanwhile finds no list of dying trails. The count stays behind, and the next build
        // overwrites it.
        if (const auto entry = animObjectList.extract(go)) DestroyAll(entry.mapped());
        return;
    }
    animGameObjectCountList.clear();
    // The map is emptied first here too, and the loop walks the list taken out of it.
    for (const auto& [character, trails] : std::exchange(animObjectList, {})) DestroyAll(trails);
}

void WeaponAnimManager::ForgetDestroyedCharacters() {
    // A Ref to a destroyed character tests as false, though it still holds its place as a key.
    const auto isDestroyed = [](const auto& entry) { return !entry.first; };
    std::erase_if(animObjectList, isDestroyed);
    std::erase_if(animGameObjectCountList, isDestroyed);
}

// Returns a copy without the empty places, so its indices no longer match the key's nodes;
// PlayAnim reads the stored list for that.
WeaponAnimManager::TrailList WeaponAnimManager::LivingTrailsOf(const Ref<SceneObject>& go) const {
    const auto entry = animObjectList.find(go);
    TrailList living = entry != animObjectList.end() ? entry->second : TrailList();
    std::erase_if(living, [](const Ref<WeaponAnim>& trail) { return !trail; });
    return living;
}

void WeaponAnimManager::SetAnimScale(const Ref<SceneObject>& go, float x, float y, float z) {
    for (const Ref<WeaponAnim>& trail : LivingTrailsOf(go)) trail->GetTransform().SetLocalScale({x, y, z});
}

void WeaponAnimManager::ResetAnim(const Ref<SceneObject>& go) {
    for (const Ref<WeaponAnim>& trail : LivingTrailsOf(go)) trail->Reset();
}

bool WeaponAnimManager::IsRun() const {
    // No null test is needed as long as each trail leaves this list through Forget when it is
    // released.
    return std::ranges::any_of(current_weaponanim_list,
                               [](const Ref<WeaponAnim>& trail) { return trail->isRun(); });
}

Ref<Transform> WeaponAnimManager::getTrans(Transform& root, std::string_view name) {
    const std::vector<Ref<SceneObject>> objects = root.Owner().Subtree();
    // Starts after the root, which the subtree lists first, so a root of that name is not a match.
    const auto found = std::find_if(objects.begin() + 1, objects.end(),
                                    [&](const auto& each) { return each->Name() == name; });
    return found != objects.end() ? &(*found)->GetTransform() : nullptr;
}

int WeaponAnimManager::FindFreeItem(const std::string& trackKey) {
    const auto pool = cache_mesh_list.find(trackKey);
    if (pool == cache_mesh_list.end()) return -1;
    for (int i = 0; i < std::ssize(pool->second); ++i) {
        // Sets the flag and tests its former value in one step: a set in use stays in use, and the
        // first free one is claimed.
        if (!std::exchange(pool->second[i]->is_used, true)) return i;
    }
    return -1;
}

// Sets are only appended, and a pool is only dropped whole, so an index holds for as long as its
// pool exists.
int WeaponAnimManager::AddFreeItem(const std::string& trackKey, Ref<WeaponLightItem> item) {
    std::vector<Ref<WeaponLightItem>>& pool = cache_mesh_list[trackKey];
    item->is_used = true;
    pool.push_back(std::move(item));
    return static_cast<int>(pool.size()) - 1;
}

Ref<WeaponLightItem> WeaponAnimManager::ItemAt(const std::string& trackKey, int index) const {
    const auto pool = cache_mesh_list.find(trackKey);
    // An idle trail's index of -1 gives null, just as an unknown key does.
    const bool exists = pool != cache_mesh_list.end() && index >= 0 && index < std::ssize(pool->second);
    return exists ? pool->second[index] : nullptr;
}

void WeaponAnimManager::ReleaseItem(const std::string& trackKey, int index) {
    if (const Ref<WeaponLightItem> item = ItemAt(trackKey, index)) item->is_used = false;
}

}  // namespace Telvar
