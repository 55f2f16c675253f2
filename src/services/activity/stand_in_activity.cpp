#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/game_config.h"
#include "base/log.h"
#include "engine/device/device.h"
#include "engine/device/web_request.h"
#include "engine/scene/application.h"
#include "engine/scene/frame_loop.h"
#include "services/activity/activity.h"
#include "services/activity/device_info.h"

namespace Telvar::services {
namespace {

using engine::Device;
using Json = nlohmann::ordered_json;
using Text = std::string;

std::string Dump(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// A member of "activity" in game.json, or one of that member's.
std::optional<JsonNode> Configured(std::string_view name, std::optional<std::string_view> inner = {}) {
    std::optional<JsonNode> node = GameConfig::Section("activity");
    if (node) node = node->Find(name);
    return node && inner ? node->Find(*inner) : node;
}

Text ConfiguredText(std::string_view name, const Text& fallback) {
    const std::optional<JsonNode> node = Configured(name);
    return node ? node->AsText() : fallback;
}

Text Channel() {
    return ConfiguredText("channel", "dev");
}

int CpsChannel() {
    const std::optional<JsonNode> node = Configured("cpsChannel");
    return node ? node->AsInt() : 0;
}

int IsInstalled(Text package) {
    const std::optional<JsonNode> packages = Configured("packages");
    return packages && std::ranges::count(packages->Items(), package, &JsonNode::AsText) > 0;
}

int BatteryPercent() {
    const float level = Device::BatteryLevel();
    return level < 0 ? 100 : Truncate(level * 100 + 0.5f);
}

Text DeviceInfo(Text key) {
    if (const std::optional<JsonNode> node = Configured("device", key)) return node->AsText();
    return DescribeDevice(key);
}

OptionalText AnswerFeature(Text request) {
    const Text feature = JsonNode::Parse(request, "the request")["feature"].AsText();
    if (feature == "getNimbraSavePath") return Dump({{"NimbraSavePath", ConfiguredText("savePath", "")}});
    return std::nullopt;
}

/// What a phone would show or pass on goes to the log.
void Report(std::string_view what, std::string_view detail = "") {
    Log::Info("The activity {}{}", what, detail);
}

/// Reports success to `callback`, unless the game has its own message for that method, or null for none.
void AnswerLater(std::string_view method, std::string_view callback, Json payload = Json::object()) {
    const std::optional<JsonNode> own = Configured("answers", method);
    if (own && own->IsNull()) return;
    payload["code"] = 0;
    engine::FrameLoop::PostMessage(Activity::kReceiver, Activity::kMessage,
                                   own ? own->AsText() : fmt::format("{}|{}", callback, Dump(payload)));
}

class StandInActivity final : public Activity {
public:
    StandInActivity() {
        AddAccountMethods();
        AddSharingMethods();
        AddDeviceMethods();
        AddOtherMethods();
    }

    Variant Call(std::string_view method, std::initializer_list<Variant> arguments) override {
        const auto found = methods_.find(method);
        std::optional<Variant> result;
        if (found != methods_.end()) result = found->second(arguments);
        if (result) return *result;

        std::vector<Text> types;
        for (const Variant& argument : arguments) types.push_back(argument.TypeName());
        throw ArgumentError("the activity has no method {}({})", method, Join(types, ", "));
    }

private:
    /// Gives none for arguments that do not fit.
    using Method = std::function<std::optional<Variant>(std::span<const Variant>)>;

    struct HttpLog {
        Bytes body;
        Ref<engine::WebRequest> request;
    };

    template <class Function>
    void Add(Text name, Function function) {
        methods_[std::move(name)] = Unboxing(std::function(function));
    }

    template <class R, class... P>
    static Method Unboxing(std::function<R(P...)> function) {
        return [function](std::span<const Variant> arguments) -> std::optional<Variant> {
            if (arguments.size() != sizeof...(P)) return std::nullopt;
            [[maybe_unused]] auto next = arguments.begin();
            const std::tuple<std::optional<P>...> unboxed{(next++)->template TryAs<P>()...};
            const auto call = [&](const std::optional<P>&... values) -> std::optional<Variant> {
                if (!(values && ...)) return std::nullopt;
                if constexpr (std::is_void_v<R>) {
                    function(*values...);
                    return Variant();
                } else {
                    return Variant::From(function(*values...));
                }
            };
            return std::apply(call, unboxed);
        };
    }

    void LogIn(std::string_view method, std::string_view callback) {
        account_ = ConfiguredText("account", "player");
        AnswerLater(method, callback, {{"account", account_}, {"channel", Channel()}});
    }

    void AddAccountMethods() {
        Add("doLogin", [this](Text) { LogIn("doLogin", "OnLogin"); });
        Add("hasChangeAccount", [] { return true; });
        Add("ChangeAccount", [this] { LogIn("ChangeAccount", "OnChangeAccount"); });
        Add("hasLogout", [] { return true; });
        Add("doLogout", [this] {
            account_.clear();
            AnswerLater("doLogout", "OnLogout");
        });
        Add("getUserAccount", [this] { return account_; });
        Add("getLoginChannel", Channel);
        Add("GetVestoSDKChannel", [] { return ConfiguredText("vestoChannel", ""); });
        Add("getCpsChannel", CpsChannel);
        Add("pay", [](Text order, Text) { AnswerLater("pay", "OnPay", {{"order", order}}); });
        Add("payVerify", [] { AnswerLater("payVerify", "OnPayVerify"); });
        Add("PostInfoVestoLogin", [](Text) { Report("counts a login"); });
        Add("PostInfoVestoRegister", [](Text) { Report("counts a registration"); });
        Add("submitUserInfoData", [](Text, bool isNew) { Report("notes a role", isNew ? " as new" : ""); });
    }

    void AddSharingMethods() {
        Add("shareCheckCondition", [](Text channel) { return IsInstalled(channel) != 0; });
        Add("shareSetup", [](Text) {
            Report("is ready to share");
            return true;
        });
        Add("shareShowAlert", [](Text title, Text text) { Report("shows an alert: ", title + ": " + text); });
        for (const Text method : {"shareSendPhoto", "shareSendWebpage", "shareSendVideo", "shareSendMusic"}) {
            Add(method, [method](Text request) {
                AnswerLater(method, "OnShare", {{"request", request}});
                return true;
            });
        }
    }

    void AddDeviceMethods() {
        Add("getDeviceInfo", DeviceInfo);
        Add("GetBattery", BatteryPercent);
        Add("isInstalledPackage", IsInstalled);
        Add("isAutoBrightness", [this] { return autoBrightness_; });
        Add("startAutoBrightness", [this] { autoBrightness_ = true; });
        Add("stopAutoBrightness", [this] { autoBrightness_ = false; });
        Add("getScreenBrightness", [this] { return brightness_; });
        Add("setScreenBrightness", [this](int value) { brightness_ = std::clamp(value, 0, 255); });
        Add("copyText2Clipboard", [](Text text) { Device::SetClipboardText(text); });
        Add("getClipboard2Text", Device::ClipboardText);
    }

    void AddOtherMethods() {
        Add("exit", [] { engine::Application::Quit(); });
        Add("showExitView", [] { Report("asks whether to quit"); });
        Add("openWebPage", [](Text page) { Report("opens a page: ", page); });
        Add("ReportNotification", [](Text notification) {
            Report("schedules a notification: ", notification);
            return true;
        });
        Add("advanceFeatures", [](Text) { Report("takes the request"); });
        Add("advanceFeaturesRet", AnswerFeature);
        Add("sendHttpLog", [this](Text url, Text flag, Text logs) { SendHttpLog(url, flag, logs); });
        Add("reSendLog", [this](int count) { ResendFailedLogs(count); });
    }

    void SendHttpLog(const Text& url, const Text& flag, const Text& logs) {
        std::erase_if(logs_,
                      [](const HttpLog& log) { return log.request->IsDone() && !log.request->Failure(); });
        engine::WebForm form;
        form.AddField("flag", flag);
        form.AddField("logs", logs);
        logs_.push_back({form.Data(), engine::WebRequest::Post(url, form.Data())});
    }

    void ResendFailedLogs(int count) {
        for (auto& [body, request] : logs_) {
            if (count > 0 && request->Failure()) {
                request = engine::WebRequest::Post(request->Url(), body);
                --count;
            }
        }
    }

    std::map<Text, Method, std::less<>> methods_;
    Text account_;  ///< Empty while nobody is logged in.
    bool autoBrightness_ = true;
    int brightness_ = 255;
    std::vector<HttpLog> logs_;
};

}  // namespace

Activity& Activity::Current() {
    return Immortal<StandInActivity>();
}

}  // namespace Telvar::services
