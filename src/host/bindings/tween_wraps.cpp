#include "host/bindings/tween_wraps.h"

#include "engine/tween/path_tween.h"
#include "engine/tween/sequence.h"
#include "engine/tween/shortcuts.h"
#include "engine/tween/tweening.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "script/binding.h"

namespace Telvar {

using namespace engine;

namespace {

// The settings and the controls are both a tween's methods and functions of a class table of their own.
// `add` registers one of them in either way.

void AddSettings(auto add) {
    add("SetDelay", &Tween::SetDelay, {});
    add("SetEase", &Tween::SetEase, {});
    add("SetLoops", &Tween::SetLoops, {LoopType::Restart});
    add("SetTarget", &Tween::SetTarget, {});
    add("SetAutoKill", &Tween::SetAutoKill, {true});
    add("SetUnscaledTime", &Tween::SetUnscaledTime, {true});
    add("OnStart", &Tween::OnStart, {});
    add("OnPlay", &Tween::OnPlay, {});
    add("OnPause", &Tween::OnPause, {});
    add("OnRewind", &Tween::OnRewind, {});
    add("OnUpdate", &Tween::OnUpdate, {});
    add("OnStepComplete", &Tween::OnStepComplete, {});
    add("OnComplete", &Tween::OnComplete, {});
    add("OnKill", &Tween::OnKill, {});
}

void AddControls(auto add) {
    add("Play", &Tween::Play, {});
    add("PlayForward", &Tween::PlayForward, {});
    add("PlayBackwards", &Tween::PlayBackwards, {});
    add("Pause", &Tween::Pause, {});
    add("Restart", &Tween::Restart, {true});
    add("Rewind", &Tween::Rewind, {true});
    add("Complete", &Tween::Complete, {});
    add("Kill", &Tween::Kill, {false});
    add("IsActive", &Tween::IsActive, {});
    add("IsPlaying", &Tween::IsPlaying, {});
    add("IsBackwards", &Tween::IsBackwards, {});
    add("IsComplete", &Tween::IsComplete, {});
    add("CompletedLoops", &Tween::CompletedLoops, {});
}

auto AsMethodsOf(auto& members) {
    return [&](const char* name, auto method, script::Defaults defaults) {
        members.Method(name, method, std::move(defaults));
    };
}

auto AsFunctionsOf(auto members) {
    return [members](const char* name, auto method, script::Defaults defaults) mutable {
        members.Static(name, method, std::move(defaults));
    };
}

template <class... T>
void AddValueTweens(auto& members) {
    (members.Static("To", &tweens::To<T>), ...);
}

/// Turns the transform to the place that lies this part of the path's length ahead; an error for a tween
/// that follows no path.
Tweener& SetLookAhead(Tweener& tween, float part) {
    const Ref<PathTween> path = Ref(&tween).As<PathTween>();
    if (!path) throw StateError("only a path tween can look ahead");
    return path->SetLookAhead(part);
}

}  // namespace

void Motion_Tweens_TweeningWrap::Register(script::State& state) {
    auto members = state.StaticClass("Tweening");
    AddValueTweens<float, double, int, std::uint32_t, std::int64_t, std::uint64_t, OptionalText, Vector2,
                   Vector3, Vector4, Quaternion, Color, Rect, Ref<RectOffset>>(members);
    // A rotation's value tween also takes its end as Euler angles.
    members
        .Static("To",
                [](Getter<Quaternion> get, Setter<Quaternion> set, const Vector3& degrees, float duration) {
                    return tweens::ToAngles(std::move(get), std::move(set), degrees, duration);
                })
        .Static("Between", &tweens::Between<float>)
        .Static("ToAngles", &tweens::ToAngles, {RotateMode::Fast})
        .Static("ToAxis", &tweens::ToAxis, {AxisConstraint::X})
        .Static("ToAlpha", &tweens::ToAlpha)
        .Static("Punch", &tweens::Punch, {10, 1})
        .Static("Shake", &tweens::Shake, {10})
        .Static("ToArray", &tweens::ToArray)
        .Static("Sequence", &Sequence::Create)
        .Static("All", &Tweening::All)
        .Static("Of", &Tweening::Of)
        .Static("Rewind", &Tweening::Rewind, {true})
        .Static("Kill", &Tweening::Kill, {false})
        .Static("KillAll", &Tweening::KillAll, {false});
}

void Motion_Tweens_TweenWrap::Register(script::State& state) {
    auto members = state.Class<Tween>();
    members.Property("target", &Tween::Target)
        .Property("duration", &Tween::Duration)
        .Property("fullPosition", &Tween::FullPosition, &Tween::SetFullPosition);
    AddSettings(AsMethodsOf(members));
    AddControls(AsMethodsOf(members));
}

void Motion_Tweens_SequenceWrap::Register(script::State& state) {
    state.Class<Sequence, Tween>()
        .Method("Append", &Sequence::Append)
        .Method("Prepend", &Sequence::Prepend)
        .Method("Insert", &Sequence::Insert)
        .Method("Join", &Sequence::Join)
        .Method("AppendInterval", &Sequence::AppendInterval)
        .Method("PrependInterval", &Sequence::PrependInterval)
        .Method("AppendCallback", &Sequence::AppendCallback)
        .Method("PrependCallback", &Sequence::PrependCallback)
        .Method("InsertCallback", &Sequence::InsertCallback);
}

void Motion_Tweens_TweenerWrap::Register(script::State& state) {
    state.Class<Tweener, Tween>()
        .Method("SetRelative", &Tweener::SetRelative, {true})
        .Method("From", &Tweener::From)
        .Method("SetLookAhead", &SetLookAhead);
}

void Motion_Tweens_LoopTypeWrap::Register(script::State& state) {
    state.Enum<LoopType>()
        .Value("Restart", LoopType::Restart)
        .Value("Yoyo", LoopType::Yoyo)
        .Value("Incremental", LoopType::Incremental);
}

void Motion_Tweens_PathModeWrap::Register(script::State& state) {
    state.Enum<PathMode>()
        .Value("Ignore", PathMode::Ignore)
        .Value("Full3D", PathMode::Full3D)
        .Value("TopDown2D", PathMode::TopDown2D)
        .Value("SideScroller2D", PathMode::SideScroller2D);
}

void Motion_Tweens_PathTypeWrap::Register(script::State& state) {
    state.Enum<PathType>().Value("Linear", PathType::Linear).Value("CatmullRom", PathType::CatmullRom);
}

void Motion_Tweens_RotateModeWrap::Register(script::State& state) {
    state.Enum<RotateMode>().Value("Fast", RotateMode::Fast).Value("Unbounded", RotateMode::Unbounded);
}

void Motion_Tweens_ShortcutsWrap::Register(script::State& state) {
    state.StaticClass("Shortcuts")
        .Static("Move", &tweens::Move, {false})
        .Static("LocalMove", &tweens::LocalMove, {false})
        .Static("Rotate", &tweens::Rotate, {RotateMode::Fast})
        .Static("LocalRotate", &tweens::LocalRotate, {RotateMode::Fast})
        .Static("Scale", &tweens::Scale)
        .Static("Scale", &tweens::UniformScale)
        .Static("Path", &PathTween::Create, {PathType::Linear, PathMode::Full3D, 10});
}

void Motion_Tweens_UiShortcutsWrap::Register(script::State& state) {
    state.StaticClass("UiShortcuts")
        .Static("AnchoredMove", &tweens::AnchoredMove, {false})
        .Static("Fade", static_cast<Ref<Tweener> (*)(CanvasGroup&, float, float)>(&tweens::Fade))
        .Static("Fade", static_cast<Ref<Tweener> (*)(ui::Graphic&, float, float)>(&tweens::Fade))
        .Static("Recolor", &tweens::Recolor);
}

void Motion_Tweens_SettingsWrap::Register(script::State& state) {
    AddSettings(AsFunctionsOf(state.StaticClass("Settings")));
}

void Motion_Tweens_ControlsWrap::Register(script::State& state) {
    AddControls(AsFunctionsOf(state.StaticClass("Controls")));
}

void Motion_Tweens_AxisConstraintWrap::Register(script::State& state) {
    state.Enum<AxisConstraint>()
        .Value("X", AxisConstraint::X)
        .Value("Y", AxisConstraint::Y)
        .Value("Z", AxisConstraint::Z);
}

void Motion_Tweens_EaseWrap::Register(script::State& state) {
    auto values = state.Enum<Ease>();
    for (int number = 0; number <= static_cast<int>(Ease::InOutFlash); ++number)
        values.Value(NameOf(Ease{number}).c_str(), Ease{number});
}

void Engine_RectOffsetWrap::Register(script::State& state) {
    state.Class<RectOffset>()
        .Constructor<int, int, int, int>({0, 0, 0, 0})
        .Variable("left", &RectOffset::left)
        .Variable("right", &RectOffset::right)
        .Variable("top", &RectOffset::top)
        .Variable("bottom", &RectOffset::bottom);
}

}  // namespace Telvar
