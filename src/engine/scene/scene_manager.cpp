#include "engine/scene/scene_manager.h"

#include <algorithm>

#include "base/error.h"
#include "engine/scene/frame_loop.h"

namespace Telvar::engine {
namespace {

struct Scenes {
    std::vector<Ref<SceneContent>> all{MakeRef<SceneContent>()};  ///< The kept objects' comes last.
    Ref<SceneContent> active;
    std::vector<SceneManager::Source> sources;
    int pendingLoads = 0;
};

Scenes& TheScenes() {
    return Immortal<Scenes>();
}

Ref<SceneContent> AddContent(std::string name) {
    const auto content = MakeRef<SceneContent>();
    content->name = std::move(name);
    TheScenes().all.insert(TheScenes().all.end() - 1, content);
    return content;
}

/// In the order of their creation. Destruction steps may make more, which go too.
void DestroyRoots(SceneContent& content) {
    while (!content.roots.empty()) {
        for (const Ref<SceneObject>& root : std::vector(content.roots)) {
            if (root && !root->Parent() && root->GetScene() == Scene(&content)) DestroyNow(root);
        }
    }
}

SceneFile FindFile(std::string_view name) {
    for (std::size_t i = TheScenes().sources.size(); i-- > 0;) {
        if (auto file = TheScenes().sources[i](name)) return *std::move(file);
    }
    throw ArgumentError("there is no scene \"{}\"", name);
}

}  // namespace

std::vector<Ref<SceneObject>> Scene::Roots() const {
    return content_ ? content_->roots : std::vector<Ref<SceneObject>>();
}

void SceneManager::AddSource(Source source) {
    TheScenes().sources.push_back(std::move(source));
}

Ref<AsyncOperation> SceneManager::Load(std::string_view name, LoadMode mode) {
    SceneFile file = FindFile(name);
    const auto operation = MakeRef<AsyncOperation>();
    ++TheScenes().pendingLoads;
    FrameLoop::Post([name = std::string(name), file = std::move(file), mode, operation] {
        --TheScenes().pendingLoads;
        RunLogged([&] { LoadNow(name, file, mode); });
        operation->Complete();
    });
    return operation;
}

Scene SceneManager::LoadNow(std::string name, const SceneFile& file, LoadMode mode) {
    const std::vector<Ref<SceneObject>> roots = TreeBuilder::ReadScene(file.document, file.assets);
    const Scene formerlyActive(TheScenes().active.Get());
    if (mode == LoadMode::Single) {
        for (const Scene& old : Loaded()) Unload(old);
    }

    const Ref<SceneContent> content = AddContent(std::move(name));
    const bool becomesActive = mode == LoadMode::Single || !TheScenes().active;
    if (becomesActive) TheScenes().active = content;

    // One change of activity for the whole scene, so that a creation step finds every other object.
    std::vector<Ref<Component>> changed;
    for (const Ref<SceneObject>& root : roots) {
        root->Link(nullptr, content.Get(), false);
        root->CollectActivityChanges(changed);
    }
    SceneObject::Notify(changed);

    const Scene scene(content.Get());
    if (becomesActive) Raise(activeSceneChanged, formerlyActive, scene);
    Raise(sceneLoaded, scene, mode);
    return scene;
}

bool SceneManager::IsLoading() {
    return TheScenes().pendingLoads > 0;
}

void SceneManager::Unload(const Scene& scene) {
    const Scene unloaded = scene;
    if (!unloaded.IsLoaded()) return;
    if (unloaded.content_.Get() == &KeptContent()) throw ArgumentError("the kept objects cannot be unloaded");
    DestroyRoots(*unloaded.content_);
    if (std::erase(TheScenes().all, unloaded.content_) == 0) return;
    unloaded.content_->MarkDead();
    Raise(sceneUnloaded, unloaded);
}

void SceneManager::UnloadAll() {
    do {
        for (const Scene& scene : Loaded()) Unload(scene);
        DestroyRoots(KeptContent());
    } while (!Loaded().empty());
}

std::vector<Scene> SceneManager::Loaded() {
    std::vector<Scene> scenes;
    for (const Ref<SceneContent>& content : AllContent()) scenes.emplace_back(content.Get());
    scenes.pop_back();
    return scenes;
}

Scene SceneManager::Active() {
    return Scene(&ActiveContent());
}

void SceneManager::SetActive(const Scene& scene) {
    if (std::ranges::count(Loaded(), scene) == 0) throw ArgumentError("only a loaded scene can be active");
    const Scene former = Active();
    TheScenes().active = scene.content_;
    if (former != scene) Raise(activeSceneChanged, former, scene);
}

const std::vector<Ref<SceneContent>>& SceneManager::AllContent() {
    return TheScenes().all;
}

SceneContent& SceneManager::ActiveContent() {
    Scenes& scenes = TheScenes();
    if (!scenes.active) scenes.active = scenes.all.size() > 1 ? scenes.all.front() : AddContent("");
    return *scenes.active;
}

SceneContent& SceneManager::KeptContent() {
    return *TheScenes().all.back();
}

}  // namespace Telvar::engine
