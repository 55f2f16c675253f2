#pragma once

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace Telvar::engine {

/// A directional light that shines along its transform's forward axis.
class Light final : public Behaviour {
public:
    static void Describe(Fields<Light>& fields);

    /// The strongest running light, which alone lights the scene; null when there is none.
    static const Light* Main();

    Color color = kWhite;  ///< The colour of its light.
    float intensity = 1;   ///< How bright it is; 1 gives its colour as it is.

private:
    void EnableStep() override;
    void DisableStep() override;
};

/// Gives the camera beside it a sky of its own.
class Skybox final : public Behaviour {
public:
    static void Describe(Fields<Skybox>& fields);

    Ref<Material> material;
};

/// Draws the opaque renderers in its frustum once more, in its material.
class Projector final : public Behaviour, public Lens {
public:
    static void Describe(Fields<Projector>& fields);
    static const std::vector<Projector*>& All();

    Matrix4 WorldToClip() const;

    Ref<Material> material;  ///< Shared.
    /// Width over height of its frustum.
    float aspect = 1;
    int ignoredLayers = 0;  ///< A mask.

private:
    void EnableStep() override;
    void DisableStep() override;
};

/// How fog thickens with the distance: linearly from fogStart to fogEnd, or exponentially by fogDensity.
enum class FogMode { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

/// Baked light. Lightmaps are non-directional, so only the colour map is drawn.
struct Lightmap {
    Ref<Texture> color;
    Ref<Texture> direction;
};

/// The light, fog and sky of the scene.
struct RenderSettings {
    static RenderSettings& Current() { return Immortal<RenderSettings>(); }

    Color ambientLight{0.4f, 0.4f, 0.4f, 1};  ///< The light that reaches every surface from all around.
    bool fog = false;                         ///< Whether the scene draws with fog.
    Color fogColor{0.5f, 0.5f, 0.5f, 1};      ///< What the fog turns far things into.
    FogMode fogMode = FogMode::Linear;        ///< How the fog thickens with the distance.
    float fogStart = 0;                       ///< Where linear fog begins, in units from the camera.
    /// Where linear fog hides everything, in units from the camera.
    float fogEnd = 300;
    float fogDensity = 0.01f;         ///< How thick exponential fog is, for each unit.
    Ref<Material> skybox;             ///< What cameras that clear to the sky draw behind the scene.
    std::vector<Lightmap> lightmaps;  ///< See Renderer::lightmapIndex.
};

}  // namespace Telvar::engine
