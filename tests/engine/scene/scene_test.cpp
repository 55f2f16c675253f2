/*
 * Checks scene objects from creation to destruction: transforms, lookup, templates, loading from
 * JSON and saved preferences. Scene texts go through JsonNode::Parse and then to TreeBuilder or
 * SceneManager, and the tests look at the resulting objects or at the message of the error. Probe
 * doubles as the component whose fields are read and copied, and its trace shows whether reading
 * ran any step. Deferred loads and destruction need RunFrames before their effect can be seen.
 */
#include "base/error.h"
#include "base/files.h"
#include "engine/scene/preferences.h"
#include "engine/scene/probe.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_test.h"

namespace Telvar::test {
namespace {

using namespace engine;
using Scenes = EngineTest;

struct WideTransform : Transform {};
const RegisterComponent<WideTransform> kRegistration;

// Covers the ways to refer to an object: by the id "bolt", which appears only later in the text,
// by the path "gate/leaf", and by an asset name that the caller resolves.
constexpr const char* kGate = R"({
    "name": "gate", "tag": "Door", "layer": "UI", "position": [1, 2, 3],
    "components": [{"type": "Probe", "count": 4, "other": {"object": "bolt"}, "numbers": [7],
                    "settings": [{"weight": 0.5, "target": {"object": "gate/leaf"}}, {"target": {"asset": "key"}}]}],
    "children": [{"name": "leaf", "id": "bolt", "components": [{"type": "Probe", "enabled": false}]}]
})";

TEST_F(Scenes, TransformsFollowTheirParents) {
    const Ref<SceneObject> parent = SceneObject::Create("parent"), child = SceneObject::Create("child");
    Transform& above = parent->GetTransform();
    Transform& below = child->GetTransform();
    above.SetPosition({10, 0, 0});
    above.SetEulerAngles({0, 90, 0});
    above.SetLocalScale(Vector3(2));
    below.SetPosition({14, 0, 0});

    // The child keeps its place in the world. It lies 4 along the world's x, which is the turned
    // parent's z, and the scale of 2 halves that to (0, 0, 2).
    below.SetParent(&above);
    EXPECT_THAT(below.LocalPosition(), IsNear(Vector3(0, 0, 2)));
    EXPECT_THAT(below.LocalScale(), IsNear(Vector3(0.5f)));
    EXPECT_THAT(below.Forward(), IsNear(kForward));
    // Translate follows the parent's own axes but not its scale: 1 along its z moves the child
    // from 14 to 15, not 16.
    above.Translate({0, 0, 1});
    EXPECT_THAT(below.Position(), IsNear(Vector3(15, 0, 0)));
    EXPECT_THAT(below.InverseTransformPoint(below.TransformPoint({1, 2, 3})), IsNear(Vector3(1, 2, 3)));

    // A scale of zero cannot be divided out again, yet the child's position must not become
    // infinite or NaN.
    above.SetLocalScale({});
    below.SetPosition({1, 1, 1});
    EXPECT_TRUE(IsFinite(below.Position()));
    EXPECT_THROW(above.SetParent(&below), ArgumentError);
    EXPECT_THROW(above.SetPosition(Vector3(NAN)), ArgumentError);
    EXPECT_THROW(DestroyNow(&above), StateError);
}

TEST_F(Scenes, ADerivedTransformTakesThePlainOnesPlace) {
    const Ref<SceneObject> parent = SceneObject::Create("parent"),
                           child = SceneObject::Create("child", parent.Get());
    const Ref<Transform> plain = &parent->GetTransform();
    plain->SetPosition({1, 0, 0});
    // The new transform takes over position and children, and the plain one is destroyed. Asking
    // for a plain Transform afterwards returns the derived one instead of replacing it.
    const Ref<Transform> wide = parent->AddComponent<WideTransform>();
    EXPECT_FALSE(plain);
    EXPECT_EQ(parent->AddComponent<Transform>(), wide);
    wide->Translate({1, 0, 0});
    EXPECT_THAT(child->GetTransform().Position(), IsNear(Vector3(2, 0, 0)));
    EXPECT_TRUE(Clone(*parent)->GetComponent<WideTransform>());
}

TEST_F(Scenes, NestingIsBounded) {
    Ref<SceneObject> last = SceneObject::Create("link");
    // The loop is expected to throw long before its end; the limit itself is not tested.
    EXPECT_THROW(for (int i = 0; i < 100'000; ++i) last = SceneObject::Create("link", last.Get()),
                 ArgumentError);
}

TEST_F(Scenes, FindSeesActiveObjectsOnly) {
    const Ref<SceneObject> ui = SceneObject::Create("UI");
    // The inactive namesake comes first among the children, so a Find that stopped at the first
    // match by name would miss the active one.
    SceneObject::Create("Canvas", ui.Get())->SetActive(false);
    const Ref<SceneObject> canvas = SceneObject::Create("Canvas", ui.Get());
    const Ref<Probe> probe = NewProbe("panel", canvas.Get());
    canvas->SetTag("Top");

    for (const char* path : {"Canvas", "UI/Canvas", "/UI/Canvas"})
        EXPECT_EQ(SceneObject::Find(path), canvas) << path;
    // A leading slash ties the path to a root, which Canvas is not. The other paths skip a level,
    // give part of a name, or have an empty part.
    for (const char* path : {"/Canvas", "UI/panel", "U", "UI/", ""})
        EXPECT_FALSE(SceneObject::Find(path)) << path;
    EXPECT_EQ(SceneObject::FindWithTag("Top"), canvas);
    EXPECT_THAT(SceneObject::FindComponents<Behaviour>(), ElementsAre(probe));
    // FindChild, unlike Find, also returns inactive children, in sibling order. The index -5 is
    // clamped to the front, which makes the active Canvas the first match.
    EXPECT_FALSE(ui->FindChild("Canvas")->IsActive());
    canvas->SetSiblingIndex(-5);
    EXPECT_EQ(ui->FindChild("Canvas"), canvas);
}

TEST_F(Scenes, ClonesOfATemplateReferToTheirOwnParts) {
    const Ref<SceneObject> key = SceneObject::CreateTemplate("key");
    const auto gate =
        TreeBuilder::ReadTemplate(JsonNode::Parse(kGate, "gate.prefab"), [&](auto, auto&) { return key; });
    EXPECT_EQ(Probe::TakeTrace(), "");
    EXPECT_FALSE(SceneObject::Find("gate"));

    // Cloning a component copies its whole object with the children and returns the matching
    // component. The leaf's probe is disabled, so it gets create without enable.
    const Ref<Probe> probe = Clone(*gate->GetComponent<Probe>());
    EXPECT_EQ(Probe::TakeTrace(), "gate(Clone):create gate(Clone):enable leaf:create ");
    const Ref<SceneObject> leaf = probe->Owner().FindChild("leaf");
    EXPECT_EQ(probe->count, 4);
    // References within the template now lead to the copies, while key, which lies outside it,
    // stays the same object. The list of numbers is copied, not shared.
    EXPECT_EQ(probe->other, leaf->GetComponent<Probe>());
    EXPECT_EQ(probe->settings.at(0).target, leaf);
    EXPECT_EQ(probe->settings.at(1).target, key);
    EXPECT_NE(probe->numbers, gate->GetComponent<Probe>()->numbers);
    EXPECT_THAT(probe->numbers->items, ElementsAre(7));
    EXPECT_EQ(probe->Owner().Layer(), 5);
    EXPECT_THAT(probe->GetTransform().Position(), IsNear(Vector3(1, 2, 3)));
}

TEST_F(Scenes, DestructionBreaksCycles) {
    const Ref<Probe> a = NewProbe("a"), b = NewProbe("b");
    a->other = b;
    b->other = a;
    // At 0.02 s a frame, 0.05 s is not over after two frames (0.04) but is after the third (0.06).
    Destroy(&a->Owner(), 0.05f);
    Destroy(b);
    RunFrames(2);
    EXPECT_TRUE(a);
    RunFrames();
    // Only the two locals still count: destruction has cleared the fields through which the probes
    // held each other.
    EXPECT_EQ(a->ReferenceCount() + b->ReferenceCount(), 2);
}

TEST_F(Scenes, ABadFileNamesItsField) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": 1})", "objects[0].name: text expected"},
        {R"({})", "objects[0]: \"name\" is missing"},
        {R"({"name": "a", "postion": []})", "objects[0].postion: there is no such field"},
        {R"({"name": "a", "layer": 32})", "objects[0].layer: there is no such layer"},
        {R"({"name": "a", "children": [{"name": "b", "scale": [1]}]})",
         "objects[0].children[0].scale: 3 numbers"},
        {R"({"name": "a", "components": [{"type": "X"}]})",
         "objects[0].components[0].type: there is no component"},
        {R"({"name": "a", "components": [{"type": "Probe", "count": 1.5}]})",
         "objects[0].components[0].count: a whole"},
        {R"({"name": "a", "components": [{"type": "Probe", "other": {"object": "z"}}]})",
         "objects[0].components[0].other.object: no object"},
        {"{", "parse error at line 1"},
    };
    // Together with the empty trace at the end, this shows that a failed load neither removes the
    // current objects nor runs steps of new ones.
    const Ref<SceneObject> bystander = SceneObject::Create("bystander");
    for (const auto& [object, message] : cases) {
        const std::string text = fmt::format(R"({{"objects": [{}]}})", object);
        EXPECT_THAT(MessageOf<FormatError>(
                        [&] { SceneManager::LoadNow("bad", {JsonNode::Parse(text, "bad.scene")}); }),
                    HasSubstr(std::string("bad.scene: ") + message));
    }
    const std::string deep = std::string(1000, '[') + std::string(1000, ']');
    // The text holds an escaped quote. A depth check that took it for the closing one would think
    // the brackets behind it part of a text and miss them.
    EXPECT_THROW(JsonNode::Parse(R"(["\"", )" + deep + "]", "deep"), FormatError);
    // The reverse: here the brackets do lie inside the text, after an escaped quote, and must not
    // count as nesting.
    EXPECT_NO_THROW(JsonNode::Parse(R"(["\")" + deep + R"("])", "brackets in a text"));
    EXPECT_TRUE(bystander);
    EXPECT_EQ(Probe::TakeTrace(), "");
}

TEST_F(Scenes, LoadsReplaceOrAddAndKeepWhatAsked) {
    SceneManager::AddSource([](std::string_view name) -> std::optional<SceneFile> {
        if (name == "nowhere") return std::nullopt;
        return SceneFile{JsonNode::Parse(fmt::format(R"({{"objects": [{{"name": "{}"}}]}})", name), "")};
    });
    SceneManager::Load("town");
    RunFrames();
    const Ref<SceneObject> kept = SceneObject::Create("kept");
    kept->KeepAcrossLoads();

    // Static, so the handlers can use it without capturing a local that might be gone when they
    // are called.
    static std::string heard;
    SceneManager::sceneLoaded += [](Scene scene, LoadMode) { heard += "+" + scene.Name(); };
    SceneManager::sceneUnloaded += [](Scene scene) { heard += "-" + scene.Name(); };
    SceneManager::activeSceneChanged +=
        [](Scene from, Scene to) { heard += " " + from.Name() + ">" + to.Name(); };
    SceneManager::Load("cellar", LoadMode::Additive);
    const Ref<AsyncOperation> last = SceneManager::Load("field");
    // An unknown name fails at once and leaves the two waiting loads in place.
    EXPECT_THROW(SceneManager::Load("nowhere"), ArgumentError);
    EXPECT_TRUE(SceneManager::IsLoading());
    RunFrames();

    // The loads run in the order asked. Replacing unloads both open scenes first, then changes the
    // active one, and reports the new scene as loaded last.
    EXPECT_EQ(heard, "+cellar-town-cellar town>field+field");
    EXPECT_TRUE(last->IsDone() && kept && SceneObject::Find("field"));
    EXPECT_FALSE(SceneObject::Find("town") || SceneObject::Find("cellar"));
}

TEST_F(Scenes, PreferencesRecoverFromDamageAndAreSavedOnPause) {
    // Must be written before the first access, which is what meets the cut text and falls back to
    // the default.
    const std::string path = folder.Write("data/preferences.json", "{\"cut");
    EXPECT_EQ(Preferences::GetInt("gold", 7), 7);
    Preferences::SetFloat("volume", 2);
    // A number stored as a float does not answer GetInt, even when it is whole. The file keeps the
    // difference by writing 2.0.
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    Application::SetPaused(true);
    EXPECT_THAT(files::ReadText(path), HasSubstr("\"volume\": 2.0"));
}

}  // namespace
}  // namespace Telvar::test
