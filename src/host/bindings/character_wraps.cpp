/*
 * Opens actor attributes, bone scaling and skinned mesh swapping to scripts. The wraps declared in
 * the header are filled in here, one Register to a class, and the work itself stays in the
 * presentation classes they point at. Where a C++ function is overloaded, a cast picks the exact
 * signature and the overloads share one script name.
 */
#include "host/bindings/character_wraps.h"

#include "host/presentation/actor_attribute.h"
#include "host/presentation/scale_manager.h"
#include "host/presentation/skinned_mesh_helper.h"
#include "script/binding.h"

namespace Telvar {

using namespace engine;

void ActorAttributeWrap::Register(script::State& state) {
    // The actor data is a static property, so it belongs to the class and not to one actor, while
    // dictValue and oid are read from the instance.
    state.Class<ActorAttribute, Behaviour>()
        .Method("AddSelfDamages", &ActorAttribute::AddSelfDamages)
        .Method("AddDelayMsg", &ActorAttribute::AddDelayMsg)
        .Variable("dictValue", &ActorAttribute::dictValue)
        .Variable("oid", &ActorAttribute::oid)
        .StaticProperty("getLuaActorData", &ActorAttribute::getLuaActorData,
                        &ActorAttribute::SetLuaActorData);
}

void ScaleManagerWrap::Register(script::State& state) {
    using Bone = const Ref<Transform>&;
    using Param = ScaleManager::AnimScaleParam&;
    // The address of an overloaded function is ambiguous until a cast names its signature. The two
    // forms differ in their second argument, a Transform or a Vector3; the parameters come by
    // non-const reference, so AddItem is able to write to them.
    state.Class<ScaleManager, Behaviour>()
        .Static("AddItem", static_cast<std::uint32_t (*)(Bone, Bone, Param)>(&ScaleManager::AddItem))
        .Static("AddItem",
                static_cast<std::uint32_t (*)(Bone, const Vector3&, Param)>(&ScaleManager::AddItem))
        .Static("RemoveItem", &ScaleManager::RemoveItem);
}

void ScaleManager_AnimScaleParamWrap::Register(script::State& state) {
    using Param = ScaleManager::AnimScaleParam;
    state.Class<Param>()
        .Constructor<>()
        .Variable("lastTime", &Param::lastTime)
        .Variable("scaleTrans", &Param::scaleTrans)
        .Variable("rotateTran", &Param::rotateTran)
        .Variable("animOriginOffset", &Param::animOriginOffset);
}

void SkinnedMeshBoneWrap::Register(script::State& state) {
    state.Class<SkinnedMeshBone, Behaviour>().Variable("bones", &SkinnedMeshBone::bones);
}

void SkinnedMeshHelperWrap::Register(script::State& state) {
    using Skin = SkinnedMeshRenderer&;
    using Names = const std::vector<std::string>&;
    using Root = const Ref<Transform>&;
    // The first form takes a list of names before the root and the second goes without.
    state.Class<SkinnedMeshHelper>()
        .Constructor<>()
        .Static("ChangeMesh", static_cast<bool (*)(Skin, Skin, Names, Root)>(&SkinnedMeshHelper::ChangeMesh))
        .Static("ChangeMesh", static_cast<bool (*)(Skin, Skin, Root)>(&SkinnedMeshHelper::ChangeMesh))
        .Static("FillTrans", &SkinnedMeshHelper::FillTrans);
}

}  // namespace Telvar
