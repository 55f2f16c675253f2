/*
 * Builds the controls on Dear ImGui, inside the one window that GuiContext spreads over the
 * screen. OnScreen turns a control's place into screen pixels and makes sure that the frame has
 * begun. Controls that take input then put an ImGui widget there, while labels and titles are
 * drawn straight into the window's draw list. Groups move a shared origin and put it back when
 * they end, so they have to end in the reverse order of their opening.
 */
#include "engine/gui/gui.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>

#include "base/scope.h"
#include "engine/gui/gui_context.h"

namespace Telvar::engine {
namespace {

constexpr float kPadding = 3;
constexpr Vector2 kTopLeft{0, 0}, kTopCentre{0.5f, 0}, kMiddle{0.5f, 0.5f};

Vector2 groupOrigin;

ImVec2 ToPoint(const Vector2& point) {
    return {point.x, point.y};
}

/// Opens this frame's GUI when the control is the first.
Rect OnScreen(const Rect& place) {
    GuiContext::Instance().Open();
    // ImGui gives sizes of 0 and below meanings of their own, such as fitting a button to its
    // label, so a side is at least 1.
    return {groupOrigin.x + place.x, groupOrigin.y + place.y, std::max(1.0f, place.width),
            std::max(1.0f, place.height)};
}

/// Makes the next widget appear there, and be known by that place for as long as the result lives.
auto PlaceWidget(const Rect& box) {
    // The bytes of the box are hashed into the ID. A text field that moves or changes its size
    // therefore counts as a new one and loses the keyboard.
    const char* identity = reinterpret_cast<const char*>(&box);
    ImGui::PushID(identity, identity + sizeof box);
    ImGui::SetCursorScreenPos({box.x, box.y});
    return ScopeExit(ImGui::PopID);
}

// Widgets get no label of their own, since the library gives some characters in one a meaning.
void DrawText(const Rect& box, std::string_view text, const Vector2& alignment, const Color& color = kWhite) {
    if (text.empty()) return;
    GuiContext::Instance().NeedGlyphs(text);
    const ImVec2 size = ImGui::CalcTextSize(text.begin(), text.end());
    // In a box 100 wide, a text 40 wide leaves 100 - 40 - 6 = 54 spare. Centred, it starts at 3 +
    // 27 = 30. A text too large makes this negative, and the clip rectangle cuts it off.
    const Vector2 spare = box.Size() - Vector2(size.x, size.y) - 2 * kPadding;
    const ImVec4 clip(box.x, box.y, box.Max().x, box.Max().y);
    ImGui::GetWindowDrawList()->AddText(nullptr, 0, ToPoint(box.Min() + kPadding + spare * alignment),
                                        ImColor(color.r, color.g, color.b, color.a), text.begin(), text.end(),
                                        0, &clip);
}

}  // namespace

bool Gui::Button(const Rect& place, std::string_view text) {
    const Rect box = OnScreen(place);
    const auto placed = PlaceWidget(box);
    const bool clicked = ImGui::Button("##button", ToPoint(box.Size()));
    DrawText(box, text, kMiddle);
    return clicked;
}

void Gui::Label(const Rect& place, std::string_view text, const Color& color) {
    DrawText(OnScreen(place), text, kTopLeft, color);
}

std::string Gui::TextField(const Rect& place, std::string text) {
    const Rect box = OnScreen(place);
    const auto placed = PlaceWidget(box);
    // ImGui derives a field's height from font and padding: a box 30 high with a font of 14 needs
    // 8 above and below.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding,
                        {kPadding, std::max(0.0f, (box.height - ImGui::GetFontSize()) / 2)});
    ImGui::SetNextItemWidth(box.width);
    ImGui::InputText("##field", &text);
    ImGui::PopStyleVar();
    // This follows the input, so that characters typed in this frame are counted too.
    GuiContext::Instance().NeedGlyphs(text);
    return text;
}

bool Gui::Toggle(const Rect& place, bool value, std::string_view text) {
    const Rect box = OnScreen(place);
    const auto placed = PlaceWidget(box);
    // The whole box takes the click, text included, and the value changes before the mark is
    // drawn.
    if (ImGui::InvisibleButton("##toggle", ToPoint(box.Size()))) value = !value;

    const float side = ImGui::GetFrameHeight();
    ImDrawList& drawing = *ImGui::GetWindowDrawList();
    const Vector2 least = box.Min(), most = least + side;
    drawing.AddRectFilled(ToPoint(least), ToPoint(most), ImGui::GetColorU32(ImGuiCol_FrameBg));
    if (value) drawing.AddRectFilled(ToPoint(least + side / 4), ToPoint(most - side / 4), IM_COL32_WHITE);
    DrawText({box.x + side, box.y, box.width - side, box.height}, text, kTopLeft);
    return value;
}

void Gui::Box(const Rect& place, std::string_view title) {
    const Rect box = OnScreen(place);
    // This is only drawn and takes no clicks. Controls called later lie over it, so call it before
    // its contents.
    ImGui::GetWindowDrawList()->AddRectFilled(ToPoint(box.Min()), ToPoint(box.Max()),
                                              ImGui::GetColorU32(ImGuiCol_WindowBg), kPadding);
    DrawText(box, title, kTopCentre);
}

Gui::Group::Group(const Rect& place) : outerOrigin_(groupOrigin) {
    // The place counts from the outer group, so it has to be resolved before the origin moves.
    const Rect box = OnScreen(place);
    ImGui::PushClipRect(ToPoint(box.Min()), ToPoint(box.Max()), true);
    groupOrigin = box.Min();
}

Gui::Group::~Group() {
    ImGui::PopClipRect();
    groupOrigin = outerOrigin_;
}

}  // namespace Telvar::engine
