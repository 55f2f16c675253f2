#include "host/bindings/service_wraps.h"
#include "script/hidden_class.h"
#include "services/webview/web_view.h"

namespace Telvar {

using namespace services;

void WebViewWrap::Register(script::State& state) {
    state.Class<WebView, engine::Behaviour>()
        .Constant("NoAnswer", WebView::kNoAnswer)
        .Constant("BrokenAnswer", WebView::kBrokenAnswer)
        .Event("pageStarted", &WebView::pageStarted)
        .Event("pageFinished", &WebView::pageFinished)
        .Event("pageError", &WebView::pageError)
        .Event("messageReceived", &WebView::messageReceived)
        .Event("shouldClose", &WebView::shouldClose)
        .Event("keyReceived", &WebView::keyReceived)
        .Event("orientationChanged", &WebView::orientationChanged)
        .Event("contentProcessTerminated", &WebView::contentProcessTerminated)
        .Variable("messageScheme", &WebView::messageScheme)
        .Variable("frame", &WebView::frame)
        .Property("url", &WebView::Url)
        .Property("isLoading", &WebView::IsLoading)
        .Property("isShown", &WebView::IsShown)
        .Property("currentFrame", &WebView::CurrentFrame)
        .Method("Load", &WebView::Load)
        .Method("Reload", &WebView::Reload)
        .Method("Stop", &WebView::Stop)
        .Method("GetContent", &WebView::GetContent)
        .Method("AddScript", &WebView::AddScript, {nullptr})
        .Method("EvaluateScript", &WebView::EvaluateScript, {nullptr})
        .Method("Show", &WebView::Show, {WebViewEdge::None, 0, nullptr})
        .Method("Hide", &WebView::Hide, {WebViewEdge::None, 0, nullptr})
        .Method("AnimateTo", &WebView::AnimateTo, {nullptr})
        .Method("Close", &WebView::Close);

    script::HiddenClass<WebViewMessage>(state, "WebViewMessage")
        .ReadOnly("rawMessage", &WebViewMessage::rawMessage)
        .ReadOnly("scheme", &WebViewMessage::scheme)
        .ReadOnly("path", &WebViewMessage::path)
        .ReadOnly("arguments", &WebViewMessage::arguments);
    script::HiddenClass<WebViewResult>(state, "WebViewResult")
        .ReadOnly("identifier", &WebViewResult::identifier)
        .ReadOnly("resultCode", &WebViewResult::resultCode)
        .ReadOnly("data", &WebViewResult::data);
}

void WebViewEdgeWrap::Register(script::State& state) {
    state.Enum<WebViewEdge>()
        .Value("None", WebViewEdge::None)
        .Value("Top", WebViewEdge::Top)
        .Value("Left", WebViewEdge::Left)
        .Value("Bottom", WebViewEdge::Bottom)
        .Value("Right", WebViewEdge::Right);
}

}  // namespace Telvar
