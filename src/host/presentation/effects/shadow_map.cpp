/*
 * Sets up a projected shadow once, at the start: a camera that matches the projector draws into a
 * texture, and the projector's material shows it. The steps depend on their order, since the
 * camera takes its settings from the projector and must exist before the texture can become its
 * target.
 */
#include "host/presentation/effects/shadow_map.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace Telvar {

using namespace engine;

static const RegisterComponent<ShadowMap> kRegistration;

void ShadowMap::Describe(Fields<ShadowMap>& fields) {
    // So that a clone takes over the copy of the camera, and does not make a second one.
    fields.Add("curCam", &ShadowMap::curCam);
}

void ShadowMap::StartStep() {
    projector = GetComponent<Projector>();
    if (!projector || !projector->material) {
        throw StateError("the ShadowMap of \"{}\" needs a Projector with a material beside it", Name());
    }
    // Each projector needs its own copy, as a shared material could hold the shadow texture of
    // only one of them.
    const Ref<Material> material = projector->material = projector->material->Copy();
    InitCamera();
    CreateLightSpaceCam(*material);
}

void ShadowMap::InitCamera() {
    const Ref<Shader> black = Shader::Find("Custom/BlackColor");
    // Only logged: the setup goes on, with an empty replacement shader.
    if (!black) Log::Error("can't find Custom/BlackColor shader!");

    if (!curCam) curCam = SceneObject::Create("ProjectorCam", &Owner())->AddComponent<Camera>();
    // No offset from the projector, so that with the same clip planes and size the picture lines
    // up with the projection.
    curCam->GetTransform().SetLocalPosition({});
    curCam->GetTransform().SetLocalRotation({});
    curCam->SetEnabled(true);
    curCam->replacementShader = black;
    curCam->clearMode = ClearMode::SolidColor;
    curCam->backgroundColor = {1, 1, 1, 0};
    // Copied once; later changes to the projector do not reach the camera.
    curCam->farClip = projector->farClip;
    curCam->nearClip = projector->nearClip;
    curCam->orthographic = projector->orthographic;
    curCam->orthographicSize = projector->orthographicSize;
    curCam->depthTextureMode = DepthTextureMode::None;
    curCam->cullingMask = Layers::Mask(Layers::Find("Character"));
}

void ShadowMap::CreateLightSpaceCam(Material& material) {
    shadowTex = MakeRef<RenderTexture>(kTextureSize, kTextureSize, 0, RenderTextureFormat::SingleChannel);
    shadowTex->filter = FilterMode::Point;
    curCam->target = shadowTex;
    if (material.HasProperty("_ShadowTex")) material.SetTexture("_ShadowTex", shadowTex);
}

}  // namespace Telvar
