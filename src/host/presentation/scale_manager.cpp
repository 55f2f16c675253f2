/*
 * Keeps timed stretches in one static map that belongs to no instance, and applies them once per
 * frame. Adding a stretch looks up its bones by name at once; the late step then measures the
 * distance again, scales the bones and collects what has expired. A stretch ends by expiry or by a
 * call with its id, and both go through RemoveItem.
 */
#include "host/presentation/scale_manager.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "host/utils/recursive_find.h"

namespace Telvar {

using engine::Transform;

static const engine::RegisterComponent<ScaleManager> kRegistration;

std::uint32_t ScaleManager::AddItem(const Ref<Transform>& releaser, const Ref<Transform>& target,
                                    AnimScaleParam& param) {
    return Add({.mParam = &param, .mReleaseTran = releaser, .mTargetTran = target});
}

std::uint32_t ScaleManager::AddItem(const Ref<Transform>& releaser, const Vector3& target,
                                    AnimScaleParam& param) {
    return Add({.mParam = &param, .mReleaseTran = releaser, .mTargetPos = target});
}

std::uint32_t ScaleManager::Add(ScaleItem item) {
    item.mID = ++sid;
    item.mStartTime = engine::Time::ExactRealTime();
    item.Measure();
    // A bone named twice is stored twice, and so is multiplied twice in each frame.
    for (const std::string& name : Split(item.mParam->scaleTrans.value_or(""), ';')) {
        if (Ref<Transform> bone = RecursiveFind(item.mReleaseTran, name))
            item.mLstScaleTran.push_back(std::move(bone));
    }
    item.mRotateTran = RecursiveFind(item.mReleaseTran, item.mParam->rotateTran.value_or(""));
    mScaleItemDict().insert_or_assign(sid, std::move(item));
    return sid;
}

void ScaleManager::RemoveItem(std::uint32_t id) {
    // The entry leaves the map before OnRemove runs. An unknown id extracts nothing and is
    // ignored.
    if (const auto removed = mScaleItemDict().extract(id)) removed.mapped().OnRemove();
}

void ScaleManager::LateStep() {
    if (mScaleItemDict().empty()) return;
    const double now = engine::Time::ExactRealTime();
    for (auto& [id, item] : mScaleItemDict()) {
        // Only noted here, since erasing from the map inside this loop would invalidate its
        // iterator.
        if (!item.Update(now)) removeKeys.push_back(item.mID);
    }
    for (const std::uint32_t id : removeKeys) RemoveItem(id);
    removeKeys.clear();
}

bool ScaleManager::ScaleItem::Update(double now) {
    // In a stepped run no real time passes within a frame.
    if (mParam->lastTime == 0 || mParam->lastTime * 0.001 < now - mStartTime) return false;
    Measure();
    for (const Ref<Transform>& bone : mLstScaleTran) {
        if (!bone || !bone->Owner().IsActiveInHierarchy()) continue;
        // Multiplies what the animation wrote in this frame. On a bone that is not posed again, a
        // scale of 2 would pile up: 0.4, 0.8, 1.6.
        const Vector3 stretched = bone->LocalPosition() * Vector3(1, 1, mLastScale);
        if (IsFinite(stretched)) bone->SetLocalPosition(stretched);
    }
    if (mRotateTran) mRotateTran->LookAt(mTargetPos);
    return true;
}

void ScaleManager::ScaleItem::Measure() {
    if (mTargetTran) mTargetPos = mTargetTran->Position();
    if (!mReleaseTran) return;
    const float distance = glm::length(mTargetPos - mReleaseTran->Position());
    // A distance of 6 with an offset of 3 gives 2. Both sides count as at least 1, so an offset of
    // 0 never divides by zero. If the target is gone its last position is used, and if the
    // releaser is gone the last scale stays.
    mLastScale = std::max(1.0f, distance) / std::max(1.0f, mParam->animOriginOffset);
}

void ScaleManager::ScaleItem::OnRemove() const {
    // Sets the default rotation, not an earlier one, as none is stored.
    if (mRotateTran) mRotateTran->SetLocalRotation({});
}

}  // namespace Telvar
