/*
 * Hands the engine's cameras, lights, projectors, render settings, fog modes, bounds and rays to
 * scripts. A Register function opens a class or enum on the script state and chains members onto
 * the builder it gets back. Camera and Projector share their lens fields through ClassWithLens,
 * then go on with members of their own. Members are mostly given as pointers, so a script's call
 * or read lands in the engine's own code; lambdas step in where a value has to be built or
 * converted first.
 */
#include "engine/render/lighting.h"
#include "host/bindings/render_wraps.h"
#include "script/binding.h"

namespace Telvar {

using namespace engine;

namespace {

/// Scripts know no lens: its fields are those of its camera or projector.
template <class T>
script::ClassBuilder<T> ClassWithLens(script::State& state) {
    // Turns a pointer to a field of Lens into a pointer to the same field of T, deducing the
    // field's type V. Even &Camera::nearClip would count as a pointer into Lens, because the field
    // is declared there, while this builder is for T. The cast needs T to derive from Lens, and
    // not virtually.
    const auto own = []<class V>(V Lens::*field) { return static_cast<V T::*>(field); };
    return state.Class<T, Behaviour>()
        .Variable("orthographic", own(&Lens::orthographic))
        .Variable("orthographicSize", own(&Lens::orthographicSize))
        .Variable("fieldOfView", own(&Lens::fieldOfView))
        .Variable("nearClip", own(&Lens::nearClip))
        .Variable("farClip", own(&Lens::farClip));
}

}  // namespace

void Engine_CameraWrap::Register(script::State& state) {
    // Reading all builds a new vector of Refs from Camera::All(), so a list that a script keeps
    // does not follow cameras that come or go later. The aspect goes through SetAspect when
    // written, while pixelRect has a getter alone.
    ClassWithLens<Camera>(state)
        .StaticProperty("main", &Camera::Main)
        .StaticProperty("current", &Camera::Current)
        .StaticProperty("all",
                        [] { return std::vector<Ref<Camera>>(Camera::All().begin(), Camera::All().end()); })
        .Event("preCull", &Camera::preCull)
        .Event("preRender", &Camera::preRender)
        .Event("postRender", &Camera::postRender)
        .Variable("clearMode", &Camera::clearMode)
        .Variable("backgroundColor", &Camera::backgroundColor)
        .Variable("cullingMask", &Camera::cullingMask)
        .Variable("order", &Camera::order)
        .Variable("viewport", &Camera::viewport)
        .Variable("target", &Camera::target)
        .Variable("depthTextureMode", &Camera::depthTextureMode)
        .Variable("replacementShader", &Camera::replacementShader)
        .Property("aspect", &Camera::Aspect, &Camera::SetAspect)
        .Property("pixelRect", &Camera::PixelRect)
        .Method("Render", &Camera::Render)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint)
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint)
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint)
        .Method("ScreenToViewportPoint", &Camera::ScreenToViewportPoint)
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint)
        .Method("ViewportToScreenPoint", &Camera::ViewportToScreenPoint)
        .Method("ScreenPointToRay", &Camera::ScreenPointToRay)
        .Method("ViewportPointToRay", &Camera::ViewportPointToRay);
}

void Engine_ClearModeWrap::Register(script::State& state) {
    // The strings are what scripts see, apart from the C++ enumerators. Renaming an enumerator
    // leaves scripts working; changing a string breaks those that use it.
    state.Enum<ClearMode>()
        .Value("Skybox", ClearMode::Skybox)
        .Value("SolidColor", ClearMode::SolidColor)
        .Value("Depth", ClearMode::Depth)
        .Value("Nothing", ClearMode::Nothing);
}

void Engine_Rendering_DepthTextureModeWrap::Register(script::State& state) {
    state.Enum<DepthTextureMode>()
        .Value("None", DepthTextureMode::None)
        .Value("Depth", DepthTextureMode::Depth)
        .Value("DepthNormals", DepthTextureMode::DepthNormals)
        .Value("Both", DepthTextureMode::Both);
}

void Engine_LightWrap::Register(script::State& state) {
    state.Class<Light, Behaviour>().Variable("color", &Light::color).Variable("intensity", &Light::intensity);
}

void Engine_ProjectorWrap::Register(script::State& state) {
    // The aspect is a plain field here, so writing it runs no setter, unlike Camera's.
    ClassWithLens<Projector>(state)
        .Variable("material", &Projector::material)
        .Variable("aspect", &Projector::aspect)
        .Variable("ignoredLayers", &Projector::ignoredLayers);
}

void Engine_RenderSettingsWrap::Register(script::State& state) {
    // The addresses below are taken once, at registration, from the object that Current() answers
    // now. That object has to stay in place for as long as scripts use the table.
    RenderSettings& settings = RenderSettings::Current();
    state.StaticClass("RenderSettings")
        .Variable("ambientLight", &settings.ambientLight)
        .Variable("fog", &settings.fog)
        .Variable("fogColor", &settings.fogColor)
        .Variable("fogMode", &settings.fogMode)
        .Variable("fogStart", &settings.fogStart)
        .Variable("fogEnd", &settings.fogEnd)
        .Variable("fogDensity", &settings.fogDensity)
        .Variable("skybox", &settings.skybox);
}

void Engine_FogModeWrap::Register(script::State& state) {
    state.Enum<FogMode>()
        .Value("Linear", FogMode::Linear)
        .Value("Exponential", FogMode::Exponential)
        .Value("ExponentialSquared", FogMode::ExponentialSquared);
}

void Engine_BoundsWrap::Register(script::State& state) {
    state.Class<Bounds>()
        /// A box about `center`, `size` across.
        .Static("New",
                [](const Vector3& center, const Vector3& size) {
                    // Bounds holds half sizes, so the size is halved: (4, 2, 6) becomes extents of
                    // (2, 1, 3), and a box about the origin runs from -2 to 2 along x.
                    return Bounds{center, size / 2.0f};
                })
        .Variable("center", &Bounds::center)
        .Variable("extents", &Bounds::extents)
        .Property("size", &Bounds::Size)
        .Property("min", &Bounds::Min)
        .Property("max", &Bounds::Max)
        .Method("Contains", &Bounds::Contains)
        .Method("Encapsulate", &Bounds::Encapsulate)
        .Method("__eq", &Bounds::operator==);
}

void Engine_RayWrap::Register(script::State& state) {
    state.Class<Ray>()
        /// A ray from `origin` along `way`, which it makes of length 1.
        .Static("New",
                [](const Vector3& origin, const Vector3& way) {
                    // A way of (0, 3, 4) is stored as (0, 0.6, 0.8). Neither field can be assigned
                    // by scripts, so a ray with another direction takes another New.
                    return Ray{origin, Normalized(way)};
                })
        .ReadOnly("origin", &Ray::origin)
        .ReadOnly("direction", &Ray::direction)
        .Method("At", &Ray::At);
}

}  // namespace Telvar
