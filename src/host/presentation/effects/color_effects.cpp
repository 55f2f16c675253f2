/*
 * Recolours the camera's picture in one pass for gray and in two for either bloom. BloomPost blurs
 * a half-size copy and then combines it with the full picture, while SampleBloomPost sends the
 * picture through two materials in a row. The blooms make their materials in StartStep and draw
 * without one unless both are usable; GrayPost makes its material when it is first needed.
 */
#include "host/presentation/effects/color_effects.h"

#include "engine/scene/component_type.h"

namespace Telvar {

using namespace engine;

static const RegisterComponent<GrayPost> kGray;
static const RegisterComponent<BloomPost> kBloom;
static const RegisterComponent<SampleBloomPost> kSampleBloom;

void GrayPost::Describe(Fields<GrayPost>& fields) {
    fields.Add("shader", &GrayPost::shader).Add("GrayRatio", &GrayPost::GrayRatio);
}

void GrayPost::FrameStep() {
    // material() may have to make `mat` again after a disable, and sending the ratio in every
    // frame gives the new one its value too.
    if (material()) mat->SetFloat("_GrayRatio", GrayRatio);
}

void GrayPost::ImageStep(Image& source, Image& destination) {
    Render(source, destination, material());
}

void BloomPost::Describe(Fields<BloomPost>& fields) {
    fields.Add("bloomhighshader", &BloomPost::bloomhighshader)
        .Add("s_blurshader", &BloomPost::s_blurshader)
        .Add("BloomRatio", &BloomPost::BloomRatio)
        .Add("highBlurOffset", &BloomPost::highBlurOffset)
        .Add("bloomintensity", &BloomPost::bloomintensity)
        .Add("baseintensity", &BloomPost::baseintensity)
        .Add("blurOffset", &BloomPost::blurOffset);
}

void BloomPost::StartStep() {
    // With one shader missing, neither material is made, so ImageStep never runs half of the
    // bloom.
    if (!bloomhighshader || !s_blurshader) return;
    mat1 = MaterialOf(bloomhighshader);
    mat1->SetFloat("_bloomRatio", BloomRatio);
    mat1->SetFloat("_bloomintensity", bloomintensity);
    mat1->SetFloat("_baseintensity", baseintensity);
    mat1->SetVector("_BlurOffsets", highBlurOffset);
    mat2 = MaterialOf(s_blurshader);
    // Both shaders call their offsets "_BlurOffsets", but each material holds its own value.
    mat2->SetVector("_BlurOffsets", blurOffset);
}

void BloomPost::ImageStep(Image& source, Image& destination) {
    if (!IsUsable(mat1) || !IsUsable(mat2)) return Render(source, destination);
    const TemporaryImage blurred(source.Width() / 2, source.Height() / 2);
    // The blur has to come first, since mat1 reads its result: a 1920 by 1080 picture is blurred
    // at 960 by 540.
    Render(source, *blurred, mat2);
    mat1->SetTexture("_BlurTex", blurred.Get());
    Render(source, destination, mat1);
}

void SampleBloomPost::Describe(Fields<SampleBloomPost>& fields) {
    fields.Add("bloomIntensity", &SampleBloomPost::bloomIntensity)
        .Add("baseIntensity", &SampleBloomPost::baseIntensity)
        .Add("s1_b", &SampleBloomPost::s1_b)
        .Add("s2_b", &SampleBloomPost::s2_b);
}

void SampleBloomPost::StartStep() {
    mat = MaterialOf(s1_b);
    mat1 = MaterialOf(s2_b);
}

void SampleBloomPost::FrameStep() {
    // Only the second pass takes the two intensities, and it gets them in every frame, so they can
    // change while the effect runs.
    if (!mat1) return;
    mat1->SetFloat("_bloomIntensity", bloomIntensity);
    mat1->SetFloat("_baseIntensity", baseIntensity);
}

void SampleBloomPost::ImageStep(Image& source, Image& destination) {
    if (!IsUsable(mat) || !IsUsable(mat1)) return Render(source, destination);
    // The second pass reads what the first wrote, so the two need an image between them.
    const TemporaryImage between(source.Width(), source.Height());
    Render(source, *between, mat);
    Render(*between, destination, mat1);
}

}  // namespace Telvar
