/*
 * Turns a pointer's place along a track into a fraction, and that into the value of a slider or
 * scroll bar. Track handles the press, the drag and the arrow keys and passes on where the
 * handle's centre should go. The value is then clamped, shown through the anchors of the handle
 * and fill, and announced if it has changed. Refresh places the parts again from the stored value.
 */
#include "engine/ui/slider.h"

#include <cmath>

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_utility.h"

namespace Telvar::engine::ui {
namespace {

const RegisterComponent<Slider> kSlider;
const RegisterComponent<ScrollBar> kScrollBar;

}  // namespace

void Track::Describe(Fields<Track>& fields) {
    fields.Inherit<Selectable>()
        .Add("handle", &Track::handle)
        .Add("vertical", &Track::vertical)
        .Add("reversed", &Track::reversed)
        .Add("onValueChanged", &Track::onValueChanged);
}

bool Track::Wants(EventKind kind) const {
    return kind == EventKind::PrepareDrag || kind == EventKind::Drag || Selectable::Wants(kind);
}

void Track::Receive(EventKind kind, EventData& data) {
    if (kind != EventKind::PrepareDrag && kind != EventKind::Drag) return Selectable::Receive(kind, data);
    PointerEventData* pointer = AsUsablePointer(data);
    const std::optional<float> fraction = pointer ? FractionAt(*pointer) : std::nullopt;
    if (!fraction) return;
    if (kind == EventKind::PrepareDrag) {
        // Lets the drag start without first passing a distance, so small moves count.
        pointer->waitsForThreshold = false;
        const bool grasped =
            handle && RectUtility::ContainsScreenPoint(*handle, pointer->position, pointer->pressHit.camera);
        // Remembers how far from the handle's centre it was grasped: pressed at 0.53 with the
        // centre at 0.5, the grip is 0.03, and a drag to 0.73 puts the centre at 0.7. A press
        // beside the handle has no grip and moves the centre there at once.
        grip_ = grasped ? *fraction - HandleCenter() : 0;
        if (grasped) return;
    }
    MoveHandleTo(*fraction - grip_);
}

std::optional<float> Track::FractionAt(const PointerEventData& pointer) const {
    // The handle's anchors are fractions of its parent, so the pointer is measured against the
    // parent too.
    const RectTransform* way = handle && handle->Parent() ? RectTransform::Of(*handle->Parent()) : nullptr;
    if (!way) way = &Rectangle();
    const auto point = RectUtility::ScreenToLocal(*way, pointer.position, pointer.pressHit.camera);
    if (!point || way->Size()[Along()] <= 0) return std::nullopt;
    // With a length of 200 that starts at -100, a point at 50 gives 0.75, or 0.25 when reversed.
    // Points beyond the ends fall outside 0 to 1.
    const float fraction = (*point - way->LocalRect().Min())[Along()] / way->Size()[Along()];
    return reversed ? 1 - fraction : fraction;
}

void Track::OnMove(Vector2 direction) {
    // Movement across the track goes on to another control; movement along it changes the value.
    if (direction[Along()] == 0) return Selectable::OnMove(direction);
    if (IsUsable()) Nudge(reversed ? -direction[Along()] : direction[Along()]);
}

void Track::Span(const Ref<RectTransform>& part, float from, float to) const {
    if (!part) return;
    Vector2 min(0), max(1);
    // Reversing mirrors the span and swaps its ends: 0 to 0.3 becomes 0.7 to 1. The other axis
    // keeps the full 0 to 1.
    min[Along()] = reversed ? 1 - to : from;
    max[Along()] = reversed ? 1 - from : to;
    part->SetAnchors(min, max);
}

void Slider::Describe(Fields<Slider>& fields) {
    fields.Inherit<Track>()
        .Add("fill", &Slider::fill)
        .Add("minValue", &Slider::minValue)
        .Add("maxValue", &Slider::maxValue)
        .Add("wholeNumbers", &Slider::wholeNumbers)
        .Add("value", &Slider::value_);
}

void Slider::SetValue(float value) {
    // Written so that a NaN fails the comparison and ends as `minValue`.
    value = value > minValue ? std::min(value, maxValue) : minValue;
    if (wholeNumbers) value = std::round(value);
    // Only the event depends on a change. The parts are placed regardless, since Refresh passes
    // the same value after the limits may have moved.
    const bool changed = std::exchange(value_, value) != value;

    const float fraction = NormalizedValue();
    const Ref<Image> image = fill ? fill->GetComponent<Image>() : nullptr;
    const bool fills = image && image->Fills();
    Span(handle, fraction, fraction);
    // An image that fills itself gets the whole track and shows the fraction by its fill amount;
    // any other part is stretched to the fraction.
    Span(fill, 0, fills ? 1 : fraction);
    if (fills) image->SetFillAmount(fraction);
    if (changed) Fire(onValueChanged, value);
}

float Slider::NormalizedValue() const {
    // Equal limits would divide zero by zero.
    return maxValue == minValue ? 0 : Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::Nudge(float sign) {
    SetValue(value_ + sign * (wholeNumbers ? 1 : (maxValue - minValue) / 10));
}

void Slider::Refresh() {
    Track::Refresh();
    SetValue(value_);
}

void ScrollBar::Describe(Fields<ScrollBar>& fields) {
    fields.Inherit<Track>()
        .Add("size", &ScrollBar::Size, &ScrollBar::SetSize)
        .Add("value", &ScrollBar::Value, [](ScrollBar& self, float value) { self.value_ = Clamp01(value); });
}

void ScrollBar::SetValue(float value) {
    if (std::exchange(value_, Clamp01(value)) == Clamp01(value)) return;
    PlaceHandle();
    Fire(onValueChanged, Clamp01(value));
}

void ScrollBar::SetSize(float size) {
    size_ = Clamp01(size);
    if (IsRunning()) PlaceHandle();
}

void ScrollBar::MoveHandleTo(float center) {
    // The centre can travel only from half the size to 1 minus half the size: at a size of 0.2,
    // centres of 0.1, 0.5 and 0.9 give 0, 0.5 and 1. A handle of size 1 has no room to move, and
    // the division would be by zero.
    if (size_ < 1) SetValue((center - size_ / 2) / (1 - size_));
}

void ScrollBar::PlaceHandle() {
    Span(handle, HandleCenter() - size_ / 2, HandleCenter() + size_ / 2);
}

void ScrollBar::Refresh() {
    Track::Refresh();
    PlaceHandle();
}

}  // namespace Telvar::engine::ui
