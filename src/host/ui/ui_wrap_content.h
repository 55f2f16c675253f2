#pragma once

#include "host/ui/scroll_content.h"

namespace Telvar {

/// Shows a list of any length with a fixed pool of items, `itemSize` apart. An item that scrolls too far from
/// the view jumps to the pool's other end, and is filled again.
///
/// An item's position index is its place along the axis in steps, so it is negative in a vertical list.
/// `minIndex` and `maxIndex` bound it, unless they are equal. An `itemSize` below 1 is a StateError.
class UIWrapContent final : public ScrollContent {
public:
    /// (the item, its slot in the pool, the entry that it now shows, the flags given to UpdateAllItem)
    using OnInitializeItem = Delegate<void(Ref<engine::SceneObject>, int, int, int), struct FillListItemTag>;

    static void Describe(engine::Fields<UIWrapContent>& fields);

    OnInitializeItem cs_onInitializeItem;  ///< Fills an item.

    /// These follow the normalized position: the begin is the top, or the right edge.
    Action<> cs_onScrollToBegin, cs_onScrollToEnd;

    /// Makes the function, or nil, the `cs_` callback of the same name, and keeps it until the component is
    /// destroyed.
    template <auto kCallback>
    void SetCallback(const Ref<script::Function>& function) {
        Accept(this->*kCallback, function);
    }

    /// Sizes the content. Only the first call lays the pool out and fills it.
    void SetCount(int _iCount);

    /// Fills every item where it is.
    void UpdateAllItem(int updateFlags = 0);

    /// Both lay the pool out from entry 0 again. The first reads the pool anew, the second scrolls back.
    void Sort();
    void ResetPosition();

    /// Scrolls by that many entries at once.
    void Move(float _fNum);

    /// As Move; a vertical list counts from the scroll view's pivot.
    void MoveByParent(float _fNum);

private:
    void Release() override;

    engine::Axis Along() const { return mHorizontal ? engine::kHorizontal : engine::kVertical; }

    /// The sign of the way in which the entries go.
    int Direction() const { return mHorizontal ? 1 : -1; }

    double StepSize() const;
    int PositionIndex(double position) const;
    int PositionIndex(const engine::Transform& item) const;
    int DataIndex(const engine::Transform& item) const;
    bool IsInBounds(int positionIndex) const;

    bool CacheScrollView();
    void SetBounds();
    void SizeContent();
    void Listen();
    void LayOutFrom(double firstEntry);
    void Shift(engine::Transform& transform, double distance) const;
    void UpdateItem(engine::Transform& item, int wrapIndex, int updateFlags);

    template <class Position>
    void OnScroll(Position) {
        WrapContent();
    }
    void WrapContent();
    void ReportEnds();
    bool Jump(engine::Transform& item, double viewCenter) const;
    void Cull(engine::Transform& item, double viewMin, double viewMax) const;

    bool mFirstTime = true;
    float lastNormalizedPosition = 1;
    float minNormalizedPosition = 0.01f;
    float maxNormalizedPosition = 0.99f;
};

}  // namespace Telvar
