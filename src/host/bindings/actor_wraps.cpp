#include "host/bindings/actor_wraps.h"

#include "host/presentation/camera_path_ctrl.h"
#include "host/presentation/followers.h"
#include "host/presentation/hud_info.h"
#include "script/binding.h"

namespace Telvar {

using namespace engine;

namespace {

template <class T>
void RegisterFollower(script::State& state) {
    state.Class<T, Behaviour>()
        /// The late frame step: moves it over its target, unless the scripts call UpdatePosition themselves.
        .Method("LateUpdate", [](T& self) { self.LateStep(); })
        .Method("UpdatePosition", [](T& self) { self.UpdatePosition(); })
        .Variable("offset", &T::offset)
        .Variable("target", &T::target)
        .Variable("mCacheCamera", &T::mCacheCamera)
        .Variable("isForbitUpdate", &T::isForbitUpdate);
}

}  // namespace

void UIFollowModelWrap::Register(script::State& state) {
    RegisterFollower<UIFollowModel>(state);
}

void FollowModelWrap::Register(script::State& state) {
    RegisterFollower<FollowModel>(state);
}

void HudInfoWrap::Register(script::State& state) {
    auto hud = state.Class<HudInfo, Behaviour>();
    HudInfo::ForEachPart([&](const char* name, auto member) { hud.Variable(name, member); });
}

void CameraPathCtrlWrap::Register(script::State& state) {
    state.Class<CameraPathCtrl, Behaviour>()
        .Method("SetPathCam", &CameraPathCtrl::SetPathCam)
        .Method("SetLookTarget", &CameraPathCtrl::SetLookTarget)
        .Method("SetLuaFunc", &CameraPathCtrl::SetLuaFunc)
        .Method("IsCallLuaFunc", &CameraPathCtrl::IsCallLuaFunc)
        .Method("PlayAni", &CameraPathCtrl::PlayAni)
        .Method("OnAnimationStarted", &CameraPathCtrl::OnAnimationStarted)
        .Method("OnAnimationFinished", &CameraPathCtrl::OnAnimationFinished)
        .Method("OnAnimationPaused", &CameraPathCtrl::OnAnimationPaused)
        .Method("OnAnimationStopped", &CameraPathCtrl::OnAnimationStopped)
        .Method("OnAnimationLooped", &CameraPathCtrl::OnAnimationLooped)
        .Method("OnAnimationPingPonged", &CameraPathCtrl::OnAnimationPingPonged)
        .Method("OnPointReachedByNumber", &CameraPathCtrl::OnPointReachedByNumber)
        .Variable("pathAnimator", &CameraPathCtrl::pathAnimator)
        .Variable("aniCamera", &CameraPathCtrl::aniCamera)
        .Variable("lookTarget", &CameraPathCtrl::lookTarget)
        .Variable("isStartPlay", &CameraPathCtrl::isStartPlay)
        .Variable("totalPlayingTime", &CameraPathCtrl::totalPlayingTime)
        .Method("Update", &CameraPathCtrl::FrameStep);
}

}  // namespace Telvar
