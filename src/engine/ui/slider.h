#pragma once

#include "engine/ui/selectable.h"

namespace Telvar::engine::ui {

/// A control whose handle moves along its parent's rectangle: from the left or the bottom, unless reversed.
class Track : public Selectable {
public:
    static void Describe(Fields<Track>& fields);

    /// The part that moves with the value.
    Ref<RectTransform> handle;
    /// Runs up and down, rather than across.
    bool vertical = false;
    /// Runs from the right or the top instead.
    bool reversed = false;
    /// Raised with the new value whenever it changes.
    Ref<Event<float>> onValueChanged = MakeRef<Event<float>>();

    bool Wants(EventKind kind) const override;
    void Receive(EventKind kind, EventData& data) override;

protected:
    Axis Along() const { return vertical ? kVertical : kHorizontal; }

    /// Anchors a part between two fractions of the way.
    void Span(const Ref<RectTransform>& part, float from, float to) const;

    /// The fraction of the way that the handle's middle is at, and that the pointer takes it to.
    virtual float HandleCenter() const = 0;
    virtual void MoveHandleTo(float center) = 0;

    /// An arrow key: `sign` is 1 or -1.
    virtual void Nudge(float sign) = 0;

private:
    void OnMove(Vector2 direction) override;
    std::optional<float> FractionAt(const PointerEventData& pointer) const;

    float grip_ = 0;  ///< From the handle's middle to where it was grasped.
};

class Slider final : public Track {
public:
    static void Describe(Fields<Slider>& fields);

    Ref<RectTransform> fill;  ///< Stretched up to the value. An image that fills is filled instead.
    /// The value at the start of the way.
    float minValue = 0;
    /// The value at the end of the way.
    float maxValue = 1;
    /// Whether the value is rounded to whole numbers, and arrow keys step by 1.
    bool wholeNumbers = false;

    float Value() const { return value_; }
    void SetValue(float value);  ///< Clamped.
    /// The value as a fraction from the least to the most; 0 when they are equal.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

    void Refresh() override;

private:
    float HandleCenter() const override { return NormalizedValue(); }
    void MoveHandleTo(float center) override { SetNormalizedValue(center); }
    void Nudge(float sign) override;

    float value_ = 0;
};

class ScrollBar final : public Track {
public:
    static void Describe(Fields<ScrollBar>& fields);

    /// Both are clamped to 0..1. The size is the handle's share of the way.
    float Value() const { return value_; }
    void SetValue(float value);
    float Size() const { return size_; }
    void SetSize(float size);

    void Refresh() override;

private:
    float HandleCenter() const override { return value_ * (1 - size_) + size_ / 2; }
    void MoveHandleTo(float center) override;
    void Nudge(float sign) override { SetValue(value_ + sign * 0.1f); }
    void PlaceHandle();

    float value_ = 0;
    float size_ = 0.2f;
};

}  // namespace Telvar::engine::ui
