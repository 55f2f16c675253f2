/*
 * Reads a scene's description into a waiting list, moves the models near the player to a second
 * list sorted by distance, and then takes entries from both, the near ones first, a limited number
 * per frame step. Each entry becomes a request, answered from the template cache or by the bundle
 * loader, and both ways end in OnLoadedObjectCallback, which places the model and counts it. When
 * the count reaches the number of entries, Complete runs. Answers may arrive after the loader is
 * destroyed or its scene unloaded, so the callback checks for both.
 */
#include "host/world/scene_map_loader.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <set>

#include "base/log.h"
#include "base/text.h"
#include "engine/physics/collider.h"
#include "engine/scene/component_type.h"
#include "host/core/facade.h"
#include "host/core/lua_manager.h"
#include "host/resources/asset_bundle_loader.h"
#include "host/world/description.h"
#include "host/world/light_map_loader.h"

namespace Telvar {
namespace {

using engine::SceneObject;

const engine::RegisterComponent<SceneMapLoader> kRegistration;

std::string_view LastName(std::string_view path) {
    // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is returned.
    return path.substr(path.rfind('/') + 1);
}

/// Around the player's body; a point at the origin when there is none.
Bounds PriorityBox() {
    const Ref<SceneObject> player = SceneObject::Find("MainPlayer");
    if (!player || player->Children().empty()) return {};
    const SceneObject& body = *player->Children().front();
    if (!body.GetComponent<engine::BoxCollider>()) return {};
    // These are extents: the box reaches 50 units from the body in each direction along each axis.
    return {body.GetTransform().Position(), Vector3(50)};
}

/// A selection sort, whose swaps decide the order of equals. The set finds each minimum without a scan.
void SortNearestFirst(std::deque<ModelInfo>& models, const Vector3& center) {
    const auto entry = [&](std::size_t place) {
        // A NaN distance would break the order of the set, and fmin turns it into FLT_MAX, so such
        // models go last. The place breaks ties in favour of the lower index, as a scan from the
        // front would.
        return std::pair(std::fmin(glm::distance(models[place].KeyPoint(), center), FLT_MAX), place);
    };
    std::set<std::pair<float, std::size_t>> unsorted;
    for (std::size_t i = 0; i < models.size(); ++i) unsorted.insert(entry(i));
    for (std::size_t i = 0; i < models.size(); ++i) {
        const std::size_t nearest = unsorted.extract(unsorted.begin()).value().second;
        if (nearest == i) continue;
        // An entry is computed from the model now in that place, so the old one must go before the
        // swap and the new one be made after it. With distances 5, 3, 1 the first round takes
        // place 2, swaps to 1, 3, 5 and files the 5 anew under place 2.
        unsorted.erase(entry(i));
        std::swap(models[i], models[nearest]);
        unsorted.insert(entry(nearest));
    }
}

}  // namespace

ModelInfo ModelInfo::Read(const JsonNode& entry) {
    const auto optionalVector = [&](std::string_view key) {
        // A missing key gives the zero vector; without a centre the model is then judged by
        // `wpos`.
        const std::optional<JsonNode> text = entry.Find(key);
        return text ? ReadVector3(*text) : Vector3();
    };
    const Vector4 rotation = ReadVector4(entry["rotation"]);
    // The quaternion's constructor takes w first, while the vector holds it last.
    return {.assetPath = entry["AssetPath"].AsText(),
            .parentPath = entry["Parent"].AsText(),
            .pos = ReadVector3(entry["position"]),
            .wpos = ReadVector3(entry["Wposition"]),
            .rotate = Quaternion(rotation.w, rotation.x, rotation.y, rotation.z),
            .scale = ReadVector3(entry["scale"]),
            .name = entry["ObjectName"].AsText(),
            .boundCenter = optionalVector("boundCenter"),
            .boundSize = optionalVector("boundSize")};
}

bool ModelInfo::Touches(const Bounds& box) const {
    // Growing the box by half the model's size turns an overlap test into a point test: with
    // extents of 50 and a size of 20, a centre up to 60 away on each axis touches.
    const Vector3 reach = HasBounds() ? boundSize / 2.0f : Vector3();
    return Bounds{box.center, box.extents + reach}.Contains(KeyPoint());
}

void SceneMapLoader::Describe(engine::Fields<SceneMapLoader>& fields) {
    fields.Add("SceneMapPath", &SceneMapLoader::SceneMapPath)
        .Add("preLoadCount", &SceneMapLoader::preLoadCount)
        .Add("delayTime", &SceneMapLoader::delayTime)
        .Message("StartProcess", &SceneMapLoader::StartProcess);
}

void SceneMapLoader::StartStep() {
    if (!LmScript) BeginMapLoad();
}

void SceneMapLoader::Release() {
    m_waitModelList.clear();
    m_firstModelList.clear();
    m_cacheObject.clear();
    parents_.clear();
    jsonData.reset();
}

void SceneMapLoader::StartProcess() {
    // Noted before any request goes out, because the callback uses it to tell whether the scene is
    // still there.
    scene_ = Owner().GetScene();
    LoadSceneData();
    InitSceneMapLoader();
}

void SceneMapLoader::LoadSceneData() {
    jsonData = LoadDescription(SceneMapPath, "sceneInfo", "无法载入当前场景数据");
}

void SceneMapLoader::InitSceneMapLoader() {
    LoadModelsInfo();
    SortNode(PriorityBox());
}

void SceneMapLoader::LoadModelsInfo() {
    if (!jsonData) return;
    const std::vector<JsonNode> entries = (*jsonData)["ModelList"].Items();
    // Set before the first request, since the callback compares against it. An empty list makes no
    // requests, so Complete is not reached.
    readyCount = static_cast<int>(entries.size());
    for (const JsonNode& entry : entries) m_waitModelList.push_back(ModelInfo::Read(entry));
}

void SceneMapLoader::LoadLightInfo() const {
    if (!jsonData) return;
    for (const JsonNode& light : (*jsonData)["Light"].Items()) {
        for (const char* key :
             {"LightType", "LightRange", "LightIntensity", "LightBounceIntensity", "LightShadow"}) {
            // The value is not used; the lookup itself is the check that the key is there.
            light[key];
        }
        ReadVector4(light["LightColor"]);
        ReadVector3(light["position"]);
        ReadVector3(light["rotation"]);
    }
}

void SceneMapLoader::LoadEnvironmentInfo() const {
    if (!jsonData) return;
    const JsonNode environment = (*jsonData)["Environment"];
    for (const char* key : {"AmbientMode", "AmbientIntensity", "AmbientColor", "fogEnable", "fogMode",
                            "fogColor", "fogStartDist", "fogEndDist", "fogDensity", "SkyBox"}) {
        environment[key];
    }
}

void SceneMapLoader::SortNode(const Bounds& box) {
    // The exchange empties the member first, so that the loop can refill it with the far models,
    // which keep the description's order.
    for (ModelInfo& model : std::exchange(m_waitModelList, {})) {
        if (model.Touches(box)) {
            m_firstModelList.push_front(std::move(model));
        } else {
            m_waitModelList.push_back(std::move(model));
        }
    }
    SortNearestFirst(m_firstModelList, box.center);
}

void SceneMapLoader::SyncLoadModelUpdate() {
    // An answer from the cache runs the callback inside Request, so `preLoadIndex` may change
    // during a round.
    while (isRun && (preLoadCount <= 0 || preLoadIndex != preLoadCount)) {
        std::deque<ModelInfo>& list = m_firstModelList.empty() ? m_waitModelList : m_firstModelList;
        if (list.empty()) break;
        ModelInfo model = std::move(list.front());
        list.pop_front();
        Request(std::move(model));
        ++preLoadIndex;
    }
    preLoadIndex = 0;
}

void SceneMapLoader::Request(ModelInfo model) {
    // The Ref is tested too, as a cached template may have been destroyed; it is then loaded
    // again. The callback gets a copy, because it writes to this map itself.
    const auto cached = m_cacheObject.find(model.assetPath);
    if (cached != m_cacheObject.end() && cached->second)
        return OnLoadedObjectCallback(Ref(cached->second), model);

    // The captured Ref keeps the loader object in being until the answer comes.
    const auto onLoaded = [self = Ref(this), model](const Variant& asset, const Variant&) {
        self->OnLoadedObjectCallback(asset.Object<SceneObject>(), model);
    };
    AssetBundleLoader::Load(model.assetPath, fmt::format("{}.prefab", LastName(model.assetPath)), nullptr,
                            onLoaded);
}

// A load may outlast the loader. One that outlasts the scene too must not end up in the next.
void SceneMapLoader::OnLoadedObjectCallback(const Ref<SceneObject>& prefab, const ModelInfo& model) {
    if (!scene_.IsLoaded()) return;
    if (prefab) {
        // After destruction a late answer is still placed, but must not fill the cache again.
        if (isRun) m_cacheObject[model.assetPath] = prefab;
        RunLogged([&] { Place(*prefab, model); });
    }
    // Answers give the pass its allowance back. With `preLoadCount` 10, the tenth one sets both
    // counters to 0, and if it came from the cache, the running pass goes on. Failed loads are
    // counted here as well, or `loadedCount` would never reach `readyCount`.
    if (++waitResIndex == preLoadCount) preLoadIndex = waitResIndex = 0;
    if (++loadedCount == readyCount) Complete();
}

void SceneMapLoader::Place(const SceneObject& prefab, const ModelInfo& model) {
    const Ref<SceneObject> instance = prefab.CloneUnder(FindParent(model.parentPath).Get());
    if (!instance) return;
    instance->SetName(model.name);
    engine::Transform& transform = instance->GetTransform();
    transform.SetLocalPosition(model.pos);
    transform.SetLocalRotation(model.rotate);
    transform.SetLocalScale(model.scale);

    if (!LmScript) return;
    // The key is the model's own full path, despite the field's name.
    const auto lighting = LmScript->lmDict.find(model.parentPath);
    if (lighting != LmScript->lmDict.end()) lighting->second.ApplyTo(*instance);
}

Ref<SceneObject> SceneMapLoader::FindParent(std::string_view modelPath) {
    if (!Contains(modelPath, "/")) return nullptr;
    const std::string path(modelPath.substr(0, modelPath.rfind('/')));
    // A reference into the map, so the assignments below also update the cache. For
    // "Root/Trees/oak" the key is "Root/Trees".
    Ref<SceneObject>& parent = parents_[path];
    // A cached parent counts only while it is active and still has the expected name; otherwise it
    // is searched for again.
    if (parent && parent->IsActiveInHierarchy() && parent->Name() == LastName(path)) return parent;

    // A path usually begins at a root, and is then found without a walk through all models.
    parent = SceneObject::Find("/" + path);
    if (!parent) parent = SceneObject::Find(path);
    return parent;
}

void SceneMapLoader::Complete() {
    if (const Ref<LuaManager_zt> scriptHost = GameFacade::Instance().GetLuaManager_zt()) {
        RunLogged([&] { scriptHost->CallFunction("HelperFunc.MapDelayProcess"); });
    }
    if (LmScript) LmScript->SetStaticBatchProcess();
}

}  // namespace Telvar
