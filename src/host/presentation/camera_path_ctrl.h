#pragma once

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "script/reference.h"

namespace Telvar {

/// Starts a camera flight for the scripts, and tells them how it goes.
class CameraPathCtrl : public engine::Behaviour {
public:
    using ScriptCallback = Ref<script::Function>;

    Ref<engine::SceneObject> pathAnimator;  ///< Carries the path and its animator.
    Ref<engine::Transform> aniCamera;       ///< The camera that the flight moves.
    Ref<engine::Transform> lookTarget;      ///< For a path that looks at a target.
    bool isStartPlay = false;               ///< From PlayAni until the end function has returned.
    float totalPlayingTime = 0;             ///< The game time of all its frames, flying or not.

    /// Sets `pathAnimator` and `aniCamera` for the next PlayAni.
    void SetPathCam(Ref<engine::SceneObject> path, Ref<engine::Transform> cam);
    /// Sets `lookTarget`; only a path that looks at a target uses it.
    void SetLookTarget(Ref<engine::Transform> target) { lookTarget = std::move(target); }

    /// For the start, each point, the end, and two for every frame. All but `s` and `e` are given
    /// `totalPlayingTime`. A function is called only while its switch is on.
    void SetLuaFunc(ScriptCallback s, ScriptCallback p, ScriptCallback e, ScriptCallback c, ScriptCallback f);
    /// Switches the five functions of SetLuaFunc on or off, in the same order.
    void IsCallLuaFunc(bool s, bool p, bool e, bool c, bool f);

    /// Throws StateError without a path and its animator.
    void PlayAni();

    /// Adds the frame's game time to `totalPlayingTime`, and calls the two functions of every frame with it.
    void FrameStep() override;

    // Handlers of the animator's events. PlayAni subscribes the first three.
    /// Calls the start function.
    void OnAnimationStarted() { Call(isRunStart, startFunc); }
    /// Calls the function of the points with `totalPlayingTime`, whichever point it is.
    void OnPointReachedByNumber(int /*number*/) { Call(isRunPlay, playFunc, {totalPlayingTime}); }
    /// Calls the end function. `isStartPlay` stays set only when that has started another flight.
    void OnAnimationFinished();
    void OnAnimationPaused() {}   ///< Does nothing.
    void OnAnimationStopped() {}  ///< Does nothing.
    void OnAnimationLooped() {}   ///< Does nothing.
    /// Logs that the flight has turned into the other direction.
    void OnAnimationPingPonged();

    static void Describe(engine::Fields<CameraPathCtrl>& fields);

private:
    static void Call(bool isOn, ScriptCallback function, std::initializer_list<Variant> arguments = {});
    void Release() override;

    ScriptCallback startFunc, playFunc, endFunc, changeUI, frameFunc;
    bool isRunStart = false, isRunPlay = false, isRunEnd = false, isChangeUI = false, isFrameCall = false;
    int flights_ = 0;
};

}  // namespace Telvar
