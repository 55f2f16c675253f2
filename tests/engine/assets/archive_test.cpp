/*
 * Tests archives from opening to unloading: how names find assets, how files refer to each other,
 * and when assets are freed and built again. The kinds .kit and .index and the component
 * AssetPointer exist for these tests, and small zip files written to a folder supply the content.
 * Mounting an archive under a key lets references such as "shed/box" reach into it.
 */
#include "engine/assets/archive.h"

#include <atomic>
#include <thread>

#include "base/error.h"
#include "engine/assets/archive_manifest.h"
#include "engine/assets/asset_kind.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_manager.h"
#include "support/engine_test.h"
#include "support/zip_of.h"

namespace Telvar::test {
namespace {

using namespace engine;

struct Tool : Object {};
struct Hammer : Tool {};
struct Label : Object {
    explicit Label(Ref<Tool> labelled) : tool(std::move(labelled)) {}
    Ref<Tool> tool;
};

// Nothing here sets this back to 0, so a test that expects 1 needs a process in which no other kit
// was decoded.
std::atomic<int> kitsDecoded = 0;
std::thread::id lastDecoder;

/// A hammer under the file's name, and a label for it under the name that the file holds.
void DecodeKit(AssetSource& source) {
    ++kitsDecoded;
    lastDecoder = std::this_thread::get_id();
    source.Offer<Hammer>([](AssetLinks&) { return MakeRef<Hammer>(); });
    // The label asks its own file for the hammer, so it shares the object that a search by the
    // file's name finds.
    source.Offer<Label>(std::string(source.Text()),
                        [](AssetLinks& links) { return MakeRef<Label>(links.Sibling<Hammer>()); });
}
const RegisterAssetKind kKits({".kit"}, DecodeKit);

void DecodeIndex(AssetSource& source) {
    source.Offer<Label>([path = std::string(source.Text())](AssetLinks& links) {
        return MakeRef<Label>(links.Find<Tool>(path));
    });
}
const RegisterAssetKind kIndexes({".index"}, DecodeIndex);

struct Pointer : Component {
    Ref<Object> any;
    Ref<Pointer> next;
    static void Describe(Fields<Pointer>& fields) {
        fields.Add("any", &Pointer::any).Add("next", &Pointer::next);
    }
};
const RegisterComponent<Pointer> kRegistration("AssetPointer");

// Doubled braces stand for single ones in fmt; fields goes in as raw JSON members.
std::string TemplateWith(std::string_view fields) {
    return fmt::format(R"({{"name": "root", "components": [{{"type": "AssetPointer", {}}}]}})", fields);
}

class ArchiveTest : public EngineTest {
protected:
    Ref<Archive> Mount(const std::string& key, const FileSet& files) {
        const Ref<Archive> archive = Archive::Open(folder.Write(key, ZipOf(files)));
        archive->Mount(key);
        return archive;
    }

    static Ref<Pointer> PointerOf(Archive& archive, std::string_view name) {
        return archive.LoadAsset(name).As<SceneObject>()->GetComponent<Pointer>();
    }
};

TEST_F(ArchiveTest, FindsAssetsByFileOrPartAndByType) {
    // Both files are called Box. The plain name finds the one in the outer folder, and old/box
    // names the other.
    const auto archive =
        Mount("shed", {{"Shed.archive/Old/Box.kit", "Rusty"}, {"Shed.archive/Box.kit", "Shiny"}});
    const Ref<Object> hammer = archive->LoadAsset("box");
    // The type picks among the parts of a file: without one, box means the hammer under the file's
    // own name; asked for a Label, it gives the part called Shiny.
    const Ref<Label> label = archive->LoadAsset("box", &TypeOf<Label>()).As<Label>();
    EXPECT_EQ(hammer->Name(), "Box");
    EXPECT_EQ(label->Name(), "Shiny");
    EXPECT_EQ(label->tool.Get(), hammer.Get());

    EXPECT_EQ(archive->LoadAsset("BOX.KIT", &TypeOf<Tool>()), hammer);
    EXPECT_EQ(archive->LoadAsset("box/shiny").Get(), label.Get());
    EXPECT_EQ(archive->LoadAsset("rusty").As<Label>()->tool.Get(), archive->LoadAsset("old/box").Get());
    for (const char* reference : {"shed/box", "Shed.archive/Box.kit"}) {
        EXPECT_EQ(Archive::Resolve(reference, TypeOf<Tool>()), hammer) << reference;
    }
    EXPECT_FALSE(archive->LoadAsset("box", &TypeOf<TextAsset>()));
    for (const char* name : {"", "ox", "box/", "box/rusty/x"}) EXPECT_FALSE(archive->LoadAsset(name)) << name;
}

TEST_F(ArchiveTest, AFileMayReferToItsNamesakeByABaseType) {
    // Both files answer to shed/box, but box.index offers only a Label. The search for a Tool has
    // to pass over it and reach the Hammer in box.kit.
    const auto archive = Mount("shed", {{"box.index", "shed/box"}, {"box.kit", "tag"}});
    EXPECT_EQ(archive->LoadAsset("box.index").As<Label>()->tool.Get(), archive->LoadAsset("box.kit").Get());
}

TEST(ArchiveInRealTime, WorkersDecodeWhatATemplateRefersTo) {
    const TempFolder folder;
    const auto tools = Archive::Open(folder.Write("box", ZipOf({{"box.kit", "a"}})));
    tools->Mount("tools/box");
    // The archive smith is itself an entry of base.apk; the part after the exclamation mark names
    // it.
    folder.Write("base.apk",
                 ZipOf({{"assets/smith",
                         ZipOf({{"smith.prefab", TemplateWith(R"("any": {"asset": "tools/box"})")}})}}));

    const auto opening = Archive::OpenAsync(folder / "base.apk!assets/smith");
    while (!opening->IsDone()) FrameLoop::RunFrame();
    const auto loading = opening->GetArchive()->LoadAssetAsync("smith");
    while (!loading->IsDone()) FrameLoop::RunFrame();

    EXPECT_EQ(loading->Asset().As<SceneObject>()->GetComponent<Pointer>()->any, tools->LoadAsset("box"));
    // The kit was decoded once, for smith; the LoadAsset just above did not decode it again.
    EXPECT_EQ(kitsDecoded, 1);
    EXPECT_NE(lastDecoder, std::this_thread::get_id());
}

TEST_F(ArchiveTest, TemplatesMayReferToEachOther) {
    const auto a = Mount("a", {{"a.prefab", TemplateWith(R"("next": {"asset": "b"})")}});
    // b is mounted after a, so a's reference cannot be resolved before a is loaded.
    const auto b = Mount("b", {{"b.prefab", TemplateWith(R"("next": {"asset": "a"})")}});
    const Ref<Pointer> first = PointerOf(*a, "a");
    // first is the only Ref held here to either template, and it must keep both alive.
    Archive::FreeUnusedAssets();
    EXPECT_EQ(first->next, PointerOf(*b, "b"));
    EXPECT_EQ(first->next->next, first);
}

TEST_F(ArchiveTest, AReferenceIntoAClosedArchiveIsEmptyAndADanglingOneIsAnError) {
    // No archive is mounted as far, so that reference becomes null with a warning. notes is
    // mounted but has no two, so that one throws, and the message names the file and the field.
    const auto notes = Mount("notes", {{"one.txt", ""}});
    const auto archive = Mount("a", {{"closed.prefab", TemplateWith(R"("any": {"asset": "far/away"})")},
                                     {"dangling.prefab", TemplateWith(R"("any": {"asset": "notes/two"})")}});
    EXPECT_FALSE(PointerOf(*archive, "closed")->any);
    EXPECT_THAT(log.Warnings(), HasSubstr("far/away"));
    EXPECT_THAT(MessageOf([&] { archive->LoadAsset("dangling"); }),
                HasSubstr("dangling.prefab: components[0].any.asset: there is no Object \"notes/two\""));
}

TEST_F(ArchiveTest, AssetsOutlastTheirArchiveAndGoWhenNothingUsesAnyPartOfThem) {
    // The three leading bytes are a UTF-8 byte order mark, which Text leaves out.
    const auto notes = Mount("note", {{"note.txt", "\xEF\xBB\xBFhello"}});
    const auto archive =
        Mount("a", {{"a.prefab", TemplateWith(R"("any": {"asset": "note"}, "next": {"object": "root"})")}});
    // Only a component is held, yet it must keep its whole object alive after both archives are
    // unloaded. next points back into the same object, a cycle that must not keep it alive once
    // part is cleared.
    Ref<Pointer> part = PointerOf(*archive, "a");
    const Ref<TextAsset> note = part->any.As<TextAsset>();
    archive->Unload();
    notes->Unload();
    Archive::FreeUnusedAssets();
    ASSERT_TRUE(part);
    EXPECT_EQ(note->Text(), "hello");

    part = nullptr;
    Archive::FreeUnusedAssets();
    // A count of 1 is note itself, so the template has been freed and has let go of the text.
    EXPECT_EQ(note->ReferenceCount(), 1);
}

TEST_F(ArchiveTest, AnOpenArchiveBuildsAFreedAssetAgain) {
    const auto archive = Mount("box", {{"box.kit", "tag"}});
    const Ref<Object> used = archive->LoadAsset("box");
    // Only the id is kept, so nothing holds the label and it is freed, while used keeps the
    // hammer. The label built later is a new object with another id.
    const int unused = archive->LoadAsset("tag")->InstanceId();
    Archive::FreeUnusedAssets();
    EXPECT_EQ(archive->LoadAsset("box"), used);
    EXPECT_EQ(kitsDecoded, 1);
    EXPECT_NE(archive->LoadAsset("tag")->InstanceId(), unused);
}

TEST_F(ArchiveTest, ScenesAreKnownWhileTheirArchiveIsMounted) {
    const auto archive = Mount("maps/town", {{"Maps/Town.scene", R"({"objects": [{"name": "well"}]})"}});
    EXPECT_THAT(archive->ScenePaths(), ElementsAre("Maps/Town.scene"));
    // The bare name is enough, in lower case; after Unload the longer name is unknown too.
    SceneManager::Load("town");
    RunFrames();
    EXPECT_TRUE(SceneObject::Find("well"));
    archive->Unload();
    EXPECT_THROW(SceneManager::Load("maps/town"), ArgumentError);
}

TEST(ArchiveManifestTest, ListsIndirectDependenciesOnceAndSurvivesCycles) {
    // a leads to b and c, b adds d, and d leads back to a. The starting name is not listed itself.
    const ArchiveManifest manifest({{"a", {"b", "c"}}, {"b", {"d", "c"}}, {"d", {"a"}}});
    EXPECT_THAT(manifest.AllDependencies("a"), ElementsAre("b", "c", "d"));
    EXPECT_THAT(manifest.AllDependencies("d"), ElementsAre("a", "b", "c"));
    EXPECT_THAT(manifest.AllDependencies("unknown"), IsEmpty());
}

TEST(ArchiveManifestTest, DamageIsAFormatErrorEvenWhenTheParserQuotesTheFilesName) {
    // The content is broken JSON that holds the path, so a parser that quotes its input repeats
    // the file's name in its message.
    const auto read = [](const std::string& path) { return ToBytes("{\"" + path); };
    EXPECT_THROW(AssetSource::Decode("list.manifest", read), FormatError);
}

}  // namespace
}  // namespace Telvar::test
