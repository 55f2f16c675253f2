/*
 * Registers the controls a player works with: selectables, buttons, toggles, sliders, scroll bars,
 * scroll views and input fields, with their enums and event types. Members fall into three kinds:
 * properties that run a getter or setter, plain variables, and settings added through SettingsOf
 * together with the control's Refresh. Event objects are read-only, so a script can reach one but
 * not put another in its place. Two templates hold what repeats: TrackSettings for sliders and
 * scroll bars, AddAxis for the two directions of a scroll view.
 */
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "host/bindings/ui_members.h"
#include "host/bindings/ui_wraps.h"

namespace Telvar {

using namespace engine;
using namespace engine::ui;

namespace {

// Adds what a slider and a scroll bar have in common, then answers the settings builder so that
// the caller can chain more. T has to offer Value, SetValue, onValueChanged, Refresh, handle,
// vertical and reversed. The word template before Add is required, because the builder's type
// depends on T and the compiler would otherwise read the angle bracket as less-than.
template <class T>
auto TrackSettings(script::ClassBuilder<T> members) {
    members.Property("value", &T::Value, &T::SetValue).ReadOnly("onValueChanged", &T::onValueChanged);
    return SettingsOf<&T::Refresh>(members)
        .template Add<&T::handle>("handle")
        .template Add<&T::vertical>("vertical")
        .template Add<&T::reversed>("reversed");
}

// Adds a position and a scroll bar for one axis under the given names. The axis is a template
// parameter, so the lambdas can use it without capturing anything; a run-time argument would have
// to be captured. With kVertical, the getter reads NormalizedPosition()[kVertical] and the setter
// leaves the other axis out of its call.
template <Axis kAxis>
void AddAxis(script::ClassBuilder<ScrollView>& members, const char* position, const char* bar) {
    members
        .Property(
            position, [](const ScrollView& self) { return self.NormalizedPosition()[kAxis]; },
            [](ScrollView& self, float fraction) { self.SetNormalizedPosition(kAxis, fraction); })
        .Property(
            bar, [](const ScrollView& self) { return self.Bar(kAxis); },
            [](ScrollView& self, Ref<ScrollBar> value) { self.SetBar(kAxis, std::move(value)); });
}

}  // namespace

void Engine_UI_SelectableWrap::Register(script::State& state) {
    // The builder is named because it is used twice: for the ordinary members, then for the
    // settings. The usable property has a getter alone, and scripts change interactable instead.
    auto members = state.Class<Selectable, Element>();
    members.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
        .Property("usable", &Selectable::IsUsable)
        .Variable("fadeDuration", &Selectable::fadeDuration)
        .Variable("automaticNavigation", &Selectable::automaticNavigation)
        .Variable("leftNeighbor", &Selectable::leftNeighbor)
        .Variable("rightNeighbor", &Selectable::rightNeighbor)
        .Variable("upperNeighbor", &Selectable::upperNeighbor)
        .Variable("lowerNeighbor", &Selectable::lowerNeighbor)
        .Method("Select", &Selectable::Select)
        .Method("OnPointerDown", &Selectable::OnPointerDown)
        .Method("OnPointerUp", &Selectable::OnPointerUp);
    // The graphic and its four state colors are settings tied to Refresh, whereas fadeDuration
    // above is a plain variable.
    SettingsOf<&Selectable::Refresh>(members)
        .Add<&Selectable::tintedGraphic>("tintedGraphic")
        .Add<&Selectable::normalColor>("normalColor")
        .Add<&Selectable::hoverColor>("hoverColor")
        .Add<&Selectable::pressedColor>("pressedColor")
        .Add<&Selectable::disabledColor>("disabledColor");
}

void Engine_UI_ButtonWrap::Register(script::State& state) {
    state.Class<Button, Selectable>()
        .ReadOnly("onClick", &Button::onClick)
        .Method("OnPointerClick", &Button::OnPointerClick);
}

void Engine_UI_ToggleWrap::Register(script::State& state) {
    auto members = state.Class<Toggle, Selectable>();
    // Both isOn and group are written through setters and not as fields, so SetOn and SetGroup run
    // for a script's assignment just as for a C++ caller's.
    members.Property("isOn", &Toggle::IsOn, &Toggle::SetOn)
        .Property("group", &Toggle::Group, &Toggle::SetGroup)
        .Variable("transition", &Toggle::transition)
        .ReadOnly("onValueChanged", &Toggle::onValueChanged);
    SettingsOf<&Toggle::Refresh>(members).Add<&Toggle::graphic>("graphic");
}

void Engine_UI_Toggle_TransitionWrap::Register(script::State& state) {
    using enum Toggle::Transition;
    state.Enum<Toggle::Transition>().Value("None", None).Value("Fade", Fade);
}

void Engine_UI_Toggle_ChangeEventWrap::Register(script::State& state) {
    // The event is a type of its own, nested in Toggle, and onValueChanged hands scripts an object
    // of it.
    RegisterEvent<Toggle::ChangeEvent>(state);
}

void Engine_UI_ToggleGroupWrap::Register(script::State& state) {
    // The active toggle can be read but not assigned here; a script changes it through a toggle's
    // isOn, or clears the group with SetAllOff.
    state.Class<ToggleGroup, Behaviour>()
        .Variable("allowNone", &ToggleGroup::allowNone)
        .Property("activeToggle", &ToggleGroup::ActiveToggle)
        .Method("SetAllOff", &ToggleGroup::SetAllOff);
}

void Engine_UI_SliderWrap::Register(script::State& state) {
    auto members = state.Class<Slider, Selectable>();
    members.Property("normalizedValue", &Slider::NormalizedValue, &Slider::SetNormalizedValue);
    // TrackSettings answers a settings builder, so the slider's own fields are added the same way
    // and share its Refresh. Changing minValue, for instance, takes the same route as changing
    // handle.
    TrackSettings(members)
        .Add<&Slider::fill>("fill")
        .Add<&Slider::minValue>("minValue")
        .Add<&Slider::maxValue>("maxValue")
        .Add<&Slider::wholeNumbers>("wholeNumbers");
}

void Engine_UI_ScrollBarWrap::Register(script::State& state) {
    // The size is added before the builder is passed on. Nothing follows the shared settings, so
    // the answer is dropped.
    TrackSettings(
        state.Class<ScrollBar, Selectable>().Property("size", &ScrollBar::Size, &ScrollBar::SetSize));
}

void Engine_UI_ScrollViewWrap::Register(script::State& state) {
    auto members = state.Class<ScrollView, Element>();
    members.Variable("content", &ScrollView::content)
        .Variable("viewport", &ScrollView::viewport)
        .Variable("horizontal", &ScrollView::horizontal)
        .Variable("vertical", &ScrollView::vertical)
        .Variable("elasticity", &ScrollView::elasticity)
        .Variable("inertia", &ScrollView::inertia)
        .Variable("glide", &ScrollView::glide)
        .Variable("wheelStep", &ScrollView::wheelStep)
        .Variable("velocity", &ScrollView::velocity)
        .ReadOnly("onValueChanged", &ScrollView::onValueChanged)
        /// Where it has scrolled to on both axes, from 0 to 1.
        .Property("normalizedPosition", &ScrollView::NormalizedPosition,
                  [](ScrollView& self, Vector2 position) {
                      // The setter takes one axis at a time, so a position of (0.25, 1) becomes
                      // two calls: 0.25 across, then 1 up and down. The getter needs no loop, as
                      // it answers both axes at once.
                      for (const Axis axis : {kHorizontal, kVertical})
                          self.SetNormalizedPosition(axis, position[axis]);
                  })
        .Method("StopMovement", &ScrollView::StopMovement);
    /// Where it has scrolled to across, from 0 at the left to 1, and the bar that scrolls it so.
    AddAxis<kHorizontal>(members, "horizontalNormalizedPosition", "horizontalScrollBar");
    /// Where it has scrolled to up and down, from 0 at the bottom to 1, and the bar that scrolls it so.
    AddAxis<kVertical>(members, "verticalNormalizedPosition", "verticalScrollBar");
}

void Engine_UI_ScrollView_ScrollEventWrap::Register(script::State& state) {
    RegisterEvent<ScrollView::ScrollEvent>(state);
}

void Engine_UI_InputFieldWrap::Register(script::State& state) {
    auto members = state.Class<InputField, Selectable>();
    // Scripts may assign onValidateInput, a variable, while the three events below it are
    // read-only. Text and caret are written through their setters.
    members.Property("text", &InputField::GetText, &InputField::SetText)
        .Property("caretPosition", &InputField::CaretPosition, &InputField::SetCaretPosition)
        .Property("isEditing", &InputField::IsEditing)
        .Variable("characterLimit", &InputField::characterLimit)
        .Variable("readOnly", &InputField::readOnly)
        .Variable("onValidateInput", &InputField::onValidateInput)
        .ReadOnly("onValueChanged", &InputField::onValueChanged)
        .ReadOnly("onSubmit", &InputField::onSubmit)
        .ReadOnly("onEditingEnded", &InputField::onEditingEnded)
        .Method("BeginEditing", &InputField::BeginEditing)
        .Method("EndEditing", &InputField::EndEditing);
    // These four are tied to Refresh; characterLimit and readOnly above are not.
    SettingsOf<&InputField::Refresh>(members)
        .Add<&InputField::textComponent>("textComponent")
        .Add<&InputField::placeholder>("placeholder")
        .Add<&InputField::contentType>("contentType")
        .Add<&InputField::lineType>("lineType");
}

void Engine_UI_InputField_ContentTypeWrap::Register(script::State& state) {
    using enum InputField::ContentType;
    // The enumerators are brought in for this function alone, so short names such as Integer do
    // not spread to the rest of the file.
    state.Enum<InputField::ContentType>()
        .Value("Standard", Standard)
        .Value("Integer", Integer)
        .Value("Decimal", Decimal)
        .Value("Alphanumeric", Alphanumeric)
        .Value("Password", Password);
}

void Engine_UI_InputField_LineTypeWrap::Register(script::State& state) {
    using enum InputField::LineType;
    state.Enum<InputField::LineType>().Value("SingleLine", SingleLine).Value("MultiLine", MultiLine);
}

void Engine_UI_InputField_ChangeEventWrap::Register(script::State& state) {
    RegisterEvent<InputField::ChangeEvent>(state);
}

void Engine_UI_InputField_SubmitEventWrap::Register(script::State& state) {
    // Submit and change events are separate types, so each has its own registration, even though
    // both belong to the input field.
    RegisterEvent<InputField::SubmitEvent>(state);
}

}  // namespace Telvar
