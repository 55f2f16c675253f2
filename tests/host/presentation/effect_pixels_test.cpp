/*
 * Draws small scenes, puts post effects on the camera's object and checks the colours, draw counts
 * and depth modes that result. The fixture's helpers attach an effect and then give it its
 * shaders. A test sets fields, calls Play to run frames and take a picture, and reads single
 * pixels through Seen and Pixel or counts the differing ones through Changed. The water fixture
 * reuses all this under a tilted perspective camera, and the closing test does the same work from
 * a script in a separate run of the program.
 */
#include <limits>

#include "base/numbers.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"
#include "host/presentation/effects/color_effects.h"
#include "host/presentation/effects/distortion_effects.h"
#include "host/presentation/effects/lightning.h"
#include "host/presentation/effects/shadow_map.h"
#include "host/presentation/effects/water_effect.h"
#include "host/presentation/weapon_anim_manager.h"
#include "support/command_test.h"
#include "support/pixel_test.h"

namespace Telvar::test {
namespace {

using namespace engine;
using testing::AllOf, testing::Gt, testing::Lt;

class EffectPixels : public PixelTest {
protected:
    // The effect goes on the same object as the camera, whose picture it is to change. It has no
    // shader yet, so a test must set one or use the overload below.
    template <class Effect>
    Ref<Effect> Add() const {
        return camera->Owner().AddComponent<Effect>();
    }

    template <class Effect>
    Ref<Effect> Add(std::string_view shader) const {
        // The shader is assigned after AddComponent has returned, so on an active camera the
        // effect exists for a moment without one.
        const Ref<Effect> effect = Add<Effect>();
        effect->shader = Shader::Find(shader);
        return effect;
    }

    Ref<BloomPost> AddBloom() const {
        const auto bloom = Add<BloomPost>();
        bloom->bloomhighshader = Shader::Find("Post/Bloom");
        bloom->s_blurshader = Shader::Find("Post/BloomBlur");
        return bloom;
    }

    Ref<SampleBloomPost> AddSampleBloom() const {
        const auto bloom = Add<SampleBloomPost>();
        bloom->s1_b = Shader::Find("Post/SampleBloomGlow");
        bloom->s2_b = Shader::Find("Post/SampleBloom");
        return bloom;
    }

    Ref<DepthofFieldPost> AddDepthOfField() const {
        const auto effect = Add<DepthofFieldPost>("Post/DepthOfField");
        effect->blurShader = Shader::Find("Post/Blur");
        return effect;
    }

    Ref<NoisePost> AddNoise() const {
        const auto noise = Add<NoisePost>("Post/Noise");
        noise->checkshader = Shader::Find("Post/NoiseMask");
        return noise;
    }

    Ref<LightEffectPost> AddLightning() const {
        // The camera's object is inactive while the component is added, so the shader is already
        // in place when the flash first becomes active. Without this the component would become
        // active before it had a shader.
        camera->Owner().SetActive(false);
        const auto flash = Add<LightEffectPost>("Post/Lightning");
        camera->Owner().SetActive(true);
        return flash;
    }

    /// Every effect with its stock shaders.
    void AddAll() const {
        // A ratio of 0 keeps the picture's own colours, so the gray effect takes part without
        // hiding what the others do to the background.
        Add<GrayPost>("Post/Gray")->GrayRatio = 0;
        AddBloom();
        AddSampleBloom();
        Add<BlurPost>("Post/Blur");
        AddDepthOfField();
        Add<StaticMotionBlurPost>("Post/MotionBlur");
        // The list holds an empty entry on purpose: the noise must step over it and still use the
        // mesh before it.
        AddNoise()->objs = {Ghost({}, 2), nullptr};
        Add<TurbulencePost>("Post/Turbulence");
        Add<ScreenWater>()->shaderRGB = Shader::Find("Post/ScreenWater");
        AddLightning();
    }

    /// A square that no camera draws.
    static Ref<MeshFilter> Ghost(const Vector3& position, float size) {
        // Disabling the renderer keeps the mesh filter and its transform alive, so an effect can
        // still use the shape as a mask although nothing is drawn for it.
        const auto renderer = Square(kWhite, position, size);
        renderer->SetEnabled(false);
        return renderer->GetComponent<MeshFilter>();
    }

    /// Fine chequers behind everything, so that any distortion shows.
    static void AddBackdrop() {
        const auto shader = Shader::Parse(R"(#pragma fragment
            void main() { outColor = vec4(fract(vWorldPosition.xy * 0.7), 0.3, 1); })",
                                          "Backdrop");
        Place(Primitive::Quad, MakeRef<Material>(shader), {0, 0, 5}, 20);
    }

    void Play() {
        RunFrames();
        Shoot();
    }

    // Counts the draws of the whole shot, the scene's included. A test takes the number once
    // without the effect and subtracts it to get the effect's own draws.
    int DrawsOfAShot() {
        const int before = Graphics::DrawCount();
        Shoot();
        return Graphics::DrawCount() - before;
    }

    /// How many pixels of the rectangle differ between the latest picture and another.
    int Changed(const Ref<Texture2D>& other, const Rect& area = {0, 0, kWidth, kHeight}) const {
        // The far edges are exclusive: {20, 40, 20, 40} covers columns 20 to 39 and rows 40 to 79.
        // Tests call this twice, for the whole picture and for a rectangle; equal counts prove
        // that nothing outside the rectangle changed.
        int count = 0;
        for (int y = Truncate(area.y); y < area.Max().y; ++y) {
            for (int x = Truncate(area.x); x < area.Max().x; ++x) {
                count += !testing::Matches(LooksLike(other->GetPixel(x, y), 0.01f))(Pixel(x, y));
            }
        }
        return count;
    }
};

TEST_F(EffectPixels, GrayFollowsItsRatioAndItsMaterialGoesWhileItIsDisabled) {
    Square(kRed);
    const auto gray = Add<GrayPost>("Post/Gray");
    Play();
    // Full gray turns pure red into its brightness, 0.3 in each channel.
    EXPECT_THAT(Seen({}), LooksLike({0.3f, 0.3f, 0.3f}));

    const Ref<Material> first = gray->material();
    gray->SetEnabled(false);
    // The handle was taken before disabling, and it turns false because the material has been
    // destroyed. Enabling the effect again must therefore make a new one.
    EXPECT_FALSE(first);
    gray->GrayRatio = 0.5f;
    gray->SetEnabled(true);
    Play();
    // Halfway between red and its gray: 0.5 x 1 + 0.5 x 0.3 = 0.65 for red, and 0.5 x 0.3 = 0.15
    // for the other channels.
    EXPECT_THAT(Seen({}), LooksLike({0.65f, 0.15f, 0.15f}));
}

TEST_F(EffectPixels, BlurSoftensAnEdgeAndMotionBlurStreaksOutward) {
    // The square is 8 wide, so its edge is at x = 4. The samples at 3.9 and 4.1 lie just inside
    // and just outside it.
    Square(kWhite, {}, 8);
    const auto blur = Add<BlurPost>("Post/Blur");
    Play();
    EXPECT_THAT(Seen({}), LooksLike(kWhite));
    EXPECT_THAT(Seen({3.9f, 0, 0}).r, AllOf(Gt(0.5f), Lt(0.9f)));
    EXPECT_THAT(Seen({4.1f, 0, 0}).r, AllOf(Gt(0.1f), Lt(0.5f)));

    // Both values go to 0 so that the blur no longer softens the edge and the streak measured next
    // comes from the motion blur alone.
    blur->BlurRatio = blur->BlurCount = 0;
    Add<StaticMotionBlurPost>("Post/MotionBlur");
    Play();
    // The inside of the edge stays fully white while the outside brightens, which shows that the
    // smear runs away from the centre and not both ways.
    EXPECT_THAT(Seen({3.9f, 0, 0}), LooksLike(kWhite));
    EXPECT_THAT(Seen({4.2f, 0, 0}).r, AllOf(Gt(0.3f), Lt(0.8f)));
}

TEST_F(EffectPixels, BlurPassesHaveTheirCountsSizesAndOffsets) {
    // Neither side divides by four, so the rounding shows: 163 / 4 gives 40 and 122 / 4 gives 30.
    Screen::SetResolution(163, 122);
    const int plain = DrawsOfAShot();
    // Shows the size of what the last pass read, and in blue a tenth of its spread if the taps are in order.
    const auto blur = Add<BlurPost>();
    // A tap that is s texels off on both axes adds 2s, so four taps in the expected order add 8s,
    // and 8s / 80 is the tenth in blue. Taps in another order would cancel each other out and
    // lower the sum.
    blur->shader = Shader::Parse(R"(#pragma texture _MainTex
        #pragma fragment
        void main() {
            vec2 size = vec2(textureSize(_MainTex, 0));
            float spread = dot(vTaps[0] - vUv, size * vec2(-1, -1)) + dot(vTaps[1] - vUv, size * vec2(-1, 1)) +
                           dot(vTaps[2] - vUv, size) + dot(vTaps[3] - vUv, size * vec2(1, -1));
            outColor = vec4(size / 255.0, spread / 80.0, 1);
        })",
                                 "Probe");

    // A count of zero still takes two draws, one that shrinks the picture with the shader and one
    // that copies it back, so the probe shows the full screen size. Each whole pass adds a draw
    // and reads the quarter-size picture. The spread follows the unrounded count: 2.7 makes two
    // passes, yet blue shows 0.135. Negative and NaN counts act as zero, and a huge one stops at
    // kMostPasses.
    const struct {
        float count;
        int draws;
        Color shown;
    } cases[] = {
        {0, 2, {163 / 255.0f, 122 / 255.0f, 0.1f}},
        {-5, 2, {163 / 255.0f, 122 / 255.0f, 0.1f}},
        {std::numeric_limits<float>::quiet_NaN(), 2, {163 / 255.0f, 122 / 255.0f, 0.1f}},
        {1, 3, {40 / 255.0f, 30 / 255.0f, 0.05f}},
        {2.7f, 4, {40 / 255.0f, 30 / 255.0f, 0.135f}},
        {1e9f, 2 + BlurPost::kMostPasses, {40 / 255.0f, 30 / 255.0f, 1}},
    };
    for (const auto& [count, draws, shown] : cases) {
        blur->BlurCount = count;
        EXPECT_EQ(DrawsOfAShot() - plain, draws) << count;
        // The tolerance is below one colour step, 1 / 255 or about 0.0039, so a size that is off
        // by a single texel fails.
        EXPECT_THAT(Pixel(80, 60), LooksLike(shown, 0.003f)) << count;
    }

    DestroyNow(blur);
    AddBloom()->bloomhighshader = Shader::Parse(R"(#pragma texture _BlurTex
        #pragma fragment
        void main() { outColor = vec4(vec2(textureSize(_BlurTex, 0)) / 255.0, 0, 1); })",
                                                "BloomProbe");
    RunFrames();
    EXPECT_EQ(DrawsOfAShot() - plain, 2);
    // The glow texture has half the screen's size, rounded down: 163 / 2 gives 81 and 122 / 2
    // gives 61.
    EXPECT_THAT(Pixel(80, 60), LooksLike({81 / 255.0f, 61 / 255.0f, 0}, 0.003f));
}

TEST_F(EffectPixels, BothBloomsBrightenBesideAHighlightOnly) {
    Square(kWhite, {-4, 0, 0}, 3);
    Square({0.5f, 0.5f, 0.5f, 1}, {4, 0, 0}, 3);
    // The white square ends at x = -2.5 and the gray one begins at 2.5, so both probes lie 0.2
    // outside an edge. Light may spill from the white one, while the gray one must neither glow
    // nor change.
    const auto expectGlow = [&] {
        Play();
        EXPECT_GT(Seen({-2.3f, 0, 0}).r, 0.1f);
        EXPECT_THAT(Seen({2.3f, 0, 0}), LooksLike(kBlack));
        EXPECT_THAT(Seen({4, 0, 0}), LooksLike({0.5f, 0.5f, 0.5f}));
    };
    const auto bloom = AddBloom();
    expectGlow();
    bloom->baseintensity = 0;  // Too late.
    expectGlow();

    // The first bloom has to be off, or its glow would hide a second one that does nothing.
    bloom->SetEnabled(false);
    AddSampleBloom()->bloomIntensity = 1;
    expectGlow();
}

TEST_F(EffectPixels, DefaultBloomLeavesADaylightSkyItsColour) {
    const Color sky{0.6f, 0.8f, 0.95f, 1};
    camera->backgroundColor = sky;
    AddBloom();
    Play();
    const Color seen = Seen({0, 0, 0});
    EXPECT_THAT(seen, LooksLike(sky, 0.08f));
    // The tolerance alone would let green rise to 0.88 and blue fall to 0.87. Checking the order
    // of the channels as well rules out such a shift of hue.
    EXPECT_TRUE(seen.r < seen.g && seen.g < seen.b);
}

TEST_F(EffectPixels, DepthOfFieldLeavesTheNearObjectSharpEvenInAFlash) {
    Square(kWhite, {0, 0, -5}, 4);
    Square(kRed, {4, 0, 50}, 4);
    // Starts from a mode that the effect does not itself use, so that the checks below can tell
    // restoring the old mode from clearing it.
    camera->depthTextureMode = DepthTextureMode::Both;
    const auto effect = AddDepthOfField();
    const auto expectFocus = [&] {
        Play();
        // The near square reaches to x = -2 and the far one to x = 6. Both probes are 0.05 inside
        // an edge, where a blur mixes in the dark background and a sharp picture does not.
        EXPECT_THAT(Seen({-1.95f, 0, 0}), LooksLike(kWhite));
        EXPECT_THAT(Seen({5.95f, 0, 0}).r, AllOf(Gt(0.3f), Lt(0.8f)));
    };
    expectFocus();
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::Depth);
    effect->SetEnabled(false);
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::Both);

    effect->SetEnabled(true);
    const auto flash = AddLightning();
    flash->is_Effect = true;
    // With zero alpha the flash leaves the colours that expectFocus reads alone, yet it still
    // makes the camera render normals. The depth of field must then focus from that combined
    // texture.
    flash->lightColor.a = 0;
    expectFocus();
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::DepthNormals);
    flash->is_Effect = false;
    // The mode is settled during a frame and not when is_Effect changes, so a frame has to run
    // before it is read again.
    RunFrames();
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::Depth);
    effect->SetEnabled(false);
    RunFrames();
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::None);
}

TEST_F(EffectPixels, LightningLightsWhatFacesIt) {
    Place(Primitive::Sphere, Paint({0.2f, 0.2f, 0.2f, 1}), {}, 8);
    const auto flash = AddLightning();
    Play();
    EXPECT_THAT(Seen({3, 0, 0}), LooksLike({0.2f, 0.2f, 0.2f}));
    flash->is_Effect = true;
    Play();
    // Both points are on the ball and looked the same before the flash. The right one must now be
    // clearly brighter, because a flash that lit the whole picture evenly would pass a plain
    // brightness check.
    EXPECT_GT(Seen({3, 0, 0}).r, Seen({-3, 0, 0}).r + 0.2f);
}

TEST_F(EffectPixels, NoiseStaysWhereItsMeshesAndTrailsAreSeen) {
    AddBackdrop();
    // It hides the right half of the listed mesh, and is chequered too.
    const Ref<Material> chequers = SceneObject::Find("Quad")->GetComponent<Renderer>()->SharedMaterial();
    Place(Primitive::Quad, chequers, {-2, 0, -1}, 4);
    const Ref<Texture2D> plain = Screenshot();

    Add<GrayPost>();  // The scene's depth must reach an effect that is not the first.
    const auto noise = AddNoise();
    const Ref<MeshFilter> gone = Ghost({4, 0, 0}, 4);
    noise->objs = {gone, Ghost({-4, 0, 0}, 4)};
    // The listed mesh dies while the list still refers to it. The effect must skip it, and the
    // rectangle below also shows that no noise is left where it stood.
    DestroyNow(&gone->Owner());
    Play();
    EXPECT_GT(Changed(plain), 600);
    // The mesh spans x = -6 to -2, and the quad in front covers it from -4 on. At ten pixels a
    // unit around the centre of the picture, the visible part is columns 20 to 39 and rows 40 to
    // 79, 800 pixels in all.
    EXPECT_EQ(Changed(plain), Changed(plain, {20, 40, 20, 40}));

    noise->objs.clear();
    const Ref<SceneObject> hero = SceneObject::Create("hero");
    const auto look = SceneObject::Create("blade", hero.Get())->AddComponent<WeaponParam>();
    look->mat = Paint({}, "Unlit/Transparent");
    look->NoiseWidth = 2;
    look->lifetime = 1;
    // The samples run from x = 2 to 6, which is columns 100 to 139. The noise strip reaches half
    // of NoiseWidth beyond the blade at both ends, so it covers y = -1 to 2, which is rows 50 to
    // 79.
    const TrailTrack track{"blade", {{{2, 0, 0}, kUp, 0}, {{5, 0, 0}, kUp, 0.01f}, {{6, 0, 0}, kUp, 0.5f}}};
    WeaponAnimManager::GetInstance().AddTracks(WriteTrailTracks({&track, 1}, "\n"), "cut.dat", "cut");
    WeaponAnimManager::GetInstance().PlayAnim(*hero, "cut", 1);
    RunFrames(3);
    Shoot();
    EXPECT_GT(Changed(plain), 600);
    EXPECT_EQ(Changed(plain), Changed(plain, {100, 50, 40, 30}));
    // Runs well past the last sample and its lifetime. After that not one pixel may differ, so the
    // trail must leave nothing in the mask.
    RunFrames(100);
    Shoot();
    EXPECT_EQ(Changed(plain), 0);
}

TEST_F(EffectPixels, TurbulenceKeepsToItsRectangleAndScreenWaterRuns) {
    AddBackdrop();
    const Ref<Texture2D> plain = Screenshot();
    const auto turbulence = Add<TurbulencePost>("Post/Turbulence");
    turbulence->MoveForce = 0.03f;
    turbulence->is_local = true;
    // Centre and size are fractions of the screen. Across, 0.25 x 160 puts the centre at 40 with a
    // width of 40, so columns 20 to 59; upwards, the centre is 60 with a height of 60, so rows 30
    // to 89.
    turbulence->MaskCenter = {0.25f, 0.5f};
    turbulence->MaskSize = {0.25f, 0.5f};
    Play();
    EXPECT_GT(Changed(plain), 1500);
    EXPECT_EQ(Changed(plain), Changed(plain, {20, 30, 40, 60}));

    DestroyNow(turbulence);
    Add<ScreenWater>()->shaderRGB = Shader::Find("Post/ScreenWater");
    Play();
    // Keeps the current picture before the next shot replaces it, so that two moments of the
    // moving water can be compared.
    const Ref<Texture2D> earlier = picture;
    EXPECT_GT(Changed(plain), 1000);
    RunFrames(10);
    Shoot();
    EXPECT_GT(Changed(earlier), 1000);
}

TEST_F(EffectPixels, EffectsWithoutShadersCopyThePicture) {
    AddBackdrop();
    const Ref<Texture2D> plain = Screenshot();
    for (const char* type : {"GrayPost", "BloomPost", "SampleBloomPost", "BlurPost", "DepthofFieldPost",
                             "StaticMotionBlurPost", "NoisePost", "TurbulencePost", "LightEffectPost"}) {
        // Adds the components by their registered names, which leaves their shaders unset. Each
        // name must be known to ComponentType, since the result of Find is used at once.
        camera->Owner().AddComponent(*ComponentType::Find(type)->type);
    }
    const auto water = Add<ScreenWater>();
    // The first shot comes before any frame has run, so an effect must pass the picture through
    // even before its first update.
    Shoot();
    EXPECT_EQ(Changed(plain), 0);
    Play();
    EXPECT_EQ(Changed(plain), 0);
    EXPECT_FALSE(water->IsEnabled());
    EXPECT_EQ(log.Count("Sat shaders are not set up! Disabling saturation effect."), 1);
}

TEST_F(EffectPixels, AllEffectsTogetherMakeNothingNewAndOutlastAbuse) {
    camera->backgroundColor = {0.5f, 0, 0, 1};
    AddAll();
    const auto expectPicture = [&] {
        Play();
        EXPECT_THAT(Pixel(1, 1), LooksLike({0.5f, 0, 0}, 0.1f));
    };
    // The first round lets the effects create their materials and buffers, so that the ids counted
    // next belong to a settled frame.
    expectPicture();

    // Every engine object takes an id; a capture takes one for its picture.
    const auto nextId = [] { return MakeRef<Mesh>()->InstanceId(); };
    const int before = nextId();
    expectPicture();
    // If the first mesh has id n, the picture gets n + 1 and the second mesh n + 2, a difference
    // of 2. An effect that made one engine object in a frame would raise it.
    EXPECT_EQ(nextId() - before, 2);

    // A quarter of 3 or of 2 is 0 in whole numbers, so the effects that shrink the picture must
    // still manage to work at this size.
    Screen::SetResolution(3, 2);
    expectPicture();

    // Disables or destroys things that the effects have just used, at the end of a camera's
    // rendering: a component, a material and a shader. The effects that remain must still deliver
    // the picture.
    Camera::postRender = [&](Ref<Camera>) {
        camera->GetComponent<BloomPost>()->SetEnabled(false);
        DestroyNow(camera->GetComponent<DepthofFieldPost>()->material());
        DestroyNow(camera->GetComponent<TurbulencePost>());
        DestroyNow(camera->GetComponent<BlurPost>()->shader);
    };
    expectPicture();
    DestroyNow(camera);
    Play();
}

/// Water in the plane y = 0 under a camera that looks down at it, with a red square and a green one above
/// that, and a blue one that is sunk.
class WaterPixels : public EffectPixels {
protected:
    // The members below are initialised before this body runs, so the water already exists here. A
    // mask of -1 has every bit set and so leaves no layer out.
    WaterPixels() {
        camera->orthographic = false;
        camera->GetTransform().SetPosition({0, 3, -10});
        camera->GetTransform().LookAt({});
        Square(kRed, {0, 1, 0});
        Square(kGreen, {0, 3, 0});
        Square(kBlue, {4, -1.5f, 0});
        water->Owner().SetLayer(Layers::kWater);
        water->ReflectionMask = -1;
    }

    // Must stay declared before water, whose initialiser uses it; members are initialised in the
    // order of their declaration.
    Ref<Material> material = Paint(kBlack, "Nature/Water");
    Ref<WaterEffect> water = Place(Primitive::Plane, material, {}, 3)->Owner().AddComponent<WaterEffect>();
};

TEST_F(WaterPixels, MirrorsWhatIsAboveItAndNothingFromBelow) {
    Play();
    // The red square at y = 1 has its mirror image at y = -1, and the green one at y = 3 has it at
    // -3. The sunk blue one at -1.5 would appear at +1.5 if the reflection did not cut off what
    // lies below the plane.
    EXPECT_THAT(Seen({0, -1, 0}), LooksLike({0.55f, 0, 0}, 0.15f));
    EXPECT_THAT(Seen({0, -3, 0}), LooksLike({0, 0.5f, 0}, 0.15f));
    EXPECT_THAT(Seen({4, 1.5f, 0}), LooksLike(kBlack));
    // A mirrored view reverses the winding of triangles, so culling is inverted while it is drawn.
    // If that were not undone, later drawing would show back faces.
    EXPECT_FALSE(Graphics::invertCulling);

    water->reflectionTextureSize = 64;
    const Ref<Texture> large = material->GetTexture("_ReflectionTex");
    water->ReflectionMask = 0;
    Shoot();
    // The changed size makes the water replace its texture, and the old one must be destroyed and
    // not merely dropped from the material.
    EXPECT_FALSE(large);
    EXPECT_EQ(material->GetTexture("_ReflectionTex")->Width(), 64);
    EXPECT_THAT(Seen({0, -1, 0}), LooksLike(kBlack));

    water->SetEnabled(false);
    Shoot();
    EXPECT_FALSE(material->GetTexture("_ReflectionTex"));
    EXPECT_EQ(SceneObject::FindComponents<Camera>().size(), 1u);
}

TEST_F(WaterPixels, TheMaterialChoosesReflectionAndDepth) {
    water->lightSource = &SceneObject::Create("sun")->GetTransform();
    material->SetFloat("_isSurportDepthEffect", 1);
    Place(Primitive::Plane, Paint(kWhite), {-4, -0.02f, -2}, 0.2f);
    Play();
    EXPECT_GT(Seen({-4, 0, -2}).r, 0.8f) << "shallow water is clear";
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::None);
    EXPECT_EQ(material->GetVector("_selfLight"), Vector4(0, 0, 1, 1));

    material->SetVector("_effectMode", {2, 0, 0, 0});
    int cameras = 0;
    Camera::preRender = [&](Ref<Camera>) { ++cameras; };
    Shoot();
    // The single camera is the main one: in this mode there is no reflection pass, and the main
    // camera supplies a depth texture instead.
    EXPECT_EQ(cameras, 1);
    EXPECT_FALSE(water->IsReal());
    EXPECT_EQ(camera->depthTextureMode, DepthTextureMode::Depth);
}

TEST_F(WaterPixels, WatersThatSeeEachOtherRenderOnceEachAndMayGoMeanwhile) {
    water->Owner().SetLayer(Layers::kDefault);
    Clone(*water)->GetTransform().SetPosition({0, 0.5f, 5});
    int cameras = 0;
    Camera::preRender = [&](Ref<Camera>) { ++cameras; };
    Shoot();
    // One main view and one reflection for each of the two waters. A reflection that sees the
    // other water must not start a further one, or the two would call each other without end.
    EXPECT_EQ(cameras, 3);

    Camera::preRender = [&](Ref<Camera> drawing) {
        // The water is destroyed in the middle of a reflection pass. The test of water is needed
        // because the callback runs again for later cameras, when it is already gone.
        if (drawing != camera && water) DestroyNow(&water->Owner());
    };
    Shoot();
    EXPECT_THAT(Seen({0, 3, 0}), LooksLike(kGreen));
}

TEST_F(EffectPixels, AShadowDarkensTheGroundUnderCharactersOnly) {
    camera->GetTransform().SetPosition({0, 10, -10});
    camera->GetTransform().LookAt({});
    Place(Primitive::Plane, Paint(kWhite));
    // The balls differ in their layer, so the ground under the blue one must stay white although
    // it stands in the same light.
    Place(Primitive::Sphere, Paint(kRed), {-2, 4, 0})->Owner().SetLayer(Layers::kCharacter);
    Place(Primitive::Sphere, Paint(kBlue), {2, 4, 0});

    const Ref<SceneObject> sun = SceneObject::Create("sun");
    sun->GetTransform().SetPosition({0, 10, 0});
    sun->GetTransform().SetEulerAngles({90, 0, 0});
    const auto projector = sun->AddComponent<Projector>();
    const Ref<Material> shared = projector->material = Paint({}, "Projector/Multiply");
    projector->orthographic = true;
    sun->AddComponent<ShadowMap>();
    Play();
    EXPECT_THAT(Seen({-2, 0, 0}), LooksLike({0.4f, 0.4f, 0.4f}));
    EXPECT_THAT(Seen({2, 0, 0}), LooksLike(kWhite));
    // The projector was given this material, yet the shadow texture must not turn up on it, or two
    // suns that share the material would overwrite each other's shadow.
    EXPECT_FALSE(shared->GetTexture("_ShadowTex"));

    const Ref<SceneObject> second = Clone(*sun);
    RunFrames();
    // The copy brings the shadow camera along as a child. It must end up with exactly one, and
    // with a target of its own.
    EXPECT_EQ(second->Children().size(), 1u);
    EXPECT_NE(second->GetComponentInChildren<Camera>()->target,
              sun->GetComponentInChildren<Camera>()->target);
}

TEST_F(EffectPixels, SurfaceShadersShowTheirStrengths) {
    const struct {
        const char *shader, *property;
    } cases[] = {
        {"Custom/Charater/Chr_Rim", "_isRim"},  {"XNV/ColorGradation_HSV", "_isRim"},
        {"Custom/Charater/Liuguang", "_isRim"}, {"Custom/Charater/Liuguang", "_isAmbientLight"},
        {"Nature/Grass", "_Intensity"},
    };
    const auto ball = Place(Primitive::Sphere, nullptr, {}, 8);
    for (const auto& [shader, property] : cases) {
        // Each case gets a new material, so a strength set for one property cannot carry over to
        // the next.
        ball->SetSharedMaterial(Paint(kGreen, shader));
        ball->SharedMaterial()->SetColor("_AmbientLightColor", {1, 1, 1, 0.173f});
        const Ref<Texture2D> calm = Graphics::CaptureScreen();
        ball->SharedMaterial()->SetFloat(property, 1);
        Shoot();
        EXPECT_GT(Changed(calm), 1000) << shader << ' ' << property;
    }
}

using EffectCommand = CommandTest;

TEST_F(EffectCommand, AScriptTurnsTheScreenGray) {
    const CommandResult run = Play(R"(
        local camera = Telvar.GameWorld.Instance.mainCamera
        camera.backgroundColor = Color.New(0.2, 0.4, 0.8, 1)
        camera.sceneObject:AddComponent(GrayPost).shader = Engine.Shader.Find("Post/Gray"))",
                                   {"--frames", "6", "--size", "64x48", "--screenshot", "gray.png"});
    // Stops here on failure, because there would be no picture to decode; the script's errors are
    // shown instead.
    ASSERT_EQ(run.status, 0) << run.errors;
    const Ref<Texture2D> shot = Texture2D::Decode(files::ReadBytes(folder / "gray.png"), "gray");
    // The usual brightness weights give 0.299 x 0.2 + 0.587 x 0.4 + 0.114 x 0.8 = 0.386.
    EXPECT_THAT(shot->GetPixel(32, 24), LooksLike({0.386f, 0.386f, 0.386f}, 0.01f));
}

}  // namespace
}  // namespace Telvar::test
