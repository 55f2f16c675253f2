#pragma once

#include <string>
#include <vector>

#include "base/dictionary.h"
#include "engine/device/screen.h"
#include "engine/device/web_request.h"
#include "engine/scene/behaviour.h"

namespace Telvar::services {

/// The side of the screen at which a web view slides in or out.
enum class WebViewEdge { None, Top, Left, Bottom, Right };

/// An address that is meant for the game: "scheme://path?name=value&...".
struct WebViewMessage {
    static WebViewMessage Parse(std::string address);

    /// These are the whole address as the page sent it, the part before "://", and the decoded path.
    std::string rawMessage, scheme, path;
    /// The decoded query, name to value; of a name given twice, the last value.
    Ref<Dictionary> arguments;
};

/// The answer to a page script. Its code is "0" for success.
struct WebViewResult final : RefCounted {
    /// These are the identifier that the script was added under, its code and what it gave back.
    std::string identifier, resultCode, data;
};

/// Stands in for an embedded browser. It fetches pages, keeps its place on the screen and reports what
/// happens, but draws no page and runs no page script. Whatever answers a request comes in a later frame.
class WebView final : public engine::Behaviour {
public:
    using PageStarted = Delegate<void(Ref<WebView>, OptionalText url), struct PageStartedTag>;
    using PageFinished = Delegate<void(Ref<WebView>, int status, OptionalText url), struct PageFinishedTag>;
    using PageError = Delegate<void(Ref<WebView>, int code, OptionalText message), struct PageErrorTag>;
    using MessageReceived = Delegate<void(Ref<WebView>, WebViewMessage), struct MessageReceivedTag>;
    using ShouldClose = Delegate<bool(Ref<WebView>), struct ShouldCloseTag>;
    using KeyReceived = Delegate<void(Ref<WebView>, int keyCode), struct KeyReceivedTag>;
    using OrientationChanged =
        Delegate<void(Ref<WebView>, engine::Orientation), struct OrientationChangedTag>;
    using ContentProcessTerminated = Delegate<void(Ref<WebView>), struct ContentProcessTerminatedTag>;
    using ResultCallback = Action<Ref<WebViewResult>>;

    static constexpr int kNoAnswer = -1, kBrokenAnswer = -2;

    static void Describe(engine::Fields<WebView>& fields);

    /// Called when a page begins to load, with its address.
    PageStarted pageStarted;
    PageFinished pageFinished;  ///< Also for a status such as 404.
    /// Called when a page cannot be loaded, with the code and what went wrong.
    PageError pageError;
    /// Called with each address of `messageScheme` that is loaded.
    MessageReceived messageReceived;
    /// Asked whether the view may close; false keeps it.
    ShouldClose shouldClose;
    KeyReceived keyReceived;  ///< While it is shown.
    /// Called when the screen turns.
    OrientationChanged orientationChanged;
    ContentProcessTerminated contentProcessTerminated;  ///< There is no such process here to end.

    /// Loading an address of this scheme gives a message instead of a page.
    std::string messageScheme = "telvar";

    /// Its place on the screen when it is shown, in pixels.
    Rect frame{0, 0, engine::Screen::Size().x, engine::Screen::Size().y};

    /// A load that is replaced or stopped reports nothing more.
    void Load(std::string url);
    /// Loads the address again.
    void Reload() { Load(url_); }
    /// Stops the load that is going on.
    void Stop();
    /// The address that was loaded last.
    const std::string& Url() const { return url_; }
    /// Whether a load is going on.
    bool IsLoading() const { return loading_; }

    /// The text of the latest page that finished.
    void GetContent(Action<OptionalText> done);

    /// Answers `done`, in a later frame, that no page script runs here.
    void AddScript(std::string identifier, std::string_view code, ResultCallback done);
    /// As AddScript, without an identifier.
    void EvaluateScript(std::string_view code, ResultCallback done) { AddScript("", code, std::move(done)); }

    /// These take real time while the view is running. A movement that another one cuts short completes too.
    void Show(WebViewEdge from, float seconds, Action<> done);
    void Hide(WebViewEdge to, float seconds, Action<> done);
    void AnimateTo(const Rect& target, float seconds, Action<> done);
    bool IsShown() const { return shown_; }

    /// Where it is on its way.
    Rect CurrentFrame() const;

    /// What the Escape key does while it is shown: destroys it, unless `shouldClose` answers false.
    void Close();

private:
    struct Movement {
        Rect from, to;
        float seconds, elapsed;
        Action<> done;
    };

    void EnableStep() override { orientation_ = engine::Screen::CurrentOrientation(); }
    void FrameStep() override;
    void Release() override;

    void Begin(int load);
    void Finish(Ref<engine::AsyncOperation> request);
    void Move(const Rect& from, const Rect& to, float seconds, Action<> done);
    void EndMovement();
    void ReadKeys();

    std::string url_, content_;
    int loadNumber_ = 0;
    bool loading_ = false;
    Ref<engine::WebRequest> request_;
    bool shown_ = false;
    std::optional<Movement> movement_;
    engine::Orientation orientation_{};
};

}  // namespace Telvar::services
