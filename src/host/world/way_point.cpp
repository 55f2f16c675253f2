/*
 * Builds a hand-placed graph whose points refer to each other through m_Links, with a manager that
 * creates them and draws the links. Create clones a prefab under the manager, gives the copy a
 * WayPoint and records it in mListPoints; CreateAutoKey chooses the key for it. Destroyed points
 * may linger in these lists as references that test false, so drawing purges them first.
 */
#include "host/world/way_point.h"

#include <algorithm>

#include "base/error.h"
#include "base/log.h"
#include "engine/assets/builtin_resources.h"
#include "engine/render/gizmos.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_mesh.h"

namespace Telvar {
namespace {

using namespace engine;

const RegisterComponent<WayPoint> kPointRegistration;
const RegisterComponent<WayPointDataManager> kManagerRegistration;

void DropDestroyed(std::vector<Ref<WayPoint>>& points) {
    std::erase_if(points, [](const Ref<WayPoint>& point) { return !point; });
}

void DrawLinks(WayPoint& point) {
    DropDestroyed(point.m_Links);
    for (auto link = point.m_Links.begin(); link != point.m_Links.end(); ++link) {
        // m_Links is a described field too, so duplicates can come in past AddPoint. Searching
        // only the links before this one draws the first of equals: of A, B, A the third is
        // skipped.
        const bool isDrawn = std::find(point.m_Links.begin(), link, *link) != link;
        if (!isDrawn) Gizmos::DrawLine(point.GetTransform().Position(), (*link)->GetTransform().Position());
    }
}

}  // namespace

void WayPoint::Describe(Fields<WayPoint>& fields) {
    fields.Add("m_Links", &WayPoint::m_Links)
        .Add(
            "Key", [](const WayPoint& self) { return int{self.Key}; },
            [](WayPoint& self, int key) { self.Key = Truncate<std::uint16_t>(key); });
}

void WayPoint::AddPoint(WayPoint& node, bool addReverse) {
    if (std::ranges::count(m_Links, &node, &Ref<WayPoint>::Get) == 0) m_Links.emplace_back(&node);
    // Passing false ends the exchange after one step back.
    if (addReverse) node.AddPoint(*this, false);
}

void WayPoint::RemovePoint(WayPoint& node, bool reverse) {
    std::erase(m_Links, Ref(&node));
    if (reverse) node.RemovePoint(*this, false);
}

void WayPoint::OnDestory() {
    // Walks a copy, because a point that links to itself would erase from m_Links during the loop.
    for (const Ref<WayPoint>& link : std::vector(m_Links)) {
        if (link) link->RemovePoint(*this, false);
    }
}

int WayPoint::HashOf(const RefCounted* object) {
    const auto* point = dynamic_cast<const WayPoint*>(object);
    return point ? point->Key : -1;
}

void WayPointDataManager::Describe(Fields<WayPointDataManager>& fields) {
    fields.Add("OpenPathLog", &WayPointDataManager::OpenPathLog)
        .Add("mListPoints", &WayPointDataManager::mListPoints)
        .Message("CreateAutoKey", &WayPointDataManager::CreateAutoKey)
        .Message(std::string(Gizmos::kMessage), &WayPointDataManager::DrawGizmos);
}

Ref<WayPoint> WayPointDataManager::Create(std::uint16_t key, const Vector3& position) {
    // Loaded on first use, then kept until Release.
    if (!mPrefab) mPrefab = BuiltinResources::Load<SceneObject>("Prefab/WayPoint");
    const Ref<SceneObject> object = mPrefab->CloneUnder(&Owner());
    object->SetName(std::to_string(key));
    object->GetTransform().SetPosition(position);
    if (const auto label = object->GetComponentInChildren<TextMesh>()) {
        label->text = object->Name();
        label->Refresh();
    }
    const auto point = object->AddComponent<WayPoint>();
    point->Key = key;
    mListPoints.push_back(point);
    return point;
}

Ref<WayPoint> WayPointDataManager::CreateAutoKey(const Vector3& position) {
    // Keys 3 and 7 lead to 8: gaps are not filled, and an empty list starts at 1. 65535 is refused
    // before the cast, which would turn 65536 into 0.
    int largest = 0;
    for (const Ref<WayPoint>& point : mListPoints) largest = std::max(largest, WayPoint::HashOf(point.Get()));
    if (largest == UINT16_MAX) throw StateError("there is no key left for a way point");
    return Create(static_cast<std::uint16_t>(largest + 1), position);
}

void WayPointDataManager::DrawGizmos() {
    DropDestroyed(mListPoints);
    // Goes by the points of the drawing before, so the first call draws no links.
    if (mCompareList.size() > 1) {
        for (const Ref<WayPoint>& point : mListPoints) DrawLinks(*point);
    }
    mCompareList = mListPoints;
}

void WayPointDataManager::OnDestory() const {
    Log::Info("WayPointManager destory");
}

void WayPointDataManager::Release() {
    mPrefab = nullptr;
    mCompareList.clear();
}

}  // namespace Telvar
