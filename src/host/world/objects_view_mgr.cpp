/*
 * Groups register their meshes with one manager, which files them by the ground cell they stand in
 * at that moment. On a physics step the manager takes the main camera's position and, if NoteMove
 * reports a move, decides for every filed mesh whether it should be on. It then switches just the
 * objects whose state differs.
 */
#include "host/world/objects_view_mgr.h"

#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/gizmos.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "host/world/math_utility.h"
#include "host/world/movement.h"

namespace Telvar {
namespace {

using namespace engine;

const RegisterComponent<ObjectViewItem> kItemRegistration;
const RegisterComponent<ObjectsViewMgr> kManagerRegistration;

constexpr float kCellSize = 3;

// Width along x and height along y count, depth does not: a mesh 10 wide, 4 high and 30 deep has
// size 8.
float SizeOf(const Bounds& bounds) {
    return 0.8f * std::max(bounds.Size().x, bounds.Size().y);
}

bool IsWithin(const Vector3& eye, const Vector3& point, float reach) {
    return MathUtility::DistanceXZ(eye, point) < reach;
}

}  // namespace

void ObjectViewItem::Describe(Fields<ObjectViewItem>& fields) {
    fields.Add("viewRadius", &ObjectViewItem::viewRadius);
}

void ObjectViewItem::StartStep() {
    ObjectsViewMgr::FindOrCreate().Attach(this);
}

ObjectsViewMgr::KeyData ObjectsViewMgr::KeyData::At(const Vector3& position) {
    // Rounding down comes before the cut, which alone would go towards zero: x = -1 gives cell -1,
    // and not cell 0, where x = 1 belongs.
    return {Truncate(std::floor(position.x / kCellSize)), Truncate(std::floor(position.z / kCellSize))};
}

// Thousands of streamed groups may ask, so the answer is remembered.
ObjectsViewMgr& ObjectsViewMgr::FindOrCreate() {
    Ref<ObjectsViewMgr>& known = Immortal<Ref<ObjectsViewMgr>>();
    // A remembered manager that was destroyed or switched off is not reused; the search runs
    // again.
    if (!known || !known->Owner().IsActiveInHierarchy()) {
        const auto found = SceneObject::FindComponents<ObjectsViewMgr>();
        known =
            found.empty() ? SceneObject::Create("ObjectsViewMgr")->AddComponent<ObjectsViewMgr>() : found[0];
    }
    return *known;
}

void ObjectsViewMgr::Attach(const Ref<ObjectViewItem>& group) {
    if (!group) return;
    for (const Ref<MeshRenderer>& mesh : group->Owner().GetComponentsInChildren<MeshRenderer>()) {
        const KeyData key = KeyData::At(mesh->GetTransform().Position());
        // Cell, size and radius are taken once. A mesh that moves later stays filed under its
        // first cell.
        mViewItems1[key].push_back({&mesh->Owner(), mesh, SizeOf(mesh->WorldBounds()), group->viewRadius});
        mKeydatas.insert(key);
    }
}

void ObjectsViewMgr::PhysicsStep() {
    if (const Ref<Camera> camera = Camera::Main()) UpdateVisiable(camera->GetTransform());
}

void ObjectsViewMgr::UpdateVisiable(const Transform& camera) {
    // Without a move nothing is judged, so a group attached meanwhile keeps its state until the
    // next one.
    if (!NoteMove(mLastPos, camera.Position())) return;
    const KeyData cameraKey = KeyData::At(mLastPos);

    // A switch runs steps that may destroy anything, so all are decided before the first is made.
    std::vector<std::pair<Ref<SceneObject>, bool>> changes;
    for (const auto& [key, items] : mViewItems1) {
        const bool isNear = _IsKeyInCheck(cameraKey, key);
        for (const ViewItem& item : items) {
            if (!item.Object) continue;
            // A mesh 10 cells off on one axis is over 27 m away, yet is still wanted at 45 m if
            // size and radius are 40 and 10.
            const bool wanted =
                isNear ? IsVisible(camera, item.Radius, item.Mesh)
                       : IsWithin(mLastPos, item.Object->GetTransform().Position(), item.Size + item.Radius);
            if (wanted != item.Object->IsActive()) changes.emplace_back(item.Object, wanted);
        }
    }
    for (const auto& [object, wanted] : changes) {
        // Tested again, since an earlier switch in this loop may have destroyed the object.
        if (object) object->SetActive(wanted);
    }
}

bool ObjectsViewMgr::IsVisible(const Transform& camera, float radius, const Ref<MeshRenderer>& mesh) {
    if (!camera.IsAlive() || !mesh) return false;
    const Bounds bounds = mesh->WorldBounds();
    return IsWithin(camera.Position(), bounds.center, SizeOf(bounds) + radius);
}

bool ObjectsViewMgr::_IsKeyInCheck(const KeyData& cameraKey, const KeyData& key) {
    // The subtraction is done in 64 bits, as the difference of two ints may not fit in an int.
    return std::abs(std::int64_t{key.x} - cameraKey.x) <= mRadius &&
           std::abs(std::int64_t{key.y} - cameraKey.y) <= mRadius;
}

int ObjectsViewMgr::_GetKey(const Vector3& position) {
    // The position (6, 0, 8) has length 10, and 10 / 3 is cut to 3, so the result is -3; with z =
    // -8 it is 3.
    const int ring = Truncate(glm::length(position) / kCellSize);
    return position.z > 0 ? -ring : ring;
}

void ObjectsViewMgr::DrawCells() const {
    constexpr Color kNear{1, 0, 0, 1}, kFar{0.5f, 0.5f, 0.5f, 1};
    for (const KeyData& key : mKeydatas) {
        // The box is centred on the cell's lowest corner: cell (2, -1) is marked at (6, 0, -3).
        Gizmos::DrawBox({Vector3(key.x, 0, key.y) * kCellSize, Vector3(0.5f)},
                        _IsKeyInCheck(KeyData::At(mLastPos), key) ? kNear : kFar);
    }
}

}  // namespace Telvar
