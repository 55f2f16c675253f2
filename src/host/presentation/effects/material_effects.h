#pragma once

#include <string>

#include "engine/render/mesh_renderer.h"

// Components that change the materials of their object and of what is below it.

namespace Telvar {

/// A timed flash of the rim colour, on the own materials that have one of the two rim shaders: those of the
/// first skinned mesh, and of every plain mesh.
class HitShaderSupport final : public engine::Behaviour {
public:
    /// A hit during a flash only moves its end. Without `bHit`, this is ResetRim.
    void ChangeRim(const Color& color, float duration, bool bHit);
    void ResetRim();

    /// The first call takes the rim colour that ResetRim writes, which is white until then.
    void _BackUpColor(const engine::Material& material);

private:
    void LateStep() override;
    void WriteRim(const Color& color) const;

    bool bChange = false;   ///< A flash is running,
    float mChangeTime = 0;  ///< until this game time.
    Color mOldColor = kWhite;
    bool mInit = false;
};

/// Swaps the shader of the mesh beside it for a highlight, and back.
class AlphaCubeSupport final : public engine::Behaviour {
public:
    Ref<engine::Shader> changeShader;  ///< "Particles/Additive" when none is given.
    std::string changeKey = "_TintColor";
    Color changeColor{86 / 255.0f, 86 / 255.0f, 86 / 255.0f, 30 / 255.0f};

    static void Describe(engine::Fields<AlphaCubeSupport>& fields);

    void NotifyChange(bool isHit);

private:
    void CreationStep() override;

    Ref<engine::Texture> mUse2D;
    Ref<engine::Shader> mUseShader;
    Ref<engine::MeshRenderer> mRender;
};

/// Keeps the tint of the first mesh's shared "Particles/Additive" material at `mColor`.
class UIEffectSupport final : public engine::Behaviour {
public:
    Color mColor;

    static void Describe(engine::Fields<UIEffectSupport>& fields);

    void ChangeColor();

private:
    void StartStep() override { ChangeColor(); }
    void FrameStep() override;

    Color mBackColor;  ///< What was last written.
};

/// Sets the strength of the flowing light, on the own materials whose shader has "Liuguang" in its name.
class LiuGuangSupport final : public engine::Behaviour {
public:
    float val = 0;  ///< The last strength that was set.

    static void Describe(engine::Fields<LiuGuangSupport>& fields);

    void SetEffectCfg(float factor);
};

/// Pulses "_alpha" of the material of the projector beside it, for as long as that material lasts.
class ProjectorAlphaChange final : public engine::Behaviour {
public:
    float delay = 0;
    float start = 0;
    float end = 1;
    float duration = 1;  ///< Of one way.

    static void Describe(engine::Fields<ProjectorAlphaChange>& fields);

private:
    void StartStep() override;
};

}  // namespace Telvar
