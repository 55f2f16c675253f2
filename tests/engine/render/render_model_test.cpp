/*
 * Checks the parts of rendering that can be judged from plain values: visibility messages, camera
 * conversions, material copies, mesh and picture input, pooled textures, shader lookup and fog.
 * The tests share the PixelTest fixture and its camera, change objects directly, and call
 * RunFrames where the engine needs frames to react. Expected faults are caught as exceptions or
 * taken from the log with TakeErrors. Results are compared as numbers, texts and object identity.
 */
#include "base/error.h"
#include "engine/render/lighting.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "support/pixel_test.h"

// What works without a device.

namespace Telvar::engine {
namespace {

using namespace test;
using testing::ElementsAre;
using testing::HasSubstr;

using RenderModel = PixelTest;

// Records each call as one character, so a comparison with "+" proves both that the message came
// and that it came once.
struct Watcher : Behaviour {
    static void Describe(Fields<Watcher>& fields) {
        fields.Message("OnBecameVisible", &Watcher::Shown).Message("OnBecameInvisible", &Watcher::Hidden);
    }
    void Shown() { heard += '+'; }
    void Hidden() { heard += '-'; }
    std::string heard;
};

// Scene files use this name as "type"; the JSON in AComponentHearsOfVisibilityHoweverItCame
// depends on it.
const RegisterComponent<Watcher> kWatcher("TestVisibilityWatcher");

void ExpectNear(const Vector3& got, const Vector3& wanted) {
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(got[i], wanted[i], 2e-3f) << ToText(got) << " for " << ToText(wanted);
}

TEST_F(RenderModel, VisibilityIsToldWithoutADevice) {
    const auto square = Square(kRed);
    const auto watcher = square->Owner().AddComponent<Watcher>();
    // Each step starts from the state the previous one left, so the order matters. The first
    // changes nothing and catches the "+" for being in view at all.
    const std::pair<std::function<void()>, const char*> changes[] = {
        {[] {}, "+"},
        {[&] {
             // The view ends at x = 8: the screen is 160 pixels wide, with 10 to a unit, centred
             // on 0. At 8.9 the square still reaches in, so no message may come; at 9.1 it is
             // outside.
             square->GetTransform().SetPosition({8.9f, 0, 0});
         },
         ""},
        {[&] {
             square->GetTransform().SetPosition({9.1f, 0, 0});
         },
         "-"},
        {[&] {
             // Moves the view to -3..13, which takes in the square at 9.1. The mask 2 set next is
             // 1 << 1, so it shuts the square out until that moves to layer 1.
             camera->GetTransform().Translate({5, 0, 0});
         },
         "+"},
        {[&] { camera->cullingMask = 2; }, "-"},
        {[&] { square->Owner().SetLayer(1); }, "+"},
        {[&] { square->SetEnabled(false); }, "-"},
        {[&] { square->SetEnabled(true); }, "+"},
        {[&] { camera->SetEnabled(false); }, "-"},
    };
    int index = 0;
    for (const auto& [change, expected] : changes) {
        SCOPED_TRACE(index++);
        change();
        RunFrames(2);
        EXPECT_EQ(std::exchange(watcher->heard, ""), expected);
    }
    EXPECT_FALSE(square->SharedMaterial()->GetShader()->OnDevice());
}

TEST_F(RenderModel, AComponentHearsOfVisibilityHoweverItCame) {
    const auto square = Square(kRed);
    square->Owner().AddComponent<Watcher>();
    // This copy is made before a frame has run, and the third object is read from a scene that is
    // added, so the first two stay. Each must hear exactly one "+".
    const Ref<SceneObject> copy = square->Owner().CloneAt({1, 0, 0}, {});
    SceneManager::LoadNow("more",
                          {JsonNode::Parse(R"({"objects": [{"name": "read", "components": [
        {"type": "MeshFilter", "primitive": "Quad"}, {"type": "MeshRenderer"}, {"type": "TestVisibilityWatcher"}]}]})",
                                           "more.scene")},
                          LoadMode::Additive);
    RunFrames(2);
    for (const SceneObject* object : {&square->Owner(), copy.Get(), SceneObject::Find("read").Get()}) {
        ASSERT_TRUE(object);
        EXPECT_EQ(object->GetComponent<Watcher>()->heard, "+") << object->Name();
    }
}

TEST_F(RenderModel, CamerasConvertBetweenWorldAndScreen) {
    // The camera stands at z = -10 before a screen of 160 by 120: x = 80 + 2 * 10, y = 60 - 1 *
    // 10, depth = 5 + 10. The ray starts on the near plane, 0.3 ahead of the camera.
    ExpectNear(camera->WorldToScreenPoint({2, -1, 5}), {100, 50, 15});
    ExpectNear(camera->ScreenPointToRay({100, 50}).origin, {2, -1, -9.7f});

    camera->orthographic = false;
    camera->fieldOfView = 90;
    camera->viewport = {0.25f, 0, 0.75f, 1};
    camera->GetTransform().SetEulerAngles({0, 90, 0});
    camera->GetTransform().SetLocalScale(Vector3(3));
    // The camera now looks along +x, so the point is 4 ahead, 4 to the right and 2 up. With a 90
    // degree view the half height at depth 4 is 4, hence y = 60 + 60 * 2 / 4 = 90. The viewport is
    // 120 pixels square, so x lands on its right edge, 160. The camera's scale of 3 must not enter
    // into this.
    ExpectNear(camera->WorldToScreenPoint({4, 2, -14}), {160, 90, 4});
    ExpectNear(camera->ScreenToWorldPoint({160, 90, 4}), {4, 2, -14});
    ExpectNear(camera->ScreenPointToRay({160, 90}).direction, Normalized(Vector3(4, 2, -4)));
    EXPECT_LT(camera->WorldToScreenPoint({-4, 0, -10}).z, 0);

    // The matrix takes the place of the one derived from the transform. Camera space looks along
    // -z, so under the identity a point at z = -2 lies 2 ahead, in the middle.
    camera->SetWorldToCamera(Matrix4());
    ExpectNear(camera->WorldToViewportPoint({0, 0, -2}), {0.5f, 0.5f, 2});
}

TEST_F(RenderModel, AnOwnMaterialIsCopiedOnceAndNotSharedWithClones) {
    const auto shared = Paint(kRed);
    shared->SetName("grass");
    const auto renderer = Place(Primitive::Cube, shared);
    const Ref<Material> own = renderer->OwnMaterial();
    own->SetMainColor(kGreen);
    EXPECT_EQ(own->Name(), "grass");
    EXPECT_EQ(renderer->OwnMaterial(), own);
    EXPECT_EQ(shared->MainColor(), kRed);

    // The clone has to make its own copy; if it used the renderer's, own would turn blue.
    Clone(*renderer)->OwnMaterial()->SetMainColor(kBlue);
    EXPECT_EQ(own->MainColor(), kGreen);

    // Setting a shared material drops the earlier copy, so the next OwnMaterial starts again from
    // red. From then on SharedMaterial returns the new copy.
    renderer->SetSharedMaterial(shared);
    EXPECT_EQ(renderer->OwnMaterial()->MainColor(), kRed);
    EXPECT_NE(renderer->SharedMaterial(), shared);
}

TEST_F(RenderModel, AMeshNeverHoldsAnIndexBeyondItsVertices) {
    const auto mesh = MakeRef<Mesh>();
    mesh->SetName("fan");
    mesh->SetVertices(std::vector<Vector3>{{0, 0, 0}, {0, 0, 2}, {4, 0, 0}, {4, 0, 2}});
    // Triangles 0 1 4 and -1 0 1 are dropped whole, the other two stay. The call is made twice but
    // the error is expected once.
    for (int i = 0; i < 2; ++i) mesh->SetTriangles(std::vector{0, 1, 4, 0, 1, 2, -1, 0, 1, 1, 3, 2});
    EXPECT_THAT(mesh->Triangles(), ElementsAre(0, 1, 2, 1, 3, 2));
    EXPECT_EQ(TakeErrors(), "mesh \"fan\" has an index beyond its 4 vertices\n");
    EXPECT_THROW(mesh->SetColors(std::vector{kRed}), ArgumentError);
    EXPECT_THROW(mesh->SetTriangles(std::vector{0, 1}), ArgumentError);

    // The edges of triangle 0 1 2 are (0, 0, 2) and (4, 0, 0); their cross product is (0, 8, 0),
    // so this winding faces up.
    mesh->RecalculateNormals();
    EXPECT_EQ(mesh->Normals()[0], kUp);
    EXPECT_EQ(mesh->GetBounds().Size(), Vector3(4, 0, 2));

    // The argument points into the mesh's own vertices, so SetVertices must cope with a source it
    // is about to replace. Triangle 1 3 2 goes with vertex 3, and the old normals are cleared.
    mesh->SetVertices(std::span(mesh->Vertices()).first(3));
    EXPECT_THAT(mesh->Triangles(), ElementsAre(0, 1, 2));
    EXPECT_TRUE(mesh->Normals().empty());
}

TEST_F(RenderModel, PicturesSurviveEncodingTheRightWayUp) {
    const auto texture = MakeRef<Texture2D>(16, 32);
    // Two different halves reveal a flipped picture. PNG must bring back the alpha of 0.2 too;
    // JPEG has none, so there the second half reads as plain blue.
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 16; ++x) texture->SetPixel(x, y, y < 16 ? kRed : Color{0, 0, 1, 0.2f});
    }
    const Bytes png = texture->EncodePng();
    EXPECT_TRUE(Texture2D::Decode(png, "a")->GetPixels() == texture->GetPixels());
    const auto jpeg = Texture2D::Decode(texture->EncodeJpeg(100), "b");
    EXPECT_THAT(jpeg->GetPixel(8, 2), LooksLike(kRed));
    EXPECT_THAT(jpeg->GetPixel(8, 30), LooksLike(kBlue));

    // An empty input, a cut inside the header chunk, which follows the 8 bytes of signature and
    // takes 25, and a cut halfway.
    for (const std::size_t length : {std::size_t{0}, std::size_t{20}, png.size() / 2}) {
        EXPECT_THAT(
            MessageOf<FormatError>([&] { Texture2D::Decode(std::span(png).first(length), "cut.png"); }),
            HasSubstr("cut.png"));
    }
    // A chunk of a few bytes that claims 2 GB is refused before the decoder sets the room aside.
    Bytes claiming = png;
    // A PNG chunk begins with its length, high byte first, and its type. This one goes in before
    // the last 12 bytes, the closing IEND chunk, so the chunks ahead of it stay intact.
    const Bytes head = {0x7F, 0xFF, 0xFF, 0xF0, 'I', 'D', 'A', 'T'};
    claiming.insert(claiming.end() - 12, head.begin(), head.end());
    EXPECT_THAT(MessageOf<FormatError>([&] { Texture2D::Decode(claiming, "claims.png"); }),
                HasSubstr("claims.png: a chunk of the picture runs past its end"));
}

TEST_F(RenderModel, TemporaryTexturesAreReusedAndThenLetGo) {
    const auto first = RenderTexture::GetTemporary(8, 8);
    EXPECT_NE(RenderTexture::GetTemporary(8, 8), first);
    RenderTexture::ReleaseTemporary(*first);
    // A second release is refused; otherwise two later callers could be handed the same texture.
    EXPECT_THROW(RenderTexture::ReleaseTemporary(*first), ArgumentError);
    EXPECT_NE(RenderTexture::GetTemporary(8, 8, 16), first);
    EXPECT_EQ(RenderTexture::GetTemporary(8, 8), first);

    // The texture is in use again, so 30 frames must not take it. Once released, the same 30
    // frames are enough to destroy it, and first turns false.
    RunFrames(30);
    EXPECT_TRUE(first);
    RenderTexture::ReleaseTemporary(*first);
    RunFrames(30);
    EXPECT_FALSE(first);
}

TEST_F(RenderModel, BadShaderDirectivesNameTheirLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"\n#pragma glow", "s:2: there is no directive \"glow\""},
        {"#pragma cull Sideways", "s:1: \"Sideways\" is none of Off, Back, Front"},
        {"#pragma blend One", "s:1: the directive ends too early"},
        {"#pragma float _A 1 2", "s:1: \"2\" is one word too many"},
        {"#pragma pass\nvoid main() {}", "s: a pass has no \"#pragma fragment\""},
    };
    for (const auto& [source, message] : cases) {
        EXPECT_EQ(MessageOf<FormatError>([&] { Shader::Parse(source, "s"); }), message);
    }
}

TEST_F(RenderModel, AGamesShaderHidesTheStockOneWhileItLives) {
    const Ref<Shader> stock = Shader::Find("Diffuse");
    Ref<Shader> own = Shader::Parse("#pragma name Diffuse\n#pragma fragment", "mine");
    EXPECT_EQ(Shader::Find("Diffuse"), own);
    // Being findable does not keep a parsed shader alive: this drops the last reference, and the
    // name leads to the stock shader again.
    own = nullptr;
    EXPECT_EQ(Shader::Find("Diffuse"), stock);
    // Even a destroyed stock shader must be available again at the next Find.
    DestroyNow(stock);
    EXPECT_TRUE(Shader::Find("Diffuse"));
    EXPECT_FALSE(Shader::Find("No/Such"));
}

TEST_F(RenderModel, AScenesLightingLastsAsLongAsTheScene) {
    const auto load = [](std::string_view components) {
        const std::string text =
            fmt::format(R"({{"objects": [{{"name": "a", "components": [{}]}}]}})", components);
        SceneManager::LoadNow("scene", {JsonNode::Parse(text, "a.scene")});
    };
    load(R"({"type": "SceneLighting", "fog": true, "fogEnd": 40})");
    // The first scene's lighting goes away during this load, and its departure must not undo the
    // values of the new one.
    load(R"({"type": "SceneLighting", "fog": true, "fogEnd": 50})");
    EXPECT_EQ(RenderSettings::Current().fogEnd, 50);
    load("");
    EXPECT_FALSE(RenderSettings::Current().fog);
}

}  // namespace
}  // namespace Telvar::engine
