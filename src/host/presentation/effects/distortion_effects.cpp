/*
 * Shifts or overlays the camera's picture by means of noise and water textures. NoisePost first
 * draws a mask of the shapes that distort, red for listed meshes and green for blade trails, and
 * then distorts the picture by that mask. TurbulencePost and ScreenWater need no mask and draw in
 * a single pass. The first two send their settings once, in StartStep; ScreenWater sends its own
 * with every picture.
 */
#include "host/presentation/effects/distortion_effects.h"

#include "base/log.h"
#include "engine/render/graphics.h"
#include "engine/scene/component_type.h"
#include "host/presentation/weapon_anim_manager.h"

namespace Telvar {

using namespace engine;

static const RegisterComponent<NoisePost> kNoise;
static const RegisterComponent<TurbulencePost> kTurbulence;
static const RegisterComponent<ScreenWater> kScreenWater;

void NoisePost::Describe(Fields<NoisePost>& fields) {
    fields.Add("objs", &NoisePost::objs)
        .Add("shader", &NoisePost::shader)
        .Add("checkshader", &NoisePost::checkshader)
        .Add("_StaticSpeed", &NoisePost::_StaticSpeed)
        .Add("_StaticForce", &NoisePost::_StaticForce)
        .Add("_DaoGuangSpeed", &NoisePost::_DaoGuangSpeed)
        .Add("_DaoGuangForce", &NoisePost::_DaoGuangForce)
        .Add("_StaticTex", &NoisePost::_StaticTex)
        .Add("_DaoGuangTex", &NoisePost::_DaoGuangTex);
}

void NoisePost::StartStep() {
    m = MaterialOf(checkshader);
    noiseM = MaterialOf(shader);
    // The mask material is already made at this point, but ImageStep draws no mask unless both
    // materials are usable.
    if (!noiseM) return;
    noiseM->SetFloat("_MoveSpeed", _StaticSpeed);
    noiseM->SetFloat("_MoveForce", _StaticForce);
    noiseM->SetTexture("_NoiseMap", _StaticTex);
    noiseM->SetFloat("_MoveSpeedDao", _DaoGuangSpeed);
    noiseM->SetFloat("_MoveForceDao", _DaoGuangForce);
    noiseM->SetTexture("_DaoNoiseMap", _DaoGuangTex);
}

void NoisePost::ImageStep(Image& source, Image& destination) {
    // Without a listed mesh or a running trail the mask would stay black, so both passes are
    // skipped.
    const bool hasShapes = !objs.empty() || WeaponAnimManager::GetInstance().IsRun();
    if (!IsUsable(m) || !IsUsable(noiseM) || !hasShapes) return Render(source, destination);

    // With the scene's depth, what stands in front of a shape stays undistorted.
    const TemporaryImage mask(source.Width(), source.Height());
    Graphics::SetTarget(*mask, source);
    // Starting from black, only the pixels drawn by the next two calls carry red or green.
    Graphics::Clear(kBlack, false);
    StaticEffect();
    DaoGuangEffect();
    noiseM->SetTexture("_MaskMap", mask.Get());
    Render(source, destination, noiseM);
}

void NoisePost::StaticEffect() {
    // Both kinds of shape are drawn with the same material, so each method sets its colour before
    // its first mesh.
    m->SetMainColor({1, 0, 0, 1});
    // By index: a shader that fails to compile is logged, and a listener may destroy anything.
    for (std::size_t i = 0; i < objs.size(); ++i) {
        // The copied reference keeps the filter alive through the draw, even if its entry in the
        // list is cleared meanwhile.
        if (const Ref<MeshFilter> filter = objs[i]) DrawIntoMask(filter->SharedMesh(), *filter);
    }
}

void NoisePost::DaoGuangEffect() {
    m->SetMainColor({0, 1, 0, 1});
    const std::vector<Ref<WeaponAnim>>& trails = WeaponAnimManager::GetInstance().Trails();
    // The size is read again on every turn, because the manager's own list is walked here and may
    // change during a draw.
    for (std::size_t i = 0; i < trails.size(); ++i) {
        const Ref<WeaponAnim> trail = trails[i];
        // A trail's noise mesh goes before its visible one, and either is placed by the transform
        // of meshF.
        if (trail && trail->meshF)
            DrawIntoMask(trail->noiseMesh ? trail->noiseMesh : trail->mesh, *trail->meshF);
    }
}

void NoisePost::DrawIntoMask(const Ref<Mesh>& mesh, const MeshFilter& place) const {
    // `mesh` refers to a field of someone else's object, so a copy holds the mesh for the length
    // of the call. An empty one draws nothing.
    if (const Ref<Mesh> held = mesh)
        Graphics::DrawMesh(*held, place.GetTransform().LocalToWorld(), *m, {.pass = 0});
}

void TurbulencePost::Describe(Fields<TurbulencePost>& fields) {
    fields.Add("shader", &TurbulencePost::shader)
        .Add("noiseTex", &TurbulencePost::noiseTex)
        .Add("MoveSpeed", &TurbulencePost::MoveSpeed)
        .Add("MoveForce", &TurbulencePost::MoveForce)
        .Add("ScaleForce", &TurbulencePost::ScaleForce)
        .Add("MaskCenter", &TurbulencePost::MaskCenter)
        .Add("MaskSize", &TurbulencePost::MaskSize)
        .Add("is_local", &TurbulencePost::is_local);
}

void TurbulencePost::StartStep() {
    // What follows is sent just once, so the material has to outlive a disable: one made afresh
    // afterwards would lack these values. It is therefore destroyed with the effect.
    if (!material()) return;
    mat->SetTexture("_NoiseMap", noiseTex);
    mat->SetFloat("_MoveSpeed", MoveSpeed);
    mat->SetFloat("_MoveForce", MoveForce);
    mat->SetFloat("_NoiseScale", ScaleForce);
    mat->SetFloat("_isLocal", is_local ? 1 : 0);
    // For the whole picture the rectangle is not sent at all, so MaskCenter and MaskSize have no
    // effect.
    if (!is_local) return;
    mat->SetFloat("_RangePosX", MaskCenter.x);
    mat->SetFloat("_RangePosY", MaskCenter.y);
    mat->SetFloat("_RangeWidth", MaskSize.x);
    mat->SetFloat("_RangeHeight", MaskSize.y);
}

void TurbulencePost::ImageStep(Image& source, Image& destination) {
    Render(source, destination, material());
}

void ScreenWater::Describe(Fields<ScreenWater>& fields) {
    fields.Add("shaderRGB", &ScreenWater::shaderRGB)
        .Add("WaterFlows", &ScreenWater::WaterFlows)
        .Add("WaterMask", &ScreenWater::WaterMask)
        .Add("WetScreen", &ScreenWater::WetScreen)
        .Add("Speed", &ScreenWater::Speed)
        .Add("Intens", &ScreenWater::Intens);
}

void ScreenWater::StartStep() {
    // Leaves before the shader is looked at, so nothing is logged about it when there are no
    // graphics.
    if (!Graphics::IsAvailable()) return SetEnabled(false);
    if (!shaderRGB) Log::Info("Sat shaders are not set up! Disabling saturation effect.");
    // The first test keeps the second from calling through an empty reference.
    if (!shaderRGB || !shaderRGB->IsSupported()) SetEnabled(false);
}

void ScreenWater::ImageStep(Image& source, Image& destination) {
    // DisableStep destroys this material, so after the effect is enabled again a new one is made
    // here, and the lines below fill it in full.
    const MaterialRef water = OnFirstUse(m_MaterialRGB, shaderRGB);
    if (water) {
        water->SetTexture("_Splat", WaterFlows);
        water->SetTexture("_Flow", WaterMask);
        water->SetTexture("_Water", WetScreen);
        water->SetFloat("_Speed", Speed);
        water->SetFloat("_Intens", Intens);
    }
    Render(source, destination, water);
}

}  // namespace Telvar
