#include "host/bindings/widget_wraps.h"

#include "host/ui/sprite_animation.h"
#include "host/ui/text_stacks.h"
#include "host/ui/ui_group_menu.h"
#include "host/ui/ui_particles.h"
#include "host/ui/ui_wrap_content.h"
#include "host/ui/wipe_glass.h"
#include "script/binding.h"

namespace Telvar {

using namespace engine;

namespace {

/// Begins the class table with what the list and the stack have in common.
template <class Content>
script::ClassBuilder<Content> ScrollContentClass(script::State& state) {
    return state.Class<Content, Behaviour>()
        .Method("DisposeLuaFunction", &Content::DisposeLuaFunction)
        .Method("Sort", &Content::Sort)
        .Method("CacheChild", &Content::CacheChild)
        .Variable("itemSize", &Content::itemSize)
        .Variable("cullContent", &Content::cullContent)
        .Variable("minIndex", &Content::minIndex)
        .Variable("maxIndex", &Content::maxIndex)
        .Variable("count", &Content::count)
        .Variable("cs_onInitializeItem", &Content::cs_onInitializeItem);
}

}  // namespace

void Telvar_UIWrapContentWrap::Register(script::State& state) {
    using Self = UIWrapContent;
    ScrollContentClass<Self>(state)
        .Method("SetCount", &Self::SetCount)
        .Method("UpdateAllItem", &Self::UpdateAllItem, {0})
        .Method("ResetPosition", &Self::ResetPosition)
        .Method("Move", &Self::Move)
        .Method("MoveByParent", &Self::MoveByParent)
        .Variable("cs_onScrollToBegin", &Self::cs_onScrollToBegin)
        .Variable("cs_onScrollToEnd", &Self::cs_onScrollToEnd)
        .Property("onInitializeItem", nullptr, &Self::SetCallback<&Self::cs_onInitializeItem>)
        .Property("onScrollToBegin", nullptr, &Self::SetCallback<&Self::cs_onScrollToBegin>)
        .Property("onScrollToEnd", nullptr, &Self::SetCallback<&Self::cs_onScrollToEnd>);
}

void Telvar_UIWrapAutoContentWrap::Register(script::State& state) {
    ScrollContentClass<UIWrapAutoContent>(state)
        .Method("InitWrapAutoContent", &UIWrapAutoContent::InitWrapAutoContent)
        .Method("UpdateAllItem", &UIWrapAutoContent::UpdateAllItem)
        .Variable("bottomHeight", &UIWrapAutoContent::bottomHeight)
        .Variable("topHegight", &UIWrapAutoContent::topHegight)
        .Variable("nodeSize", &UIWrapAutoContent::nodeSize)
        .Property("onInitializeItem", nullptr, &UIWrapAutoContent::SetOnInitializeItem);
}

void Telvar_UIWrapCaculateHeightWrap::Register(script::State& state) {
    state.Class<UIWrapCaculateHeight, Behaviour>()
        .Method("InitSize", &UIWrapCaculateHeight::InitSize)
        .Method("ResetSize", &UIWrapCaculateHeight::ResetSize)
        .Variable("itemSize", &UIWrapCaculateHeight::itemSize);
}

void Telvar_UIGroupMenuWrap::Register(script::State& state) {
    using AddToNode = void (UIGroupMenu::*)(RectTransform&, Transform&);
    using AddBelowNode = void (UIGroupMenu::*)(Transform&, Transform&, RectTransform&);
    state.Class<UIGroupMenu, Behaviour>()
        .Method("ResetPos", &UIGroupMenu::ResetPos)
        .Method("Reset", &UIGroupMenu::Reset)
        .Method("SetStartOpenMenu", &UIGroupMenu::SetStartOpenMenu)
        .Method("resetPos", &UIGroupMenu::resetPos)
        .Method("deleMenuChild", &UIGroupMenu::deleMenuChild)
        .Method("onTopMenuClick", &UIGroupMenu::onTopMenuClick)
        .Method("addChild", static_cast<AddToNode>(&UIGroupMenu::addChild))
        .Method("addChild", static_cast<AddBelowNode>(&UIGroupMenu::addChild))
        .Method("addChildWithRect", &UIGroupMenu::addChildWithRect)
        .Method("delChild", &UIGroupMenu::delChild)
        .Method("deleChild", &UIGroupMenu::deleChild)
        .Method("setChildMenuPos", &UIGroupMenu::setChildMenuPos)
        .Variable("muchOpen", &UIGroupMenu::muchOpen)
        .Variable("muchClose", &UIGroupMenu::muchClose)
        .Variable("slipping", &UIGroupMenu::slipping)
        .Variable("startOpenMenus", &UIGroupMenu::startOpenMenus)
        .Variable("cellSize", &UIGroupMenu::cellSize)
        .Variable("spacing", &UIGroupMenu::spacing)
        .Variable("viewSize", &UIGroupMenu::viewSize)
        .Variable("tweenTime", &UIGroupMenu::tweenTime);
}

void Telvar_UIParticalOrderWrap::Register(script::State& state) {
    state.Class<UIParticalOrder, Behaviour>().Property("deltaOrder", &UIParticalOrder::DeltaOrder,
                                                       &UIParticalOrder::SetDeltaOrder);
}

void WipeGlassWrap::Register(script::State& state) {
    state.Class<WipeGlass, Behaviour>()
        .Method("RegisterCallback", &WipeGlass::RegisterCallback)
        .Variable("sourceTex", &WipeGlass::sourceTex)
        .Variable("brushSize", &WipeGlass::brushSize)
        .Variable("percent", &WipeGlass::percent)
        .Variable("fadePercent", &WipeGlass::fadePercent)
        .Variable("fadeTime", &WipeGlass::fadeTime);
}

void Telvar_SpriteAnimationWrap::Register(script::State& state) {
    state.Class<SpriteAnimation, Behaviour>()
        .Method("Play", &SpriteAnimation::Play)
        .Method("Pause", &SpriteAnimation::Pause)
        .Method("ResetToBeginning", &SpriteAnimation::ResetToBeginning)
        .Method("Init", &SpriteAnimation::Init)
        .Variable("mFPS", &SpriteAnimation::mFPS)
        .Variable("mPrefix", &SpriteAnimation::mPrefix)
        .Variable("mLoop", &SpriteAnimation::mLoop)
        .Variable("frames", &SpriteAnimation::frames)
        .Variable("framesPerSecond", &SpriteAnimation::mFPS)
        .Variable("namePrefix", &SpriteAnimation::mPrefix)
        .Variable("loop", &SpriteAnimation::mLoop)
        .Property("isPlaying", &SpriteAnimation::IsPlaying);
}

}  // namespace Telvar
