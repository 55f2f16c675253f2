/*
 * Passes script calls for effects on to the managers of pooled objects, weapon trails and camera
 * shakes, and changes renderer materials itself. InitCameraShake keeps one shake component and
 * sets it up anew on each call. The two material methods search the object's hierarchy for a
 * renderer and write shader properties on its own material; HitSupport also leaves a timer behind
 * that undoes its change.
 */
#include "engine/render/skinned_mesh_renderer.h"
#include "host/core/game_world.h"
#include "host/presentation/camera_shake_v2.h"
#include "host/presentation/weapon_anim_manager.h"
#include "host/resources/object_factory.h"
#include "host/utils/common.h"
#include "host/utils/game_timer.h"

namespace Telvar {

using namespace engine;

void Common::InitCameraShake(int duration, int forward, bool isDouble, int level, int rate, float size) {
    // A type of its own gives this reference its own Immortal slot, so later calls find the same
    // component again.
    struct Shaker : Ref<CameraShakeV2> {};
    Ref<CameraShakeV2>& shake = Immortal<Shaker>();
    if (!shake) shake = SceneObject::Create("CameraShake")->AddComponent<CameraShakeV2>();
    shake->Init({.isdouble = isDouble,
                 .forward = static_cast<CameraShakeV2::eForWard>(forward),
                 .rate = rate,
                 .duration = duration,
                 .size = size,
                 .level = level});
}

void Common::CreateEffObj(std::string_view archive, Variant argument) {
    ObjectFactory::Instance().CreateObject(archive, create_cb, std::move(argument));
}

void Common::DestroyEffObj(std::string_view archive, const Ref<SceneObject>& instance) {
    ObjectFactory::Instance().DestroyObject(archive, instance);
}

void Common::LoadWeaponAnimData(const std::string& playPath, const std::string& key) {
    WeaponAnimManager::GetInstance().LoadWeaponAnimData(playPath, key);
}

void Common::ClearAnimData(const OptionalText& key) {
    WeaponAnimManager::GetInstance().ClearAnimData(key.value_or(""));
}

void Common::PlayAnim(SceneObject& character, const std::string& key) {
    WeaponAnimManager::GetInstance().PlayAnim(character, key, 1);
}

void Common::ClearAnimControl(const Ref<SceneObject>& character) {
    WeaponAnimManager::GetInstance().ClearAnimControl(character);
}

void Common::SetAnimScale(const Ref<SceneObject>& character, float scale) {
    WeaponAnimManager::GetInstance().SetAnimScale(character, scale, scale, scale);
}

Common::Materials Common::AddMaterial(Materials materials, const Ref<Material>& material) {
    materials.push_back(material);
    return materials;
}

Common::Materials Common::RemoveMaterial(Materials materials) {
    if (!materials.empty()) materials.pop_back();
    return materials;
}

void Common::ApplyAmbientLight(const Transform& root, int value) {
    const auto renderer = root.Owner().GetComponentInChildren<Renderer>();
    const Ref<Material> shared = renderer ? renderer->SharedMaterial() : nullptr;
    if (!shared || !shared->GetShader() || shared->GetShader()->Name() != "Custom/Charater/Liuguang") return;
    // The shared material is only read, for the check above; the writes go to the renderer's own,
    // fetched once the shader name has matched.
    const Ref<Material> material = renderer->OwnMaterial();
    material->SetFloat("_isAmbientLight", static_cast<float>(value));
    // The colour is written whatever `value` is, even 0; `value` reaches only the switch.
    material->SetColor("_AmbientLightColor", {1, 1, 1, 0.173f});
}

void Common::HitSupport(const SceneObject& character, bool hit) {
    const auto skin = character.GetComponentInChildren<SkinnedMeshRenderer>();
    const Ref<Material> material = skin ? skin->OwnMaterial() : nullptr;
    if (!material) return;
    material->SetColor("_RimColor", GameWorld::Instance()->hitColor);
    material->SetFloat("_isRim", hit ? 1 : 0);
    if (!hit) return;
    // The callback holds the material and not the character, and tests it because it runs later,
    // when the material may be gone. A call with `hit` false has returned by now and adds no
    // timer.
    GameTimer::instance().AddTimer(GameWorld::hitDuration, 1, nullptr, [material](int) {
        if (material) material->SetFloat("_isRim", 0);
    });
}

}  // namespace Telvar
