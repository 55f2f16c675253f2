#include "host/utils/show_box_support.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "base/scope.h"
#include "base/text.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "host/core/file_utils.h"
#include "host/core/game_world.h"
#include "host/resources/asset_bundle_loader.h"
#include "host/resources/resources_load.h"
#include "host/utils/debug_view_mgr.h"

namespace Telvar {
namespace {

using namespace engine;

const RegisterComponent<ShowBoxSupport> kRegistration;
const RegisterComponent<ShowBoxSupportDelayDestroy> kDelayRegistration;

constexpr std::string_view kDiscTemplate = "DebugView/DebugViewBox";
constexpr std::string_view kBoxTemplate = "DebugView/DebugViewBoxLine";

/// A game may ship a template of its own as an archive of that name. Otherwise the built-in resources
/// serve, where the host's own stand behind the game's.
Ref<SceneObject> LoadTemplate(std::string_view path) {
    if (GameWorld::USE_ASSET_BUNDLE() && FileUtils::Instance().isAseetbundleFileExist(ToLower(path))) {
        return AssetBundleLoader::Down<SceneObject>(path);
    }
    return ResourcesLoad::Load(std::string(path), false).As<SceneObject>();
}

/// Gives the new shape its place under the debug view root. A place that the transform refuses leaves
/// no shape behind.
template <class Place>
Ref<SceneObject> Placed(const Ref<SceneObject>& shape, const Place& place) {
    try {
        place(shape->GetTransform());
    } catch (const std::exception&) {
        DestroyNow(shape);
        throw;
    }
    return shape;
}

Ref<SceneObject> Instantiate(std::string_view path, const Vector3& position, const Vector3& scale,
                             const std::optional<float>& yaw = std::nullopt) {
    const Ref<SceneObject> original = LoadTemplate(path);
    if (!original) return nullptr;
    return Placed(original->CloneUnder(&DebugViewMgr::Instance().Owner()), [&](Transform& transform) {
        transform.SetPosition(position);
        transform.SetLocalScale(scale);
        if (yaw) transform.SetEulerAngles({0, *yaw, 0});
    });
}

/// A quadrilateral from the apex to the rim: a slight ridge along the middle, and both edges of the
/// opening.
Ref<Mesh> FanMesh(float halfOpening, float radius) {
    const float side = radius * std::sin(halfOpening * kRadiansPerDegree);
    const float ahead = radius * std::cos(halfOpening * kRadiansPerDegree);
    const Vector3 vertices[] = {{0, 0, 0}, {side, 0.1f, ahead}, {-side, 0.1f, ahead}, {0, 0.1f, radius}};
    const int triangles[] = {0, 2, 3, 0, 3, 1};
    const auto mesh = MakeRef<Mesh>();
    mesh->SetName("FanDebugView");
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return mesh;
}

/// A fan or a box that would go in the frame in which it is made lasts as long as the briefest instead, so
/// that every call shows.
void GiveLifetime(SceneObject& shape, float duration) {
    shape.AddComponent<ShowBoxSupportDelayDestroy>()->leftTime =
        std::max(ShowBoxSupport::kLeastLifetime, duration);
}

}  // namespace

void ShowBoxSupport::Describe(Fields<ShowBoxSupport>& fields) {
    fields.Add("boxType", &ShowBoxSupport::boxType)
        .Add("boxPosition", &ShowBoxSupport::boxPosition)
        .Add("dirDeg", &ShowBoxSupport::dirDeg)
        .Add("duration", &ShowBoxSupport::duration)
        .Add("angle", &ShowBoxSupport::angle)
        .Add("angle2", &ShowBoxSupport::angle2)
        .Add("bShow", &ShowBoxSupport::bShow);
}

void ShowBoxSupport::Show() {
    const Ref<SceneObject> owner = &Owner();
    const ScopeExit gone([&owner] { Destroy(owner); });
    switch (boxType) {
        case kFan: DrawFan(); break;
        case kDisc: DrawSphere(boxPosition, angle, duration, kWhite); break;
        case kBox: DrawCube(); break;
        default: break;
    }
}

void ShowBoxSupport::DrawFan() {
    const Ref<SceneObject> fan = Placed(
        SceneObject::Create("FanDebugView", &DebugViewMgr::Instance().Owner()), [this](Transform& transform) {
            transform.SetPosition(boxPosition);
            transform.SetEulerAngles({0, dirDeg, 0});
        });
    fan->AddComponent<MeshRenderer>();
    fan->AddComponent<MeshFilter>()->SetSharedMesh(FanMesh(angle, angle2));
    GiveLifetime(*fan, duration);
}

void ShowBoxSupport::DrawCube() {
    const Ref<SceneObject> box = Instantiate(kBoxTemplate, boxPosition, {angle, angle2, angle}, dirDeg);
    if (box) GiveLifetime(*box, duration);
}

Ref<SceneObject> ShowBoxSupport::DrawSphere(const Vector3& position, float size, float duration,
                                            const Color& color) {
    const Ref<SceneObject> disc = Instantiate(kDiscTemplate, position, {2 * size, 0.5f, 2 * size});
    if (!disc) return nullptr;
    UpdateColor(disc, color);
    if (duration > 0) GiveLifetime(*disc, duration);
    return disc;
}

void ShowBoxSupport::UpdateColor(const Ref<SceneObject>& object, const Color& color) {
    const Ref<MeshRenderer> renderer = object ? object->GetComponent<MeshRenderer>() : nullptr;
    if (renderer && renderer->SharedMaterial())
        renderer->OwnMaterial()->SetColor(Material::kMainColor, color);
}

void ShowBoxSupport::FrameStep() {
    if (!std::exchange(bShow, false)) return;
    Show();
}

void ShowBoxSupportDelayDestroy::Describe(Fields<ShowBoxSupportDelayDestroy>& fields) {
    fields.Add("leftTime", &ShowBoxSupportDelayDestroy::leftTime);
}

void ShowBoxSupportDelayDestroy::FrameStep() {
    leftTime -= Time::DeltaTime();
    if (leftTime < 0) Destroy(&Owner());
}

}  // namespace Telvar
