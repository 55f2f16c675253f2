/*
 * Binds the content object to the scroll view on its parent, and caches the transforms of its
 * children for subclasses to loop over. FindScrollView comes before CacheChild, which returns at
 * once while mTrans is null.
 */
#include "host/ui/scroll_content.h"

#include "base/log.h"
#include "engine/scene/fields.h"

namespace Telvar {

using namespace engine;

void ScrollContent::Describe(Fields<ScrollContent>& fields) {
    fields.Add("itemSize", &ScrollContent::itemSize)
        .Add("cullContent", &ScrollContent::cullContent)
        .Add("minIndex", &ScrollContent::minIndex)
        .Add("maxIndex", &ScrollContent::maxIndex)
        .Add("count", &ScrollContent::count);
}

bool ScrollContent::FindScrollView() {
    // Set before the search, so CacheChild also works when no scroll view is found.
    mTrans = &Rectangle();
    const SceneObject* parent = Owner().Parent();
    mScroll = parent ? parent->GetComponent<ui::ScrollView>() : nullptr;
    if (!mScroll) {
        Log::Error("mScroll == null");
        return false;
    }
    mScroll->content = mTrans;
    mScrollTrans = &mScroll->Rectangle();
    return true;
}

void ScrollContent::CacheChild() {
    if (!mTrans) return;
    // Anchors and pivot share this point: the middle of the left edge, or of the top edge.
    const Vector2 edge = mHorizontal ? Vector2(0, 0.5f) : Vector2(0.5f, 1);
    mChildren.clear();
    for (const Ref<SceneObject>& child : Owner().Children()) {
        if (RectTransform* rectangle = RectTransform::Of(*child)) {
            rectangle->SetAnchors(edge, edge);
            rectangle->SetPivot(edge);
        }
        mChildren.emplace_back(&child->GetTransform());
    }
}

void ScrollContent::Release() {
    mTrans = mScrollTrans = nullptr;
    mScroll = nullptr;
    mChildren.clear();
}

}  // namespace Telvar
