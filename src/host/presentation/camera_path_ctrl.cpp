/*
 * Plays a camera path and passes its events on to script functions. SetPathCam has to come before
 * PlayAni, which subscribes the handlers and starts the animator. Events and frame steps then go
 * through Call, which checks the switch and the function.
 */
#include "host/presentation/camera_path_ctrl.h"

#include <tuple>

#include "base/error.h"
#include "base/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "services/camera_path/camera_path_animator.h"

namespace Telvar {

using namespace engine;
using services::CameraPath, services::CameraPathAnimator;

namespace {

const RegisterComponent<CameraPathCtrl> kRegistration;

// Removing the handler first keeps one subscription per animator; otherwise a second PlayAni would
// make each event call its function twice. The type_identity_t lets callers pass a braced handler,
// since only `event` decides the type.
template <class Event>
void SubscribeOnce(Event& event, const std::type_identity_t<Event>& handler) {
    event -= handler;
    event += handler;
}

}  // namespace

void CameraPathCtrl::Describe(Fields<CameraPathCtrl>& fields) {
    fields.Add("pathAnimator", &CameraPathCtrl::pathAnimator)
        .Add("aniCamera", &CameraPathCtrl::aniCamera)
        .Add("lookTarget", &CameraPathCtrl::lookTarget);
}

void CameraPathCtrl::SetPathCam(Ref<SceneObject> path, Ref<Transform> cam) {
    pathAnimator = std::move(path);
    aniCamera = std::move(cam);
}

void CameraPathCtrl::SetLuaFunc(ScriptCallback s, ScriptCallback p, ScriptCallback e, ScriptCallback c,
                                ScriptCallback f) {
    std::tie(startFunc, playFunc, endFunc, changeUI, frameFunc) = std::tie(s, p, e, c, f);
}

void CameraPathCtrl::IsCallLuaFunc(bool s, bool p, bool e, bool c, bool f) {
    std::tie(isRunStart, isRunPlay, isRunEnd, isChangeUI, isFrameCall) = std::tie(s, p, e, c, f);
}

void CameraPathCtrl::PlayAni() {
    // Both checks come before any change, so a refused call leaves the path, the subscriptions and
    // `isStartPlay` as they were.
    if (!pathAnimator) throw StateError("there is no path to play: call SetPathCam first");
    const auto animator = pathAnimator->GetComponent<CameraPathAnimator>();
    const auto path = pathAnimator->GetComponent<CameraPath>();
    if (!animator || !path)
        throw StateError("{} needs a CameraPath and a CameraPathAnimator", pathAnimator->Name());

    // Without a `lookTarget` here, the path keeps the target it already has.
    if (path->viewMode == CameraPath::ViewMode::Target && lookTarget) path->lookTarget = lookTarget;
    animator->animatedTransform = aniCamera;
    // Subscribed before Play, so that an event raised during Play is heard too.
    SubscribeOnce(animator->started, {this, &CameraPathCtrl::OnAnimationStarted});
    SubscribeOnce(animator->finished, {this, &CameraPathCtrl::OnAnimationFinished});
    SubscribeOnce(animator->pointReached, {this, &CameraPathCtrl::OnPointReachedByNumber});
    animator->Play();
    ++flights_;
    isStartPlay = true;
}

void CameraPathCtrl::FrameStep() {
    // Added first, so the functions get a time that includes this frame: 1.5 and a step of 0.25
    // give 1.75.
    totalPlayingTime += Time::DeltaTime();
    Call(isChangeUI, changeUI, {totalPlayingTime});
    Call(isFrameCall, frameFunc, {totalPlayingTime});
}

void CameraPathCtrl::OnAnimationFinished() {
    // If the count is 1 here and the end function calls PlayAni, it becomes 2 and `isStartPlay`
    // stays true; if not, both are 1 and it turns false.
    const int flights = flights_;
    Call(isRunEnd, endFunc);
    isStartPlay = flights_ != flights;  // The function may have started the next flight.
}

void CameraPathCtrl::OnAnimationPingPonged() {
    Log::Info("The animation has ping ponged into the other direction");
}

// `function` is taken by value, so it outlives a script that replaces it through SetLuaFunc during
// its own call.
void CameraPathCtrl::Call(bool isOn, ScriptCallback function, std::initializer_list<Variant> arguments) {
    if (isOn && function) RunLogged([&] { function->Call(arguments); });
}

void CameraPathCtrl::Release() {
    // Lets go of the script functions; switches that are still on then do nothing, as Call skips
    // an empty function.
    SetLuaFunc({}, {}, {}, {}, {});
    Behaviour::Release();
}

}  // namespace Telvar
