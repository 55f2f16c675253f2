/*
 * Packs small game folders and checks the keys that come out, the errors that bad assets give, and
 * a start from a scene that the game brings itself.
 */
#include "app/asset_packer.h"

#include "base/stock.h"
#include "engine/scene/scene_object.h"
#include "support/game_test.h"
#include "support/zip_of.h"

namespace Telvar::test {
namespace {

using AssetPacking = GameTest;

TEST_F(AssetPacking, FilesAndArchiveFoldersBecomeArchivesUnderLowerCaseKeys) {
    for (const char* path : {"Text/Motd.v2.txt", "UI/Icons.archive/a.txt", "UI/Icons.archive/deep/b.txt",
                             "builtin/c.txt", "Text/.keep"}) {
        Write(std::string("assets/") + path, "content");
    }
    const app::Files packed = app::PackAssets(folder / "game");
    using testing::Key;
    // Only the last extension goes, so Motd.v2.txt keeps its ".v2"; .keep leaves no key, and
    // "assetbundle" is there without a file of that name.
    EXPECT_THAT(packed,
                ElementsAre(Key("assetbundle"), Key("builtin"), Key("text/motd.v2"), Key("ui/icons")));
    EXPECT_EQ(ZipReader::OpenBytes(packed.at("ui/icons"), "").Entries().size(), 2);
}

TEST_F(AssetPacking, AnErrorNamesTheFile) {
    // Each case is a set of files and part of the error it must give. In the last one b.txt
    // exists, but a prefab under builtin may not refer to it, only to built-in assets.
    const std::pair<FileSet, std::string> cases[] = {
        {{{"a.txt", ""}, {"A.json", ""}}, "assets/a.txt: its key \"a\" is that of A.json too"},
        {{{"a.txt", ""}, {"a/b.txt", ""}}, "assets/a.txt: its key \"a\" is also the folder of a/b.txt"},
        {{{"assetbundle.txt", ""}}, "assets/assetbundle.txt: the key \"assetbundle\" is reserved"},
        {{{"x/a.prefab", "{\n,"}}, "assets/x/a.prefab: parse error at line 2"},
        {{{"a.prefab", "[\n\n{\"asset\": \"b\"}]"}}, "assets/a.prefab:3: there is no asset \"b\""},
        {{{"a.scene", R"({"asset": "b/c"})"}, {"b.archive/d.txt", ""}},
         "assets/a.scene:1: there is no asset \"b/c\""},
        {{{"builtin/a.prefab", R"({"asset": "b"})"}, {"b.txt", ""}}, "there is no built-in asset \"b\""},
    };
    for (const auto& [files, message] : cases) {
        const TempFolder game;
        for (const auto& [path, content] : files) game.Write("assets/" + path, content);
        EXPECT_THAT(MessageOf<FormatError>([&] { app::PackAssets(game.Path()); }), HasSubstr(message));
    }
}

TEST_F(AssetPacking, AGameMayBeginWithASceneOfItsOwn) {
    Write("game.json", R"({"firstScene": "Scenes/Start"})");
    // The stock scene with one more object, "mine", under its layer: finding that object later
    // proves that this scene was loaded. Its file is in lower case although game.json writes
    // Scenes/Start.
    Write("assets/scenes/start.scene",
          Replace(ReadStockFile("boot.scene"), "\"Layer\",", R"("Layer", "children": [{"name": "mine"}],)"));
    Boot();
    EXPECT_TRUE(GameWorld::Initialize);
    EXPECT_TRUE(engine::SceneObject::Find("mine"));
}

}  // namespace
}  // namespace Telvar::test
