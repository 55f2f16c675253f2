/*
 * Sets up small scenes, shoots a picture and compares single pixels with colours worked out by
 * hand. The fixture brings a camera, coloured squares and lookups by world position or by pixel.
 * Components and a drawer defined here forward the engine's callbacks to a function that each test
 * supplies, so the test's own code runs in the middle of a frame. A test changes the scene and
 * shoots again, so later checks build on the state that earlier ones left. Failures while drawing
 * are expected in the log instead of as exceptions.
 */
#include "base/error.h"
#include "base/stock.h"
#include "engine/device/window.h"
#include "engine/render/gizmos.h"
#include "engine/render/lighting.h"
#include "engine/render/line_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/component_type.h"
#include "support/allocations.h"
#include "support/pixel_test.h"

namespace Telvar::engine {
namespace {

using namespace test;

class Drawing : public PixelTest {
protected:
    // Shaders are written inside the tests; the name stands in for a file in their error messages.
    static Ref<Material> Write(std::string_view source) {
        return MakeRef<Material>(Shader::Parse(source, "test.shader"));
    }

    /// Red, green, blue and white, from the bottom left.
    static Ref<Texture2D> FourColors() {
        const auto texture = MakeRef<Texture2D>(2, 2);
        texture->SetPixels(std::vector{kRed, kGreen, kBlue, kWhite});
        // Without blending between texels each quarter shows one pure colour.
        texture->filter = FilterMode::Point;
        return texture;
    }

    static Ref<Camera> AnotherCamera() { return SceneObject::Create("other")->AddComponent<Camera>(); }

    static Color Read(RenderTexture& source, int x, int y) {
        // Copies the whole target, since pixels can be looked up in a texture but not in the
        // target itself.
        const auto copy = MakeRef<Texture2D>(source.Width(), source.Height());
        Graphics::ReadPixels(source, *copy);
        return copy->GetPixel(x, y);
    }
};

// An image step whose work is chosen by the test. The work must be set before the next picture,
// because calling an empty std::function throws.
struct Effect : Behaviour {
    void ImageStep(RenderTexture& source, RenderTexture& destination) override { work(source, destination); }
    std::function<void(RenderTexture&, RenderTexture&)> work;
};

struct Listener : Behaviour {
    static void Describe(Fields<Listener>& fields) {
        // Both messages lead to the same function, so one component serves the tests of rendering
        // and of gizmos.
        fields.Message("OnWillRender", &Listener::Hear).Message("OnDrawGizmos", &Listener::Hear);
    }
    void Hear() { work(); }
    std::function<void()> work;
};

// These run before the tests start and make both types known as components under the given names.
const RegisterComponent<Effect> kEffect("TestImageEffect");
const RegisterComponent<Listener> kListener("TestRenderListener");

// A drawer that appears wherever its order is set: within the cameras' pictures, over the screen,
// or in neither while both are empty. It shows itself on construction, so the work has to be set
// before a picture is taken.
struct Sticker : CustomDrawer {
    Sticker() { SetShown(true); }
    ~Sticker() override = default;
    std::optional<DrawOrder> OrderIn(const Camera&) const override { return inCameras; }
    std::optional<DrawOrder> OrderOverScreen() const override { return overScreen; }
    void Draw(const Camera*) override { work(); }

    std::optional<DrawOrder> inCameras, overScreen;
    std::function<void()> work;
};

TEST_F(Drawing, EveryStockShaderCompiles) {
    int count = 0;
    for (const StockFile& file : StockFiles()) {
        if (!file.path.ends_with(".shader")) continue;
        EXPECT_TRUE(Shader::Parse(file.content, std::string(file.path))->IsSupported()) << log.Errors();
        ++count;
    }
    // Keeps the test from passing because no shader was found.
    EXPECT_GT(count, 10);
}

TEST_F(Drawing, TexturesStandUprightAndShowWhatWasApplied) {
    const Ref<Texture2D> texture = FourColors();
    Square(kWhite, {}, 4)->SharedMaterial()->SetMainTexture(texture);
    Shoot();
    EXPECT_THAT(Seen({-1, -1, 0}), LooksLike(kRed));
    EXPECT_THAT(Seen({1, -1, 0}), LooksLike(kGreen));
    EXPECT_THAT(Seen({-1, 1, 0}), LooksLike(kBlue));
    // Outside the square, which ends at 2.
    EXPECT_THAT(Seen({3, 0, 0}), LooksLike(kBlack));

    texture->SetPixel(0, 0, kMagenta);
    texture->Apply();
    Shoot();
    EXPECT_THAT(Seen({-1, -1, 0}), LooksLike(kMagenta));
}

TEST_F(Drawing, BackFacesAreCulledAndMirroringKeepsTheFront) {
    Square(kRed, {-3, 0, 0})->GetTransform().SetEulerAngles({0, 180, 0});
    Square(kGreen, {3, 0, 0})->GetTransform().SetLocalScale({-2, 2, 2});
    Shoot();
    // Turned by 180 degrees, the red square shows its back and is culled. A negative scale
    // reverses the winding too, yet the green one must still count as facing the camera.
    EXPECT_THAT(Seen({-3, 0, 0}), LooksLike(kBlack));
    EXPECT_THAT(Seen({3, 0, 0}), LooksLike(kGreen));

    // Swaps the two results, so it is the facing that decides and not the place.
    Graphics::invertCulling = true;
    Shoot();
    EXPECT_THAT(Seen({-3, 0, 0}), LooksLike(kRed));
    EXPECT_THAT(Seen({3, 0, 0}), LooksLike(kBlack));
}

TEST_F(Drawing, PrimitivesAreLitFromTheLightsSide) {
    camera->orthographic = false;
    const auto light = SceneObject::Create("sun")->AddComponent<Light>();
    // The light shines to the right, a little down and away from the camera, so left sides are
    // bright and right sides get none of it.
    light->GetTransform().SetForward({1, -0.3f, 0.3f});
    light->intensity = 0.6f;
    const Primitive shapes[] = {Primitive::Cube, Primitive::Sphere, Primitive::Cylinder, Primitive::Capsule};
    for (int i = 0; i < 4; ++i) Place(shapes[i], Paint(kWhite, "Diffuse"), {i * 3 - 4.5f, 0, 0});
    Place(Primitive::Plane, Paint(kGreen, "Diffuse"), {0, -3, 0}, 1);
    Shoot();
    // The sphere, the cylinder and the capsule, which are round towards the light; their dark side
    // keeps the 0.4 of ambient light. The cube stands at -4.5 and is checked below on its front
    // face.
    for (const float x : {-1.5f, 1.5f, 4.5f}) {
        EXPECT_GT(Seen({x - 0.7f, 0, -0.7f}).r, 0.8f) << x;
        EXPECT_THAT(Seen({x + 0.7f, 0, -0.7f}), LooksLike({0.4f, 0.4f, 0.4f})) << x;
    }
    EXPECT_GT(Seen({-4.5f, 0, -1}).r, 0.5f);
    EXPECT_GT(Seen({0, -3, 0}).g, 0.5f);
}

TEST_F(Drawing, TransparentThingsBlendFromFarToNearUnlessOrdered) {
    // The nearer quad is made first, so drawing in order of creation would give the wrong mix.
    const auto near = Place(Primitive::Quad, Paint({1, 0, 0, 0.5f}, "Unlit/Transparent"), {0, 0, 0}, 6);
    Place(Primitive::Quad, Paint({0, 1, 0, 0.5f}, "Unlit/Transparent"), {0, 0, 1}, 6);
    Square(kBlue, {2, 0, -1});
    Shoot();
    // Green over black is (0, 0.5, 0), and red over that (0.5, 0.25, 0). The opaque blue square in
    // front hides both.
    EXPECT_THAT(Seen({}), LooksLike({0.5f, 0.25f, 0}));
    EXPECT_THAT(Seen({2, 0, 0}), LooksLike(kBlue));

    // A lower order beats distance: red is now drawn first, and green over it gives (0.25, 0.5,
    // 0).
    near->sortingOrder = -1;
    Shoot();
    EXPECT_THAT(Seen({}), LooksLike({0.25f, 0.5f, 0}));
}

TEST_F(Drawing, PassesAndFurtherMaterialsDrawInOrder) {
    const auto twoPasses = Write(R"(
        #pragma float _Blue 0.5
        #pragma pass
        #pragma fragment
        void main() { outColor = vec4(1, 0, 0, 1); }
        #pragma pass
        #pragma blend One One
        #pragma vertex
        void main() { StandardVertex(aPosition * 0.5); }
        #pragma fragment
        void main() { outColor = vec4(0, 0, _Blue, 1); })");
    const auto square = Place(Primitive::Quad, twoPasses, {}, 4);
    Shoot();
    // The second pass is half the size and adds its blue to the red of the first. At 1.5 the
    // smaller square has ended at 1 and red is left alone.
    EXPECT_THAT(Seen({}), LooksLike({1, 0, 0.5f}));
    EXPECT_THAT(Seen({1.5f, 0, 0}), LooksLike(kRed));

    // A material beyond the mesh's parts draws the mesh once more, after both passes of the first.
    square->SetSharedMaterials({twoPasses, Paint(kGreen)});
    Shoot();
    EXPECT_THAT(Seen({}), LooksLike(kGreen));
}

TEST_F(Drawing, CamerasStackByOrderViewportAndMask) {
    Square(kRed, {}, 30);
    Square(kGreen, {0, 0, 5})->Owner().SetLayer(5);
    camera->cullingMask = 1;
    const auto top = AnotherCamera();
    top->cullingMask = 1 << 5;
    // The green square lies behind the red one. It shows because the second camera keeps the
    // colours but clears the depth.
    top->clearMode = ClearMode::Depth;
    top->order = 1;
    Shoot();
    EXPECT_THAT(Pixel(80, 60), LooksLike(kGreen));
    EXPECT_THAT(Pixel(5, 5), LooksLike(kRed));

    top->clearMode = ClearMode::SolidColor;
    top->backgroundColor = kBlue;
    top->viewport = {0.5f, 0.5f, 0.5f, 0.5f};
    Shoot();
    // The viewport is the upper right quarter and begins at pixel (80, 60), so the last two points
    // lie just on either side of its left edge.
    EXPECT_THAT(Pixel(120, 90), LooksLike(kGreen));
    EXPECT_THAT(Pixel(81, 61), LooksLike(kBlue));
    EXPECT_THAT(Pixel(79, 61), LooksLike(kRed));

    // Drawn first, its picture is covered by the full-screen camera.
    top->order = -1;
    Shoot();
    EXPECT_THAT(Pixel(120, 90), LooksLike(kRed));
}

TEST_F(Drawing, AHeadlessCamerasTargetIsDrawnWhenRead) {
    Square(kGreen, {0, 0, 3});
    const auto other = AnotherCamera();
    other->target = MakeRef<RenderTexture>(16, 16, 16);
    other->backgroundColor = kBlue;
    // No picture is taken here: reading the target must be enough to have it drawn.
    RunFrames();
    EXPECT_THAT(Read(*other->target, 8, 8), LooksLike(kGreen));
    EXPECT_THAT(Read(*other->target, 0, 0), LooksLike(kBlue));
}

TEST_F(Drawing, AProjectorThrowsWhatAReplacementCameraSaw) {
    Square(kWhite, {0, 0, 5}, 30);
    Square(kRed, {2, 0, 0})->Owner().SetLayer(8);
    // The main camera does not see the red square's layer, so whatever darkens the wall comes from
    // the projector.
    camera->cullingMask = 1;

    const auto eye = AnotherCamera();
    // The projector shares the camera's object and so looks from the same place in the same
    // direction; the picture it throws lines up with what the camera saw.
    const auto projector = eye->Owner().AddComponent<Projector>();
    eye->GetTransform().SetPosition({0, 0, -5});
    eye->orthographic = projector->orthographic = true;
    eye->cullingMask = 1 << 8;
    eye->backgroundColor = {1, 1, 1, 0};
    eye->replacementShader = Shader::Find("Custom/BlackColor");
    eye->target = MakeRef<RenderTexture>(64, 64, 0, RenderTextureFormat::SingleChannel);
    projector->material = MakeRef<Material>(Shader::Find("Projector/Multiply"));
    projector->material->SetTexture("_ShadowTex", eye->target);
    Shoot();
    // Where the square stood in the eye's picture the wall is darkened to 0.4. Elsewhere the
    // cleared background leaves it white.
    EXPECT_THAT(Seen({2, 0, 0}), LooksLike({0.4f, 0.4f, 0.4f}));
    EXPECT_THAT(Seen({-2, 0, 0}), LooksLike(kWhite));

    camera->orthographic = false;
    // The wall is 10 away from the projector at z = -5, so it lies within 12.
    projector->farClip = 12;
    Shoot();
    EXPECT_THAT(Seen({2.8f, 0.8f, 5}), LooksLike({0.4f, 0.4f, 0.4f}));

    camera->orthographic = true;
    // Bit 0 stands for layer 0, the wall's own layer.
    projector->ignoredLayers = 1;
    Shoot();
    EXPECT_THAT(Seen({2, 0, 0}), LooksLike(kWhite));
}

TEST_F(Drawing, AProjectionFallsOnceWhereOneSurfaceLiesJustBeneathAnother) {
    // Two tilted sheets 0.02 apart in depth. If the projection also fell on the lower one, the
    // point would be darkened twice, to 0.16 instead of 0.4.
    for (const float depth : {0.0f, 0.02f}) {
        Square(kWhite, {0, 0, depth}, 6)->GetTransform().SetLocalRotation(FromEuler({60, 0, 0}));
    }
    const auto black = MakeRef<Texture2D>(1, 1);
    black->SetPixel(0, 0, kBlack);
    black->Apply();
    const auto projector = camera->Owner().AddComponent<Projector>();
    projector->orthographic = true;
    projector->material = MakeRef<Material>(Shader::Find("Projector/Multiply"));
    projector->material->SetTexture("_ShadowTex", black);
    Shoot();
    EXPECT_THAT(Seen({0, 0, 0}), LooksLike({0.4f, 0.4f, 0.4f}));
}

TEST_F(Drawing, FogSkyAndLightmaps) {
    RenderSettings& settings = RenderSettings::Current();
    settings.fog = true;
    settings.fogColor = kBlue;
    settings.fogStart = 10;
    settings.fogEnd = 20;
    settings.skybox = MakeRef<Material>(Shader::Find("Skybox/Gradient"));
    settings.skybox->SetColor("_SkyColor", kGreen);
    settings.skybox->SetColor("_HorizonColor", kBlack);
    // Map 0 is empty, so the index has to choose the second.
    settings.lightmaps = {{}, {FourColors()}};
    camera->orthographic = false;

    Square(kRed, {-4, 0, 5});
    const auto baked = Place(Primitive::Quad, Paint({0.25f, 0.25f, 0.25f, 1}, "Diffuse"), {4, 0, 0});
    baked->lightmapIndex = 1;
    // Scale 0.5 with offset (0.5, 0) picks the lower right quarter of the map, which is green.
    baked->lightmapScaleOffset = {0.5f, 0.5f, 0.5f, 0};
    Shoot();
    // The square is 15 away, midway between fog start and end, so red and fog blue mix in halves.
    EXPECT_THAT(Seen({-4, 0, 5}), LooksLike({0.5f, 0, 0.5f}));
    // At distance 10 the fog has not begun. A paint of 0.25 comes out as 0.5, so light from the
    // map counts double.
    EXPECT_THAT(Seen({3.5f, 0.5f, 0}), LooksLike({0, 0.5f, 0}));
    // The top of the sky has no blue in it: fog leaves the sky alone.
    EXPECT_THAT(Pixel(80, kHeight - 1), LooksLike({0, 0.7f, 0}));

    settings.fogMode = FogMode::Exponential;
    settings.fogDensity = 0.1f;
    Shoot();
    // Density 0.1 over a distance of 15 leaves exp(-1.5), about 0.22, of the red.
    EXPECT_NEAR(Seen({-4, 0, 5}).r, std::exp(-1.5f), 0.02f);
}

TEST_F(Drawing, ImageStepsChainInOrderAndOutliveAFailure) {
    Square(kRed);
    // Turns red into green: the new green is the old red.
    const auto rotate = Write(R"(#pragma texture _MainTex
                                 #pragma fragment
                                 void main() { outColor = texture(_MainTex, vUv).brga; })");
    // Reads the second tap and keeps green alone. Were it to run before the rotation, the red
    // square would turn black.
    const auto shift = Write(R"(#pragma texture _MainTex
                                #pragma fragment
                                void main() { outColor = texture(_MainTex, vTaps[1]) * vec4(0, 1, 0, 1); })");
    const auto add = [&](auto work) { camera->Owner().AddComponent<Effect>()->work = work; };
    add([&](RenderTexture& from, RenderTexture& to) { Graphics::Blit(from, to, *rotate); });
    // The failing step is logged, and the next step still gets the picture of the step before it.
    add([&](RenderTexture&, RenderTexture&) { throw StateError("broken effect"); });
    add([&](RenderTexture& from, RenderTexture& to) {
        // The second tap looks 30 pixels to the right, so the square appears to the left of its
        // place and the middle is empty.
        Graphics::BlitMultiTap(from, to, *shift, std::vector<Vector2>{{0, 0}, {30, 0}});
    });
    Shoot();
    EXPECT_THAT(Seen({-3, 0, 0}), LooksLike(kGreen));
    EXPECT_THAT(Seen({}), LooksLike(kBlack));
    EXPECT_EQ(TakeErrors(), "broken effect\n");
}

TEST_F(Drawing, AnEffectOnAPartialCameraWorksOnWhatLiesBelowIt) {
    Square(kRed, {4, 0, 0});
    const auto top = AnotherCamera();
    top->order = 1;
    // This camera sees no objects and keeps the colours, so its effect has just the lower camera's
    // picture to work on.
    top->cullingMask = 0;
    top->clearMode = ClearMode::Depth;
    top->viewport = {0.5f, 0, 0.5f, 1};
    const auto invert = Write(R"(#pragma texture _MainTex
                                 #pragma fragment
                                 void main() { outColor = 1.0 - texture(_MainTex, vUv); })");
    top->Owner().AddComponent<Effect>()->work = [&](auto& from, auto& to) {
        Graphics::Blit(from, to, *invert);
    };
    Shoot();
    // In the right half red becomes cyan and black becomes white. The left half, outside the
    // viewport, stays as it was.
    EXPECT_THAT(Seen({4, 0, 0}), LooksLike({0, 1, 1}));
    EXPECT_THAT(Seen({1, 0, 0}), LooksLike(kWhite));
    EXPECT_THAT(Seen({-1, 0, 0}), LooksLike(kBlack));
}

TEST_F(Drawing, ALaterImageStepStillTestsAgainstTheScenesDepth) {
    Square(kBlue);
    // A plain copy, so that the second step no longer works on the image the scene was drawn into.
    camera->Owner().AddComponent<Effect>()->work = [](auto& from, auto& to) { Graphics::Blit(from, to); };
    camera->Owner().AddComponent<Effect>()->work = [](RenderTexture& from, RenderTexture& to) {
        const TemporaryImage mask(from.Width(), from.Height());
        // Colour goes to the mask while depth comes from the source. The clear must leave the
        // depth alone, or the red quad would cover everything.
        Graphics::SetTarget(*mask, from);
        Graphics::Clear(kGreen, false);
        Graphics::DrawMesh(*PrimitiveMesh(Primitive::Quad), Compose({0, 0, 1}, {}, Vector3(4)), *Paint(kRed));
        Graphics::Blit(*mask, to);
    };
    Shoot();
    // The red quad lies at z = 1 behind the blue square, so the depth test rejects it there and
    // green stays. At 1.5 it is beyond the blue square and passes.
    EXPECT_THAT(Seen({}), LooksLike(kGreen));
    EXPECT_THAT(Seen({1.5f, 0, 0}), LooksLike(kRed));
}

TEST_F(Drawing, DepthAndNormalsReachShaders) {
    camera->orthographic = false;
    camera->farClip = 100;
    camera->depthTextureMode = DepthTextureMode::Both;
    Square(kWhite, {}, 4)->GetTransform().SetEulerAngles({0, 30, 0});
    const auto show = Write(R"(#pragma fragment
        void main() {
            vec4 surface = SceneNormalAndDepth(vUv);
            outColor = vec4(SceneDepth(vUv) / 20.0, surface.w / 40.0, -surface.x, 1);
        })");
    camera->Owner().AddComponent<Effect>()->work = [&](auto& from, auto& to) {
        Graphics::Blit(from, to, *show);
    };
    Shoot();
    // The surface is 10 away: 10 / 20 = 0.5 and 10 / 40 = 0.25. Turned by 30 degrees, its normal
    // has an x of -0.5, the sine of 30.
    EXPECT_THAT(Seen({}), LooksLike({0.5f, 0.25f, 0.5f}));
    // Where nothing was drawn the depth is that of the far plane, 100, which saturates both
    // channels, and the normal has no x.
    EXPECT_THAT(Pixel(2, 2), LooksLike({1, 1, 0}));
}

TEST_F(Drawing, ACameraCanRenderInsideAnothersWillRender) {
    const auto mirror = Square(kWhite, {3, 0, 0});
    // Keeps the mirror out of the inner camera's picture; otherwise it would be drawn while its
    // own texture is being made.
    mirror->Owner().SetLayer(4);
    const auto inner = AnotherCamera();
    // Disabled, it renders just when Render is called.
    inner->SetEnabled(false);
    inner->cullingMask = 1;
    inner->backgroundColor = kGreen;
    inner->target = MakeRef<RenderTexture>(8, 8, 16);
    mirror->Owner().AddComponent<Listener>()->work = [&] {
        EXPECT_EQ(Camera::Current(), camera);
        // A camera in the middle of rendering must refuse to start again, while another camera may
        // render inside it.
        EXPECT_THROW(camera->Render(), StateError);
        inner->Render();
        mirror->SharedMaterial()->SetMainTexture(inner->target);
    };
    Shoot();
    EXPECT_THAT(Seen({3, 0, 0}), LooksLike(kGreen));
    // After the nested render and the outer one, no camera is left as the current one.
    EXPECT_FALSE(Camera::Current());
}

TEST_F(Drawing, CallbacksMayDestroyWhatIsBeingDrawn) {
    const auto first = Square(kRed), second = Square(kGreen, {3, 0, 0});
    // The second square goes while the first is about to be drawn, after the picture has already
    // begun.
    first->Owner().AddComponent<Listener>()->work = [&] { DestroyNow(&second->Owner()); };
    Shoot();
    EXPECT_THAT(Seen({3, 0, 0}), LooksLike(kBlack));

    // The callback refers to the second square, which is gone, so it must not run again.
    DestroyNow(first->GetComponent<Listener>());
    // A camera is destroyed at each stage of its own rendering, with an image step attached so
    // that this is under way too. The callbacks are static and refer to locals, so each is cleared
    // before its camera goes out of scope.
    for (Camera::StageCallback* stage : {&Camera::preCull, &Camera::preRender, &Camera::postRender}) {
        const auto doomed = AnotherCamera();
        doomed->Owner().AddComponent<Effect>()->work = [](auto& from, auto& to) { Graphics::Blit(from, to); };
        *stage = [&](Ref<Camera> drawing) { drawing == doomed ? DestroyNow(&doomed->Owner()) : void(); };
        Shoot();
        *stage = nullptr;
        // Shows that the callback did run and destroy the camera.
        EXPECT_FALSE(doomed);
    }
}

TEST_F(Drawing, CustomDrawersSortClipAndMask) {
    const Mesh& quad = *PrimitiveMesh(Primitive::Quad);
    Place(Primitive::Quad, Paint(kBlue, "Unlit/Transparent"))->sortingOrder = 5;
    // The renderer has sorting order 5 and the drawer 4, so blue covers the middle of the larger
    // red quad.
    Sticker inScene, overlay;
    inScene.inCameras = DrawOrder{.sortingOrder = 4};
    inScene.work = [&] {
        Graphics::DrawMesh(quad, Compose({}, {}, Vector3(4)), *Paint(kRed, "Unlit/Transparent"));
    };
    // Makes an order with default values, which is enough to be drawn over the screen.
    overlay.overScreen.emplace();
    overlay.work = [&] {
        const StencilState write{Compare::Always, 1, StencilOperation::Replace}, inside{Compare::Equal, 1};
        const auto paint = Paint(kGreen, "Unlit/Transparent");
        // Writes 1 into the stencil from pixel 10 to 30 both ways, without a visible colour.
        Graphics::DrawMesh(quad, Compose({20, 20, 0}, {}, Vector3(20)), *paint,
                           {.stencil = write, .colorWrite = false});
        // Far larger than the screen, but limited to x below 20 by the scissor and to the
        // stencil's square.
        Graphics::DrawMesh(quad, Compose({}, {}, Vector3(500)), *paint,
                           {.scissor = Rect{0, 0, 20, 100}, .stencil = inside});
    };
    Shoot();
    EXPECT_THAT(Seen({}), LooksLike(kBlue));
    EXPECT_THAT(Seen({1.5f, 0, 0}), LooksLike(kRed));
    // Inside both limits. At x = 25 the point is in the stencil but outside the scissor, and at x
    // = 5 the other way round.
    EXPECT_THAT(Pixel(15, 15), LooksLike(kGreen));
    EXPECT_THAT(Pixel(25, 15), LooksLike(kBlack));
    EXPECT_THAT(Pixel(5, 15), LooksLike(kBlack));
}

TEST_F(Drawing, LinesFaceTheCameraAndTaper) {
    const auto line = SceneObject::Create("line")->AddComponent<LineRenderer>();
    line->SetSharedMaterial(Paint(kWhite));
    line->SetPosition(0, {-5, 0, 0});
    line->SetPosition(1, {5, 0, 0});
    line->startWidth = 4;
    line->endWidth = 0;
    line->startColor = kRed;
    line->endColor = kGreen;
    Shoot();
    // Halfway along, the colours are mixed in equal parts.
    EXPECT_THAT(Seen({}), LooksLike({0.5f, 0.5f, 0}));
    // At x = -4 a tenth of the way is gone: the width is 3.6, so the line reaches 1.8 up. At x = 4
    // it reaches 0.2.
    EXPECT_GT(Seen({-4, 1.5f, 0}).r, 0.8f);
    EXPECT_THAT(Seen({4, 1.5f, 0}), LooksLike(kBlack));
}

TEST_F(Drawing, BonesBendAMeshAndAShortListIsReportedOnce) {
    // A copy, because the primitive is shared and would keep the bones.
    const Ref<Mesh> mesh = Clone(*PrimitiveMesh(Primitive::Quad));
    const BoneWeight low{{0}, {1}}, high{{0, 1}, {0.25f, 0.75f}};
    mesh->SetName("flag");
    mesh->SetBoneWeights(std::vector{low, high, high, low});
    mesh->SetBindPoses(std::vector<Matrix4>(2));
    const auto skin = SceneObject::Create("skin")->AddComponent<SkinnedMeshRenderer>();
    skin->SetSharedMaterial(Paint(kRed));
    skin->sharedMesh = mesh;
    skin->bones = {&skin->GetTransform(), &SceneObject::Create("tip")->GetTransform()};
    skin->bones[1]->SetPosition({0, 4, 0});
    Shoot();
    // The top edge at 0.5 moves by 0.75 * 4 = 3, to 3.5. So 3.2 is covered, 4 is not, and the
    // bounds must grow along with it.
    EXPECT_THAT(Seen({0, 3.2f, 0}), LooksLike(kRed));
    EXPECT_THAT(Seen({0, 4, 0}), LooksLike(kBlack));
    EXPECT_TRUE(skin->WorldBounds().Contains({0, 3.4f, 0}));

    // Just the heaviest bone counts, so the top edge moves by the full 4, to 4.5.
    skin->blendWeights = BlendWeights::OneBone;
    Shoot();
    EXPECT_THAT(Seen({0, 4, 0}), LooksLike(kRed));

    // With a bone too few the mesh is drawn unbent, from -0.5 to 0.5, and two pictures leave one
    // message.
    skin->bones.pop_back();
    Shoot();
    Shoot();
    EXPECT_THAT(Seen({}), LooksLike(kRed));
    EXPECT_THAT(Seen({0, 1, 0}), LooksLike(kBlack));
    EXPECT_EQ(TakeErrors(), "mesh \"flag\" needs 2 bones, but \"skin\" has 1\n");
}

TEST_F(Drawing, StaticBatchesDrawTheSamePictureInFewerDraws) {
    RenderSettings::Current().lightmaps = {{FourColors()}};
    const auto root = SceneObject::Create("town");
    const auto paint = Paint(kWhite, "Diffuse");
    std::vector<Ref<MeshRenderer>> houses;
    for (int i = 0; i < 6; ++i) {
        const auto& house = houses.emplace_back(Place(Primitive::Quad, paint, {i * 2.0f - 5, 0, 0}));
        house->Owner().SetParent(root.Get());
        // Every other house is mirrored and uses another part of the light map, so the batch must
        // keep both per house to give the same picture.
        house->GetTransform().SetLocalScale({i % 2 ? -1 : 1, 1, 1});
        house->lightmapIndex = 0;
        house->lightmapScaleOffset = {0.5f, 0.5f, i % 2 * 0.5f, 0};
    }
    const auto draws = [&] {
        // The counter keeps running, so the difference is what one picture took.
        const int before = Graphics::DrawCount();
        Shoot();
        return Graphics::DrawCount() - before;
    };
    EXPECT_EQ(draws(), 6);
    const std::vector<Color> apart = picture->GetPixels();
    MeshRenderer::CombineStatic(*root);
    EXPECT_EQ(draws(), 1);
    // Pixel for pixel the same, not merely alike.
    EXPECT_TRUE(picture->GetPixels() == apart);

    houses[2]->SetEnabled(false);
    houses[5]->GetTransform().Translate({0, 3, 0});
    // The hidden third house splits the batch into two runs, and the moved sixth is drawn by
    // itself: 2 + 1 = 3.
    EXPECT_EQ(draws(), 3);
    EXPECT_THAT(Seen({-1, 0, 0}), LooksLike(kBlack));
    EXPECT_THAT(Seen({5, 0, 0}), LooksLike(kBlack));
    EXPECT_THAT(Seen({5, 3, 0}), LooksLike(kGreen));

    // Moved and back before it is drawn again, it keeps its place; moved with its parent, it leaves.
    houses[0]->GetTransform().Translate({0, 3, 0});
    houses[0]->GetTransform().Translate({0, -3, 0});
    EXPECT_EQ(draws(), 3);
    const Color first = Seen({-5, 0, 0});
    root->GetTransform().Translate({0, 3, 0});
    // The five visible houses have left their baked places and are drawn one by one.
    EXPECT_EQ(draws(), 5);
    EXPECT_THAT(Seen({-5, 0, 0}), LooksLike(kBlack));
    EXPECT_THAT(Seen({-5, 3, 0}), LooksLike(first));
}

TEST_F(Drawing, GizmosShowOnlyInTheEditor) {
    SceneObject::Create("point")->AddComponent<Listener>()->work = [] {
        // The 2 reaches from the centre to each side, so the upper edge lies at 2.05.
        Gizmos::DrawBox({{0, 0.05f, 0}, Vector3(2)}, kRed);
    };
    RunFrames();
    Shoot();
    EXPECT_THAT(Seen({0, 2.05f, 0}), LooksLike(kBlack));

    // The same scene shows the box once the platform is an editor.
    Application::Configure({Platform::MacEditor});
    RunFrames();
    Shoot();
    EXPECT_THAT(Seen({0, 2.05f, 0}), LooksLike(kRed));
}

TEST_F(Drawing, WhatCannotBeDrawnIsMagentaAndReportedOnce) {
    // A shader that does not compile, a missing material and a destroyed shader must all stay
    // visible.
    Place(Primitive::Quad, Write("#pragma name Broken\n#pragma fragment\n\nvoid main() { oops; }"),
          {-3, 0, 0});
    Place(Primitive::Quad, nullptr);
    DestroyNow(Square(kGreen, {3, 0, 0})->SharedMaterial()->GetShader());
    Shoot();
    Shoot();
    for (const float x : {-3, 0, 3}) EXPECT_THAT(Seen({x, 0, 0}), LooksLike(kMagenta)) << x;
    // The faulty line is the fourth of the source as written, so what the engine adds in front
    // must not shift the number.
    EXPECT_EQ(log.Count("shader \"Broken\" does not compile: 0:4("), 1) << log.Errors();

    // An empty target and a lens without valid numbers must end in a message, and a projection
    // that cannot be worked out must not bring the frame down.
    camera->target = MakeRef<RenderTexture>(0, 0);
    camera->fieldOfView = camera->nearClip = NAN;
    camera->orthographic = false;
    Shoot();
    EXPECT_EQ(log.Count("cannot measure 0 x 0"), 1);
}

TEST_F(Drawing, AWindowedFrameDrawsAndSettlesIntoNoAllocations) {
    // SDL reads this when its video starts, so it comes before the window is configured.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    Window::Configure({.headless = false});
    Square(kRed);
    camera->Owner().AddComponent<Effect>()->work = [](auto& from, auto& to) { Graphics::Blit(from, to); };
    SceneObject::Create("line")->AddComponent<LineRenderer>();
    // The first frames may allocate while buffers and caches grow.
    RunFrames(3);
    const int before = Graphics::DrawCount();
    // The frames run here, and the draw count below depends on them, so this line stays even where
    // the number of allocations is not checked.
    [[maybe_unused]] const std::size_t allocations = AllocationsIn([] { RunFrames(2); });
    // Two frames with three draws each.
    EXPECT_EQ(Graphics::DrawCount() - before, 6);
#ifndef __SANITIZE_ADDRESS__  // Which counts the driver's own calls of malloc too.
    EXPECT_EQ(allocations, 0u);
#endif
}

}  // namespace
}  // namespace Telvar::engine
