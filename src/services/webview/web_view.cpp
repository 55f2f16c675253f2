/*
 * Does a browser view's work with plain web requests, a moving rectangle and the frame loop. A
 * load takes two steps: Load gives it a number and posts Begin, then Begin starts the request,
 * whose end Finish turns into pageFinished or pageError. Stop voids both steps, and Load goes
 * through it before a new page. The place on the screen comes from one optional movement, which
 * FrameStep advances and CurrentFrame reads.
 */
#include "services/webview/web_view.h"

#include "base/http.h"
#include "engine/device/input.h"
#include "engine/scene/component_type.h"
#include "engine/scene/event.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"

namespace Telvar::services {

using namespace engine;

namespace {

const RegisterComponent<WebView> kRegistration;

/// The rectangle, pushed just off the screen.
Rect Beyond(WebViewEdge edge, Rect rect) {
    // The y axis points up and y is the rectangle's lower edge: on a screen 800 high, a frame 300
    // high waits at y = 800 for Top and at y = -300 for Bottom. None leaves it in place.
    if (edge == WebViewEdge::Top) rect.y = Screen::Size().y;
    if (edge == WebViewEdge::Left) rect.x = -rect.width;
    if (edge == WebViewEdge::Bottom) rect.y = -rect.height;
    if (edge == WebViewEdge::Right) rect.x = Screen::Size().x;
    return rect;
}

/// What comes before the first separator, and what after it.
std::pair<std::string_view, std::string_view> Cut(std::string_view text, std::string_view separator) {
    const std::size_t at = text.find(separator);
    if (at == text.npos) return {text, {}};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

}  // namespace

WebViewMessage WebViewMessage::Parse(std::string address) {
    const auto [scheme, rest] = Cut(address, "://");
    const auto [path, query] = Cut(rest, "?");
    const auto arguments = MakeRef<Dictionary>();
    // Splitting comes before decoding, so an encoded & or = stays inside its value, and + becomes
    // a space before %2B can become a plus. The query id=3&n=a+b gives id "3" and n "a b".
    for (const std::string& pair : Split(Replace(query, "+", " "), '&')) {
        const auto [name, value] = Cut(pair, "=");
        if (!name.empty()) arguments->Set(http::PercentDecode(name), http::PercentDecode(value));
    }
    // The address is copied, not moved, because scheme and path are still views into it.
    return {address, std::string(scheme), http::PercentDecode(path), arguments};
}

void WebView::Describe(Fields<WebView>& fields) {
    fields.Add("messageScheme", &WebView::messageScheme).Add("frame", &WebView::frame);
}

void WebView::Load(std::string url) {
    const Ref<WebView> self = this;
    if (ToLower(url).starts_with(ToLower(messageScheme) + "://")) {
        return FrameLoop::Post(
            [self, url] { Raise(self->messageReceived, self, WebViewMessage::Parse(url)); });
    }
    // Has to come before the next lines, as it voids the older load and clears loading_.
    Stop();
    url_ = std::move(url);
    loading_ = true;
    FrameLoop::Post([self, load = loadNumber_] { self->Begin(load); });
}

void WebView::Stop() {
    ++loadNumber_;
    loading_ = false;
    // request_ is emptied before the abort, so Finish ignores this request even if Abort should
    // call it.
    if (request_) std::exchange(request_, nullptr)->Abort();
}

void WebView::Begin(int load) {
    // Two first loads in one frame post Begin with 1 and 2; loadNumber_ is 2 by then, so only the
    // second goes on.
    if (load != loadNumber_) return;
    request_ = WebRequest::Get(url_);
    request_->completed = {this, &WebView::Finish};
    Raise(pageStarted, Ref(this), OptionalText(url_));
}

void WebView::Finish(Ref<AsyncOperation> request) {
    if (request.Get() != request_.Get()) return;
    const Ref<WebRequest> page = std::exchange(request_, nullptr);
    loading_ = false;
    const int status = page->Status();
    // A failure with status 404 still counts as a finished page; with 200 it is kBrokenAnswer,
    // with 0 kNoAnswer. After an error content_ keeps the older page.
    if (page->Failure() && status < 300) {
        return Raise(pageError, Ref(this), status == 0 ? kNoAnswer : kBrokenAnswer, page->Failure());
    }
    content_ = page->Text();
    Raise(pageFinished, Ref(this), status, OptionalText(page->Url()));
}

void WebView::GetContent(Action<OptionalText> done) {
    FrameLoop::Post([done, content = content_] { done(content); });
}

void WebView::AddScript(std::string identifier, std::string_view, ResultCallback done) {
    const auto result = MakeRef<WebViewResult>();
    result->identifier = std::move(identifier);
    result->resultCode = "-1";
    result->data = "this web view runs no page scripts";
    FrameLoop::Post([done, result] { done(result); });
}

void WebView::Show(WebViewEdge from, float seconds, Action<> done) {
    shown_ = true;
    Move(Beyond(from, frame), frame, seconds, std::move(done));
}

void WebView::Hide(WebViewEdge to, float seconds, Action<> done) {
    shown_ = false;
    Move(CurrentFrame(), Beyond(to, frame), seconds, std::move(done));
}

void WebView::AnimateTo(const Rect& target, float seconds, Action<> done) {
    Move(CurrentFrame(), target, seconds, std::move(done));
    // Set after Move, since CurrentFrame falls back on frame when nothing moves and would then
    // start at the target.
    frame = target;
}

Rect WebView::CurrentFrame() const {
    if (!movement_) return frame;
    // seconds is above 0 here, as Move ends any other movement at once. Half a second into two
    // gives 0.25.
    const float share = movement_->elapsed / movement_->seconds;
    const Vector2 corner = Lerp(movement_->from.Min(), movement_->to.Min(), share);
    const Vector2 size = Lerp(movement_->from.Size(), movement_->to.Size(), share);
    return {corner.x, corner.y, size.x, size.y};
}

void WebView::Move(const Rect& from, const Rect& to, float seconds, Action<> done) {
    EndMovement();
    movement_ = {from, to, seconds, 0, std::move(done)};
    if (!(seconds > 0)) EndMovement();
}

void WebView::EndMovement() {
    if (movement_) FrameLoop::Post([done = movement_->done] { done(); });
    movement_.reset();
}

void WebView::Close() {
    if (shouldClose && !shouldClose(this)) return;
    shown_ = false;
    Destroy(this);
}

void WebView::FrameStep() {
    if (movement_ && (movement_->elapsed += Time::UnscaledDeltaTime()) >= movement_->seconds) EndMovement();
    const Orientation orientation = Screen::CurrentOrientation();
    if (std::exchange(orientation_, orientation) != orientation)
        Raise(orientationChanged, Ref(this), orientation);
    ReadKeys();
}

void WebView::ReadKeys() {
    // A copy, so that listeners cannot disturb the loop. shown_ is tested for each stroke: once
    // Escape has closed the view, later strokes are dropped.
    for (const Keystroke stroke : std::vector(Input::Keystrokes().begin(), Input::Keystrokes().end())) {
        if (!shown_ || stroke.key == Key::None) continue;
        Raise(keyReceived, Ref(this), static_cast<int>(stroke.key));
        if (stroke.key == Key::Escape) Close();
    }
}

void WebView::Release() {
    Stop();
    shown_ = false;
    // Drops the movement without calling its done, unlike EndMovement.
    movement_.reset();
    pageStarted = nullptr;
    pageFinished = nullptr;
    pageError = nullptr;
    messageReceived = nullptr;
    shouldClose = nullptr;
    keyReceived = nullptr;
    orientationChanged = nullptr;
    contentProcessTerminated = nullptr;
    Behaviour::Release();
}

}  // namespace Telvar::services
