/*
 * Scrolls a long list by reusing a few items. SetCount sets the bounds and the content's size, and
 * its first call also starts listening, lays out the pool and fills it. From then on, each scroll
 * event runs WrapContent, which reports the ends, moves items that fell behind to the other side,
 * refills those, and switches items on or off. An item's position alone tells which entry it
 * shows, so code that moves an item has to keep it on whole steps and fill it again.
 */
#include "host/ui/ui_wrap_content.h"

#include <cmath>

#include "base/error.h"
#include "base/numbers.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_utility.h"

namespace Telvar {

using namespace engine;

namespace {

const RegisterComponent<UIWrapContent> kRegistration;

/// From here on, a float no longer holds every whole number.
constexpr double kExactRange = 1 << 24;

}  // namespace

void UIWrapContent::Describe(Fields<UIWrapContent>& fields) {
    fields.Inherit<ScrollContent>()
        .Add("minNormalizedPosition", &UIWrapContent::minNormalizedPosition)
        .Add("maxNormalizedPosition", &UIWrapContent::maxNormalizedPosition);
}

void UIWrapContent::SetCount(int _iCount) {
    if (!CacheScrollView()) return;
    count = _iCount;
    CacheChild();
    SetBounds();
    // True when the pool cannot hold the whole list; Cull then hides items by their distance from
    // the view.
    cullContent = ItemCount() < count;
    SizeContent();
    // The flag is cleared before the callbacks run, so a SetCount from within one does not listen
    // or lay out a second time. Later calls leave filling to UpdateAllItem.
    if (std::exchange(mFirstTime, false)) {
        Listen();
        LayOutFrom(0);
        UpdateAllItem();
    }
    for (int i = 0; count == 0 && i < ItemCount(); ++i) {
        if (const Ref<Transform> item = Item(i)) item->Owner().SetActive(false);
    }
}

void UIWrapContent::UpdateAllItem(int updateFlags) {
    for (int i = 0; i < ItemCount(); ++i) {
        if (const Ref<Transform> item = Item(i)) UpdateItem(*item, i, updateFlags);
    }
}

void UIWrapContent::Sort() {
    if (!CacheScrollView()) return;
    CacheChild();
    LayOutFrom(0);
    UpdateAllItem();
}

void UIWrapContent::ResetPosition() {
    if (!mScroll) return;
    mScroll->StopMovement();
    mTrans->SetAnchoredPosition({});
    LayOutFrom(0);
    UpdateAllItem();
}

void UIWrapContent::Move(float _fNum) {
    const double step = Direction() * StepSize();
    // The content and the items move in opposite ways, so the items stay in view but show other
    // entries. With steps of 50, moving a vertical list by 2.5 lifts the content by 125 and lowers
    // the items by 100; the items' share is rounded to keep them on the grid.
    Shift(*mTrans, -step * _fNum);
    for (int i = 0; i < ItemCount(); ++i) {
        if (const Ref<Transform> item = Item(i)) Shift(*item, step * std::nearbyint(_fNum));
    }
    UpdateAllItem();
}

void UIWrapContent::MoveByParent(float _fNum) {
    if (mHorizontal) return Move(_fNum);
    // Sets the place outright, where Move adds to it. With steps of 50, a 3 puts the content at y
    // 150 and the first item at -150, which is entry 3.
    mTrans->SetLocalPosition({mTrans->LocalPosition().x, StepSize() * _fNum, 0});
    LayOutFrom(std::nearbyint(_fNum));
    UpdateAllItem();
}

double UIWrapContent::StepSize() const {
    // Keeps PositionIndex from dividing by zero.
    if (itemSize <= 0) throw StateError("the itemSize of \"{}\" must be above 0", Name());
    return itemSize;
}

// A half goes to the even neighbour.
int UIWrapContent::PositionIndex(double position) const {
    return Truncate(std::nearbyint(position / StepSize()));
}

int UIWrapContent::PositionIndex(const Transform& item) const {
    return PositionIndex(item.LocalPosition()[Along()]);
}

// Turns the place into an entry number: with steps of 50, a vertical item at -150 has position
// index -3 and shows entry 3.
int UIWrapContent::DataIndex(const Transform& item) const {
    return PositionIndex(Direction() * item.LocalPosition()[Along()]);
}

bool UIWrapContent::IsInBounds(int positionIndex) const {
    return minIndex == maxIndex || (minIndex <= positionIndex && positionIndex <= maxIndex);
}

bool UIWrapContent::CacheScrollView() {
    if (mScroll) return true;
    if (!FindScrollView()) return false;
    // Read once, when the scroll view is found; a later change of its direction is not followed.
    mHorizontal = mScroll->horizontal;
    return true;
}

// One entry gets two places, since equal bounds would be none.
void UIWrapContent::SetBounds() {
    // Ten entries give -9 to 0 in a vertical list. No entries give 1 to 0, bounds that no index
    // can meet.
    const double last = count == 1 ? 1 : count - 1.0;
    minIndex = mHorizontal ? 0 : Truncate(-last);
    maxIndex = mHorizontal ? Truncate(last) : 0;
}

// A short list stays a little longer than the view, so that it can still be pulled.
void UIWrapContent::SizeContent() {
    const double view = mScrollTrans->SizeDelta()[Along()], entries = count * StepSize();
    Vector2 size = mTrans->SizeDelta();
    size[Along()] = static_cast<float>(view > entries ? view + 1 : entries);
    mTrans->SetSizeDelta(size);
}

void UIWrapContent::Listen() {
    mScroll->onValueChanged->AddListener({this, &UIWrapContent::OnScroll<Vector2>});
    for (const Axis axis : {kVertical, kHorizontal}) {
        if (const Ref<ui::ScrollBar>& bar = mScroll->Bar(axis)) {
            bar->onValueChanged->AddListener({this, &UIWrapContent::OnScroll<float>});
        }
    }
}

void UIWrapContent::LayOutFrom(double firstEntry) {
    for (int i = 0; i < ItemCount(); ++i) {
        Vector3 position;
        position[Along()] =
            static_cast<float>((firstEntry + i) * Direction() * StepSize()) + 0.0f;  // Never -0.
        if (const Ref<Transform> item = Item(i)) item->SetLocalPosition(position);
    }
}

void UIWrapContent::Shift(Transform& transform, double distance) const {
    Vector3 position = transform.LocalPosition();
    position[Along()] = static_cast<float>(position[Along()] + distance);
    transform.SetLocalPosition(position);
}

void UIWrapContent::UpdateItem(Transform& item, int wrapIndex, int updateFlags) {
    const int realIndex = DataIndex(item);
    const bool hasEntry = realIndex >= 0 && realIndex < count;
    const Ref<SceneObject> object = &item.Owner();
    object->SetActive(hasEntry);
    // The object is tested after SetActive, so an item destroyed during that call is not filled.
    if (hasEntry && object) cs_onInitializeItem(object, wrapIndex, realIndex, updateFlags);
}

void UIWrapContent::WrapContent() {
    if (!mScroll) return;
    // The view is measured in the content's own space, where it can be compared with the items'
    // local positions.
    const Bounds view = RectUtility::BoundsIn(*mTrans, *mScrollTrans);
    ReportEnds();
    for (int i = 0; i < ItemCount(); ++i) {
        const Ref<Transform> item = Item(i);
        if (item && Jump(*item, view.center[Along()])) UpdateItem(*item, i, 0);
        // The fill callback may have destroyed the item or this component, so both are checked
        // again.
        if (item && IsAlive()) Cull(*item, view.Min()[Along()], view.Max()[Along()]);
    }
}

// The position is noted first, so that a callback that fails or scrolls is not called again.
void UIWrapContent::ReportEnds() {
    const float now = mScroll->NormalizedPosition()[Along()];
    const float before = std::exchange(lastNormalizedPosition, now);
    // Reports the crossing, not the stay: going from 0.05 to 0 calls it once, and further events
    // at 0 do not.
    if (before > minNormalizedPosition && now <= minNormalizedPosition) cs_onScrollToEnd();
    if (before < maxNormalizedPosition && now >= maxNormalizedPosition) cs_onScrollToBegin();
}

bool UIWrapContent::Jump(Transform& item, double viewCenter) const {
    const double position = item.LocalPosition()[Along()], extent = StepSize() * ItemCount();
    // Measures from the item's middle to the view's. With 6 items of 50 and the view's centre at
    // -200, an item at 0 is 175 away, more than half of 300, so it jumps to -300 and shows entry
    // 6, if there is one.
    const double offset = position + Direction() * StepSize() / 2 - viewCenter;
    if (std::abs(offset) <= extent / 2) return false;

    double target = position - std::copysign(extent, offset);
    const int index = PositionIndex(target);
    if (!IsInBounds(index)) return false;
    // Far down a long list, the rounding of jump after jump would add up to a wrong entry.
    if (std::abs(target) > kExactRange) target = index * StepSize();
    Shift(item, target - position);
    return true;
}

void UIWrapContent::Cull(Transform& item, double viewMin, double viewMax) const {
    const double position = item.LocalPosition()[Along()];
    bool shown = item.Owner().IsActive();
    // One step of margin on either side has items ready before they come into view. Without
    // cullContent, an item that is off stays off here.
    if (cullContent) shown = viewMin - StepSize() <= position && position <= viewMax + StepSize();
    shown &= cullContent && !mHorizontal ? DataIndex(item) < count : IsInBounds(PositionIndex(item));
    if (shown != item.Owner().IsActive()) item.Owner().SetActive(shown);
}

void UIWrapContent::Release() {
    ScrollContent::Release();
    cs_onInitializeItem = nullptr;
    cs_onScrollToBegin = cs_onScrollToEnd = nullptr;
}

}  // namespace Telvar
