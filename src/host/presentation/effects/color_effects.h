#pragma once

#include "host/presentation/effects/image_effect.h"

// The image effects that change the picture's colours: gray, and two kinds of bloom.

namespace Telvar {

class GrayPost final : public ImageEffect {
public:
    ShaderRef shader;     ///< The gray shader; without one the picture stays as it is.
    float GrayRatio = 1;  ///< 0 leaves the colours as they are.

    static void Describe(engine::Fields<GrayPost>& fields);

    /// Lasts until the effect is disabled.
    MaterialRef material() { return OnFirstUse(mat, shader); }

private:
    void FrameStep() override;
    void ImageStep(Image& source, Image& destination) override;
    void DisableStep() override { DestroyNow(mat); }

    MaterialRef mat;
};

/// Lets the highlights of a blurred, half-size picture spill over. Its settings count only at its start.
class BloomPost final : public ImageEffect {
public:
    ShaderRef bloomhighshader;           ///< Combines the picture with its blurred copy.
    ShaderRef s_blurshader;              ///< Blurs the half-size copy.
    float BloomRatio = 0.7f;             ///< Given to the combining shader as "_bloomRatio".
    Vector4 highBlurOffset{6, 6, 0, 0};  ///< Given to the combining shader as "_BlurOffsets".
    float bloomintensity = 1;            ///< Given to the combining shader as "_bloomintensity".
    float baseintensity = 1;             ///< Given to the combining shader as "_baseintensity".
    Vector4 blurOffset{2, 2, 0, 0};      ///< Given to the blurring shader as "_BlurOffsets".

    static void Describe(engine::Fields<BloomPost>& fields);

private:
    void StartStep() override;
    void ImageStep(Image& source, Image& destination) override;

    MaterialRef mat1;  ///< Combines.
    MaterialRef mat2;  ///< Blurs.
};

/// A bloom of two full-size passes. Its shaders count only at its start.
class SampleBloomPost final : public ImageEffect {
public:
    float bloomIntensity = 0;
    float baseIntensity = 0.5f;
    ShaderRef s1_b;
    ShaderRef s2_b;

    static void Describe(engine::Fields<SampleBloomPost>& fields);

private:
    void StartStep() override;
    void FrameStep() override;
    void ImageStep(Image& source, Image& destination) override;

    MaterialRef mat;   ///< Of the first pass.
    MaterialRef mat1;  ///< Of the second.
};

}  // namespace Telvar
