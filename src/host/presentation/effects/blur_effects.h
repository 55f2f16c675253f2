#pragma once

#include "engine/render/camera.h"
#include "host/presentation/effects/image_effect.h"

namespace Telvar {

/// An effect that blurs a quarter-size copy of the picture with a four-tap shader.
class FourTapEffect : public ImageEffect {
public:
    static constexpr int kMostPasses = 32;

    float BlurRatio = 0.5f;  ///< Each pass spreads by this times BlurCount, in pixels of the copy.
    float BlurCount = 1;     ///< Truncated, it is also the number of passes.

    static void Describe(engine::Fields<FourTapEffect>& fields);

protected:
    bool IsBlurOff() const { return BlurRatio == 0 && BlurCount == 0; }
    engine::TemporaryImage Blurred(const Image& source, const engine::Material& blur) const;

private:
    static void DownSample4x(const Image& source, Image& destination, const engine::Material& blur);
    void FourTapCone(const Image& source, Image& destination, const engine::Material& blur) const;
};

/// Blurs the whole picture.
class BlurPost final : public FourTapEffect {
public:
    ShaderRef shader;  ///< The four-tap blur shader.

    static void Describe(engine::Fields<BlurPost>& fields);

    /// Lasts until the effect is disabled.
    MaterialRef material() { return OnFirstUse(mat, shader); }

private:
    void ImageStep(Image& source, Image& destination) override;
    void DisableStep() override { DestroyNow(mat); }

    MaterialRef mat;
};

/// Blurs what is far away. While it is enabled, its camera makes a depth texture.
class DepthofFieldPost final : public FourTapEffect {
public:
    ShaderRef shader;                ///< Combines the picture with its blurred copy.
    ShaderRef blurShader;            ///< Counts only at the start.
    float DepthNear = 0.01f;         ///< Given to `shader` as "_DepthNear" in every frame.
    float DepthFar = 0.015f;         ///< Given to `shader` as "_DepthFar" in every frame.
    float DepthRatio = 1;            ///< Given to `shader` as "_DepthRatio" with every picture.
    float OpenDepthMaxDistance = 5;  ///< Kept for the scripts, which decide when to enable the effect.
    float isDisplayDepth = 0;        ///< Given to `shader` as "_isDisplayDepth" in every frame.

    static void Describe(engine::Fields<DepthofFieldPost>& fields);

    /// Of `shader`. Lasts until the effect is disabled.
    MaterialRef material() { return OnFirstUse(mat, shader); }

private:
    void EnableStep() override;
    void StartStep() override { blurMat = MaterialOf(blurShader); }
    void FrameStep() override;
    void ImageStep(Image& source, Image& destination) override;
    void DisableStep() override;

    MaterialRef mat;
    MaterialRef blurMat;
    engine::DepthTextureMode orginDepthMode = engine::DepthTextureMode::None;
    Ref<engine::Camera> m_camera;
};

/// Streaks the picture away from a point, as speed would. Its shader counts only at its start.
class StaticMotionBlurPost final : public ImageEffect {
public:
    ShaderRef shader;
    float offsetX = 0.5f;
    float offsetY = 0.5f;

    static void Describe(engine::Fields<StaticMotionBlurPost>& fields);

private:
    void StartStep() override { mat = MaterialOf(shader); }
    void FrameStep() override;
    void ImageStep(Image& source, Image& destination) override;

    MaterialRef mat;
};

}  // namespace Telvar
