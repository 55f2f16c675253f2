/*
 * Draws the camera's picture through blur materials. FourTapEffect supplies the shared part, a
 * quarter-size copy that is blurred in repeated passes; BlurPost shows that copy alone, and
 * DepthofFieldPost hands it to a second material together with the sharp picture.
 * StaticMotionBlurPost stands apart and needs just one pass. Where a needed material is missing or
 * the blur is off, the first two draw the picture without a material.
 */
#include "host/presentation/effects/blur_effects.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "engine/render/graphics.h"
#include "engine/scene/component_type.h"

namespace Telvar {
namespace {

using namespace engine;

const RegisterComponent<BlurPost> kBlur;
const RegisterComponent<DepthofFieldPost> kDepthOfField;
const RegisterComponent<StaticMotionBlurPost> kMotionBlur;

void BlitDiagonalTaps(const Texture& source, RenderTexture& destination, const Material& blur, float spread) {
    // One tap for each corner of a square around the pixel, so a spread of 0 puts all four on the
    // same spot.
    const Vector2 taps[] = {{-spread, -spread}, {-spread, spread}, {spread, spread}, {spread, -spread}};
    Graphics::BlitMultiTap(source, destination, blur, taps);
}

}  // namespace

void FourTapEffect::Describe(Fields<FourTapEffect>& fields) {
    fields.Add("BlurRatio", &FourTapEffect::BlurRatio).Add("BlurCount", &FourTapEffect::BlurCount);
}

TemporaryImage FourTapEffect::Blurred(const Image& source, const Material& blur) const {
    const int width = source.Width() / 4, height = source.Height() / 4;
    TemporaryImage current(width, height);
    DownSample4x(source, *current, blur);
    // A BlurCount of 3.7 makes 3 passes and 100 makes 32; below 1 there is none, and the result is
    // just the reduced copy.
    for (int passes = std::min(Truncate(BlurCount), kMostPasses); passes > 0; --passes) {
        TemporaryImage next(width, height);
        FourTapCone(*current, *next, blur);
        // Each pass reads the result of the one before, so it needs a second image to write to;
        // the move then makes that the input of the next pass.
        current = std::move(next);
    }
    return current;
}

void FourTapEffect::DownSample4x(const Image& source, Image& destination, const Material& blur) {
    BlitDiagonalTaps(source, destination, blur, 1);
}

void FourTapEffect::FourTapCone(const Image& source, Image& destination, const Material& blur) const {
    // The fraction of BlurCount counts here, unlike in the number of passes: 3.7 with a ratio of
    // 0.5 spreads by 1.85 pixels in each of the 3 passes.
    const float spread = BlurCount * BlurRatio;
    BlitDiagonalTaps(source, destination, blur, std::isfinite(spread) ? spread : 0);
}

void BlurPost::Describe(Fields<BlurPost>& fields) {
    fields.Add("shader", &BlurPost::shader).Inherit<FourTapEffect>();
}

void BlurPost::ImageStep(Image& source, Image& destination) {
    const MaterialRef blur = IsBlurOff() ? nullptr : material();
    if (!blur) return Render(source, destination);
    // The temporary image lives until the end of this statement, long enough for Render to read
    // it.
    Render(*Blurred(source, *blur), destination);
}

void DepthofFieldPost::Describe(Fields<DepthofFieldPost>& fields) {
    fields.Add("shader", &DepthofFieldPost::shader)
        .Add("blurShader", &DepthofFieldPost::blurShader)
        .Add("DepthNear", &DepthofFieldPost::DepthNear)
        .Add("DepthFar", &DepthofFieldPost::DepthFar)
        .Inherit<FourTapEffect>()
        .Add("DepthRatio", &DepthofFieldPost::DepthRatio)
        .Add("OpenDepthMaxDistance", &DepthofFieldPost::OpenDepthMaxDistance)
        .Add("isDisplayDepth", &DepthofFieldPost::isDisplayDepth);
}

void DepthofFieldPost::EnableStep() {
    if (!m_camera) m_camera = GetComponent<Camera>();
    // The camera's own mode is kept here for DisableStep to put back.
    if (m_camera) orginDepthMode = std::exchange(m_camera->depthTextureMode, DepthTextureMode::Depth);
}

void DepthofFieldPost::FrameStep() {
    // The call to material() makes `mat` anew after a disable has destroyed it. ImageStep only
    // checks `mat`, so it relies on this step having run.
    if (!material()) return;
    mat->SetFloat("_DepthNear", DepthNear);
    mat->SetFloat("_DepthFar", DepthFar);
    mat->SetFloat("_isDisplayDepth", isDisplayDepth);
}

void DepthofFieldPost::ImageStep(Image& source, Image& destination) {
    if (!shader || !IsUsable(mat) || !IsUsable(blurMat) || IsBlurOff()) return Render(source, destination);
    // Held in a local, since the last Render still reads it through "_BlurTex".
    const TemporaryImage blurred = Blurred(source, *blurMat);
    mat->SetTexture("_BlurTex", blurred.Get());
    mat->SetFloat("_DepthRatio", DepthRatio);
    Render(source, destination, mat);
}

void DepthofFieldPost::DisableStep() {
    DestroyNow(mat);
    if (m_camera) m_camera->depthTextureMode = orginDepthMode;
}

void StaticMotionBlurPost::Describe(Fields<StaticMotionBlurPost>& fields) {
    fields.Add("shader", &StaticMotionBlurPost::shader)
        .Add("offsetX", &StaticMotionBlurPost::offsetX)
        .Add("offsetY", &StaticMotionBlurPost::offsetY);
}

void StaticMotionBlurPost::FrameStep() {
    if (!mat) return;
    mat->SetFloat("_IterationNumber", 7);
    mat->SetFloat("_intensity", 0.02f);
    // Sent in every frame, so the centre can be moved while the effect runs.
    mat->SetFloat("_offsetX", offsetX);
    mat->SetFloat("_offsetY", offsetY);
}

void StaticMotionBlurPost::ImageStep(Image& source, Image& destination) {
    Render(source, destination, mat);
}

}  // namespace Telvar
