#pragma once

#include <vector>

#include "engine/render/mesh_renderer.h"
#include "host/presentation/effects/image_effect.h"

// The image effects that move the picture's pixels.

namespace Telvar {

/// Distorts the picture where the camera sees the listed meshes and the blade trails, by one set of settings
/// for each of the two. Its settings count only at its start.
class NoisePost final : public ImageEffect {
public:
    std::vector<Ref<engine::MeshFilter>> objs;
    ShaderRef shader;
    ShaderRef checkshader;  ///< Draws a mesh into the mask.
    float _StaticSpeed = 0.2f;
    float _StaticForce = 0.05f;
    float _DaoGuangSpeed = 0.2f;
    float _DaoGuangForce = 0.05f;
    Ref<engine::Texture> _StaticTex;
    Ref<engine::Texture> _DaoGuangTex;

    static void Describe(engine::Fields<NoisePost>& fields);

private:
    void StartStep() override;
    void ImageStep(Image& source, Image& destination) override;

    /// The listed meshes in red, and the trails in green.
    void StaticEffect();
    void DaoGuangEffect();
    void DrawIntoMask(const Ref<engine::Mesh>& mesh, const engine::MeshFilter& place) const;

    MaterialRef m;  ///< Of the mask.
    MaterialRef noiseM;
};

/// Distorts the whole picture, or a rectangle of it. Its settings count only at its start.
class TurbulencePost final : public ImageEffect {
public:
    ShaderRef shader;               ///< The distorting shader.
    Ref<engine::Texture> noiseTex;  ///< Given to `shader` as "_NoiseMap".
    float MoveSpeed = 0;            ///< Given to `shader` as "_MoveSpeed".
    float MoveForce = 0;            ///< Given to `shader` as "_MoveForce".
    float ScaleForce = 1;           ///< Given to `shader` as "_NoiseScale".
    Vector2 MaskCenter;             ///< The rectangle's centre, given as "_RangePosX" and "_RangePosY".
    Vector2 MaskSize;               ///< The rectangle's size, given as "_RangeWidth" and "_RangeHeight".
    bool is_local = false;          ///< Only within the rectangle.

    static void Describe(engine::Fields<TurbulencePost>& fields);

    /// Lasts as long as the effect.
    MaterialRef material() { return OnFirstUse(mat, shader); }

private:
    void StartStep() override;
    void ImageStep(Image& source, Image& destination) override;
    void DestructionStep() override { DestroyNow(mat); }

    MaterialRef mat;
};

/// Water that runs down the lens. It disables itself when it starts without a shader that works.
class ScreenWater final : public ImageEffect {
public:
    ShaderRef shaderRGB;  ///< The water shader.
    /// These are given to `shaderRGB` with every picture, as "_Splat", "_Flow", "_Water", "_Speed" and
    /// "_Intens" in this order.
    Ref<engine::Texture> WaterFlows;
    Ref<engine::Texture> WaterMask;
    Ref<engine::Texture> WetScreen;
    float Speed = 0.5f;
    float Intens = 0.5f;

    static void Describe(engine::Fields<ScreenWater>& fields);

private:
    void StartStep() override;
    void ImageStep(Image& source, Image& destination) override;
    void DisableStep() override { DestroyNow(m_MaterialRGB); }

    MaterialRef m_MaterialRGB;
};

}  // namespace Telvar
