/*
 * Reads a scene's lightmap description, gives mesh renderers their place in the lightmaps over one
 * or more frames, and then installs the textures. StartLM, called after the delay, parses the
 * description, loads the textures and fills lmlist and lmDict, in that order because the later
 * steps read jsonData. FrameStep drains lmlist and then calls InitLightMapTex once. From there
 * control passes to the SceneMapLoader if CreationStep found one, or else straight to the
 * callbacks registered by StaticBatchProcess.
 */
#include "host/world/light_map_loader.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component_type.h"
#include "host/resources/asset_bundle_loader.h"
#include "host/world/description.h"
#include "host/world/scene_map_loader.h"

namespace Telvar {

using engine::SceneObject;

static const engine::RegisterComponent<LightMapLoader> kLoaderRegistration;
static const engine::RegisterComponent<StaticBatchProcess> kBatchRegistration;

void LMRender::ApplyTo(const SceneObject& object) const {
    if (const auto renderer = object.GetComponent<engine::MeshRenderer>()) {
        renderer->lightmapIndex = lmindex;
        renderer->lightmapScaleOffset = lmoffset;
    }
}

void LightMapLoader::Describe(engine::Fields<LightMapLoader>& fields) {
    fields.Add("SceneMapPath", &LightMapLoader::SceneMapPath)
        .Add("PreLoaderMeshRenderCount", &LightMapLoader::PreLoaderMeshRenderCount)
        .Add("delayTime", &LightMapLoader::delayTime)
        .Message("StartLM", &LightMapLoader::StartLM);
}

void LightMapLoader::CreationStep() {
    if (const Ref<SceneObject> node = SceneObject::Find("MapNodeLoad")) {
        mapNodeScript = node->GetComponent<SceneMapLoader>();
    }
    // The link goes both ways: mapNodeScript is used to start the models, and LmScript lets the
    // SceneMapLoader reach this loader.
    if (mapNodeScript) mapNodeScript->LmScript = this;
}

void LightMapLoader::StartStep() {
    if (!SceneMapPath.empty()) BeginLightMap();
}

void LightMapLoader::Release() {
    jsonData.reset();
    lmlist.clear();
    lmDict.clear();
    loaded_lm_list.clear();
    staticCallBackFun.clear();
    mapNodeScript = nullptr;
}

void LightMapLoader::StartLM() {
    // Opens FrameStep's gate. Without a description lmlist stays empty, and the next FrameStep
    // marks the work complete at once.
    Is_Ready = true;
    InitLightMap();
    LoadLightMapTex();
    InitLightMapToMeshRender();
}

void LightMapLoader::InitLightMap() {
    jsonData = LoadDescription(SceneMapPath, "lightmap", "无法载入当前场景LightMap数据");
}

std::vector<JsonNode> LightMapLoader::Entries(std::string_view key) const {
    return jsonData ? (*jsonData)["LightMap"][key].Items() : std::vector<JsonNode>();
}

void LightMapLoader::LoadLightMapTex() {
    for (const JsonNode& entry : Entries("LightMapTex")) {
        // The results are ignored on purpose: these calls fill loaded_lm_list, from which
        // InitLightMapTex later takes the textures.
        GetTexture(entry["LightMapFar"].AsText());
        GetTexture(entry["LightMapNear"].AsText());
    }
}

void LightMapLoader::InitLightMapToMeshRender() {
    for (const JsonNode& entry : Entries("LightMapMesh")) {
        const LMRender render{entry["Object"].AsText(), ReadVector4(entry["LMOffset"]),
                              entry["LMIndex"].AsInt()};
        // FrameStep uses up lmlist, while lmDict keeps its entries until Release. If a path occurs
        // twice, lmDict holds the last entry, and lmlist applies both in order, so the last one
        // wins there too.
        lmlist.push_back(render);
        lmDict[render.objname] = render;
    }
}

Ref<engine::Texture> LightMapLoader::GetTexture(const std::string& path) {
    if (path == "null") return nullptr;
    if (const auto loaded = loaded_lm_list.find(path); loaded != loaded_lm_list.end()) return loaded->second;
    // The call that loads a texture still returns null, and the next one for the same path finds
    // it. A failed load is not remembered, so a later call tries again.
    if (const auto texture = AssetBundleLoader::Down<engine::Texture2D>(path)) loaded_lm_list[path] = texture;
    return nullptr;
}

void LightMapLoader::FrameStep() {
    if (!Is_Ready || Is_Complete) return;
    while (IsRun && !lmlist.empty()) {
        if (const auto object = GetObjectFromPath(lmlist.front().objname)) lmlist.front().ApplyTo(*object);
        lmlist.pop_front();
        // The counter is raised before the comparison: a count of 3 stops after the third entry,
        // while 0 or -1 is never met and the whole list goes in one frame. Entries whose object
        // was not found count as well.
        if (++PreLoaderMeshRenderIndex == PreLoaderMeshRenderCount) break;
    }
    PreLoaderMeshRenderIndex = 0;
    // Set before InitLightMapTex is called, so that later frames return early and the textures are
    // installed only once.
    Is_Complete = lmlist.empty();
    if (Is_Complete) InitLightMapTex();
}

Ref<SceneObject> LightMapLoader::GetObjectFromPath(std::string_view path) {
    // "A/B/C" looks up "A" in the scene and then "B/C" below it. Without a slash, substr takes the
    // whole path as the name.
    const std::size_t slash = path.find('/');
    const Ref<SceneObject> first = SceneObject::Find(path.substr(0, slash));
    return first && slash != std::string_view::npos ? first->FindChild(path.substr(slash + 1)) : first;
}

void LightMapLoader::InitLightMapTex() {
    std::vector<engine::Lightmap> lightmaps;
    for (const JsonNode& entry : Entries("LightMapTex")) {
        lightmaps.push_back(
            {GetTexture(entry["LightMapFar"].AsText()), GetTexture(entry["LightMapNear"].AsText())});
    }
    if (lightmaps.empty()) return;
    engine::RenderSettings::Current().lightmaps = std::move(lightmaps);
    if (mapNodeScript) {
        mapNodeScript->BeginMapLoad();
    } else {
        SetStaticBatchProcess();
    }
}

void LightMapLoader::SetStaticBatchProcess() {
    // Iterates over a copy, so a callback may add to staticCallBackFun without invalidating the
    // loop; what it adds is not run in this round.
    for (const Action<>& callback : std::vector(staticCallBackFun)) RunLogged(callback);
}

void StaticBatchProcess::StartStep() {
    const Ref<SceneObject> sceneLoad = SceneObject::Find("SceneLoad");
    if (!sceneLoad) return StaticBatchProcessFun();
    const auto loader = sceneLoad->GetComponent<LightMapLoader>();
    if (!loader) throw StateError("\"SceneLoad\" needs a LightMapLoader");
    loader->staticCallBackFun.emplace_back(this, &StaticBatchProcess::StaticBatchProcessFun);
}

void StaticBatchProcess::StaticBatchProcessFun() {
    engine::MeshRenderer::CombineStatic(Owner());
}

}  // namespace Telvar
