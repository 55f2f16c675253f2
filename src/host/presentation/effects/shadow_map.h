#pragma once

#include "engine/render/lighting.h"

namespace Telvar {

/// Gives the projector beside it the shadows of the characters: a child camera draws the layer "Character"
/// black on white, and the projector's own copy of its material gets that picture as "_ShadowTex".
class ShadowMap final : public engine::Behaviour {
public:
    static constexpr int kTextureSize = 512;

    static void Describe(engine::Fields<ShadowMap>& fields);

private:
    void StartStep() override;

    void InitCamera();
    void CreateLightSpaceCam(engine::Material& material);

    Ref<engine::Camera> curCam;
    Ref<engine::Projector> projector;
    Ref<engine::RenderTexture> shadowTex;
};

}  // namespace Telvar
