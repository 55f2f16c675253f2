/*
 * Works out the lengths that rectangles ask for and applies them down the tree.
 * LayoutUtility::WishOf lets the running elements of an object vote on its minimum, preferred and
 * flexible length, and SizeFitter takes its length from the result. LayoutUtility::Apply goes down
 * through the groups once for the width and then once for the height, so a wish for height can
 * build on widths that are already set.
 */
#include "engine/ui/layout.h"

#include <algorithm>
#include <limits>

#include "engine/scene/component_type.h"
#include "engine/ui/rebuild.h"

namespace Telvar::engine::ui {
namespace {

const RegisterComponent<LayoutElement> kLayoutElement;
const RegisterComponent<SizeFitter> kSizeFitter;

/// The strongest of several opinions on one number.
struct Vote {
    float value = 0;
    int priority = std::numeric_limits<int>::min();

    void Hear(float opinion, int itsPriority) {
        // Written this way round to refuse NaN as well as negative numbers, so either means no
        // opinion. A higher priority wins even with a smaller number, and equals keep the larger:
        // 50 and 80 at priority 0, then 20 at priority 1, leave 20.
        if (!(opinion >= 0) || itsPriority < priority) return;
        value = itsPriority > priority ? opinion : std::max(value, opinion);
        priority = itsPriority;
    }
};

// The fitter goes first, as the group shares out the length it sets, and the children follow once
// the group has placed them. The descent ends at an object without a running group.
void ApplyAlong(const SceneObject& object, Axis axis) {
    if (auto* fitter = FindRunning<SizeFitter>(object)) fitter->Apply(axis);
    LayoutGroup* group = FindRunning<LayoutGroup>(object);
    if (!group) return;
    group->Apply(axis);
    for (const Ref<SceneObject>& child : object.Children()) ApplyAlong(*child, axis);
}

}  // namespace

void LayoutPart::SetLayoutDirty() {
    RequestLayout(Owner());
}

void LayoutElement::Describe(Fields<LayoutElement>& fields) {
    fields.Add("minWidth", &LayoutElement::minWidth)
        .Add("preferredWidth", &LayoutElement::preferredWidth)
        .Add("flexibleWidth", &LayoutElement::flexibleWidth)
        .Add("minHeight", &LayoutElement::minHeight)
        .Add("preferredHeight", &LayoutElement::preferredHeight)
        .Add("flexibleHeight", &LayoutElement::flexibleHeight)
        .Add("ignoreLayout", &LayoutElement::ignoreLayout);
}

void LayoutElement::SetPreferredSize(Vector2 size) {
    if (size == Vector2(preferredWidth, preferredHeight)) return;
    preferredWidth = size.x;
    preferredHeight = size.y;
    SetLayoutDirty();
}

std::optional<SizeWish> LayoutElement::Wish(Axis axis) const {
    return axis == kHorizontal ? SizeWish{minWidth, preferredWidth, flexibleWidth}
                               : SizeWish{minHeight, preferredHeight, flexibleHeight};
}

void SizeFitter::Describe(Fields<SizeFitter>& fields) {
    fields.Add("fitWidth", &SizeFitter::fitWidth).Add("fitHeight", &SizeFitter::fitHeight);
}

void SizeFitter::Apply(Axis axis) {
    if (axis == kHorizontal ? fitWidth : fitHeight) {
        Rectangle().SetLength(axis, LayoutUtility::WishOf(Rectangle(), axis).preferred);
    }
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (const Ref<SceneObject>& child : Owner().Children()) {
        RectTransform* rectangle = RectTransform::Of(*child);
        const LayoutElement* element = FindRunning<LayoutElement>(*child);
        // An element that is not running is not found, so its ignoreLayout has no effect.
        if (rectangle && child->IsActive() && !(element && element->ignoreLayout))
            members.push_back(rectangle);
    }
    return members;
}

void LayoutGroup::Place(RectTransform& member, Axis axis, float start, float length) {
    // Anchored to the parent's upper left corner, start counts from there whatever the parent's
    // size. As y grows upward, a start of 10 and a length of 30 with a pivot of 0.5 give 25 across
    // but -25 down.
    member.SetAnchors({0, 1}, {0, 1});
    member.SetLength(axis, length);
    // The other axis keeps its value, since it is placed by its own call.
    Vector2 position = member.AnchoredPosition();
    position[axis] = (axis == kHorizontal ? start : -start - length) + length * member.Pivot()[axis];
    member.SetAnchoredPosition(position);
}

SizeWish LayoutUtility::WishOf(const RectTransform& rectangle, Axis axis) {
    Vote min, preferred, flexible;
    for (const Ref<Component>& component : rectangle.Owner().Components()) {
        const auto* element = dynamic_cast<const Element*>(component.Get());
        const auto wish = element && element->IsRunning() ? element->Wish(axis) : std::nullopt;
        if (!wish) continue;
        min.Hear(wish->min, element->LayoutPriority());
        preferred.Hear(wish->preferred, element->LayoutPriority());
        flexible.Hear(wish->flexible, element->LayoutPriority());
    }
    // The three numbers may come from different elements, so preferred is raised where needed: a
    // minimum of 100 and a preferred 60 give 100.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

float LayoutUtility::GetProperty(const RectTransform& rectangle, const Func<float, Ref<Element>>& property,
                                 float fallback) {
    // The fallback has the lowest priority, so an opinion with a higher one replaces it even when
    // smaller.
    Vote vote{fallback};
    for (const Ref<Element>& element : rectangle.Owner().GetComponents<Element>()) {
        // The wish only tells whether the element takes part; its numbers are not used.
        if (!element || !element->IsRunning() || !element->Wish(kHorizontal)) continue;
        vote.Hear(property(element), element->LayoutPriority());
    }
    return vote.value;
}

void LayoutUtility::Apply(RectTransform& root) {
    ++rebuildCounts.layouts;
    for (const Axis axis : {kHorizontal, kVertical}) ApplyAlong(root.Owner(), axis);
}

}  // namespace Telvar::engine::ui
