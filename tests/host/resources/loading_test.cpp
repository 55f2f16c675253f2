#include <random>

#include "assets_test.h"
#include "host/resources/resources_load.h"
#include "host/resources/resources_load_async.h"
#include "host/resources/texture_cache.h"
#include "support/allocations.h"
#include "support/zip_of.h"

namespace Telvar::test {
namespace {

using namespace engine;
using testing::SizeIs;

using Loading = AssetsTest;

class LoadingOnPlatform : public AssetsTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(, LoadingOnPlatform,
                         testing::Values("android", "ios", "mac", "mac-editor", "windows", "windows-editor"));

TEST_P(LoadingOnPlatform, ScriptsLoadArchivesAndBuiltInResources) {
    options.platform = GetParam();
    Write("assets/Text/Motd.txt", "hello");
    Write("assets/builtin/Notes/Hint.txt", "psst");
    WriteTemplate("prefab/sign", {"text/motd", "builtin/notes/hint"});
    Boot(R"(
        Loader = Telvar.AssetBundleLoader
        Loader.LuaLoad("TEXT/motd", "", Engine.TextAsset, function(asset, arg) got = asset.text .. arg[1] end, {"!"})
        Loader.Load("prefab/sign", function(asset) sign = asset end, nil)
    )");
    Drain();
    Run(R"(
        assert(got == "hello!")
        assert(Loader.Down("Prefab/Sign", Engine.SceneObject) == sign)
        assert(Loader.Down("prefab/sign", "sign.prefab", nil, true).activeInHierarchy)
        assert(Loader.Down("text/motd", Engine.SceneObject, false) == nil)
        assert(Engine.Resources.Load("notes/hint").text == "psst")
        assert(ResourceMgr.Instance:GetDependFileArray("prefab/sign").Count == 1)
        assert(ResourceMgr.Instance:IsDependFile("prefab/sign", "text/motd"))
    )");
}

TEST_F(Loading, TheLogoIsShownAndItsArchivesGo) {
    Write("assets/art/emblem.txt", "");
    WriteTemplate("Prefab/UI/Loading/logo", {"art/emblem"});
    Boot();
    EXPECT_TRUE(SceneObject::Find("UI/Canvas/logo")->GetComponent<Needs>()->assets.at(0));
    for (const char* key : {"prefab/ui/loading/logo", "art/emblem", "assetbundle"}) {
        EXPECT_FALSE(Manager().IsExist(key)) << key;
    }
}

TEST_F(Loading, TimingLinesPassTheLevelGate) {
    WriteTemplate("Prefab/Sign");
    Boot();
    Settings::LOG_LOAD_TIME = Settings::LOG_INSTANTIATE_TIME = 0;
    AssetBundleLoader::Down("Prefab/Sign", nullptr, true);
    EXPECT_EQ(log.Count("####") + log.Count("++++"), 0);

    Settings::LOG_LOAD_LEVEL = 2;
    AssetBundleLoader::Down("Prefab/Sign", nullptr, true);
    EXPECT_EQ(log.Count("#### AssetBundle.LoadAsset  name = prefab/sign, asset = sign, time = "), 1);
    EXPECT_EQ(log.Count("++++ ABLoader Instantiate name = Prefab/Sign, asset = , time = "), 1);
}

TEST_F(Loading, BadInputEndsInOneNilOnEveryRoad) {
    const std::string whole = ZipOf({{"corrupt.txt", "precious content"}});
    Patch("empty", "");
    Patch("truncated", whole.substr(0, whole.size() / 2));
    Patch("corrupt", Replace(whole, "precious", "worthles"));
    Patch("unparsable", ZipOf({{"unparsable.prefab", "{"}}));
    Write("assets/empty.txt", "");
    Write("assets/art/uiassets/atlas/main.txt", "");
    WriteTemplate("needy", {"empty"});
    Boot();

    const std::pair<const char*, const char*> cases[] = {
        {"missing", "创建AssetBundle文件失败 AssetBundleCreateRequest missing"},
        {"empty", "创建AssetBundle文件失败 AssetBundleCreateRequest empty"},
        {"truncated", "创建AssetBundle文件失败 AssetBundleCreateRequest truncated"},
        {"corrupt", "GetObjectAsync 失败: FileName = corrupt"},
        {"unparsable", "GetObjectAsync 失败: FileName = unparsable"},
        {"needy", "AssetBundleCreateRequest empty"},
        {"art/uiassets/atlas/main", ""},
    };
    for (const bool async : {true, false}) {
        Settings::CREATE_AB_ASYNC = Settings::LOAD_ASSET_ASYNC = async;
        for (const auto& [key, line] : cases) {
            log.Clear();
            Request(key);
            Drain();
            EXPECT_THAT(std::exchange(heard, {}), ElementsAre("nil")) << key;
            EXPECT_THAT(log.All(), HasSubstr(async ? line : ""));
        }
        Manager().UnloadAll(true);
    }

    // A blocking load goes on without the dependency.
    EXPECT_FALSE(AssetBundleLoader::Down<SceneObject>("needy")->GetComponent<Needs>()->assets.at(0));
    EXPECT_FALSE(AssetBundleLoader::Down("missing", nullptr));
    EXPECT_FALSE(AssetBundleLoader::Down("unparsable", nullptr));
    for (const char* line :
         {"创建AssetBundle文件失败 LoadFromFile() empty", "加载资源文件失败,文件不存在 missing",
          "加载资源出错了,missing--assetName = ", "loadasset error:unparsable, asset:unparsable"}) {
        EXPECT_THAT(log.All(), HasSubstr(line));
    }
}

TEST_F(Loading, TheWorkThatTakesTheLastPlaceHoldsUpAllBehindIt) {
    for (const char* name : {"a", "b", "loaded"}) Write(fmt::format("assets/{}.txt", name), "");
    Boot();
    AssetBundleLoader::Down("loaded", nullptr);
    Settings::MAX_AB_TASK = 1;
    Settings::LOAD_ASSET_ASYNC = false;
    for (const char* key : {"a", "a", "b", "loaded"}) Request(key);
    EXPECT_EQ(Manager().taskCount(), 3);

    Settings::IS_LOADING_SCENE = true;
    RunFrames(3);
    Settings::IS_LOADING_SCENE = false;
    RunFrames();
    EXPECT_THAT(heard, IsEmpty());
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("a", "a"));
    RunFrames();
    EXPECT_THAT(heard, ElementsAre("a", "a", "b", "loaded"));
}

TEST_F(Loading, NoMoreAssetsLoadAtOnceThanTheCapAllows) {
    Write("assets/a.txt", "");
    Boot();
    for (int i = 0; i < 12; ++i) Request("a");
    RunFrames(2);
    for (const int expected : {5, 10, 12}) {
        RunFrames();
        EXPECT_THAT(heard, SizeIs(expected));
    }
}

TEST_F(Loading, ABlockingLoadThatOvertakesAQueuedOneKeepsItsArchive) {
    Write("assets/a.txt", "");
    WriteTemplate("user", {"a"});
    Boot();
    Request("a");
    RunFrames();
    const auto asset = AssetBundleLoader::Down("a", nullptr);
    Drain();
    EXPECT_THAT(heard, ElementsAre("a"));
    EXPECT_EQ(AssetBundleLoader::Down<SceneObject>("user")->GetComponent<Needs>()->assets.at(0), asset);

    const Ref<Archive> second = Archive::Open(folder.Write("second", ZipOf({{"a.txt", ""}})));
    Manager().OnLoadABFinish("a", second, true);
    EXPECT_FALSE(second);
}

TEST_F(Loading, AskingAgainFromAFailuresCallbackIsAnotherAttempt) {
    Boot();
    AssetBundleLoader::Load("late", [this](const Variant&, const Variant&) {
        Patch("late", ZipOf({{"late.txt", ""}}));
        Request("late");
    });
    Drain();
    EXPECT_THAT(heard, ElementsAre("late"));
}

TEST_F(Loading, ASceneArchiveGivesATextAndMakesItsSceneLoadable) {
    Write("assets/Maps/Town.scene", R"({"objects": [{"name": "well"}]})");
    Boot("loads = 0; SceneLogic.Instance:RegisterLoadFinishAction(function() loads = loads + 1 end)");
    Request("maps/town");
    Drain();
    EXPECT_THAT(heard, ElementsAre("scene"));
    Pass(20);
    Run(R"(
        assert(ResourceMgr.LoadImme("maps/town", "", nil, true) == "Maps/Town.scene")
        Engine.Scenes.SceneManager.Load("town")
        Engine.Scenes.SceneManager.LoadAdditive("Maps/Town")
    )");
    RunFrames();
    Run("assert(loads == 2 and Engine.SceneObject.Find('well'))");
}

TEST_F(Loading, TheCacheAnswersAtOnceUntilADependencyIsUnloaded) {
    Write("assets/paint.txt", "");
    WriteTemplate("house", {"paint"});
    Boot();
    Settings::LOAD_CACHE_ASSET = Settings::LOAD_FINISH_UNLOAD = true;
    Request("house");
    Drain();
    EXPECT_FALSE(Manager().IsExist("house") || Manager().IsExist("paint"));
    Request("House");
    EXPECT_THAT(heard, ElementsAre("house", "house"));
    EXPECT_EQ(Manager().taskCount(), 0);

    Manager().UnloadResAndDepend("paint", "", true);
    EXPECT_FALSE(Manager().GetCacheObject("house", ""));
    EXPECT_THAT(ErrorOf("ResourceMgr.Instance:AddCacheObjectAndUnloadAsset('house', '', nil, false)"),
                HasSubstr("not loaded"));
}

TEST_F(Loading, WhatEachWayOfUnloadingLeaves) {
    const std::vector<std::string> shared = {"art/uiassets/atlas/a", "font/f", "font/simhei",
                                             "art/shader/s",         "own",    "both"};
    for (const std::string& key : shared) Write("assets/" + key + ".txt", "");
    WriteTemplate("main", shared);
    WriteTemplate("other", {"both"});
    Boot("R = ResourceMgr.Instance");

    const std::string kept = "art/uiassets/atlas/a font/f font/simhei art/shader/s";
    const std::string all = kept + " own both main";
    const std::pair<std::string, std::string> cases[] = {
        {"idle = 9", all},
        {"idle = 11", kept},
        {"idle = 11 uLoadAssetDefine.CHECK_UNLOAD_TIME = -1", all},
        {"R:UnloadAssetBundle(R:FindAssetBundle('main'), false, false)", kept + " own both"},
        {"R:UnloadAssetBundle(R:FindAssetBundle('main'), true, true)", "font/simhei"},
        {"R:UnloadAssetBundle(R:FindAssetBundle('art/uiassets/atlas/a'), true, true)", all},
        {"R:UnloadResAndDepend('Main', 'Other', false)", "font/f font/simhei art/shader/s both"},
        {"R:UnloadResAndDepend('main', 'main', true)", all},
        {"R:AddSaveResAndDepend('Main', 'o') R:UnloadAll(false)", "font/simhei own main"},
        {"R:AddSaveRes('own') assert(not R:AddSaveRes('own')) R:ClearSaveRes() R:UnloadAll(false)",
         "font/simhei"},
        {"R:UpdateFileRefCount('own', false) R:UpdateFileRefCount('own', true) R:UnloadAll(false)",
         "font/simhei own"},
        {"R:UpdateRefCountAndDepend('main', '', true) R:ResetFileRefCount() R:UnloadAll(false)",
         "font/simhei"},
        {"uPreLoadAsset.AddSaveLoadAssetFileAndDepend('other') R:UnloadAll(false)", "font/simhei both"},
        {"Telvar.AssetBundleLoader.Load('other', nil, nil) R:UnloadAll(false)", "font/simhei both"},
        {"R:AddMemRes('ow') R:UnloadResAndDepend('main', '', false)", "font/f font/simhei art/shader/s own"},
        {"idle = 11 uLoadAssetDefine.CHECK_MAIN_UNLOAD = false", kept + " own"},
    };
    for (const auto& [action, expected] : cases) {
        Run("R:ClearSaveRes() uPreLoadAsset.ClearAssetFileList() R:Restart() idle = nil");
        Settings::CHECK_UNLOAD_TIME = 5;
        AssetBundleLoader::Down("main", nullptr);
        Run(action);
        Pass(Evaluate<double>("idle or 0.02"));
        std::vector<std::string> left = Split(all, ' ');
        std::erase_if(left, [](const std::string& key) { return !Manager().IsExist(key); });
        EXPECT_EQ(Join(left, " "), expected) << action;
    }
}

TEST_F(Loading, ARecordThatOutlivedItsArchiveUnloadsNoOther) {
    Write("assets/a.txt", "");
    Write("assets/b.txt", "");
    Boot(R"(
        local R = ResourceMgr.Instance
        ResourceMgr.LoadImme("a", "", nil, true)
        local stale = R:FindAssetBundle("a")
        R:UnloadAssetBundle(stale, true, true)
        ResourceMgr.LoadImme("b", "", nil, true)
        R:UnloadAssetBundle(stale, true, true)
    )");
    EXPECT_FALSE(Manager().IsExist("a"));
    EXPECT_TRUE(Manager().IsExist("b"));
}

TEST_F(Loading, TheSweepWaitsForItsTimeAndAnIdleStepAllocatesNothing) {
    Write("assets/a.txt", "");
    Boot();
    Settings::CHECK_UNLOAD_TIME = 0;
    const auto idOfAsset = [] { return AssetBundleLoader::Down("a", nullptr)->InstanceId(); };
    const int first = idOfAsset();
    Manager().AddSaveRes("a");
    Pass(20);
    EXPECT_EQ(AllocationsIn([] { Manager().Update(); }), 0);
    EXPECT_EQ(idOfAsset(), first);
    Pass(6);
    EXPECT_NE(idOfAsset(), first);
}

TEST_F(Loading, ThePreloaderLoadsOneArchiveAtATimeWhenTheQueueIsEmpty) {
    for (const char* name : {"a", "b", "c"}) Write(fmt::format("assets/{}.txt", name), "");
    Boot(R"(
        for _, name in ipairs{"A", "b", "A"} do uPreLoadAsset.AddPreLoadAssetFileName(name, name == "b") end
        uPreLoadAsset.StartPreLoadAssets()
        uPreLoadAsset.AddPreLoadAssetFileName("c", true)
    )");
    EXPECT_EQ(log.Count("预加载资源数量: 2"), 1);
    for (int frame = 0; frame < 30; ++frame) {
        EXPECT_LE(Manager().taskCount(), 1);
        RunFrames();
    }
    const auto held = AssetBundleLoader::Down("b", nullptr);
    EXPECT_TRUE(Manager().IsExist("c"));
    Manager().UnloadAll(true);
    EXPECT_TRUE(Manager().IsExist("a"));
    EXPECT_FALSE(Manager().IsExist("b"));
    EXPECT_EQ(held->ReferenceCount(), 2);

    Run("uPreLoadAsset.StartPreLoadAssets() uPreLoadAsset.ClearAssetFileList()");
    RunFrames(30);
    EXPECT_FALSE(Manager().IsExist("b"));
    EXPECT_EQ(held->ReferenceCount(), 1);
}

TEST_F(Loading, OutsideArchiveModeOnlyBuiltInResourcesLoad) {
    folder.Write("base.apk",
                 ZipOf({{"assets/builtin", ZipOf({{"builtin/a.txt", ""}, {"builtin/b.txt", ""}})}}));
    Request("a");
    EXPECT_THAT(heard, ElementsAre("nil"));
    EXPECT_FALSE(AssetBundleLoader::Down<Object>("a"));
    EXPECT_EQ(AssetBundleLoader::Down("a", nullptr), ResourcesLoad::Load("a", false));
    EXPECT_EQ(AssetBundleLoader::Down("a", nullptr, true)->Name(), "a(Clone)");

    ResourcesLoad::LoadAsync("b");
    EXPECT_FALSE(ResourcesLoad::Load("b", false));
    const auto queue = SceneObject::Create("queue")->AddComponent<ResourcesLoadAsync>();
    const auto note = [this](const Ref<Object>& asset, const Variant&) {
        heard.push_back(asset ? asset->Name() : "none");
    };
    for (const char* path : {"b", "gone", "", "gone"}) queue->DoLoad(path, note, {}, false);
    RunFrames(3);
    EXPECT_THAT(heard, ElementsAre("nil", "b", "none", "none"));
    EXPECT_EQ(log.Count("找不到资源！：gone"), 1);
}

TEST_F(Loading, TheByteCacheReadsFromPackagesTheApplicationAndTheDeviceInOrder) {
    Write("data/packaged.bin", "1");
    Write("streaming/shipped.bin", "2");
    Patch("written.bin", "3");
    Boot();
    const auto note = [this](const std::string&, const TextureCache::Buffer& buffer) {
        heard.emplace_back(buffer ? AsText(buffer->items) : "nil");
    };
    for (const char* path : {"packaged.bin", "shipped.bin", "written.bin", "missing.bin"}) {
        TextureCache::Instance().addImageAsync(path, note);
    }
    RunFrames(3);
    TextureCache::Instance().addImageAsync("shipped.bin", note);
    EXPECT_THAT(heard, ElementsAre("nil", "1", "2", "3", "2"));
}

/// Loads, unloads, pins, settings and restarts in random order, also from inside callbacks.
class RandomLoading : public AssetsTest, public testing::WithParamInterface<int> {
protected:
    static constexpr int kArchives = 12;  // The last is missing, and the one before it needs a damaged one.

    struct Promise {
        int archive;
        int calls = 0;
        bool cancelled = false;
    };

    static std::string Key(int archive) { return fmt::format("things/t{}", archive); }
    int Below(int limit) { return static_cast<int>(random() % limit); }

    void Ask() {
        const std::size_t id = promises.size();
        promises.push_back({Below(kArchives)});
        AssetBundleLoader::Load(Key(promises[id].archive), [this, id](const Variant& asset, const Variant&) {
            Promise& promise = promises[id];
            ++promise.calls;
            EXPECT_FALSE(promise.cancelled);
            if (promise.archive != kArchives - 2) {
                EXPECT_EQ(asset.IsNone(), promise.archive == kArchives - 1) << Key(promise.archive);
            }
            if (Below(3) == 0) Act();
            if (Below(20) == 0) throw Error("a callback failed");
        });
    }

    void CancelOpenPromises() {
        for (Promise& promise : promises) promise.cancelled |= promise.calls == 0;
    }

    void Act() {
        const std::string key = Key(Below(kArchives));
        bool* const switches[] = {&Settings::CREATE_AB_ASYNC,   &Settings::LOAD_ASSET_ASYNC,
                                  &Settings::LOAD_CACHE_ASSET,  &Settings::LOAD_FINISH_UNLOAD,
                                  &Settings::CHECK_MAIN_UNLOAD, &Settings::LOAD_CHECK_EXIST_ASYNC};
        switch (Below(24)) {
            case 0: return Manager().UnloadAll(Below(2));
            case 1: return Manager().UnloadResAndDepend(key, "", Below(2));
            case 2: return Manager().UnloadAssetBundle(Manager().FindAssetBundle(key), Below(2), Below(2));
            case 3: return void(Manager().AddSaveResAndDepend(key, ""));
            case 4: return Manager().ClearSaveRes();
            case 5: return void(Manager().UpdateRefCountAndDepend(key, "", Below(3) == 0));
            case 6: return void(AssetBundleLoader::Down(key, nullptr));
            case 7: return void(*switches[Below(std::size(switches))] ^= true);
            case 8: return void((Below(2) ? Settings::MAX_AB_TASK : Settings::MAX_ASSET_TASK) = 1 + Below(5));
            case 9: return Manager().Update();
            case 10:
                if (Below(5) > 0) return;
                CancelOpenPromises();
                return Below(4) == 0 ? Manager().Init() : Manager().Restart();
            default: return Ask();
        }
    }

    std::mt19937 random{static_cast<unsigned>(GetParam())};
    std::vector<Promise> promises;
};
INSTANTIATE_TEST_SUITE_P(, RandomLoading, testing::Values(1, 2, 3));

TEST_P(RandomLoading, EveryRequestIsCalledBackExactlyOnceUnlessARestartComesFirst) {
    for (int i = 0; i < kArchives - 2; ++i)
        WriteTemplate(Key(i), {Key(Below(kArchives - 2)), Key(Below(i + 1))});
    WriteTemplate(Key(kArchives - 2), {"damaged"});
    Write("assets/damaged.txt", "");
    Patch("damaged", "no archive");
    Boot();
    Settings::BUNDLE_EXIST_TIME = Settings::CHECK_UNLOAD_TIME = 0.1f;

    for (int frame = 0; frame < 600; ++frame) {
        for (int count = Below(5); count > 0; --count) RunLogged([this] { Act(); });
        RunFrames();
    }
    Drain();
    EXPECT_EQ(Log::UncaughtCount(), log.Count("a callback failed"));
    TakeErrors();
    for (const Promise& promise : promises) ASSERT_EQ(promise.calls, promise.cancelled ? 0 : 1);
    EXPECT_GT(std::ranges::count(promises, 1, &Promise::calls), 300);

    // Nothing is held any more, and no place in flight has been lost.
    Manager().ClearSaveRes();
    Manager().ResetFileRefCount();
    Manager().UnloadAll(true);
    for (int i = 0; i < kArchives; ++i) EXPECT_FALSE(Manager().IsExist(Key(i))) << Key(i);
    Settings::MAX_AB_TASK = Settings::MAX_ASSET_TASK = 1;
    Settings::CREATE_AB_ASYNC = Settings::LOAD_ASSET_ASYNC = true;
    Request(Key(0));
    Drain();
    EXPECT_THAT(heard, ElementsAre(Key(0)));
}

TEST_F(Loading, AScriptsErrorSparesOtherRequestsAndARestartCancelsThem) {
    Write("assets/a.txt", "");
    Write("assets/b.txt", "");
    Boot("function Ask(key, f) Telvar.AssetBundleLoader.LuaLoad(key, '', nil, f, nil) end");
    Run("calls = 0; local function f() calls = calls + 1; error('boom') end; Ask('a', f); Ask('a', f)");
    Drain();
    Run("assert(calls == 2)");
    EXPECT_THAT(TakeErrors(), HasSubstr("boom"));

    Run("Ask('a', function() print('too late') end)");
    Request("b");
    Restart();
    Drain();
    EXPECT_EQ(log.Count("too late"), 0);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_FALSE(Manager().IsExist("a"));
    EXPECT_TRUE(Manager().IsExist("b"));
}

}  // namespace
}  // namespace Telvar::test
