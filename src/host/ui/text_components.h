#pragma once

#include "base/text.h"
#include "engine/ui/text.h"
#include "engine/ui/widget_event.h"
#include "host/ui/scripted.h"

namespace Telvar {

/// Reveals the text on its object character by character, and then says so.
class TypewriterEffect final : public Scripted<engine::Behaviour> {
public:
    static void Describe(engine::Fields<TypewriterEffect>& fields);

    Ref<engine::ui::Event<>> myEvent;  ///< Fires once the whole text is back. The start step makes one.
    int charsPerSecond = 0;            ///< At least 1 from the start step on.
    engine::Callback<> cs_callback;    ///< Comes just before that.
    /// Makes the function, or nil, `cs_callback`, and releases the one before.
    void SetCallback(const Ref<script::Function>& function) { AcceptOnly(cs_callback, function); }

    /// Reveals the text that the component has now.
    void OnStart();
    void OnCallback() { cs_callback(); }  ///< Calls `cs_callback`, if it is set.

private:
    void StartStep() override;
    void FrameStep() override;
    void Release() override { cs_callback = nullptr; }

    void Finish();

    bool isActive = false;
    float timer = 0;
    std::u32string words;
    Ref<engine::ui::Text> mText;
};

/// A text that reports every assignment.
class MyText final : public Scripted<engine::ui::Text> {
public:
    Action<OptionalText> cs_OnTextChange;  ///< Is given each text that is assigned.
    /// Makes the function, or nil, `cs_OnTextChange`, and releases the one before.
    void SetOnTextChange(const Ref<script::Function>& function) { AcceptOnly(cs_OnTextChange, function); }

    /// Shows the text, and then hands it to `cs_OnTextChange`, also when it is the same.
    void SetText(const std::string& text) override;

private:
    void Release() override;
};

/// Marks a text for the scripts' localisation.
class UILanguage final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<UILanguage>& fields);

    OptionalText TextID = "";  ///< The key of the text, for the scripts; empty by default.
};

}  // namespace Telvar
