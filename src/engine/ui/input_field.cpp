/*
 * Keeps a text with a caret and edits it by keystrokes. Strokes enter through Receive, go to Type
 * or Press, and changes end in Edit, which stores the text, moves the caret and fires
 * onValueChanged. Moving the caret runs Show, where VisiblePart picks the stretch that fits the
 * text component and ShowCaret places a blinking mark in it. Both caret_ and firstShown_ are
 * indices into text_, so the mark stands at their difference. Listeners may run in the middle of
 * this, so several methods check their state again after a call.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_utility.h"

namespace Telvar::engine::ui {
namespace {

const RegisterComponent<InputField> kRegistration;

constexpr float kBlinkPeriod = 1;
constexpr float kCaretWidth = 2;

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

}  // namespace

// Setting the text by its field stores the characters alone: unlike SetText it applies no limit
// and fires no event.
void InputField::Describe(Fields<InputField>& fields) {
    fields.Inherit<Selectable>()
        .Add("textComponent", &InputField::textComponent)
        .Add("placeholder", &InputField::placeholder)
        .Add("contentType", &InputField::contentType)
        .Add("lineType", &InputField::lineType)
        .Add("characterLimit", &InputField::characterLimit)
        .Add("readOnly", &InputField::readOnly)
        .Add("text", &InputField::GetText,
             [](InputField& self, const std::string& text) { self.text_ = ToUtf32(text); })
        .Add("onValueChanged", &InputField::onValueChanged)
        .Add("onSubmit", &InputField::onSubmit)
        .Add("onEditingEnded", &InputField::onEditingEnded);
}

void InputField::SetText(std::string_view text) {
    std::u32string characters = ToUtf32(text);
    // Newlines go before the cut so that they use up none of the limit.
    if (lineType == LineType::SingleLine) std::erase(characters, U'\n');
    if (characterLimit > 0) characters = characters.substr(0, characterLimit);
    if (characters != text_) Edit(characters, static_cast<int>(characters.size()));
}

void InputField::Edit(std::u32string text, int caret) {
    // Compared before the text is replaced, while the event waits until text and caret agree,
    // since a listener may read both or set the text again.
    const bool changed = text != text_;
    text_ = std::move(text);
    SetCaretPosition(caret);
    if (changed) Fire(onValueChanged, GetText());
}

void InputField::SetCaretPosition(int position) {
    // Callers pass caret_ - 1 and caret_ + 1 without a check and rely on this clamp.
    caret_ = std::clamp(position, 0, Length());
    lastAction_ = Time::UnscaledTime();
    Show();
}

void InputField::BeginEditing() {
    if (editing_ || !IsUsable()) return;
    // Set before Select, because a Select event that comes back through Receive calls this method
    // again and must find the editing begun.
    editing_ = true;
    original_ = text_;
    Select();
    SetCaretPosition(Length());
}

void InputField::EndEditing() {
    // The exchange lets one editing end once, though Deselect, Escape, Enter and disabling all
    // lead here and a listener may call it again.
    if (!std::exchange(editing_, false)) return;
    if (const Ref<Graphic> mark = std::exchange(caretMark_, nullptr)) Destroy(&mark->Owner());
    // With the caret at 0, VisiblePart scrolls back to the start of the text.
    SetCaretPosition(0);
    Fire(onEditingEnded, GetText());
}

void InputField::Refresh() {
    Selectable::Refresh();
    Show();
}

void InputField::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // Saved because BeginEditing moves the caret to the end, which can scroll a long text away
    // from under the pointer.
    const int firstShown = firstShown_;
    BeginEditing();
    if (!editing_ || !textComponent) return;

    // The click is on what was shown before the editing began.
    caret_ = firstShown_ = std::min(firstShown, Length());
    // The caret stands at firstShown_ for this call, as one outside the view would make
    // VisiblePart scroll again. The label then holds the text that IndexAt measures below.
    Show();
    if (!textComponent) return;
    const RectTransform& area = textComponent->Rectangle();
    if (const auto point = RectUtility::ScreenToLocal(area, data.position, data.pressHit.camera)) {
        // The label's indices start at the first shown character: index 3 with firstShown_ at 5
        // puts the caret at 8.
        SetCaretPosition(firstShown_ + textComponent->Layout().IndexAt(*point, area.LocalRect()));
    }
}

bool InputField::Wants(EventKind kind) const {
    return kind == EventKind::UpdateSelected || kind == EventKind::Submit || Selectable::Wants(kind);
}

void InputField::Receive(EventKind kind, EventData& data) {
    Selectable::Receive(kind, data);
    if (kind == EventKind::Select || kind == EventKind::Submit) BeginEditing();
    if (kind == EventKind::Deselect || !IsUsable()) EndEditing();
    if (kind != EventKind::UpdateSelected || !editing_) return;

    // SendKeys stops at a used event, so the same arrows, Enter or Escape do not also arrive as
    // Move, Submit or Cancel.
    data.used = true;
    for (const Keystroke& stroke : Input::Keystrokes()) {
        // Escape, Enter or a listener may have ended the editing, and the strokes left over are
        // dropped.
        if (!editing_) return;
        stroke.character != 0 ? Type(stroke.character) : Press(stroke.key);
    }
    ShowCaret();
}

void InputField::Press(Key key) {
    const auto erase = [this](int index) {
        // Backspace at the start asks for index -1 and Delete at the end for Length(); both do
        // nothing.
        if (!readOnly && index >= 0 && index < Length()) Edit(std::u32string(text_).erase(index, 1), index);
    };
    switch (key) {
        case Key::Backspace: return erase(caret_ - 1);
        case Key::Delete: return erase(caret_);
        case Key::Left: return SetCaretPosition(caret_ - 1);
        case Key::Right: return SetCaretPosition(caret_ + 1);
        case Key::Up: return MoveByLines(-1);
        case Key::Down: return MoveByLines(1);
        case Key::Home: return SetCaretPosition(0);
        case Key::End: return SetCaretPosition(Length());
        // The old text is put back first, so that onEditingEnded carries it.
        case Key::Escape: Edit(original_, 0); return EndEditing();
        case Key::Enter:
            if (lineType == LineType::MultiLine) return Type(U'\n');
            EndEditing();
            return Fire(onSubmit, GetText());
        default: return;
    }
}

void InputField::Type(char32_t character) {
    if (readOnly || (characterLimit > 0 && Length() >= characterLimit)) return;
    if (character < U' ' && !(character == U'\n' && lineType == LineType::MultiLine)) return;
    if (const char32_t accepted = Validated(character)) {
        Edit(std::u32string(text_).insert(caret_, 1, accepted), caret_ + 1);
    }
}

char32_t InputField::Validated(char32_t character) const {
    // The delegate works in UTF-16 units, so a character above U+FFFF takes two calls, and a 0
    // from either refuses it whole. The place counts units as well: after one letter and one such
    // character it is 3.
    if (onValidateInput) {
        std::u16string units = ToUtf16(ToUtf8(std::u32string(1, character)));
        int place = Utf16Length(ToUtf8(text_.substr(0, caret_)));
        for (char16_t& unit : units) unit = onValidateInput(GetText(), place++, unit);
        return units.find(u'\0') != units.npos ? 0 : ToUtf32(ToUtf8(units)).front();
    }
    // Nothing may go before a leading minus: in "-5" with the caret at 0, number types refuse
    // digits, a point and a second minus.
    const bool beforeSign = caret_ == 0 && text_.starts_with(U'-');
    const bool fitsInteger = !beforeSign && (IsDigit(character) || (character == U'-' && caret_ == 0));
    const bool isPoint = !beforeSign && character == U'.' && text_.find(U'.') == text_.npos;
    switch (contentType) {
        case ContentType::Integer: return fitsInteger ? character : 0;
        case ContentType::Decimal: return fitsInteger || isPoint ? character : 0;
        case ContentType::Alphanumeric: return IsDigit(character) || IsLetter(character) ? character : 0;
        default: return character;
    }
}

void InputField::MoveByLines(int lines) {
    if (!textComponent || lineType == LineType::SingleLine) return SetCaretPosition(lines < 0 ? 0 : Length());
    const Rect area = textComponent->Rectangle().LocalRect();
    // Laid out anew from the whole text, as the label may hold only the visible part.
    const TextLayout layout(text_, textComponent->Style(), area.width);
    const float step = layout.LineHeight() * textComponent->LineSpacing();
    // The pen is at the top of the caret's line, so half a step up reaches the middle of the line
    // above, and one and a half down the middle of the one below.
    SetCaretPosition(layout.IndexAt(layout.PenAt(caret_, area) - Vector2(0, (lines + 0.5f) * step), area));
}

// Each of these may reach a script, which may change or destroy anything.
void InputField::Show() {
    if (placeholder) placeholder->SetEnabled(text_.empty());
    if (textComponent) textComponent->SetWrap(lineType == LineType::MultiLine);
    if (const Ref<Text> label = textComponent) label->SetText(ToUtf8(VisiblePart()));
    ShowCaret();
}

/// Scrolls no further than it must to bring the caret into view.
std::u32string InputField::VisiblePart() {
    firstShown_ = std::min(firstShown_, caret_);
    if (text_.empty()) return {};
    // One * for each character keeps indices the same in both texts.
    const std::u32string shown =
        contentType == ContentType::Password ? std::u32string(text_.size(), U'*') : text_;
    const Vector2 room = textComponent->Rectangle().Size();
    const bool wraps = lineType == LineType::MultiLine;
    const TextLayout layout(shown, textComponent->Style(), wraps ? room.x : TextLayout::kUnlimited);

    int end = caret_;
    if (wraps) {
        const auto& lines = layout.Lines();
        const int count = layout.LinesWithin(room.y), lastTop = static_cast<int>(lines.size()) - count;
        const int top =
            std::clamp(std::max(layout.LineOf(firstShown_), layout.LineOf(caret_) - count + 1), 0, lastTop);
        firstShown_ = lines[top].begin;
        end = lines[top + count - 1].end;
        // The line's range includes its newline, which would open an empty line below the last one
        // shown.
        if (top < lastTop && shown[end - 1] == U'\n') --end;
    } else {
        // The loops below scroll forward until the caret fits, then back while the rest of the
        // text still fits, so that deleting leaves no gap, and then extend the end as far as there
        // is room.
        const auto fits = [&](int from, int to) {
            return layout.OffsetOf(to) - layout.OffsetOf(from) <= room.x;
        };
        while (firstShown_ < caret_ && !fits(firstShown_, caret_)) ++firstShown_;
        while (firstShown_ > 0 && fits(firstShown_ - 1, Length())) --firstShown_;
        while (end < Length() && fits(firstShown_, end + 1)) ++end;
    }
    return shown.substr(firstShown_, end - firstShown_);
}

void InputField::ShowCaret() {
    const Ref<Text> label = textComponent;
    if (!editing_ || !label) return;
    if (!caretMark_) {
        caretMark_ = SceneObject::Create("Caret", &label->Owner())->AddComponent<Image>();
        caretMark_->takesPointer = false;
        caretMark_->Rectangle().SetPivot({0.5f, 1});
    }
    const TextLayout& layout = label->Layout();
    RectTransform& mark = caretMark_->Rectangle();
    mark.SetSizeDelta({kCaretWidth, layout.LineHeight()});
    mark.SetLocalPosition(Vector3(layout.PenAt(caret_ - firstShown_, label->Rectangle().LocalRect()), 0));
    // Lit for the first half of each period: 0.3 seconds after the last action it shows, after 0.7
    // it does not.
    const bool lit = Repeat(Time::UnscaledTime() - lastAction_, kBlinkPeriod) < kBlinkPeriod / 2;
    caretMark_->SetColor(lit ? label->GetColor() : Color());
}

void InputField::DisableStep() {
    Selectable::DisableStep();
    EndEditing();
}

}  // namespace Telvar::engine::ui
