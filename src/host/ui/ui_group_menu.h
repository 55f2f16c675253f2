#pragma once

#include <map>
#include <vector>

#include "base/collections.h"
#include "engine/ui/element.h"

namespace Telvar {

/// What the menu knows of an open group.
struct GroupMenu {
    int count = 0;
    Vector2 cellSize;                 ///< Of its first item.
    Ref<engine::RectTransform> rect;  ///< The items' container.

    float getContentSize() const { return cellSize.y * count; }

    /// These slide the container into the body's window, and out above it.
    void open(bool course);
    void close();
};

/// A column of headers, each of which opens a body of items below it. It moves itself within its view to show
/// the group that was clicked, and is enabled only while it does.
///
///     menu > group node (a button, named by its index) > body (a mask) > container > items
///
/// A group node whose name is no number is a FormatError.
class UIGroupMenu final : public engine::ui::Element {
public:
    static void Describe(engine::Fields<UIGroupMenu>& fields);

    bool muchOpen = false;                                 ///< Several groups may be open.
    bool muchClose = false;                                ///< The last open one may be closed.
    bool slipping = false;                                 ///< Scrolling takes `tweenTime` seconds.
    Ref<List<int>> startOpenMenus = MakeRef<List<int>>();  ///< The groups that the build opens.
    Vector2 cellSize;                                      ///< Of a header.
    Vector2 spacing;                                       ///< Its y is the gap between groups.
    Vector2 viewSize;     ///< Of the view in which the menu moves; its x is the width of the bodies.
    float tweenTime = 0;  ///< The seconds of a scroll with `slipping`; 0 ends it in its first frame.

    /// Builds the menu from its children, with the start groups open. The start step does that too.
    void ResetPos();
    void Reset() {}  ///< Does nothing.
    /// Makes that group the only one that the next build opens.
    void SetStartOpenMenu(int index) { startOpenMenus = MakeRef<List<int>>(std::vector{index}); }

    /// Places the group nodes from that one on.
    void resetPos(int begin);

    /// Lays out a group node's body, container and items.
    void setChildMenuPos(engine::RectTransform& rect);

    /// `data` is the group node.
    void onTopMenuClick(engine::SceneObject& data);

    /// These keep the whole menu in order. `rect` is the group node, and `parent` its container.
    void addChildWithRect(engine::Transform& parent, engine::Transform& child, engine::RectTransform& rect);
    void deleChild(engine::RectTransform& rect, engine::Transform& obj);

    /// These lay out one group node: `rect`, or else `parent`.
    void addChild(engine::RectTransform& parent, engine::Transform& child) {
        addChild(parent, child, parent);
    }
    void addChild(engine::Transform& parent, engine::Transform& child, engine::RectTransform& rect);

    /// These only destroy: an item, and a group node.
    void delChild(const Ref<engine::Transform>& /*parent*/, engine::Transform& obj) { Discard(obj.Owner()); }
    void deleMenuChild(engine::Transform& rect);

private:
    using Members = std::vector<Ref<engine::RectTransform>>;

    void StartStep() override;
    void FrameStep() override;
    void Release() override;

    int GroupCount() const { return static_cast<int>(groupMenus.size()); }
    float Top(int key) const;
    float MenuHeight() const;

    /// Destroys the object, and leaves it out of every layout until then. False when that was done before.
    bool Discard(engine::SceneObject& object);
    bool IsDiscarded(const engine::SceneObject& object) const;
    Members MembersOf(const engine::Transform& parent) const;

    void OpenStartGroups();
    void Open(int node);
    void Close(int node);
    void Recount(int key, int change);
    void Rearrange(int key);
    void ListenTo(engine::SceneObject& header);
    void BringIntoView(int node);
    void ScrollBy(float distance);
    void MoveBy(float distance);
    void StopScrolling();

    std::map<int, GroupMenu> openMenus;
    int lastIndex = 0;  ///< The group that was last clicked, opened at the start or edited.
    Members groupMenus;
    std::vector<Ref<engine::SceneObject>> discarded_;

    bool contentMoveing = false;
    float contentMoveSpeed = 0;
    float contentMoveCount = 0;  ///< How much of `contentMoveDis` is done, without its sign.
    float contentMoveDis = 0;
};

}  // namespace Telvar
