#pragma once

#include "base/text.h"
#include "engine/device/input.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace Telvar::engine::ui {

/// Edits a text while it is selected, and shows the part around the caret in its text component.
class InputField final : public Selectable {
public:
    /// What may be typed: anything, whole numbers, decimal numbers, letters and digits, or a hidden text.
    enum class ContentType { Standard, Integer, Decimal, Alphanumeric, Password };
    /// Whether Enter submits (SingleLine) or starts a new line (MultiLine).
    enum class LineType { SingleLine, MultiLine };
    struct ChangeEvent final : Event<OptionalText> {};
    struct SubmitEvent final : Event<OptionalText> {};

    /// Takes the text, a place in it and the code unit typed there. It answers the one to insert, or 0.
    using ValidateInput = Delegate<char16_t(OptionalText, int, char16_t), struct ValidateInputTag>;

    static void Describe(Fields<InputField>& fields);

    /// The text that shows what was typed.
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;  ///< Enabled while the text is empty.
    /// Which characters it takes; Password shows each as *.
    ContentType contentType = ContentType::Standard;
    /// Whether Enter submits or starts a new line.
    LineType lineType = LineType::SingleLine;
    int characterLimit = 0;  ///< Below 1: none.
    bool readOnly = false;   ///< Whether typing and deleting leave the text alone.

    ValidateInput onValidateInput;  ///< Takes the place of the content type's rule.
    Ref<ChangeEvent> onValueChanged = MakeRef<ChangeEvent>();  ///< With the new text, after each change.
    Ref<SubmitEvent> onSubmit = MakeRef<SubmitEvent>();        ///< Enter, in a single line.
    Ref<SubmitEvent> onEditingEnded = MakeRef<SubmitEvent>();  ///< However the editing ends.

    /// A text that is set is cut to the limit, but not validated.
    std::string GetText() const { return ToUtf8(text_); }
    void SetText(std::string_view text);

    /// In characters.
    int CaretPosition() const { return caret_; }
    void SetCaretPosition(int position);

    /// Whether it takes the keys now.
    bool IsEditing() const { return editing_; }
    /// Selects it and starts taking the keys, with the caret at the end; nothing while it cannot be used.
    void BeginEditing();
    /// Stops taking the keys, and raises onEditingEnded.
    void EndEditing();

    void Refresh() override;
    void RectResized() override { Show(); }
    void OnPointerDown(PointerEventData& data) override;
    bool Wants(EventKind kind) const override;
    void Receive(EventKind kind, EventData& data) override;

private:
    void DisableStep() override;
    void Release() override { onValidateInput = nullptr; }

    int Length() const { return static_cast<int>(text_.size()); }
    void Edit(std::u32string text, int caret);
    void Press(Key key);
    void Type(char32_t character);
    char32_t Validated(char32_t character) const;
    void MoveByLines(int lines);
    void Show();
    std::u32string VisiblePart();
    void ShowCaret();

    std::u32string text_;
    std::u32string original_;  ///< What Escape goes back to.
    int caret_ = 0;
    int firstShown_ = 0;
    bool editing_ = false;
    float lastAction_ = 0;  ///< The caret's blinking starts over with it.
    Ref<Graphic> caretMark_;
};

}  // namespace Telvar::engine::ui
