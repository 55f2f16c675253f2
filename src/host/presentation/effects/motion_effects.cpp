/*
 * Updates positions in each frame: the ends of lines follow two transforms, and a transform shifts
 * with the tilt of the device. The tilt works by differences, so each frame turns the change since
 * the last one into a step, limits it to the rectangle, and then derives the tint's alpha from the
 * new x.
 */
#include "host/presentation/effects/motion_effects.h"

#include <cmath>
#include <glm/common.hpp>

#include "engine/device/input.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Telvar {

using namespace engine;

static const RegisterComponent<LinkedEffectControl> kLinkedEffect;
static const RegisterComponent<UpdateRotation> kUpdateRotation;
static const RegisterComponent<GravityAnimation> kGravityAnimation;

void LinkedEffectControl::Describe(Fields<LinkedEffectControl>& fields) {
    fields.Add("releaser", &LinkedEffectControl::releaser).Add("target", &LinkedEffectControl::target);
}

void LinkedEffectControl::StartStep() {
    _lineRenderer = Owner().GetComponentsInChildren<LineRenderer>();
}

void LinkedEffectControl::FrameStep() {
    // Nothing in this class activates the object again, so whoever supplies the transforms later
    // must do that.
    if (!releaser || !target) return Owner().SetActive(false);
    for (const Ref<LineRenderer>& line : _lineRenderer) {
        // Skips lines that have gone or lack a second point; points after the second are left as
        // they are.
        if (!line || line->PositionCount() < 2) continue;
        line->SetPosition(0, releaser->Position());
        line->SetPosition(1, target->Position());
    }
}

void UpdateRotation::Describe(Fields<UpdateRotation>& fields) {
    fields.Add("rotation", &UpdateRotation::rotation);
}

void GravityAnimation::Describe(Fields<GravityAnimation>& fields) {
    fields.Add("target", &GravityAnimation::target)
        .Add("isReverseX", &GravityAnimation::isReverseX)
        .Add("isReverseY", &GravityAnimation::isReverseY)
        .Add("maxX", &GravityAnimation::maxX)
        .Add("minX", &GravityAnimation::minX)
        .Add("maxY", &GravityAnimation::maxY)
        .Add("minY", &GravityAnimation::minY)
        .Add("startX", &GravityAnimation::startX)
        .Add("mat", &GravityAnimation::mat)
        .Add("change", &GravityAnimation::change)
        .Add("speed", &GravityAnimation::speed);
}

void GravityAnimation::StartStep() {
    if (!target) target = &GetTransform();
    Gyroscope::enabled = true;
}

void GravityAnimation::FrameStep() {
    if (!target) return;
    const Quaternion attitude = Gyroscope::Attitude();
    const Vector2 tilt = glm::clamp(Vector2(attitude.x, attitude.y), -1.0f, 1.0f);
    // The tilt is remembered even when the change is too small to move anything, so slow tilting
    // does not add up.
    const Vector2 tiltChange = tilt - std::exchange(lastAttitude, tilt);

    Vector3 position = target->LocalPosition();
    position.x = Moved(position.x, tiltChange.x, minX, maxX, isReverseX);
    position.y = Moved(position.y, tiltChange.y, minY, maxY, isReverseY);
    target->SetLocalPosition(position);
    if (mat) Fade(position.x);
}

float GravityAnimation::Moved(float position, float tiltChange, float min, float max, bool reverse) const {
    // With limits of -30 and 30 and a speed of 0.3, a change of 0.05 gives a step of 10, which
    // takes position 0 to -10, or to 10 when reversed.
    const float way = tiltChange * ((max - min) / speed);
    // Equal limits with a speed of 0 give 0 / 0; the NaN test keeps that out of the position.
    if (std::abs(tiltChange) < change || std::isnan(way)) return position;
    const float moved = reverse ? position + way : position - way;
    return moved >= max ? max : std::max(moved, min);
}

void GravityAnimation::Fade(float x) const {
    Color tint = mat->GetColor("_TintColor");
    // The condition also keeps the divisor above 0. With startX 10 and maxX 30, x = 20 gives
    // 127.5, while x = 10 or anything beyond 30 gives 0.
    tint.a = startX < x && x <= maxX ? 255 * (x - startX) / (maxX - startX) : 0;
    mat->SetColor("_TintColor", tint);
}

}  // namespace Telvar
