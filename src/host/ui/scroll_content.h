#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "host/ui/scripted.h"

namespace Telvar {

/// The content of the scroll view on its parent. Its children are items, which scripts fill.
class ScrollContent : public Scripted<engine::ui::Element> {
public:
    static void Describe(engine::Fields<ScrollContent>& fields);

    int itemSize = 100;       ///< The step between neighbouring items along the list, in the content's units.
    bool cullContent = true;  ///< Deactivates the items outside the view while it scrolls.
    int minIndex = 0;         ///< The lowest place an item may jump to; equal bounds are no bounds.
    int maxIndex = 0;         ///< The highest place an item may jump to; equal bounds are no bounds.
    int count = 0;            ///< The number of data entries.

    /// Reads the items from the children again, and hangs each by the edge at which the content begins. Does
    /// nothing until the scroll view has been looked for.
    void CacheChild();

protected:
    /// Makes this the scroll view's content. Without one it logs, and gives false.
    bool FindScrollView();

    /// Scripts may change the items at any time: loops go by these two.
    int ItemCount() const { return static_cast<int>(mChildren.size()); }
    Ref<engine::Transform> Item(int index) const { return index < ItemCount() ? mChildren[index] : nullptr; }

    void Release() override;

    Ref<engine::RectTransform> mTrans;
    Ref<engine::RectTransform> mScrollTrans;
    Ref<engine::ui::ScrollView> mScroll;
    bool mHorizontal = false;

private:
    std::vector<Ref<engine::Transform>> mChildren;
};

}  // namespace Telvar
