/*
 * Swings an offset back and forth along one world axis for a set time and publishes it through
 * GameWorld. Init turns the request into a phase length, a speed and a timeout; each frame step
 * then adds its milliseconds and publishes a new offset, until the timeout is reached and End
 * clears the state. The last shake to start is shared through gShake, which Init and Release
 * consult.
 */
#include "host/presentation/camera_shake_v2.h"

#include <cmath>

#include "engine/gui/gui.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "host/core/game_world.h"

namespace Telvar {
namespace {

const engine::RegisterComponent<CameraShakeV2> kShakeRegistration;
const engine::RegisterComponent<CameraShakeV2Test> kButtonRegistration;

int PhasesOf(const CameraShakeV2::Args& request) {
    return request.isdouble ? 4 : 2;
}

/// In thousandths of a world unit.
float PeakOf(const CameraShakeV2::Args& request) {
    return request.size * 100;
}

}  // namespace

void CameraShakeV2::Args::Describe(engine::Fields<Args>& fields) {
    fields.Add("isdouble", &Args::isdouble)
        .Add("forward", &Args::forward)
        .Add("rate", &Args::rate)
        .Add("duration", &Args::duration)
        .Add("size", &Args::size)
        .Add("level", &Args::level);
}

void CameraShakeV2::Init(const Args& arg) {
    const Ref<GameWorld> world = GameWorld::Instance();
    if (!world || !world->mainCamera) return;
    if (gShake() && gShake()->IsShaking() && gShake()->request_.level >= arg.level) return;
    // Whole milliseconds: duration 1000, two phases and rate 5 give 1000 / 2 / 5 = 100, while rate
    // 600 gives 500 / 600 = 0 and is refused. The refusals come before the first assignment, so a
    // refused call changes nothing.
    const int phaseLength = arg.rate != 0 ? arg.duration / PhasesOf(arg) / arg.rate : 0;
    if (phaseLength == 0 || !std::isfinite(PeakOf(arg))) return;

    gShake() = this;
    SetEnabled(true);
    request_ = arg;
    timeall = 0;
    timespan = phaseLength;
    speed = PeakOf(arg) / static_cast<float>(timespan);
    timeout = arg.duration;
}

Vector3 CameraShakeV2::v3Forward() const {
    switch (request_.forward) {
        case eForWard::Up: return kUp;
        case eForWard::Right: return kRight;
        case eForWard::Depth: return kForward;
    }
    return {};
}

void CameraShakeV2::FrameStep() {
    if (timeall < timeout) {
        _DoShake(Truncate(engine::Time::DeltaTime() * 1000));
    } else {
        End();
    }
}

void CameraShakeV2::_DoShake(int delteTime) {
    const Ref<GameWorld> world = GameWorld::Instance();
    // Time moves on before the world is checked, so a shake without a world still runs out.
    timeall = Truncate(static_cast<double>(timeall) + delteTime);
    if (!world) return;
    world->mShaking = true;
    world->mShakeOffset = v3Forward() * Displacement() / 1000.0f;
}

float CameraShakeV2::Displacement() const {
    // End leaves timespan at 0, which the divisions below could not take.
    if (timespan == 0) return 0;
    const std::int64_t elapsed = timeall;
    const float travelled = speed * static_cast<float>(elapsed % timespan);
    // The number of whole phases picks the slope: with four phases of 50 ms, 260 ms is 5 phases
    // and 10 ms, and 5 % 4 = 1, so the offset is 10 ms down from its peak.
    switch (elapsed / timespan % PhasesOf(request_)) {
        case 0: return travelled;
        case 1: return PeakOf(request_) - travelled;
        case 2: return -travelled;
        case 3: return travelled - PeakOf(request_);
        default: return 0;
    }
}

void CameraShakeV2::End() {
    // mShakeOffset keeps its last value, so only mShaking tells that the shake is over.
    if (const Ref<GameWorld> world = GameWorld::Instance()) world->mShaking = false;
    request_ = {};
    timespan = timeall = timeout = 0;
    speed = 0;
    SetEnabled(false);
}

// A shake that goes with its object, at a scene load say, would leave the camera off its place for good.
void CameraShakeV2::Release() {
    // Once another shake has taken gShake, the destruction of this one must not clear the flag.
    if (timeall >= timeout || gShake().Get() != this) return;
    if (const Ref<GameWorld> world = GameWorld::Instance()) world->mShaking = false;
}

void CameraShakeV2Test::Describe(engine::Fields<CameraShakeV2Test>& fields) {
    fields.Add("arg", &CameraShakeV2Test::arg);
}

void CameraShakeV2Test::GuiStep() {
    const engine::Gui::Group area({50, 250, 500, 500});
    if (engine::Gui::Button({0, 0, 500, 24}, "ONSHAKE")) {
        engine::SceneObject::Create("CameraShake")->AddComponent<CameraShakeV2>()->Init(arg);
    }
}

}  // namespace Telvar
