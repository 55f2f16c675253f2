#include <nlohmann/json.hpp>
#include <set>

#include "engine/animation/clip_animation.h"
#include "engine/animation/loose_assets.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/tree_builder.h"
#include "support/engine_test.h"

namespace Telvar::test {
namespace {

using namespace engine;
using Json = nlohmann::json;

/// A triangle that faces +z. Its third vertex hangs on the bone "arm", which the clip "wave" turns.
constexpr const char* kFigure = R"({
    "asset": {"version": "2.0"},
    "scenes": [{"nodes": [0, 2]}],
    "nodes": [{"name": "hips", "children": [1]},
              {"name": "arm", "matrix": [1,0,0,0, 0,1,0,0, 0,0,1,0, 1,0,0,1]},
              {"name": "body", "mesh": 0, "skin": 0}],
    "skins": [{"joints": [0, 1], "inverseBindMatrices": 4}],
    "meshes": [{"name": "skin", "primitives": [{"material": 0, "indices": 7,
        "attributes": {"POSITION": 0, "TEXCOORD_0": 1, "JOINTS_0": 2, "WEIGHTS_0": 3}}]}],
    "materials": [{"name": "cloth", "alphaMode": "MASK",
        "pbrMetallicRoughness": {"baseColorFactor": [1, 0, 0, 1], "baseColorTexture": {"index": 0}}}],
    "textures": [{"source": 0}],
    "images": [{"bufferView": 8, "mimeType": "image/png"}],
    "animations": [{"name": "wave", "samplers": [{"input": 5, "output": 6}],
                    "channels": [{"sampler": 0, "target": {"node": 1, "path": "rotation"}}],
                    "extras": {"loop": true, "events": [{"time": 0.5, "message": "CallBack", "text": "hit"}]}}]
})";

class Models : public EngineTest {
protected:
    // The order of the calls fixes the numbers that kFigure refers to: accessors 0 to 3 are
    // positions, texture coordinates, joints and weights, 4 the inverse bind matrices, 5 and 6 the
    // key times and rotations, 7 the indices. The image is view 8 and has no accessor. The
    // buffer's length is written last, once everything is in it.
    Models() {
        Add<float>("VEC3", 3, {0, 1, 0, 0, 0, 0, 2, 0, 0});
        Add<float>("VEC2", 3, {0, 0, 0, 1, 1, 1});
        Add<std::uint16_t>("VEC4", 3, {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0});
        Add<float>("VEC4", 3, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
        Add<float>("MAT4", 2, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0,  0, 0, 1,
                               1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, 0, 0, 1});
        Add<float>("SCALAR", 2, {0, 1});
        Add<float>("VEC4", 2, {0, 0, 0, 1, 0, 0, 0.7071068f, 0.7071068f});
        Add<std::uint16_t>("SCALAR", 3, {0, 1, 2, 0});
        AddView(MakeRef<Texture2D>(2, 4)->EncodePng());
        json["buffers"] = {{{"byteLength", buffer.size()}}};
    }

    template <class Number>
    void Add(const char* type, int count, std::vector<Number> numbers) {
        // The view's index is read before AddView appends that view. In glTF 5126 means float and
        // 5123 unsigned 16-bit.
        json["accessors"].push_back({{"bufferView", json["bufferViews"].size()},
                                     {"type", type},
                                     {"count", count},
                                     {"componentType", sizeof(Number) == 4 ? 5126 : 5123}});
        AddView({reinterpret_cast<const std::uint8_t*>(numbers.data()), numbers.size() * sizeof(Number)});
    }

    void AddView(ByteView bytes) {
        json["bufferViews"].push_back(
            {{"buffer", 0}, {"byteOffset", buffer.size()}, {"byteLength", bytes.size()}});
        // Rounding up to a multiple of 4 lets the next view start aligned.
        buffer.append(AsText(bytes)).resize((buffer.size() + bytes.size() + 3) / 4 * 4);
    }

    // Packs a GLB file: a 12-byte header, then the JSON chunk and the binary chunk, each behind
    // its length and kind. The JSON is padded with spaces to a multiple of 4, so 10 bytes become
    // 12. The helper number copies the first four bytes of a size, which needs a little-endian
    // machine.
    std::string Binary(const Json& document) const {
        const auto number = [](std::size_t value) {
            return std::string(reinterpret_cast<const char*>(&value), 4);
        };
        std::string text = document.dump();
        text.resize((text.size() + 3) / 4 * 4, ' ');
        // The nul is added as a char, since appending a literal stops at its first nul.
        const std::string chunks =
            number(text.size()) + "JSON" + text + number(buffer.size()) + "BIN" + '\0' + buffer;
        return "glTF" + number(2) + number(12 + chunks.size()) + chunks;
    }

    Ref<SceneObject> Load(const std::string& path, std::string content) {
        assets.Decode(path, std::move(content));
        return assets.Sibling<SceneObject>();
    }

    Json json = Json::parse(kFigure);
    std::string buffer;
    LooseAssets assets;
};

TEST_F(Models, ASkinnedFigureComesMirroredAndMoves) {
    // The test looks at a clone, so the skin's bones must point into the copy and not into the
    // asset.
    const Ref<SceneObject> figure = Clone(*Load("figure.glb", Binary(json)));
    const auto skin = figure->GetComponentInChildren<SkinnedMeshRenderer>();
    const Mesh& mesh = *skin->sharedMesh;
    // glTF is right-handed, so x changes sign on the way in; v is flipped as well, from 0 to 1.
    EXPECT_EQ(mesh.Vertices()[2], Vector3(-2, 0, 0));
    EXPECT_EQ(mesh.Uv()[0], Vector2(0, 1));
    EXPECT_THAT(mesh.Normals()[0], IsNear(kForward));
    EXPECT_EQ(skin->rootBone, figure->GetTransform().Find("hips"));
    EXPECT_EQ(skin->SharedMaterial()->GetShader()->Name(), "Transparent/Cutout");
    EXPECT_EQ(skin->SharedMaterial()->MainColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(skin->SharedMaterial()->MainTexture()->Height(), 4);

    const auto player = figure->GetComponent<ClipAnimation>();
    EXPECT_EQ(player->DefaultClip(), assets.Sibling<AnimationClip>("wave"));
    EXPECT_EQ(player->DefaultClip()->wrapMode, WrapMode::Loop);
    EXPECT_EQ(player->DefaultClip()->Events().at(0).text, "hit");
    // The clip only turns the arm, yet playing it must bring back the arm's own position. In the
    // file the arm sits at x = 1 and the vertex one further out. Half of a quarter turn puts the
    // vertex at (1.7071, 0.7071), and mirroring makes x negative.
    skin->bones[1]->SetLocalPosition({9, 9, 9});
    player->GetState()->SetTime(0.5f);
    player->Play();
    player->Sample();
    const auto camera = SceneObject::Create("eye")->AddComponent<Camera>();
    EXPECT_THAT(skin->GeometryFor(*camera).mesh->Vertices()[2], IsNear(Vector3(-1.7071f, 0.7071f, 0)));
}

TEST_F(Models, ATextFileReadsItsBufferFromBesideIt) {
    // The name is percent-encoded and relative to the model's folder. The first load reports the
    // file as missing, the second finds it.
    json["buffers"][0]["uri"] = "figure%20data.bin";
    Load("models/figure.gltf", json.dump());
    EXPECT_THAT(TakeErrors(), HasSubstr("figure data.bin"));
    assets.files["models/figure data.bin"] = buffer;
    EXPECT_TRUE(Load("models/figure.gltf", json.dump())->FindChild("hips/arm"));
}

TEST_F(Models, APrefabBuildsOnAModel) {
    const Ref<SceneObject> model = Load("figure.glb", Binary(json));
    const JsonNode prefab = JsonNode::Parse(R"({
        "name": "knight", "template": {"asset": "figure"},
        "components": [{"type": "ClipAnimation", "playOnEnable": true}],
        "parts": {"hips/arm": {"tag": "Arm", "children": [{"name": "sword"}]}}})",
                                            "knight.prefab");
    // The prefab's ClipAnimation settings go to the player that the model already has, so there is
    // still just one. What the prefab adds lands in a copy, and the model stays as it was.
    const Ref<SceneObject> knight =
        Clone(*TreeBuilder::ReadTemplate(prefab, [&](auto, auto&) { return model; }));
    ASSERT_EQ(knight->GetComponents<ClipAnimation>().size(), 1u);
    EXPECT_TRUE(knight->GetComponent<ClipAnimation>()->IsPlaying());
    EXPECT_TRUE(knight->FindChild("hips/arm/sword"));
    EXPECT_EQ(knight->GetComponentInChildren<SkinnedMeshRenderer>()->bones[1]->Owner().Tag(), "Arm");
    EXPECT_FALSE(model->FindChild("hips/arm/sword"));
}

TEST_F(Models, DamageGivesAStandInAndAnErrorThatNamesTheFile) {
    // One value is damaged per case. A count of 4 needs 48 bytes where the view has 36, one
    // rotation faces two times, and with a single joint the third vertex's joint 1 is missing.
    const std::tuple<const char*, Json, const char*> cases[] = {
        {"/nodes/1/children", {0}, "two parents"},
        {"/accessors/0/count", 4, "does not fit"},
        {"/bufferViews/8/byteLength", 1 << 30, "beyond its buffer"},
        {"/accessors/6/count", 1, "do not fit their times"},
        {"/skins/0/joints", {0}, "no joint 1"},
        {"/extensionsRequired", {"EXT_unheard_of"}, "not supported"}};
    for (const auto& [place, value, problem] : cases) {
        Json damaged = json;
        damaged[Json::json_pointer(place)] = value;
        EXPECT_TRUE(Load("figure.glb", Binary(damaged))->GetComponent<MeshRenderer>());
        EXPECT_THAT(TakeErrors(), testing::AllOf(HasSubstr("figure.glb"), HasSubstr(problem)));
    }
}

TEST_F(Models, NoWrongValueAndNoCutCrashes) {
    const auto attempt = [&](std::string file) {
        // Load must give an object for whatever content, even none, because the result is
        // dereferenced at once.
        const Ref<SceneObject> figure = Clone(*Load("figure.glb", std::move(file)));
        if (const auto player = figure->GetComponent<ClipAnimation>()) player->Play();
        if (const auto renderer = figure->GetComponentInChildren<Renderer>()) renderer->WorldBounds();
        RunFrames();
        DestroyNow(figure);
    };
    std::set<std::string> places;
    const Json leaves = json.flatten();
    for (const auto& leaf : leaves.items()) {
        // Climbing from each leaf adds its parents too: /nodes/0/name also gives /nodes/0 and
        // /nodes. The set keeps each place once, and the root is left out.
        for (Json::json_pointer place(leaf.key()); !place.empty(); place.pop_back())
            places.insert(place.to_string());
    }
    for (const std::string& place : places) {
        // 2147483648 is just past int, the number after it is the largest unsigned 64-bit one, and
        // 1e39 is beyond float.
        for (const Json& wrong :
             Json::parse(R"([-1, 0, 7, 2147483648, 18446744073709551615, 1e39, "x", [], {}])")) {
            Json damaged = json;
            damaged[Json::json_pointer(place)] = wrong;
            attempt(Binary(damaged));
        }
        attempt(Binary(json.patch({{{"op", "remove"}, {"path", place}}})));
    }
    const std::string whole = Binary(json);
    for (std::size_t size = 0; size < whole.size(); size += 13) attempt(whole.substr(0, size));
    TakeErrors();
}

}  // namespace
}  // namespace Telvar::test
