#pragma once

#include <deque>
#include <optional>
#include <string>
#include <unordered_map>

#include "base/delegate.h"
#include "base/json.h"
#include "engine/scene/behaviour.h"

namespace Telvar {

namespace engine {
class Texture;
}
class SceneMapLoader;

/// Where in the scene's lightmaps one object's light is.
struct LMRender {
    /// To the object's own mesh renderer, if it has one.
    void ApplyTo(const engine::SceneObject& object) const;

    std::string objname;  ///< The object's path.
    Vector4 lmoffset;     ///< Scale, then offset.
    int lmindex = 0;
};

/// Installs a scene's baked light from its description, and then lets the models stream in.
class LightMapLoader final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<LightMapLoader>& fields);

    /// Loading starts `delayTime` later.
    void BeginLightMap() { CallLater("StartLM", delayTime); }

    /// Runs `staticCallBackFun`, once the lightmaps and all models are in.
    void SetStaticBatchProcess();

    std::string SceneMapPath;           ///< The archive with the description. Empty: nothing ever starts.
    int PreLoaderMeshRenderCount = -1;  ///< Renderers served in a frame; 0 or less for all.
    float delayTime = 0;

    std::unordered_map<std::string, LMRender> lmDict;  ///< By path, for the models that come later.
    std::vector<Action<>> staticCallBackFun;

private:
    void CreationStep() override;
    void StartStep() override;
    void FrameStep() override;
    void DestructionStep() override { IsRun = false; }
    void Release() override;

    void StartLM();
    void InitLightMap();
    void LoadLightMapTex();
    void InitLightMapToMeshRender();
    void InitLightMapTex();

    /// Empty without a description.
    std::vector<JsonNode> Entries(std::string_view key) const;

    /// Gives only what an earlier call has loaded.
    Ref<engine::Texture> GetTexture(const std::string& path);
    static Ref<engine::SceneObject> GetObjectFromPath(std::string_view path);

    int PreLoaderMeshRenderIndex = 0;
    std::optional<JsonNode> jsonData;
    std::deque<LMRender> lmlist;  ///< Not yet applied.
    bool Is_Complete = false;
    bool Is_Ready = false;
    bool IsRun = true;
    std::unordered_map<std::string, Ref<engine::Texture>> loaded_lm_list;
    Ref<SceneMapLoader> mapNodeScript;
};

/// Batches the meshes at and below its object: when the scene has finished loading, or at once in a scene
/// without "SceneLoad".
class StaticBatchProcess final : public engine::Behaviour {
private:
    void StartStep() override;
    void StaticBatchProcessFun();
};

}  // namespace Telvar
