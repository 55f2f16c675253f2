#include "host/world/areas_view_mgr.h"

#include <cfloat>

#include "engine/render/gizmos.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "host/world/movement.h"

namespace Telvar {

using namespace engine;

static const RegisterComponent<AreaViewItem> kZoneRegistration;
static const RegisterComponent<AreasViewMgr> kManagerRegistration;

void AreaViewItem::Describe(Fields<AreaViewItem>& fields) {
    fields.Add("fRadius", &AreaViewItem::fRadius)
        .Add("fMergeRadius", &AreaViewItem::fMergeRadius)
        .Add("changeLight", &AreaViewItem::changeLight)
        .Add("directLight", &AreaViewItem::directLight)
        .Add("lightColor", &AreaViewItem::lightColor)
        .Add("openFog", &AreaViewItem::openFog)
        .Add("fogColor", &AreaViewItem::fogColor)
        .Add("fogStart", &AreaViewItem::fogStart)
        .Add("fogEnd", &AreaViewItem::fogEnd)
        .Message(std::string(Gizmos::kMessage), &AreaViewItem::DrawGizmos);
}

void AreaViewItem::CreationStep() {
    if (!AreasViewMgr::Instance()) SceneObject::Create("AreasViewMgr")->AddComponent<AreasViewMgr>();
    AreasViewMgr::Instance()->AddItem(*this);
}

float AreaViewItem::OnTargetChangePos(const Vector3& position) const {
    const float distance = glm::distance(position, GetTransform().Position());
    if (distance > fMergeRadius) return -1;
    if (distance <= fRadius) return 1;
    return 1 - (distance - fRadius) / (fMergeRadius - fRadius);
}

Color AreaViewItem::Merge(float weight, const Color& color) const {
    return weight >= 1 ? fogColor : Lerp(color, fogColor, weight);
}

void AreaViewItem::OnEnter() {
    if (std::exchange(inRange_, true)) return;
    RenderSettings::Current().fog = openFog;
    if (openFog) RenderSettings::Current().fogColor = fogColor;
    for (const Ref<Light>& light : directLight) {
        if (changeLight && light) light->color = lightColor;
    }
}

void AreaViewItem::DrawGizmos() {
    if (fRadius <= 0 || fRadius == FLT_MAX) return;
    Gizmos::DrawSphere(GetTransform().Position(), fRadius, {1, 0, 0, 1});
    Gizmos::DrawSphere(GetTransform().Position(), fMergeRadius, {0.5f, 0.5f, 0.5f, 1});
}

void AreasViewMgr::CreationStep() {
    Immortal<Ref<AreasViewMgr>>() = this;
    CreateDefault();
}

void AreasViewMgr::CreateDefault() {
    mDefaultViewItem = SceneObject::Create("DefaultAreaViewItem")->AddComponent<AreaViewItem>();
    mDefaultViewItem->fRadius = mDefaultViewItem->fMergeRadius = FLT_MAX;
    mDefaultViewItem->openFog = RenderSettings::Current().fog;
    mDefaultViewItem->fogColor = RenderSettings::Current().fogColor;
}

void AreasViewMgr::Release() {
    mAreaViewItems.clear();
    mDefaultViewItem = mNowInViewItem = nullptr;
}

void AreasViewMgr::LateStep() {
    if (const Ref<Camera> camera = Camera::Main()) OnTargetChangePos(camera->GetTransform().Position());
}

void AreasViewMgr::OnTargetChangePos(const Vector3& position) {
    if (!NoteMove(mPos, position)) return;
    if (mNowInViewItem && mNowInViewItem->OnTargetChangePos(position) < 0) MakeCurrent(nullptr);

    Color color = mDefaultViewItem->fogColor;
    for (const Ref<AreaViewItem>& zone : mAreaViewItems) {
        if (const float weight = zone ? zone->OnTargetChangePos(position) : 0; weight > 0) {
            color = zone->Merge(weight, color);
            if (!mNowInViewItem || mNowInViewItem == mDefaultViewItem) MakeCurrent(zone);
        }
    }
    if (!mNowInViewItem) MakeCurrent(mDefaultViewItem);
    RenderSettings::Current().fogColor = color;
}

void AreasViewMgr::MakeCurrent(const Ref<AreaViewItem>& zone) {
    if (mNowInViewItem.Get() && mNowInViewItem != zone) mNowInViewItem->OnLeave();
    mNowInViewItem = zone;
    if (zone.Get()) zone->OnEnter();
}

}  // namespace Telvar
