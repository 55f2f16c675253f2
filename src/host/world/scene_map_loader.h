#pragma once

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_manager.h"

namespace Telvar {

class LightMapLoader;

/// One entry of a scene's description.
struct ModelInfo {
    /// Throws FormatError.
    static ModelInfo Read(const JsonNode& entry);

    /// Bounds whose centre is the origin count as none.
    bool HasBounds() const { return boundCenter != Vector3(); }
    Vector3 KeyPoint() const { return HasBounds() ? boundCenter : wpos; }
    bool Touches(const Bounds& box) const;

    std::string assetPath;   ///< The archive of its template.
    std::string parentPath;  ///< Its own path in the scene, its name included.
    Vector3 pos;
    Vector3 wpos;  ///< In the world, as are the bounds; the others are relative to the parent.
    Quaternion rotate;
    Vector3 scale;
    std::string name;
    Vector3 boundCenter;
    Vector3 boundSize;
};

/// Streams in the models that a scene's description lists, a few in each frame and those around the player
/// first. After the last it calls the script function "HelperFunc.MapDelayProcess".
class SceneMapLoader final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SceneMapLoader>& fields);

    /// Streaming starts `delayTime` later. This is for the lightmap loader to call, where there is one.
    void BeginMapLoad() { CallLater("StartProcess", delayTime); }

    /// These only check the description's sections "Light" and "Environment", and throw FormatError.
    void LoadLightInfo() const;
    void LoadEnvironmentInfo() const;

    std::string SceneMapPath;  ///< The archive with the description.
    int preLoadCount = 10;     ///< Entries taken in a frame; 0 or less for all.
    float delayTime = 1;
    Ref<LightMapLoader> LmScript;

private:
    void StartStep() override;
    void FrameStep() override { SyncLoadModelUpdate(); }
    void DestructionStep() override { isRun = false; }
    void Release() override;

    void StartProcess();
    void LoadSceneData();
    void InitSceneMapLoader();
    void LoadModelsInfo();
    void SortNode(const Bounds& box);

    void SyncLoadModelUpdate();
    void Request(ModelInfo model);
    void OnLoadedObjectCallback(const Ref<engine::SceneObject>& prefab, const ModelInfo& model);
    void Place(const engine::SceneObject& prefab, const ModelInfo& model);
    Ref<engine::SceneObject> FindParent(std::string_view modelPath);
    void Complete();

    std::deque<ModelInfo> m_waitModelList;
    std::deque<ModelInfo> m_firstModelList;  ///< Near the player, nearest first.
    std::unordered_map<std::string, Ref<engine::SceneObject>> m_cacheObject;
    std::optional<JsonNode> jsonData;
    int preLoadIndex = 0;  ///< Entries taken in this pass.
    int loadedCount = 0;   ///< Placed or failed.
    int readyCount = 0;    ///< In the description.
    int waitResIndex = 0;  ///< Handled since `preLoadIndex` was last given back.
    bool isRun = true;

    engine::Scene scene_;
    std::unordered_map<std::string, Ref<engine::SceneObject>> parents_;  ///< Spares a search for each model.
};

}  // namespace Telvar
