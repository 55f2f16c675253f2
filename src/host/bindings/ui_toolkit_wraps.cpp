#include "host/bindings/ui_toolkit_wraps.h"

#include "engine/render/camera.h"
#include "host/bindings/ui_members.h"
#include "host/ui/fitting.h"
#include "host/ui/my_button.h"
#include "host/ui/placement.h"
#include "host/ui/pointer_input.h"
#include "host/ui/text_components.h"
#include "host/ui/text_mesh_effects.h"

namespace Telvar {

using namespace engine;

namespace {

/// Changes the vertices of the list in place, as the effect does to a mesh's triangles.
void ModifyVertices(ModifiedShadow& effect, List<ui::Vertex>& list) {
    effect.ModifyVertices(list.items);
}

}  // namespace

void Telvar_MyButtonWrap::Register(script::State& state) {
    state.Class<MyButton, ui::Button>()
        .Static("SetGuideState", &MyButton::SetGuideState)
        .Static("SetFollowingState", &MyButton::SetFollowingState)
        .Static("SetTargetButtonName", &MyButton::SetTargetButtonName)
        .Static("InitializeClikCount", &MyButton::InitializeClikCount)
        .Method("OnPointerDown", &MyButton::OnPointerDown)
        .Method("OnPointerUp", &MyButton::OnPointerUp)
        .Method("OnPointerClick", &MyButton::OnPointerClick)
        .Method("ResetSize", &MyButton::ResetSize)
        .Method("ClearScaleTween", &MyButton::ClearScaleTween)
        .Method("DisposeLuaFunction", &MyButton::DisposeLuaFunction)
        .Variable("bIsStayInGuide", &MyButton::bIsStayInGuide)
        .Variable("bIsFollowing", &MyButton::bIsFollowing)
        .Variable("targetButtonName", &MyButton::targetButtonName)
        .Variable("buttonIndex", &MyButton::buttonIndex)
        .Variable("EVERY_EVENT", &MyButton::EVERY_EVENT)
        .Variable("DEFAULT_LARGE_TIME", &MyButton::DEFAULT_LARGE_TIME)
        .Variable("DEFAULT_SMALL_TIME", &MyButton::DEFAULT_SMALL_TIME)
        .Variable("FollowUpAction", &MyButton::FollowUpAction)
        .Variable("FollowDownAction", &MyButton::FollowDownAction)
        .Variable("FollowClickAction", &MyButton::FollowClickAction)
        .Variable("buttonSound", &MyButton::buttonSound)
        .Variable("bIsGuideClick", &MyButton::bIsGuideClick)
        .Variable("child", &MyButton::child)
        .Variable("scale", &MyButton::scale)
        .Variable("largeDuration", &MyButton::largeDuration)
        .Variable("smallDuration", &MyButton::smallDuration)
        .Variable("cs_guideUpAction", &MyButton::cs_guideUpAction)
        .Variable("cs_pointUpAction", &MyButton::cs_pointUpAction)
        .Variable("cs_pointDownAction", &MyButton::cs_pointDownAction)
        .Variable("cs_clickAction", &MyButton::cs_clickAction)
        .Variable("cs_guideClickAction", &MyButton::cs_guideClickAction)
        .Property("guideUpAction", nullptr, &MyButton::SetAction<&MyButton::cs_guideUpAction>)
        .Property("pointUpAction", nullptr, &MyButton::SetAction<&MyButton::cs_pointUpAction>)
        .Property("pointDownAction", nullptr, &MyButton::SetAction<&MyButton::cs_pointDownAction>)
        .Property("clickAction", nullptr, &MyButton::SetAction<&MyButton::cs_clickAction>)
        .Property("guideClickAction", nullptr, &MyButton::SetAction<&MyButton::cs_guideClickAction>)
        .Variable("m_luaFunList", &MyButton::m_luaFunList)
        .Variable("bAwake", &MyButton::bAwake)
        .Variable("isRealClick", &MyButton::isRealClick)
        .Variable("isPress", &MyButton::isPress)
        .Variable("mEventData", &MyButton::mEventData)
        .Variable("scaleTween", &MyButton::scaleTween);
}

void Telvar_MyInputModuleWrap::Register(script::State& state) {
    state.Class<MyInputModule, ui::InputModule>()
        .Static("ResetLastPressDownTime", &MyInputModule::ResetLastPressDownTime)
        .StaticProperty("LastPressDownTime", &MyInputModule::LastPressDownTime)
        .StaticProperty("LastPressUpTime", &MyInputModule::LastPressUpTime)
        .Method("DisposeLuaFunction", &MyInputModule::DisposeLuaFunction)
        .Method("GetTouchList", &MyInputModule::GetTouchList)
        .Variable("cs_OnPressDownEvent", &MyInputModule::cs_OnPressDownEvent)
        .Variable("cs_OnPressUpEvent", &MyInputModule::cs_OnPressUpEvent)
        .Property("OnPressDownEvent", nullptr, &MyInputModule::SetOnPressDownEvent)
        .Property("OnPressUpEvent", nullptr, &MyInputModule::SetOnPressUpEvent);
}

void Telvar_EventTriggerListenerWrap::Register(script::State& state) {
    state.Class<EventTriggerListener, ui::EventTrigger>()
        .Static("Get", &EventTriggerListener::Get)
        .Method("AddListener_cs", &EventTriggerListener::AddListener_cs)
        .Method("AddListener", &EventTriggerListener::AddListener)
        .Method("DisposeLuaFunction", &EventTriggerListener::DisposeLuaFunction);
}

void Telvar_ButtonRectWrap::Register(script::State& state) {
    state.Class<ButtonRect, ui::MaskableGraphic>();
}

void MyGraphicRaycasterWrap::Register(script::State& state) {
    state.Class<MyGraphicRaycaster, ui::GraphicRaycaster>()
        .Variable("uiCamera", &MyGraphicRaycaster::uiCamera)
        .Property("eventCamera", &MyGraphicRaycaster::EventCamera);
}

void TextSpacingWrap::Register(script::State& state) {
    auto members = state.Class<TextSpacing, ui::MeshEffect>().Method("ModifyMesh", &TextSpacing::ModifyMesh);
    SettingsOf<&TextSpacing::SetVerticesDirty>(members).Add<&TextSpacing::_textSpacing>("_textSpacing");
}

void ModifiedShadowWrap::Register(script::State& state) {
    state.Class<ModifiedShadow, ui::Shadow>()
        .Method("ModifyMesh", &ModifiedShadow::ModifyMesh)
        .Method("ModifyVertices", &ModifyVertices);
}

void Outline8Wrap::Register(script::State& state) {
    auto members = state.Class<Outline8, ModifiedShadow>().Method("ModifyVertices", &ModifyVertices);
    SettingsOf<&Outline8::SetVerticesDirty>(members).Add<&Outline8::_textSpacing>("_textSpacing");
}

void TypewriterEffectWrap::Register(script::State& state) {
    state.Class<TypewriterEffect, Behaviour>()
        .Method("DisposeLuaFunction", &TypewriterEffect::DisposeLuaFunction)
        .Method("OnCallback", &TypewriterEffect::OnCallback)
        .Method("OnStart", &TypewriterEffect::OnStart)
        .Variable("myEvent", &TypewriterEffect::myEvent)
        .Variable("charsPerSecond", &TypewriterEffect::charsPerSecond)
        .Variable("cs_callback", &TypewriterEffect::cs_callback)
        .Property("callback", nullptr, &TypewriterEffect::SetCallback);
}

void MyTextWrap::Register(script::State& state) {
    state.Class<MyText, ui::Text>()
        .Method("DisposeLuaFunction", &MyText::DisposeLuaFunction)
        .Variable("cs_OnTextChange", &MyText::cs_OnTextChange)
        .Property("OnTextChange", nullptr, &MyText::SetOnTextChange)
        .Property("text", &MyText::GetText, &MyText::SetText);
}

void UILanguageWrap::Register(script::State& state) {
    state.Class<UILanguage, Behaviour>().Variable("TextID", &UILanguage::TextID);
}

void Telvar_UIWrapAutoAligningWrap::Register(script::State& state) {
    state.Class<UIWrapAutoAligning, Behaviour>()
        .Method("AutoAligning", &UIWrapAutoAligning::AutoAligning)
        .Variable("TargetTrans", &UIWrapAutoAligning::TargetTrans)
        .Variable("Direction", &UIWrapAutoAligning::Direction)
        .Variable("offsetX", &UIWrapAutoAligning::offsetX)
        .Variable("offsetY", &UIWrapAutoAligning::offsetY)
        .ReadOnly("bUpdate", &UIWrapAutoAligning::bUpdate);
}

void Telvar_UIWrapAutoAligning_eDirectionWrap::Register(script::State& state) {
    using enum UIWrapAutoAligning::eDirection;
    state.Enum<UIWrapAutoAligning::eDirection>()
        .Value("Left", Left)
        .Value("Right", Right)
        .Value("Top", Top)
        .Value("Bottom", Bottom);
}

void Telvar_UIWrapUpdatePosWrap::Register(script::State& state) {
    state.Class<UIWrapUpdatePos, Behaviour>()
        .Method("SetTarget", &UIWrapUpdatePos::SetTarget)
        .Method("SetCenter", &UIWrapUpdatePos::SetCenter)
        .Method("SetbIsUseQuadrant", &UIWrapUpdatePos::SetbIsUseQuadrant)
        .Method("Update", &UIWrapUpdatePos::FrameStep)
        .Variable("mbIsMove", &UIWrapUpdatePos::mbIsMove)
        .Variable("mfMoveTime", &UIWrapUpdatePos::mfMoveTime);
}

void FitContentSizeWrap::Register(script::State& state) {
    state.Class<FitContentSize, Behaviour>()
        .Method("Resize", &FitContentSize::Resize)
        .Method("SetLayoutElement", &FitContentSize::SetLayoutElement)
        .Method("OnEnable", &FitContentSize::EnableStep)
        .Variable("content", &FitContentSize::content)
        .Variable("offsetWidth", &FitContentSize::offsetWidth)
        .Variable("offsetHeight", &FitContentSize::offsetHeight)
        .Variable("useUpdate", &FitContentSize::useUpdate)
        .Variable("fitHeight", &FitContentSize::fitHeight)
        .Variable("fitWidth", &FitContentSize::fitWidth);
}

}  // namespace Telvar
