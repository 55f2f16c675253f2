/*
 * Turns requests from scripts, given as texts, into tweens and animation changes. UITween splits
 * the kind into property and direction and lets TweenProperty pick the tween; an empty reference
 * comes back when nothing fits. The two play methods share PlayState and differ in speed and
 * starting end. The clip lookups first narrow the controller to an override controller.
 */
#include <algorithm>

#include "base/error.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_animation.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweening.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "host/utils/common.h"

namespace Telvar {

using namespace engine;

namespace {

// Numbers past the fourth are ignored; with fewer, the remaining components stay as Vector4's
// constructor leaves them.
Vector4 ParseValues(std::string_view text) {
    const std::vector<std::string> parts = Split(text, ',');
    Vector4 values;
    for (int i = 0; i < std::min<int>(4, std::ssize(parts)); ++i) values[i] = Parse<float>(parts[i]);
    return values;
}

/// Empty for an unknown property, or one that the object does not have.
Ref<Tweener> TweenProperty(SceneObject& object, std::string_view property, const Vector4& end,
                           float duration) {
    if (property == "Rotation") return tweens::LocalRotate(object.GetTransform(), Vector3(end), duration);
    if (property == "Scale") return tweens::Scale(object.GetTransform(), Vector3(end), duration);
    // Adds a CanvasGroup when the object has none, so Alpha needs no component in advance but may
    // change the object.
    if (property == "Alpha") return tweens::Fade(*object.GetOrAddComponent<CanvasGroup>(), end.x, duration);
    if (RectTransform* rectangle = RectTransform::Of(object); rectangle && property == "Position")
        return tweens::AnchoredMove(*rectangle, Vector2(end), duration);
    if (const auto graphic = object.GetComponent<ui::Graphic>(); graphic && property == "Color")
        return tweens::Recolor(*graphic, Color::From(end), duration);
    return nullptr;
}

void PlayState(ClipAnimation& animation, std::string_view name, float speed, bool fromEnd) {
    // The lookup comes before any change, so an unknown name leaves the animation as it was.
    const Ref<AnimationState> state = animation.GetState(name);
    if (!state) throw ArgumentError("{} has no animation state \"{}\"", animation.Name(), name);
    state->SetSpeed(speed);
    state->SetTime(fromEnd ? state->Length() : 0);
    animation.Play(name);
}

}  // namespace

Ref<Tweener> Common::UITween(SceneObject& object, std::string_view kind, float delay, float duration,
                             const OptionalText& values) {
    if (!values || values->empty()) return nullptr;
    const Vector4 end = ParseValues(*values);
    // "AlphaFrom" sets isFrom and leaves "Alpha"; "AlphaTo" leaves the same property with isFrom
    // false. A bare "Alpha" ends in neither suffix and returns before a tween is made.
    const bool isFrom = kind.ends_with("From");
    const std::string_view suffix = isFrom ? "From" : "To";
    if (!kind.ends_with(suffix)) return nullptr;
    kind.remove_suffix(suffix.size());

    const Ref<Tweener> tween = TweenProperty(object, kind, end, duration);
    if (!tween) return nullptr;
    if (isFrom) tween->From();
    tween->SetDelay(delay);
    return tween;
}

void Common::DoRewind(const Ref<SceneObject>& object) {
    if (object) Tweening::Rewind(object->GetTransform());
}

bool Common::IsExistParameter(const Animator& animator, std::string_view name) {
    return animator.HasParameter(name);
}

bool Common::IsExistState(const Animator& animator, std::string_view name) {
    return animator.HasState(name);
}

Ref<OverrideController> Common::AsOverrideController(const Ref<AnimatorController>& controller) {
    return controller ? dynamic_cast<OverrideController*>(controller.Get()) : nullptr;
}

Ref<AnimationClip> Common::OverrideControllerGetClip(const Ref<AnimatorController>& controller,
                                                     std::string_view name) {
    const Ref<OverrideController> overrides = AsOverrideController(controller);
    return overrides ? overrides->GetClip(name) : nullptr;
}

bool Common::OvervideAnimation(const Ref<Animator>& animator, const OptionalText& source,
                               const OptionalText& name) {
    if (!animator || source.value_or("").empty() || name.value_or("").empty()) return false;
    // For "run" this looks up "base_run" in the controller in use now, which must already be an
    // override controller, before SetController replaces it.
    const Ref<AnimationClip> clip = OverrideControllerGetClip(animator->Controller(), "base_" + *name);
    if (!clip) return false;
    // A new controller is built on the current one, because SetClip on the current one would also
    // reach other animators that share it.
    const auto controller = MakeRef<OverrideController>(animator->Controller());
    controller->SetClip(*source, clip);
    animator->SetController(controller);
    return true;
}

void Common::PlayAnimationForward(ClipAnimation& animation, std::string_view state, bool immediately) {
    PlayState(animation, state, 1, immediately);
}

void Common::PlayAnimationRewind(ClipAnimation& animation, std::string_view state, bool immediately) {
    // Speed -1 runs towards time 0, so the flag is inverted: without `immediately` the state
    // starts at its length, with it at 0, where backward playback ends.
    PlayState(animation, state, -1, !immediately);
}

}  // namespace Telvar
