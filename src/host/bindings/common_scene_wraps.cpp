/*
 * Adds the part of Common that deals with scenes to a class builder that its caller has already
 * opened: searching and clearing the object tree, raycasts, tweens, animation, effects, materials
 * and light. The functions are registered by address, so a script's call goes straight to Common.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_animation.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/tween/tween.h"
#include "host/bindings/actor_wraps.h"
#include "host/utils/common.h"
#include "script/binding.h"

namespace Telvar {

// Works on the caller's builder, by reference, and answers nothing; CommonWrap::Register calls it
// before adding its own members to the same class. No cast picks a signature here, so giving one
// of these functions an overload would make its address ambiguous and stop the build. The strings
// are the names scripts call and have to keep their exact spelling. The last entry, create_cb, is
// data that scripts read and write, not a function.
void AddSceneMembers(script::ClassBuilder<Common>& common) {
    common.Static("RecursiveFind", &Common::RecursiveFind)
        .Static("IsAncestor", &Common::IsAncestor)
        .Static("RecursiveSetLayer", &Common::RecursiveSetLayer)
        .Static("ClearChild", &Common::ClearChild)
        .Static("RemoveAllChild", &Common::RemoveAllChild)
        .Static("FastRaycast", &Common::FastRaycast)
        .Static("Raycast", &Common::Raycast)
        .Static("RaycastAll", &Common::RaycastAll)
        .Static("UITween", &Common::UITween)
        .Static("DoRewind", &Common::DoRewind)
        .Static("IsExistParameter", &Common::IsExistParameter)
        .Static("IsExistState", &Common::IsExistState)
        .Static("AsOverrideController", &Common::AsOverrideController)
        .Static("OverrideControllerGetClip", &Common::OverrideControllerGetClip)
        .Static("OvervideAnimation", &Common::OvervideAnimation)
        .Static("PlayAnimationForward", &Common::PlayAnimationForward)
        .Static("PlayAnimationRewind", &Common::PlayAnimationRewind)
        .Static("InitCameraShake", &Common::InitCameraShake)
        .Static("CreateEffObj", &Common::CreateEffObj)
        .Static("DestroyEffObj", &Common::DestroyEffObj)
        .Static("LoadWeaponAnimData", &Common::LoadWeaponAnimData)
        .Static("ClearAnimData", &Common::ClearAnimData)
        .Static("PlayAnim", &Common::PlayAnim)
        .Static("ClearAnimControl", &Common::ClearAnimControl)
        .Static("SetAnimScale", &Common::SetAnimScale)
        .Static("AddMaterial", &Common::AddMaterial)
        .Static("RemoveMaterial", &Common::RemoveMaterial)
        .Static("ApplyAmbientLight", &Common::ApplyAmbientLight)
        .Static("HitSupport", &Common::HitSupport)
        .Variable("create_cb", &Common::create_cb);
}

}  // namespace Telvar
