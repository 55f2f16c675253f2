/*
 * Changes material properties at run time for hit flashes, highlights, tints, flowing light and
 * pulsing projectors. Components that search the object's renderers choose them by shader name,
 * read from the shared material, and skip the rest. Most of the changes go to a renderer's own
 * material, so that other objects keep their look; the UI tint goes to the shared one, and the
 * projector pulse to the material the projector holds. The hit flash and the UI tint are also
 * checked in each frame, while the others act when called or at their start.
 */
#include "host/presentation/effects/material_effects.h"

#include "engine/render/lighting.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "host/ui/tween_settings.h"

namespace Telvar {
namespace {

using namespace engine;

const RegisterComponent<HitShaderSupport> kHit;
const RegisterComponent<AlphaCubeSupport> kAlphaCube;
const RegisterComponent<UIEffectSupport> kUiEffect;
const RegisterComponent<LiuGuangSupport> kLiuGuang;
const RegisterComponent<ProjectorAlphaChange> kProjectorAlpha;

constexpr std::string_view kAdditiveShader = "Particles/Additive";

/// Of its first material; empty when anything on the way is missing. Looking makes no own copy of the
/// material, so a renderer that is passed over stays in its batch.
std::string_view ShaderNameOf(const Ref<Renderer>& renderer) {
    const Ref<Material> material = renderer ? renderer->SharedMaterial() : nullptr;
    return material && material->GetShader() ? material->GetShader()->Name() : std::string_view();
}

}  // namespace

void HitShaderSupport::ChangeRim(const Color& color, float duration, bool bHit) {
    if (!bHit) return ResetRim();
    // The latest hit decides the end, even an earlier one: a flash from 10 to 11 that is hit at
    // 10.1 for 0.2 seconds ends at 10.3.
    mChangeTime = Time::GameTime() + duration;
    // The exchange sets bChange before WriteRim runs, which reads it for "_isRim".
    if (!std::exchange(bChange, true)) WriteRim(color);
}

void HitShaderSupport::ResetRim() {
    // Must be cleared before WriteRim, or "_isRim" would stay at 1.
    bChange = false;
    WriteRim(mOldColor);
}

void HitShaderSupport::_BackUpColor(const Material& material) {
    // Later calls are ignored, so a colour read in the middle of a flash cannot replace the one to
    // go back to.
    if (!std::exchange(mInit, true)) mOldColor = material.GetColor("_RimColor");
}

void HitShaderSupport::LateStep() {
    if (bChange && mChangeTime < Time::GameTime()) ResetRim();
}

void HitShaderSupport::WriteRim(const Color& color) const {
    const auto write = [&](const Ref<Renderer>& renderer) {
        const std::string_view shader = ShaderNameOf(renderer);
        // Must come before OwnMaterial, which would give the renderer a copy of its own. A missing
        // renderer, material or shader yields an empty name and leaves here too, so the lines
        // below need no null checks.
        if (shader != "XNV/ColorGradation_HSV" && shader != "Custom/Charater/Chr_Rim") return;
        const Ref<Material> material = renderer->OwnMaterial();
        material->SetFloat("_isRim", bChange ? 1 : 0);
        material->SetColor("_RimColor", color);
    };
    write(Owner().GetComponentInChildren<SkinnedMeshRenderer>());
    for (const Ref<MeshRenderer>& renderer : Owner().GetComponentsInChildren<MeshRenderer>()) write(renderer);
}

void AlphaCubeSupport::Describe(Fields<AlphaCubeSupport>& fields) {
    fields.Add("changeShader", &AlphaCubeSupport::changeShader)
        .Add("changeKey", &AlphaCubeSupport::changeKey)
        .Add("changeColor", &AlphaCubeSupport::changeColor);
}

void AlphaCubeSupport::CreationStep() {
    mRender = GetComponent<MeshRenderer>();
    // Remembers the look before any highlight; NotifyChange goes back to this shader and writes
    // this texture after either swap.
    if (const Ref<Material> material = mRender ? mRender->SharedMaterial() : nullptr) {
        mUseShader = material->GetShader();
        mUse2D = material->MainTexture();
    }
    if (!changeShader) changeShader = Shader::Find(kAdditiveShader);
}

void AlphaCubeSupport::NotifyChange(bool isHit) {
    const Ref<Material> material = mRender ? mRender->OwnMaterial() : nullptr;
    if (!material) return;
    material->SetShader(isHit ? changeShader : mUseShader);
    if (isHit) material->SetColor(changeKey, changeColor);
    material->SetMainTexture(mUse2D);
}

void UIEffectSupport::Describe(Fields<UIEffectSupport>& fields) {
    fields.Add("mColor", &UIEffectSupport::mColor);
}

void UIEffectSupport::ChangeColor() {
    const Ref<MeshRenderer> renderer = Owner().GetComponentInChildren<MeshRenderer>();
    // A match proves that the renderer and its shared material exist. Other renderers that share
    // the material take on the tint too.
    if (ShaderNameOf(renderer) == kAdditiveShader) renderer->SharedMaterial()->SetColor("_TintColor", mColor);
    // Noted even when no mesh matched, so FrameStep does not repeat the search until mColor
    // changes again.
    mBackColor = mColor;
}

void UIEffectSupport::FrameStep() {
    if (mBackColor != mColor) ChangeColor();
}

void LiuGuangSupport::Describe(Fields<LiuGuangSupport>& fields) {
    fields.Add("val", &LiuGuangSupport::val);
}

void LiuGuangSupport::SetEffectCfg(float factor) {
    val = factor;
    for (const Ref<Renderer>& renderer : Owner().GetComponentsInChildren<Renderer>()) {
        if (ShaderNameOf(renderer).find("Liuguang") == std::string_view::npos) continue;
        const Ref<Material> material = renderer->OwnMaterial();
        // Read first because only x is the strength: with a factor of 0.8, (0.2, 1, 1, 0) becomes
        // (0.8, 1, 1, 0).
        Vector4 power = material->GetVector("_effColorPower");
        power.x = factor;
        material->SetVector("_effColorPower", power);
    }
}

void ProjectorAlphaChange::Describe(Fields<ProjectorAlphaChange>& fields) {
    fields.Add("delay", &ProjectorAlphaChange::delay)
        .Add("start", &ProjectorAlphaChange::start)
        .Add("end", &ProjectorAlphaChange::end)
        .Add("duration", &ProjectorAlphaChange::duration);
}

void ProjectorAlphaChange::StartStep() {
    const Ref<Projector> projector = GetComponent<Projector>();
    const Ref<Material> material = projector ? projector->material : nullptr;
    if (!material || !material->HasProperty("_alpha")) return;

    // Captures the material and not the component, so the endless tween does not depend on `this`.
    const auto setAlpha = [material](float alpha) { material->SetFloat("_alpha", alpha); };
    // Applied at once, so that `start` already holds during the delay.
    setAlpha(start);
    // With start 0, end 1 and duration 1, alpha rises for one second, falls for the next, and
    // repeats without end.
    TweenSettings::ToFloat(setAlpha, start, end, duration)
        ->SetDelay(delay)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .SetTarget(material);
}

}  // namespace Telvar
