#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/async_operation.h"
#include "engine/scene/event.h"
#include "engine/scene/tree_builder.h"

namespace Telvar::engine {

/// The objects of one loaded scene. It is dead once unloaded.
struct SceneContent final : RefCounted {
    std::string name;
    std::vector<Ref<SceneObject>> roots;

    using RefCounted::MarkDead;
};

/// Names one loading of a scene, also after it has been unloaded.
class Scene {
public:
    /// A handle for no scene.
    Scene() = default;
    explicit Scene(SceneContent* content) : content_(content) {}

    /// Until it has been unloaded.
    bool IsLoaded() const { return bool(content_); }
    /// The name that it was loaded by; empty once it is unloaded.
    std::string Name() const { return content_.Get() ? content_->name : ""; }
    /// Its top objects.
    std::vector<Ref<SceneObject>> Roots() const;
    bool operator==(const Scene&) const = default;

private:
    friend class SceneManager;
    Ref<SceneContent> content_;
};

enum class LoadMode { Single, Additive };

struct SceneFile {
    JsonNode document;
    AssetResolver assets;
};

/// The loaded scenes. New objects go to the active one.
class SceneManager {
public:
    /// Knows scenes by name. Sources are asked from the latest to the first.
    using Source = std::function<std::optional<SceneFile>(std::string_view name)>;
    static void AddSource(Source source);

    /// Loads at the beginning of the next frame. An unknown name is an ArgumentError at once; a bad file
    /// is logged then, and leaves the loaded scenes as they are.
    static Ref<AsyncOperation> Load(std::string_view name, LoadMode mode = LoadMode::Single);
    static Scene LoadNow(std::string name, const SceneFile& file, LoadMode mode = LoadMode::Single);

    /// Whether a Load still waits for its frame.
    static bool IsLoading();

    /// Destroys what the scene holds.
    static void Unload(const Scene& scene);

    /// Destroys everything, last of all what is kept across loads.
    static void UnloadAll();

    /// The scenes loaded now.
    static std::vector<Scene> Loaded();
    /// The one that new objects go to.
    static Scene Active();
    static void SetActive(const Scene& scene);

    /// Every scene that holds objects, ending with the one for those kept across loads.
    static const std::vector<Ref<SceneContent>>& AllContent();

    /// Called when a scene has been loaded.
    static inline Callback<Scene, LoadMode> sceneLoaded;
    /// Called when a scene has been unloaded.
    static inline Callback<Scene> sceneUnloaded;
    static inline Callback<Scene, Scene> activeSceneChanged;  ///< From, to.

private:
    friend SceneObject;

    static SceneContent& ActiveContent();
    static SceneContent& KeptContent();
};

}  // namespace Telvar::engine
