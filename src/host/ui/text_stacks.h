#pragma once

#include "host/ui/scroll_content.h"

// Blocks that are as tall as the texts among their children need. Texts of one height, within 1, are taken to
// stand side by side, and count once.

namespace Telvar {

/// Stacks all its children in a column. An item that is taller than it needs to be drops to `itemSize`.
class UIWrapAutoContent final : public ScrollContent {
public:
    /// (the item, its index, its index again, 0)
    using OnInitializeItem = Delegate<void(Ref<engine::SceneObject>, int, int, int), struct FillStackItemTag>;

    static void Describe(engine::Fields<UIWrapAutoContent>& fields);

    int bottomHeight = 10;  ///< Below an item's texts, and added to a text that has to grow.
    int topHegight = 0;     ///< Above an item's texts.
    int nodeSize = 10;      ///< Between items.
    OnInitializeItem cs_onInitializeItem;  ///< Fills an item.

    /// Makes the function, or nil, `cs_onInitializeItem`, and releases the one before.
    void SetOnInitializeItem(const Ref<script::Function>& function) {
        AcceptOnly(cs_onInitializeItem, function);
    }

    /// Places, fills and measures each item, and sizes the content.
    void InitWrapAutoContent();

    /// Does that twice: the second pass takes in the texts that the first has grown.
    void Sort();

    /// Only fills.
    void UpdateAllItem();

private:
    void Release() override;

    void UpdateItem(int index);

    /// Sizes the item and its texts, and gives the room that it takes.
    float CaculateChildHeight(const Ref<engine::Transform>& item) const;
};

/// Sizes one block.
class UIWrapCaculateHeight final : public engine::ui::Element {
public:
    static void Describe(engine::Fields<UIWrapCaculateHeight>& fields);

    int itemSize = 100;  ///< The least height that ResetSize gives.

    /// Gives each text its preferred height, and the block their sum.
    void InitSize();

    /// Then pads the texts, and makes the block as tall as the box around itself and all below it.
    void ResetSize();
};

}  // namespace Telvar
