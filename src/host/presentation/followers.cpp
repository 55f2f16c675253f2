/*
 * Projects a world target to the screen each frame and moves an interface node to the matching
 * place on its layer. Each update runs in a fixed order: find the screen point, judge whether it
 * is in sight, place the node if so, and then show or hide it. The variants supply just the means
 * of hiding, which must be found in the start step before any update has an effect.
 */
#include "host/presentation/followers.h"

#include "engine/device/screen.h"
#include "engine/scene/component_type.h"
#include "host/core/game_world.h"

namespace Telvar {

using namespace engine;

namespace {

const RegisterComponent<FollowModel> kFollowModelRegistration;
const RegisterComponent<UIFollowModel> kUiFollowModelRegistration;

/// The camera may draw to a picture that is then stretched over the screen.
Vector3 ToScreen(const Camera& camera, const Vector3& point) {
    // With a 1920 by 1080 screen and a 960 by 540 picture the stretch is 2, so pixel (100, 50)
    // becomes (200, 100). The depth in z is kept.
    const Vector2 stretch =
        Screen::Size() / Vector2(GameWorld::ScreenTextureWidth, GameWorld::ScreenTextureHeight);
    return camera.WorldToScreenPoint(point) * Vector3(stretch, 1);
}

bool IsInSight(const GameWorld& world, const Vector3& screenPos) {
    const Vector2 size = Screen::Size();
    const bool onScreen =
        screenPos.x >= 0 && screenPos.x <= size.x && screenPos.y >= 0 && screenPos.y <= size.y;
    // A point behind the camera can still project inside the screen's bounds, hence the test of z.
    // A NaN fails the comparisons and counts as out of sight.
    return onScreen && screenPos.z >= 0 && (!world.uiDistanceOpen || screenPos.z <= world.uiFollowMaxDist);
}

void Place(Transform& node, const GameWorld& world, const Vector3& screenPos) {
    if (!world.uiCamera || !world.uiLayer) return;
    const Vector3 pos = world.uiLayer->InverseTransformPoint(world.uiCamera->ScreenToWorldPoint(screenPos));
    // The node must be a child of uiLayer, as `pos` is local to that layer. With a factor of 0.02
    // and a z of -50 the scale is 1, and at -25 it is 0.5.
    const Vector3 scale(world.uiDistanceOpen ? -(world.uiFollowScaleFactor * pos.z) : 1);
    if (!IsFinite(pos) || !IsFinite(scale)) return;
    if (world.uiFollowScale && scale != node.LocalScale()) node.SetLocalScale(scale);
    node.SetLocalPosition({pos.x, pos.y, 0});
}

}  // namespace

void Follower::Describe(Fields<Follower>& fields) {
    fields.Add("offset", &Follower::offset)
        .Add("target", &Follower::target)
        .Add("mCacheCamera", &Follower::mCacheCamera)
        .Add("isForbitUpdate", &Follower::isForbitUpdate);
}

void Follower::StartStep() {
    FindSwitch();
    UpdatePosition();
}

void Follower::LateStep() {
    if (!isForbitUpdate) UpdatePosition();
}

void Follower::UpdatePosition() {
    const Ref<Camera> camera = mCacheCamera ? mCacheCamera : Camera::Main();
    const Ref<GameWorld> gameWorld = GameWorld::Instance();
    if (!target || !camera || !gameWorld || !HasSwitch()) return;

    const Vector3 screenPos = ToScreen(*camera, target->Position() + offset);
    const bool shown = IsInSight(*gameWorld, screenPos);
    if (shown) Place(GetTransform(), *gameWorld, screenPos);
    SetShown(shown);  // Last, since this may run scripts.
}

void FollowModel::FindSwitch() {
    // Looked up once, in the start step. Without a child then, HasSwitch stays false and the node
    // is never moved.
    if (!Owner().Children().empty()) child = Owner().Children().front();
}

}  // namespace Telvar
