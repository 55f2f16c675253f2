/*
 * Keeps the pressed, hovered and selected state of a control and shows it as a tint. Receive turns
 * events into these flags, and ShowState picks the colour from them and from whether the control
 * is usable. The late step tints again when the canvas groups' revision has changed, since no
 * event to the control reports that. Arrow keys hand the selection to a neighbour, and Button adds
 * clicks and submits on top.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/component_type.h"
#include "engine/ui/canvas_group.h"

namespace Telvar::engine::ui {
namespace {

const RegisterComponent<Selectable> kSelectable;
const RegisterComponent<Button> kButton;

Vector2 CenterOf(const Selectable& control) {
    const RectTransform& rectangle = control.Rectangle();
    return rectangle.TransformPoint(Vector3(rectangle.LocalRect().Center(), 0));
}

}  // namespace

void Selectable::Describe(Fields<Selectable>& fields) {
    fields.Add("interactable", &Selectable::interactable_)
        .Add("tintedGraphic", &Selectable::tintedGraphic)
        .Add("normalColor", &Selectable::normalColor)
        .Add("hoverColor", &Selectable::hoverColor)
        .Add("pressedColor", &Selectable::pressedColor)
        .Add("disabledColor", &Selectable::disabledColor)
        .Add("fadeDuration", &Selectable::fadeDuration)
        .Add("automaticNavigation", &Selectable::automaticNavigation)
        .Add("leftNeighbor", &Selectable::leftNeighbor)
        .Add("rightNeighbor", &Selectable::rightNeighbor)
        .Add("upperNeighbor", &Selectable::upperNeighbor)
        .Add("lowerNeighbor", &Selectable::lowerNeighbor);
}

void Selectable::SetInteractable(bool interactable) {
    interactable_ = interactable;
    ShowState(fadeDuration);
    if (!interactable) Deselect();
}

bool Selectable::IsUsable() const {
    return interactable_ && IsRunning() && CanvasGroup::AllowInteraction(Owner());
}

// `selected_` is not touched here; it becomes true only when Receive gets the Select event.
void Selectable::Select() {
    if (const Ref<EventSystem> system = EventSystem::Current()) system->Select(&Owner());
}

void Selectable::Deselect() {
    const Ref<EventSystem> system = EventSystem::Current();
    // Clears the selection only while it is still this control's, so that another control does not
    // lose it.
    if (system && IsAlive() && system->Selected().Get() == &Owner()) system->Select(nullptr);
}

void Selectable::Refresh() {
    ShowState(0);
}

void Selectable::ShowState(float seconds) {
    if (!IsAlive()) return;
    // Looked up at each call, so a graphic added later is found too.
    const Ref<Graphic> graphic = tintedGraphic ? tintedGraphic : GetComponent<Graphic>();
    if (!graphic) return;
    // Pressed goes before hovered or selected. The next line overrides all three: a control that
    // is not running is white, and one that is locked shows the disabled colour even while
    // pressed.
    const Color& usable = pressed_ ? pressedColor : hovered_ || selected_ ? hoverColor : normalColor;
    graphic->FadeTint(!IsRunning() ? kWhite : IsUsable() ? usable : disabledColor, seconds);
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    // Recorded even when the control is locked, so the pressed colour appears if it becomes usable
    // during the press.
    pressed_ = true;
    ShowState(fadeDuration);
    if (IsUsable()) {
        Select();
    } else {
        Deselect();
    }
}

void Selectable::OnPointerUp(PointerEventData& data) {
    if (data.button != PointerButton::Left) return;
    pressed_ = false;
    ShowState(fadeDuration);
}

bool Selectable::Wants(EventKind kind) const {
    using enum EventKind;
    return kind == PointerEnter || kind == PointerExit || kind == PointerDown || kind == PointerUp ||
           kind == Select || kind == Deselect || kind == Move;
}

void Selectable::Receive(EventKind kind, EventData& data) {
    // Null for events without a pointer, such as a selection, which then do not count as the left
    // button.
    auto* pointer = dynamic_cast<PointerEventData*>(&data);
    const bool isLeft = pointer && pointer->button == PointerButton::Left;
    switch (kind) {
        case EventKind::PointerDown:
            if (!isLeft) return;
            awaitsRelease_ = true;
            return OnPointerDown(*pointer);
        case EventKind::PointerUp:
            // A press that ended with the focus or with being disabled is not released a second time.
            if (isLeft && std::exchange(awaitsRelease_, false)) OnPointerUp(*pointer);
            return;
        case EventKind::Move: return OnMove(dynamic_cast<MoveEventData&>(data).direction);
        case EventKind::PointerEnter:
        case EventKind::PointerExit: hovered_ = kind == EventKind::PointerEnter; break;
        case EventKind::Select:
        case EventKind::Deselect: selected_ = kind == EventKind::Select; break;
        default: return;
    }
    ShowState(fadeDuration);
}

PointerEventData* Selectable::AsUsablePointer(EventData& data) const {
    auto* pointer = dynamic_cast<PointerEventData*>(&data);
    return pointer && pointer->button == PointerButton::Left && IsUsable() ? pointer : nullptr;
}

void Selectable::OnMove(Vector2 direction) {
    // Tries one neighbour only: if a named one is not usable, the selection stays here and the
    // search does not go on past it.
    if (const Ref<Selectable> next = Neighbor(direction); next && next->IsUsable()) next->Select();
}

Ref<Selectable> Selectable::Neighbor(Vector2 direction) const {
    if (!automaticNavigation) {
        // Any sideways part decides, whatever the vertical part is.
        if (direction.x != 0) return direction.x < 0 ? leftNeighbor : rightNeighbor;
        return direction.y < 0 ? lowerNeighbor : upperNeighbor;
    }
    Ref<Selectable> best;
    float bestScore = 0;
    for (const Ref<Selectable>& other : SceneObject::FindComponents<Selectable>()) {
        // The score grows with nearness, and with how well the way fits the direction.
        const Vector2 way = CenterOf(*other) - CenterOf(*this);
        // For the direction (1, 0), a control at (100, 0) scores 100 / 10000 = 0.01 and a nearer
        // one at (40, 60) scores 40 / 5200, about 0.008, so the straight one wins. The control
        // itself has no way to go and gets 0, which also avoids dividing by zero. Controls behind
        // score below 0 and cannot beat the starting score.
        const float score = way == Vector2() ? 0 : glm::dot(way, direction) / glm::dot(way, way);
        if (score > bestScore && other->IsUsable()) {
            bestScore = score;
            best = other;
        }
    }
    return best;
}

void Selectable::EnableStep() {
    // The negative revision makes the next late step tint again, and without a fade.
    groupRevision_ = -1;
    Refresh();
}

// Not only groups are caught up with here: the graphic may have been added after the control.
void Selectable::LateStep() {
    // The old revision also chooses the speed: the first step after enabling changes the tint at
    // once, later changes fade.
    const int seen = std::exchange(groupRevision_, CanvasGroup::InteractionRevision());
    if (seen != groupRevision_) ShowState(seen < 0 ? 0 : fadeDuration);
}

void Selectable::FocusStep(bool focused) {
    if (focused) return;
    // The release may come after the focus is gone. With `awaitsRelease_` cleared, Receive drops
    // it and OnPointerUp does not run; hover and selection are kept.
    awaitsRelease_ = pressed_ = false;
    ShowState(0);
}

void Selectable::DisableStep() {
    awaitsRelease_ = pressed_ = hovered_ = selected_ = false;
    ShowState(0);
}

void Button::Describe(Fields<Button>& fields) {
    fields.Inherit<Selectable>().Add("onClick", &Button::onClick);
}

void Button::OnPointerClick(PointerEventData& data) {
    // Tests the button and usability itself, because it is public and can be called without going
    // through Receive.
    if (AsUsablePointer(data)) Fire(onClick);
}

bool Button::Wants(EventKind kind) const {
    // Must name the kinds that Receive handles itself, besides those of the base.
    return kind == EventKind::PointerClick || kind == EventKind::Submit || Selectable::Wants(kind);
}

void Button::Receive(EventKind kind, EventData& data) {
    if (kind == EventKind::PointerClick) {
        auto& pointer = dynamic_cast<PointerEventData&>(data);
        if (pointer.button == PointerButton::Left) OnPointerClick(pointer);
    } else if (kind == EventKind::Submit) {
        // A submit needs no pointer, so usability is tested directly and not through
        // AsUsablePointer.
        if (IsUsable()) Fire(onClick);
    } else {
        Selectable::Receive(kind, data);
    }
}

}  // namespace Telvar::engine::ui
