/*
 * Moves the content by changing its anchored position, with both rectangles measured in the view's
 * space. Pointer events move it directly and add up the distance dragged; the late step then turns
 * that distance into a velocity, or lets the content glide and spring back when nothing holds it.
 * Last, if the measured extent differs from the one reported before, the bars and listeners are
 * told. The bars call back into the view, so a flag mutes them while the view itself is writing to
 * them.
 */
#include "engine/ui/scroll_view.h"

#include <cmath>
#include <glm/common.hpp>

#include "base/scope.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "engine/ui/rebuild.h"
#include "engine/ui/rect_utility.h"

namespace Telvar::engine::ui {
namespace {

const RegisterComponent<ScrollView> kRegistration;

constexpr float kRestingSpeed = 1;
constexpr float kNegligible = 0.01f;
constexpr float kVelocityResponse = 20;  // A fling counts the last twentieth of a second or so.

/// How far the content follows a pull past its end: ever less, and never by the view's whole size.
Vector2 Damped(Vector2 pull, Vector2 view) {
    // The result nears the view's size but does not reach it: with a view of 100, a pull of 100
    // gives about 35 and a pull of 1000 about 85. The lower limit of 1 keeps an empty view from
    // dividing by zero.
    return pull * 0.55f / (1.0f + glm::abs(pull) * 0.55f / glm::max(view, 1.0f));
}

}  // namespace

void ScrollView::Describe(Fields<ScrollView>& fields) {
    fields.Add("content", &ScrollView::content)
        .Add("viewport", &ScrollView::viewport)
        .Add("horizontal", &ScrollView::horizontal)
        .Add("vertical", &ScrollView::vertical)
        .Add("elasticity", &ScrollView::elasticity)
        .Add("inertia", &ScrollView::inertia)
        .Add("glide", &ScrollView::glide)
        .Add("wheelStep", &ScrollView::wheelStep)
        .Add("onValueChanged", &ScrollView::onValueChanged);
    for (const Axis axis : {kHorizontal, kVertical}) {
        fields.Add(
            axis == kHorizontal ? "horizontalScrollBar" : "verticalScrollBar",
            [axis](const ScrollView& self) { return self.Bar(axis); },
            [axis](ScrollView& self, Ref<ScrollBar> bar) { self.SetBar(axis, std::move(bar)); });
    }
}

// With a view from 0 to 100 and content from 0 to 300, a shift of 20 opens a gap before the
// content and gives -20; a shift of -230 leaves its end at 70 and gives 30. One gap an axis is
// enough, because Measure makes the content at least as large as the view.
Vector2 ScrollView::Extent::Correction(Vector2 shift) const {
    const Vector2 gapBefore = content.Min() + shift - view.Min(),
                  gapAfter = view.Max() - content.Max() - shift;
    Vector2 correction;
    for (const Axis axis : {kHorizontal, kVertical}) {
        if (gapBefore[axis] > kNegligible) {
            correction[axis] = -gapBefore[axis];
        } else if (gapAfter[axis] > kNegligible) {
            correction[axis] = gapAfter[axis];
        }
    }
    return correction;
}

// Content that is smaller than the view counts as grown to its size, away from its pivot.
ScrollView::Extent ScrollView::Measure() const {
    const Rect view = View().LocalRect();
    const Bounds bounds = RectUtility::BoundsIn(View(), *content);
    // Content 60 wide in a view of 100 lacks 40. With its pivot at the right edge, all 40 are
    // added on the left, so that edge stays where it is.
    const Vector2 lack = glm::max(view.Size() - Vector2(bounds.Size()), 0.0f);
    const Vector2 min = Vector2(bounds.Min()) - lack * content->Pivot(), size = Vector2(bounds.Size()) + lack;
    return {view, {min.x, min.y, size.x, size.y}};
}

Vector2 ScrollView::NormalizedPosition() const {
    Vector2 position(0, 1);
    if (!content) return position;
    const auto [view, whole] = Measure();
    for (const Axis axis : {kHorizontal, kVertical}) {
        const float hidden = (whole.Size() - view.Size())[axis];
        // Not clamped: content pulled past an end gives a value below 0 or above 1.
        if (hidden > kNegligible) position[axis] = (view.Min() - whole.Min())[axis] / hidden;
    }
    return position;
}

void ScrollView::SetNormalizedPosition(Axis axis, float fraction) {
    SettleLayouts();
    if (!content) return;
    const auto [view, whole] = Measure();
    Vector2 move;
    // With a view from 0 to 100, content from -50 to 250 and a fraction of 0.5, the move is 50 -
    // 200 * 0.5 = -50, which leaves 100 of the 200 hidden units on each side.
    move[axis] = (view.Min() - whole.Min() - (whole.Size() - view.Size()) * Clamp01(fraction))[axis];
    content->SetAnchoredPosition(content->AnchoredPosition() + move);
    velocity[axis] = 0;
}

template <Axis kAxis>
void ScrollView::FollowBar(float value) {
    if (IsRunning() && !movingBars_) SetNormalizedPosition(kAxis, value);
}

Callback<float> ScrollView::BarListener(Axis axis) {
    return {this,
            axis == kHorizontal ? &ScrollView::FollowBar<kHorizontal> : &ScrollView::FollowBar<kVertical>};
}

void ScrollView::SetBar(Axis axis, Ref<ScrollBar> bar) {
    const Ref<ScrollBar> old = std::exchange(bars_[axis], std::move(bar));
    if (old && old->onValueChanged) old->onValueChanged->RemoveListener(BarListener(axis));
    // Forgetting the last report makes the next one count as the first, and that is where a new
    // bar gets its listener.
    reported_ = {};
}

bool ScrollView::Wants(EventKind kind) const {
    using enum EventKind;
    // The handlers below use `content` unchecked, so without it no event may be taken.
    return content &&
           (kind == PrepareDrag || kind == BeginDrag || kind == Drag || kind == EndDrag || kind == Scroll);
}

void ScrollView::Receive(EventKind kind, EventData& data) {
    const auto& pointer = dynamic_cast<PointerEventData&>(data);
    if (pointer.button != PointerButton::Left) return;
    switch (kind) {
        case EventKind::PrepareDrag: return StopMovement();
        case EventKind::BeginDrag: return Grasp(pointer);
        case EventKind::Drag: return Drag(pointer);
        case EventKind::Scroll: return TurnWheel(pointer.scrollDelta);
        default: dragging_ = false;
    }
}

void ScrollView::MoveBy(Vector2 move) {
    content->SetAnchoredPosition(content->AnchoredPosition() + Allowed(move));
}

void ScrollView::Grasp(const PointerEventData& pointer) {
    // Starts from where the button went down, so the first Drag also covers the way made before
    // the drag began.
    const auto point = RectUtility::ScreenToLocal(View(), pointer.pressPosition, pointer.pressHit.camera);
    dragging_ = point.has_value();
    pointer_ = point.value_or(Vector2());
    overshoot_ = {};
}

// Drags are relative, so that a script may move the content while a finger holds it.
void ScrollView::Drag(const PointerEventData& pointer) {
    const auto point = RectUtility::ScreenToLocal(View(), pointer.position, pointer.pressHit.camera);
    if (!dragging_ || !point) return;
    const Extent extent = Measure();
    // The content shows only the damped overshoot. The correction takes that out and the raw
    // `overshoot_` goes back in, so damping is applied once to the whole pull. With a view of 100,
    // 50 past the end shows as about 21.6; 10 more make a raw 60, shown as about 24.8.
    const Vector2 pull = *point - std::exchange(pointer_, *point) + overshoot_ + extent.Correction();
    overshoot_ = elasticity > 0 ? -extent.Correction(pull) : Vector2();
    const Vector2 move = pull + extent.Correction(pull) + Damped(overshoot_, extent.view.Size());
    MoveBy(move);
    // Several drags may come before one late step, so they are summed.
    dragged_ += Allowed(move);
}

void ScrollView::TurnWheel(Vector2 notches) {
    // A view that moves only sideways takes the ordinary wheel: a notch of (0, -1) becomes (1, 0)
    // and moves the content 40 to the left at the default step.
    if (horizontal && !vertical && notches.x == 0) notches = {-notches.y, 0};
    const Vector2 move = -notches * wheelStep;
    MoveBy(move + Measure().Correction(move));
    StopMovement();
}

void ScrollView::Coast(float seconds) {
    const Extent extent = Measure();
    const Vector2 correction = extent.Correction();
    Vector2 move;
    for (const Axis axis : {kHorizontal, kVertical}) {
        float& speed = velocity[axis];
        if (!std::isfinite(speed) || !inertia) speed = 0;
        if (correction[axis] != 0 && elasticity > 0) {
            // One step of a critically damped spring, which ends at the edge.
            const float rate = 2 / std::max(elasticity, 0.001f), decay = std::exp(-rate * seconds);
            // `-correction` is the distance past the edge. At an elasticity of 0.1 the rate is 20;
            // from 10 units out and at rest, a step of 0.02 seconds gives a push of 4 and leaves
            // 14 * 0.67, about 9.4.
            const float push = (speed - rate * correction[axis]) * seconds;
            const float left = (push - correction[axis]) * decay;
            // `left` has the opposite sign to `correction` while the content is still outside.
            // Crossing the edge counts as arrival, so it does not swing through.
            const bool arrived = left * correction[axis] >= 0 || std::abs(left) < 0.1f;
            move[axis] = correction[axis] + (arrived ? 0 : left);
            speed = arrived ? 0 : (speed - rate * push) * decay;
        } else {
            // A power of the elapsed time makes the glide independent of the frame rate: two half
            // seconds leave as much speed as one whole second.
            speed *= std::pow(Clamp01(glide), seconds);
            if (std::abs(speed) < kRestingSpeed) speed = 0;
            move[axis] = speed * seconds;
        }
    }
    if (!(elasticity > 0)) {
        // Without elasticity the move is cut off at the edge, and the speed on that axis is
        // dropped with it.
        const Vector2 stop = extent.Correction(move);
        velocity *= Vector2(stop.x == 0, stop.y == 0);
        move += stop;
    }
    velocity = Allowed(velocity);
    MoveBy(move);
}

void ScrollView::LateStep() {
    SettleLayouts();
    if (!content || !IsRunning()) return;
    const float seconds = Time::UnscaledDeltaTime();
    const Vector2 dragged = std::exchange(dragged_, {});
    if (seconds > 0 && dragging_) {
        // Blends in the newest speed by its time: 8 units in 0.02 seconds are 400 a second,
        // weighted 0.4. A pointer held still blends in zeros, so a late release does not fling.
        velocity = Lerp(velocity, dragged / seconds, seconds * kVelocityResponse);
    } else if (seconds > 0) {
        Coast(seconds);
    }
    if (const Extent extent = Measure(); extent != reported_) Report(extent);
}

void ScrollView::Report(const Extent& extent) {
    const bool isFirst = std::exchange(reported_, extent) == Extent();
    const Vector2 position = NormalizedPosition();
    for (const Axis axis : {kHorizontal, kVertical}) {
        const Ref<ScrollBar> bar = bars_[axis];
        if (!bar) continue;
        if (isFirst && bar->onValueChanged) {
            // SetBar on one axis makes the report a first one for both, so the other bar may
            // already have its listener. Removing it first avoids a second entry.
            bar->onValueChanged->RemoveListener(BarListener(axis));
            bar->onValueChanged->AddListener(BarListener(axis));
        }
        const ScopedValue guard(movingBars_, true);
        // The handle shrinks as the content is pulled past an end: with a view of 100 and content
        // of 400 it is 0.25, and 0.2 when 20 units past.
        bar->SetSize((extent.view.Size() - glm::abs(extent.Correction()))[axis] /
                     extent.content.Size()[axis]);
        RunLogged([&] { bar->SetValue(position[axis]); });
    }
    Fire(onValueChanged, position);
}

void ScrollView::DisableStep() {
    dragging_ = false;
    StopMovement();
}

}  // namespace Telvar::engine::ui
