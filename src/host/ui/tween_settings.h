#pragma once

#include <string>
#include <vector>

#include "engine/tween/value_tweens.h"

namespace Telvar {

namespace engine {
class Material;
class Transform;
namespace ui {
class Text;
}
}  // namespace engine

namespace script {
class Function;
}

/// The scripts' door to tweens. A missing or killed tween is ignored.
class TweenSettings : public RefCounted {
public:
    using Handle = const Ref<engine::Tween>&;

    /// Seconds to wait before it starts.
    static void SetDelay(Handle tween, float delay);
    /// How its progress is shaped over each loop.
    static void SetEase(Handle tween, engine::Ease ease);
    /// How often it plays, and how each loop follows the last; 0 counts as 1, fewer never end.
    static void SetLoops(Handle tween, int loops, engine::LoopType type = engine::LoopType::Restart);

    /// The functions for the start and the completion are called once, and then released.
    static void OnStart(Handle tween, const Ref<script::Function>& function);
    /// Calls the function in every frame in which it moves.
    static void OnUpdate(Handle tween, const Ref<script::Function>& function);
    /// Calls the function once, when it ends.
    static void OnComplete(Handle tween, const Ref<script::Function>& function);
    /// Calls the callback when it starts.
    static void OnStart_cs(Handle tween, engine::TweenCallback callback);
    /// Calls the callback in every frame in which it moves.
    static void OnUpdate_cs(Handle tween, engine::TweenCallback callback);
    /// Calls the callback when it ends.
    static void OnComplete_cs(Handle tween, engine::TweenCallback callback);

    /// From the start again, with its delay when `includeDelay` is true.
    static void Restart(Handle tween, bool includeDelay);
    /// Plays back towards its start.
    static void PlayBackwards(Handle tween);
    /// Back to its start, with its delay, and paused.
    static void Rewind(Handle tween);
    /// Stops it where it is.
    static void Pause(Handle tween);
    /// Ends it for good.
    static void Kill(Handle tween);
    /// Whether it is playing now.
    static bool IsPlaying(Handle tween);
    /// Whether it has reached its end.
    static bool IsComplete(Handle tween);

    /// The seconds played over all loops.
    static void SetProgress(Handle tween, float progress);
    /// The seconds played over all loops.
    static float GetProgress(Handle tween);

    /// Gives the setter whole numbers from `start` to `end` over `time` seconds.
    static Ref<engine::Tweener> ToInt(engine::Setter<int> setter, int start, int end, float time);
    /// Gives the setter numbers from `start` to `end` over `time` seconds.
    static Ref<engine::Tweener> ToFloat(engine::Setter<float> setter, float start, float end, float time);

    /// A countdown: shows the value rounded up, and nothing from 0.01 down. Runs on when the text is gone.
    static Ref<engine::Tweener> ToFloatText(Ref<engine::ui::Text> text, float start, float end, float time);

    /// Runs in unscaled time, so that it can bring the game to a standstill and out of one.
    static Ref<engine::Tweener> ToFloatTimeScale(float start, float end, float time);

    /// Runs on when the material is gone.
    static Ref<engine::Tweener> ToFloatMaterial(Ref<engine::Material> material, std::string propertyName,
                                                float start, float end, float time);

    /// Looks ahead without rolling, until it is given another update callback. The integers are the numbers
    /// of a PathType, a PathMode and an Ease.
    static Ref<engine::Tweener> DoPath(engine::Transform& trans, std::vector<Vector3> path, float duration,
                                       int pathtype, int pathmode, float lookat, int easetype);
};

}  // namespace Telvar
