/*
 * Fills the state that draws read from the current DrawContext, and builds the draws that cover a
 * whole viewport. Target and view are set apart, so a picture can be filled without a new view.
 * FillViewport hands the device one shared triangle, and CopyToViewport goes through it with a
 * cached stock material.
 */
#include "engine/render/draw_context.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <map>

#include "engine/render/gl_device.h"
#include "engine/render/lighting.h"
#include "engine/scene/transform.h"

namespace Telvar::engine {
namespace {

/// See Fog in the prelude.
Vector4 FogUniform(const RenderSettings& settings) {
    if (!settings.fog) return {};
    // With a start of 10 and an end of 60 the second number is 1 / 50 = 0.02. The lower bound
    // keeps it finite when both are equal.
    return {settings.fogStart, 1 / std::max(settings.fogEnd - settings.fogStart, 1e-4f), settings.fogDensity,
            static_cast<float>(settings.fogMode)};
}

/// One triangle that reaches beyond the viewport, which spares the seam between two.
struct CoveringTriangle : Ref<Mesh> {
    CoveringTriangle() : Ref(MakeRef<Mesh>()) {
        // At clip x = 1, halfway from -1 to 3, the texture coordinate is halfway from 0 to 2, so
        // the viewport shows exactly 0 to 1.
        Get()->SetVertices(std::vector<Vector3>{{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}});
        Get()->SetUv(std::vector<Vector2>{{0, 0}, {0, 2}, {2, 0}});
        Get()->SetTriangles(std::vector{0, 1, 2});
    }
};

}  // namespace

void DrawContext::SetTarget(RenderTexture& target, const Rect& pixels) {
    color = depth = &target;
    viewport = pixels;
}

void DrawContext::SetView(const Matrix4& worldToCamera, const Matrix4& projection) {
    const RenderSettings& settings = RenderSettings::Current();
    const Light* light = Light::Main();
    worldToClip = projection * worldToCamera;
    // The whole block is replaced, so `viewport` and `time`, which are not named here, lose what
    // they held. Without a main light the direction points down and the color is zero.
    uniforms = {
        .view = worldToCamera,
        .projection = projection,
        .inverseProjection = glm::inverse(projection),
        .cameraPosition = glm::inverse(worldToCamera)[3],
        .clipRange = camera ? Vector4(camera->nearClip, camera->farClip, 0, 0) : Vector4(0, 1, 0, 0),
        .ambientLight = settings.ambientLight.ToVector(),
        .lightDirection = Vector4(light ? light->GetTransform().Forward() : -kUp, 0),
        .lightColor = light ? light->color.ToVector() * light->intensity : Vector4(),
        .fogColor = settings.fogColor.ToVector(),
        .fog = FogUniform(settings),
    };
}

Material& StockMaterial(std::string_view shader) {
    struct Materials : std::map<std::string, Ref<Material>, std::less<>> {};
    Materials& materials = Immortal<Materials>();
    auto found = materials.find(shader);
    if (found == materials.end()) found = materials.emplace(shader, nullptr).first;
    Ref<Material>& material = found->second;
    // A material whose shader is gone is replaced in the map, so ask again for each use instead of
    // keeping the reference.
    if (!material || !material->GetShader()) material = MakeRef<Material>(Shader::Find(shader));
    return *material;
}

void FillViewport(const Material& material, const DrawOptions& options, std::span<const Vector2> taps) {
    GlDevice::Get().Draw({.mesh = *Immortal<CoveringTriangle>(),
                          .toWorld = {},
                          .material = material,
                          .options = options,
                          .fillsViewport = true,
                          .taps = taps});
}

void CopyToViewport(const Texture& source, const Vector4& tiling) {
    Material& copy = StockMaterial("Hidden/Copy");
    // The material is shared by all copies and keeps its values, so the tiling is set even when it
    // is the default.
    copy.SetVector("_MainTex_Tiling", tiling);
    FillViewport(copy, {.mainTexture = &source});
}

}  // namespace Telvar::engine
