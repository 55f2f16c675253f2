/*
 * Holds three text components: one reveals a text over time, one reports each assignment, and one
 * carries a key. The reveal starts with OnStart, which takes the text as it stands, is drawn by
 * FrameStep from timer, and ends in Finish.
 */
#include "host/ui/text_components.h"

#include "engine/scene/component_type.h"
#include "engine/scene/time.h"

namespace Telvar {

using namespace engine;

namespace {

const RegisterComponent<TypewriterEffect> kTypewriter;
const RegisterComponent<MyText> kText;
const RegisterComponent<UILanguage> kLanguage;

}  // namespace

void TypewriterEffect::Describe(Fields<TypewriterEffect>& fields) {
    fields.Add("myEvent", &TypewriterEffect::myEvent)
        .Add("charsPerSecond", &TypewriterEffect::charsPerSecond)
        .Message("OnStart", &TypewriterEffect::OnStart)
        .Message("OnCallback", &TypewriterEffect::OnCallback);
}

void TypewriterEffect::OnStart() {
    mText = GetComponent<ui::Text>();
    words = ToUtf32(mText->GetText());
    isActive = true;
}

void TypewriterEffect::StartStep() {
    if (!myEvent) myEvent = MakeRef<ui::Event<>>();
    timer = 0;
    charsPerSecond = std::max(1, charsPerSecond);
    OnStart();
    // Cleared only after OnStart has read it, or there would be nothing to reveal.
    mText->SetText("");
}

void TypewriterEffect::FrameStep() {
    if (!isActive || !mText) return;
    // Counts code points, and ends only past the last: 5 characters at 10 per second are all shown
    // from 0.5 s and finished from 0.6 s.
    const int count = std::max(Truncate(timer * charsPerSecond), 0);
    if (count > std::ssize(words)) return Finish();
    timer += Time::DeltaTime();
    mText->SetText(ToUtf8(words.substr(0, count)));
}

// A failing callback must not leave the reveal to finish again in every frame.
void TypewriterEffect::Finish() {
    RunLogged(cs_callback);
    isActive = false;
    timer = 0;
    if (mText) mText->SetText(ToUtf8(words));
    try {
        // The state is reset by now, so a listener may call OnStart for another reveal.
        ui::Fire(myEvent);
    } catch (const std::exception&) {
        Log::Error("TypewriterEffect error!");
    }
}

void MyText::SetText(const std::string& text) {
    Text::SetText(text);
    cs_OnTextChange(text);
}

void MyText::Release() {
    Text::Release();
    cs_OnTextChange = nullptr;
}

void UILanguage::Describe(Fields<UILanguage>& fields) {
    fields.Add("TextID", &UILanguage::TextID);
}

}  // namespace Telvar
