/*
 * Makes blocks as tall as their texts need. Both components collect the texts of a block's direct
 * children and add up the distinct heights in Rows. UIWrapAutoContent goes down its items from the
 * top, has the callback fill each, and then measures it to find where the next begins;
 * UIWrapCaculateHeight sizes only itself and its texts.
 */
#include "host/ui/text_stacks.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/scene/component_type.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/text.h"
#include "host/ui/heights.h"

namespace Telvar {

using namespace engine;

namespace {

const RegisterComponent<UIWrapAutoContent> kStack;
const RegisterComponent<UIWrapCaculateHeight> kBlock;

constexpr float kSameRow = 1;
constexpr float kTextPadding = 5;

std::vector<Ref<ui::Text>> TextsOf(const SceneObject& block) {
    std::vector<Ref<ui::Text>> texts;
    for (const Ref<SceneObject>& child : block.Children()) {
        if (Ref<ui::Text> text = child->GetComponent<ui::Text>()) texts.push_back(std::move(text));
    }
    return texts;
}

/// The distinct heights among a block's texts.
class Rows {
public:
    void Add(float height) {
        const auto isSame = [height](float row) { return std::abs(row - height) <= kSameRow; };
        // Heights of 30, 30.5 and 50 make two rows with a sum of 80.
        if (std::ranges::none_of(heights_, isSame)) heights_.push_back(height);
    }
    float Sum() const { return std::reduce(heights_.begin(), heights_.end()); }

private:
    std::vector<float> heights_{0};  // A text with next to no height makes no row.
};

}  // namespace

void UIWrapAutoContent::Describe(Fields<UIWrapAutoContent>& fields) {
    fields.Inherit<ScrollContent>()
        .Add("bottomHeight", &UIWrapAutoContent::bottomHeight)
        .Add("topHegight", &UIWrapAutoContent::topHegight)
        .Add("nodeSize", &UIWrapAutoContent::nodeSize);
}

void UIWrapAutoContent::InitWrapAutoContent() {
    FindScrollView();
    CacheChild();
    if (ItemCount() == 0) return;

    CaculateChildHeight(Item(0));
    float top = 0, bottom = 0;
    for (int i = 0; i < ItemCount(); ++i) {
        if (const Ref<Transform> item = Item(i)) item->SetLocalPosition({0, top, 0});
        UpdateItem(i);
        // Measured after the fill, which may change the texts. The item is fetched again because
        // the callback may also change the list; one that is gone takes no height.
        bottom = top - CaculateChildHeight(Item(i));
        top = bottom - nodeSize;
    }
    // The gap after the last item is left out: heights of 100 and 50 with a nodeSize of 10 put the
    // tops at 0 and -110, and give 160.
    if (mTrans) SetHeight(*mTrans, -bottom);
}

void UIWrapAutoContent::Sort() {
    InitWrapAutoContent();
    // The callback may have destroyed this object in the first pass.
    if (IsAlive()) InitWrapAutoContent();
}

void UIWrapAutoContent::UpdateAllItem() {
    for (int i = 0; i < ItemCount(); ++i) UpdateItem(i);
}

void UIWrapAutoContent::UpdateItem(int index) {
    if (const Ref<Transform> item = Item(index)) cs_onInitializeItem(&item->Owner(), index, index, 0);
}

float UIWrapAutoContent::CaculateChildHeight(const Ref<Transform>& item) const {
    if (!item) return 0;
    Rows rows;
    for (const Ref<ui::Text>& text : TextsOf(item->Owner())) {
        const float height = HeightOf(text->Rectangle()), preferred = text->PreferredHeight();
        rows.Add(std::max(height, preferred));
        // The text is given bottomHeight on top of what its row counts: a height of 20, preferred
        // 30 and bottomHeight 10 count 30 but set 40, which the next pass counts.
        if (height <= preferred) SetHeight(text->Rectangle(), preferred + bottomHeight);
    }
    const float need = rows.Sum() + bottomHeight + topHegight;
    RectTransform& rectangle = RectTransform::Require(*item);
    // With a need of 60, an item of 50 grows to 60, and one of 80 gets itemSize. The return value
    // covers an itemSize below the need.
    SetHeight(rectangle, HeightOf(rectangle) <= need ? need : itemSize);
    return std::max(need, HeightOf(rectangle));
}

void UIWrapAutoContent::Release() {
    ScrollContent::Release();
    cs_onInitializeItem = nullptr;
}

void UIWrapCaculateHeight::Describe(Fields<UIWrapCaculateHeight>& fields) {
    fields.Add("itemSize", &UIWrapCaculateHeight::itemSize);
}

void UIWrapCaculateHeight::InitSize() {
    Rows rows;
    for (const Ref<ui::Text>& text : TextsOf(Owner())) {
        rows.Add(text->PreferredHeight());
        SetHeight(text->Rectangle(), text->PreferredHeight());
    }
    SetHeight(Rectangle(), rows.Sum());
}

void UIWrapCaculateHeight::ResetSize() {
    // Comes first because the box below includes the block itself: an old, greater height would
    // keep it tall.
    InitSize();
    for (const Ref<ui::Text>& text : TextsOf(Owner())) {
        SetHeight(text->Rectangle(), text->PreferredHeight() + kTextPadding);
    }
    SetHeight(Rectangle(), std::max<float>(itemSize, RectUtility::EnclosingBounds(Rectangle()).Size().y));
}

}  // namespace Telvar
