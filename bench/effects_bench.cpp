/*
 * Measures two kinds of effects. The first group puts a stack of image effects on one camera, adds
 * water and a shadow projector, and counts the textures and materials that later frames still
 * make. The second times the grass system alone, over 10,000 tufts with a walker moving among
 * them. Both build their scene first, outside the measurement.
 */
#include "bench.h"
#include "engine/device/screen.h"
#include "engine/render/graphics.h"
#include "engine/render/primitives.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"
#include "host/presentation/effects/color_effects.h"
#include "host/presentation/effects/distortion_effects.h"
#include "host/presentation/effects/grass_system.h"
#include "host/presentation/effects/lightning.h"
#include "host/presentation/effects/shadow_map.h"
#include "host/presentation/effects/water_effect.h"

namespace Telvar::bench {
namespace {

using namespace engine;

Ref<SceneObject> Shape(Primitive shape, const Ref<Material>& material) {
    const Ref<SceneObject> object = CreatePrimitive(shape);
    object->GetComponent<Renderer>()->SetSharedMaterial(material);
    return object;
}

// The camera is inactive while the components are added, so each already has its shaders when the
// camera is switched on and they all become active together.
void AddEveryImageEffect(SceneObject& camera) {
    const auto post = [](const std::string& name) { return Shader::Find("Post/" + name); };
    camera.SetActive(false);
    camera.AddComponent<GrayPost>()->shader = post("Gray");
    camera.AddComponent<BlurPost>()->shader = post("Blur");
    camera.AddComponent<StaticMotionBlurPost>()->shader = post("MotionBlur");
    camera.AddComponent<TurbulencePost>()->shader = post("Turbulence");
    camera.AddComponent<LightEffectPost>()->shader = post("Lightning");
    camera.AddComponent<ScreenWater>()->shaderRGB = post("ScreenWater");
    const auto bloom = camera.AddComponent<BloomPost>();
    bloom->bloomhighshader = post("Bloom");
    bloom->s_blurshader = post("BloomBlur");
    const auto sampleBloom = camera.AddComponent<SampleBloomPost>();
    sampleBloom->s1_b = post("SampleBloomGlow");
    sampleBloom->s2_b = post("SampleBloom");
    const auto depthOfField = camera.AddComponent<DepthofFieldPost>();
    depthOfField->shader = post("DepthOfField");
    depthOfField->blurShader = post("Blur");
    const auto noise = camera.AddComponent<NoisePost>();
    noise->shader = post("Noise");
    noise->checkshader = post("NoiseMask");
    noise->objs = {CreatePrimitive(Primitive::Cube)->GetComponent<MeshFilter>()};
    camera.SetActive(true);
}

const Group kImageEffects("Effects: images", [] {
    Time::SetStep(0.02);
    Screen::SetResolution(320, 180);
    const auto camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->GetTransform().SetPosition({0, 2, -5});
    AddEveryImageEffect(camera->Owner());
    const Ref<SceneObject> water = Shape(Primitive::Plane, MakeRef<Material>(Shader::Find("Nature/Water")));
    // Minus one has every bit set, so the mask leaves no layer out.
    water->AddComponent<WaterEffect>()->ReflectionMask = -1;
    const Ref<SceneObject> sun = SceneObject::Create("sun");
    sun->AddComponent<Projector>()->material = MakeRef<Material>(Shader::Find("Projector/Multiply"));
    sun->AddComponent<ShadowMap>();

    const auto frame = [&] {
        FrameLoop::RunFrame();
        // Nothing here gives the sun a camera directly; it is looked up among the sun's children
        // in each frame and rendered before the main camera.
        sun->GetComponentInChildren<Camera>()->Render();
        camera->Render();
    };
    // Textures and materials take an id each. An image that stayed out of the pool would need a successor.
    const auto nextId = [] { return MakeRef<Mesh>()->InstanceId(); };
    // Images that are made once and then kept may appear in this first frame, so it runs before
    // the count starts.
    frame();
    const int before = nextId();
    for (int i = 0; i < 50; ++i) frame();
    // Asking for an id uses one up, hence the 1: with 120 before and 121 after nothing was made,
    // while 124 means three new objects.
    ReportAmount("textures and materials that all effects make in 50 later frames", nextId() - before - 1, 0);
});

const Group kGrass("Effects: grass", [] {
    constexpr int kSide = 100;
    const Ref<SceneObject> meadow = SceneObject::Create("meadow"), walker = SceneObject::Create("walker");
    const auto material = MakeRef<Material>(Shader::Find("Nature/Grass"));
    for (int i = 0; i < kSide * kSide; ++i) {
        const Ref<SceneObject> tuft = Shape(Primitive::Quad, material);
        tuft->SetParent(meadow.Get());
        // Lays out 100 rows of 100 tufts, half a unit apart, around the origin: tuft 250 lands at
        // x = 0, z = -24.
        tuft->GetTransform().SetPosition(Vector3(i % kSide - kSide / 2, 0, i / kSide - kSide / 2) * 0.5f);
    }
    GrassSystem& grass = GrassSystem::GetInstance();
    // The meadow is handed over after its last tuft has been added.
    grass.SetLayer(*meadow);
    grass.SetMoveNode(&walker->GetTransform());

    // The walker moves before each update, so the grass has a new position to deal with in every
    // timed run. Calling Update directly keeps the rest of a frame out of the time.
    const auto frame = [&] {
        walker->GetTransform().Rotate({0, 0.5f, 0});
        walker->GetTransform().Translate(kForward * 0.1f);
        grass.Update(0.02f);
    };
    ReportTime("a frame of 10,000 grass objects with somebody walking through", Measure(frame), 0.3e-3);
});

}  // namespace
}  // namespace Telvar::bench
