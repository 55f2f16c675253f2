/*
 * Lays out a column of groups that open and close, and scrolls it to the group that was clicked.
 * ResetPos reads the children, shuts every body, opens the start groups and hooks up the buttons.
 * A click then goes through onTopMenuClick: it changes openMenus, lets Rearrange place the groups
 * anew, and lets BringIntoView move the menu at once or through FrameStep. Top adds up the heights
 * held in openMenus, so a change there needs a Rearrange after it. Clicks and edits set lastIndex
 * after that call, which still needs the old value.
 */
#include "host/ui/ui_group_menu.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "base/error.h"
#include "base/log.h"
#include "base/numbers.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "engine/ui/selectable.h"
#include "host/ui/heights.h"

namespace Telvar {

using namespace engine;

namespace {

const RegisterComponent<UIGroupMenu> kRegistration;

// The name serves as an index into groupMenus and as the factor in Top, so it has to match the
// node's place among the menu's children.
int KeyOf(const Object& node) {
    return Parse<int>(node.Name());
}

RectTransform& FirstChildOf(const Transform& parent) {
    return RectTransform::Require(parent.Child(0));
}

void SetLocalY(Transform& transform, float y) {
    transform.SetLocalPosition({transform.LocalPosition().x, y, transform.LocalPosition().z});
}

void PlaceTopLeft(RectTransform& rectangle, Vector2 corner, Vector2 size) {
    rectangle.SetPivot({0, 1});
    rectangle.SetSizeDelta(size);
    rectangle.SetLocalPosition({corner, 0});
}

}  // namespace

void GroupMenu::open(bool course) {
    if (rect && !course) SetLocalY(*rect, 0);
}

void GroupMenu::close() {
    if (rect) SetLocalY(*rect, getContentSize());
}

void UIGroupMenu::Describe(Fields<UIGroupMenu>& fields) {
    fields.Add("muchOpen", &UIGroupMenu::muchOpen)
        .Add("muchClose", &UIGroupMenu::muchClose)
        .Add("slipping", &UIGroupMenu::slipping)
        .Add("startOpenMenus", &UIGroupMenu::startOpenMenus)
        .Add("cellSize", &UIGroupMenu::cellSize)
        .Add("spacing", &UIGroupMenu::spacing)
        .Add("viewSize", &UIGroupMenu::viewSize)
        .Add("tweenTime", &UIGroupMenu::tweenTime);
}

// A menu that a script has built already is first enabled by a click, which must not be undone.
void UIGroupMenu::StartStep() {
    if (!contentMoveing) ResetPos();
}

void UIGroupMenu::ResetPos() {
    openMenus.clear();
    groupMenus = MembersOf(GetTransform());
    // openMenus is empty here, so each container is placed above its body's window; Open then
    // slides the start groups down.
    for (const Ref<RectTransform>& node : groupMenus) setChildMenuPos(*node);
    OpenStartGroups();
    Rearrange(0);
    for (const Ref<RectTransform>& node : groupMenus) ListenTo(node->Owner());
    StopScrolling();
}

void UIGroupMenu::OpenStartGroups() {
    if (!startOpenMenus || startOpenMenus->items.empty()) return Log::Warning("启动菜单为空，请检查");
    const std::vector<int> keys = startOpenMenus->items;
    // Without muchOpen, a list of several groups opens none of them, not even the first.
    if (!muchOpen && keys.size() > 1)
        return Log::Warning("设置为不可多级打开,然而启动菜单数量却大于1,请检查");
    for (const int key : keys) Open(key);
    lastIndex = keys.back();
}

void UIGroupMenu::ListenTo(SceneObject& header) {
    const auto button = header.GetComponent<ui::Button>();
    if (!button) return Log::Warning("the group \"{}\" of \"{}\" has no button", header.Name(), Name());
    // A rebuild would otherwise add a second listener, and one click would open a group and close
    // it again.
    button->onClick->RemoveAllListeners();
    button->onClick->AddListener([menu = Ref<UIGroupMenu>(this), node = Ref<SceneObject>(&header)] {
        if (menu && node) menu->onTopMenuClick(*node);
    });
}

void UIGroupMenu::Open(int node) {
    if (node < 0 || node >= GroupCount()) return Log::Info("索引错误，不在当前菜单组区间");
    if (openMenus.contains(node)) return Log::Info("都已经打开了，还开个甚？");
    if (!groupMenus[node]) return;

    RectTransform& container = FirstChildOf(FirstChildOf(*groupMenus[node]));
    const auto items = MembersOf(container);
    const Vector2 itemSize = items.empty() ? Vector2() : items.front()->SizeDelta();
    openMenus[node] = {static_cast<int>(items.size()), itemSize, &container};
    openMenus[node].open(false);
}

void UIGroupMenu::Close(int node) {
    // The entry leaves the map first, so Top no longer counts it, while the extracted node still
    // holds the container to slide away. A key that is not open does nothing.
    if (auto entry = openMenus.extract(node)) entry.mapped().close();
}

// Open groups above the key push it down. With headers of 40, a gap of 10, and group 0 open with 3
// items of 30, Top(1) is 50 + 90 = 140. A key equal to GroupCount gives the end of the menu plus
// one gap, which MenuHeight takes off.
float UIGroupMenu::Top(int key) const {
    float top = key * (cellSize.y + spacing.y);
    for (const auto& [openKey, group] : openMenus) {
        if (openKey < key) top += group.getContentSize();
    }
    return top;
}

float UIGroupMenu::MenuHeight() const {
    return Top(GroupCount()) - spacing.y;
}

void UIGroupMenu::resetPos(int begin) {
    for (int i = std::max(begin, 0); i < GroupCount(); ++i) {
        if (const Ref<RectTransform>& node = groupMenus[i])
            node->SetLocalPosition({0, 0 - Top(KeyOf(*node)), 0});
    }
}

// A group's place depends on the open groups before it, so nothing above both the clicked group
// and the last one has to move.
void UIGroupMenu::Rearrange(int key) {
    SetHeight(Rectangle(), MenuHeight());
    resetPos(std::min(lastIndex, key));
}

// Can be repeated whenever the items change: an open container stays at 0, and a shut one is
// raised by its new height. The first item's size sets the row height and the centring for all; in
// a view 300 wide, items 200 wide start at x 50. Without items, nothing is moved.
void UIGroupMenu::setChildMenuPos(RectTransform& rect) {
    if (rect.ChildCount() == 0) return;
    RectTransform& body = FirstChildOf(rect);
    RectTransform& container = FirstChildOf(body);
    const auto items = MembersOf(container);
    if (items.empty()) return;

    const Vector2 itemSize = items.front()->SizeDelta();
    const float height = itemSize.y * items.size();
    const bool isOpen = openMenus.contains(KeyOf(rect));
    PlaceTopLeft(body, {0, -HeightOf(rect)}, {viewSize.x, height});
    PlaceTopLeft(container, {0, isOpen ? 0 : height}, {container.SizeDelta().x, height});
    Vector2 corner((viewSize.x - itemSize.x) / 2, 0);
    for (const Ref<RectTransform>& item : items) {
        PlaceTopLeft(*item, corner, item->SizeDelta());
        corner.y -= itemSize.y;
    }
}

void UIGroupMenu::onTopMenuClick(SceneObject& data) {
    if (contentMoveing) return;
    const int key = KeyOf(data);
    // The sole open group stays open unless muchClose is set. Without muchOpen it may be closed
    // and opened again below, which counts its items anew.
    if (openMenus.contains(key) && (openMenus.size() > 1 || muchClose)) {
        Close(key);
    } else {
        if (!muchOpen) Close(lastIndex);
        Open(key);
    }
    Rearrange(key);
    BringIntoView(key);
    lastIndex = key;
}

void UIGroupMenu::BringIntoView(int node) {
    // The menu's y is how far it has been moved up. With y 100, a view of 300 and a height of 350,
    // 50 units below the menu are empty, so it moves down to y 50 at once, even with `slipping`.
    const float overshoot = GetTransform().LocalPosition().y + viewSize.y - MenuHeight();
    if (overshoot >= 0) MoveBy(-overshoot);

    const float y = GetTransform().LocalPosition().y;
    const float belowTop = Top(node) - y;
    // y is below 0 once a short menu has been pushed down, and that lowers its bottom too.
    const float aboveBottom = y + viewSize.y - (Top(Truncate(node + 1.0)) - spacing.y);
    if (belowTop < 0) {
        ScrollBy(belowTop);
    } else if (belowTop > 0 && aboveBottom < 0) {
        // Moves up far enough to show the group's bottom, but not so far that its header leaves
        // the top. With the header 190 below the top, a bottom 140 too low scrolls by 140, and one
        // 240 too low by 190.
        ScrollBy(std::min(belowTop, -aboveBottom));
    }
}

void UIGroupMenu::ScrollBy(float distance) {
    if (!slipping) return MoveBy(distance);
    contentMoveCount = 0;
    contentMoveDis = distance;
    contentMoveSpeed =
        tweenTime > 0 ? std::abs(distance) / tweenTime : std::numeric_limits<float>::infinity();
    // Has to be set before the component is enabled, since StartStep would otherwise rebuild the
    // menu.
    contentMoveing = true;
    SetEnabled(true);
}

void UIGroupMenu::FrameStep() {
    if (!contentMoveing) return;
    float step = contentMoveSpeed * Time::DeltaTime();
    // An infinite speed in a frame of no time gives no number, and must arrive too.
    if (!(contentMoveCount + step < std::abs(contentMoveDis))) {
        // The last frame covers just what remains. At 40 units a frame, a distance of 100 goes 40,
        // 80, 100.
        step = std::abs(contentMoveDis) - contentMoveCount;
        StopScrolling();
    }
    contentMoveCount += step;
    MoveBy(std::copysign(step, contentMoveDis));
}

void UIGroupMenu::MoveBy(float distance) {
    SetLocalY(GetTransform(), GetTransform().LocalPosition().y + distance);
}

void UIGroupMenu::StopScrolling() {
    contentMoveing = false;
    SetEnabled(false);
}

void UIGroupMenu::addChild(Transform& parent, Transform& child, RectTransform& rect) {
    child.SetParent(&parent);
    setChildMenuPos(rect);
}

void UIGroupMenu::addChildWithRect(Transform& parent, Transform& child, RectTransform& rect) {
    // Read before anything changes, so a name that is no number leaves the group as it was.
    const int key = KeyOf(rect);
    addChild(parent, child, rect);
    child.SetLocalScale(Vector3(1));
    Recount(key, 1);
}

void UIGroupMenu::deleChild(RectTransform& rect, Transform& obj) {
    const int key = KeyOf(rect);
    // A second call for the same item stops here, so the count goes down once. The item is already
    // left out when the rest are laid out.
    if (!Discard(obj.Owner())) return;
    setChildMenuPos(rect);
    Recount(key, -1);
}

void UIGroupMenu::Recount(int key, int change) {
    // A closed group has no entry, and needs none: Open counts its items afresh.
    if (const auto open = openMenus.find(key); open != openMenus.end()) {
        GroupMenu& group = open->second;
        // A group that was opened empty learns the size of its items from the first.
        const auto items = group.count == 0 && group.rect ? MembersOf(*group.rect) : Members();
        if (!items.empty()) group.cellSize = items.front()->SizeDelta();
        group.count += change;
    }
    Rearrange(key);
    lastIndex = key;
}

void UIGroupMenu::deleMenuChild(Transform& rect) {
    if (rect.Owner().Parent() == &Owner()) Discard(rect.Owner());
}

bool UIGroupMenu::Discard(SceneObject& object) {
    // Drops the objects whose destruction is over, so the list holds just those still waiting for
    // it.
    std::erase_if(discarded_, [](const Ref<SceneObject>& each) { return !each; });
    if (IsDiscarded(object)) return false;
    discarded_.emplace_back(&object);
    Destroy(&object);
    return true;
}

bool UIGroupMenu::IsDiscarded(const SceneObject& object) const {
    return std::ranges::any_of(discarded_,
                               [&](const Ref<SceneObject>& each) { return each.Get() == &object; });
}

UIGroupMenu::Members UIGroupMenu::MembersOf(const Transform& parent) const {
    Members members;
    for (const Ref<SceneObject>& child : parent.Owner().Children()) {
        RectTransform* rectangle = RectTransform::Of(*child);
        if (rectangle && !IsDiscarded(*child)) members.emplace_back(rectangle);
    }
    return members;
}

void UIGroupMenu::Release() {
    openMenus.clear();
    groupMenus.clear();
    discarded_.clear();
}

}  // namespace Telvar
