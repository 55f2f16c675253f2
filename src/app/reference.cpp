/*
 * Builds the text of the Lua definitions in two stages: a script state is filled and described,
 * and the finished text is then patched line by line. WriteReference binds the classes, runs the
 * chunk that loads the "Engine." modules, and gathers notes from the runtime, the callback types
 * and the source declarations before it has the definitions written. WithCallbackShapes then goes
 * over that text with two fixed tables, giving bare function parameters their shapes and callback
 * parameters their names. The tables are tied to the generated text: a row that matches nothing
 * ends the run with an Error, so a renamed function or parameter must be changed in its table too.
 */
#include "app/reference.h"

#include <fmt/format.h>

#include <regex>

#include "app/declarations.h"
#include "app/source_reading.h"
#include "base/error.h"
#include "base/text.h"
#include "host/bindings/callback_types.h"
#include "host/bindings/delegate_factory.h"
#include "host/bindings/lua_binder.h"
#include "script/definitions.h"
#include "script/file_loader.h"
#include "script/state.h"

namespace Telvar::app {
namespace {

/// The first-use classes too, so that the reference is whole.
constexpr char kOpenFirstUse[] =
    "local keys = {} for key in pairs(package.preload) do if key:find('^Engine%.') then keys[#keys + 1] = "
    "key end end "
    "table.sort(keys) for _, key in ipairs(keys) do require(key) end";

// Each entry is given the address of a row's signature, so the rows that CallbackTypes gives must
// outlive the notes that hold these entries.
std::vector<script::DefinitionNotes::Callback> CallbackShapes() {
    std::vector<script::DefinitionNotes::Callback> callbacks;
    for (const CallbackType& row : CallbackTypes())
        callbacks.push_back(
            {std::string(row.scope) + "." + std::string(row.name), row.FlattenedName(), &row.signature});
    return callbacks;
}

/// A parameter that takes a script function, which the registrations know only as a function: what the host
/// calls it with, and the parameter's name where the declaration's says nothing.
struct CalledWith {
    // The text between "function " and the opening bracket, with ":" or "." exactly as the
    // reference writes it; WithCallbackShapes compares it whole.
    std::string_view function;  ///< As its line in the reference names it.
    std::string_view parameter;
    // Takes the place of the word "function" in the annotation, so it must be a type as the
    // definitions write one.
    std::string_view shape;
    // When empty, the parameter keeps its own name and only its type changes.
    std::string_view name = {};
};
// A function with several callbacks has a row for each parameter, and the order of the rows does
// not matter. Each row must find its parameter at least once.
constexpr CalledWith kCalledWith[] = {
    {"ResourceMgr.Load", "luaFun", "fun(asset: Engine.Object?, arg: any)"},
    {"Telvar.AssetBundleLoader.LoadAsset", "luaFun", "fun(asset: Engine.Object?, arg: any)"},
    {"Telvar.AssetBundleLoader.LuaLoad", "luaFun", "fun(asset: Engine.Object?, arg: any)"},
    {"CameraPathCtrl:SetLuaFunc", "s", "fun()"},
    {"CameraPathCtrl:SetLuaFunc", "p", "fun(totalPlayingTime: number)"},
    {"CameraPathCtrl:SetLuaFunc", "e", "fun()"},
    {"CameraPathCtrl:SetLuaFunc", "c", "fun(totalPlayingTime: number)"},
    {"CameraPathCtrl:SetLuaFunc", "f", "fun(totalPlayingTime: number)"},
    {"WipeGlass:RegisterCallback", "function_", "Runtime.Action", "onFinish"},
    {"TweenSettings.OnComplete", "function_", "Motion.Tweens.TweenCallback", "callback"},
    {"TweenSettings.OnStart", "function_", "Motion.Tweens.TweenCallback", "callback"},
    {"TweenSettings.OnUpdate", "function_", "Motion.Tweens.TweenCallback", "callback"},
    // It refuses every function: the host has no injection points.
    {"Script.InjectionStation.Inject", "function_", "fun(...)", "body"},
    {"Engine.Events.NumberEvent:AddListener", "listener", "fun(value: number)"},
    {"Engine.Events.NumberEvent:RemoveListener", "listener", "fun(value: number)"},
    {"Telvar.EventTriggerListener:AddListener", "function_", "fun(eventData: Engine.EventSystem.EventData)",
     "listener"},
    {"Telvar.Md5Async:md5Files", "callback", "fun(digests: List<string>)"},
    {"Telvar.GameWorld:getHttpMessage", "succcb", "fun(text: string)"},
    {"Telvar.GameWorld:getHttpMessage", "failcb", "fun(error: string)"},
    {"Telvar.GameWorld:postHttpMessage", "succcb", "fun(text: string)"},
    {"Telvar.GameWorld:postHttpMessage", "failcb", "fun(error: string)"},
    {"Telvar.GameWorld:startTcpConnect", "succcb", "fun()"},
    {"Telvar.GameWorld:startTcpConnect", "failcb", "fun()"},
    {"Telvar.LuaHelper.OnCallLuaFunc", "func", "fun(data: string)"},
    {"Telvar.LuaHelper.OnJsonCallFunc", "func", "fun(json: string)"},
    // A refused request answers with its code and zeros or empty texts in the places of the rest.
    {"Telvar.VoiceManager.DownLoadFileRequest", "callback",
     "fun(code: number, fileId: string|number|nil, filePath: string|number|nil, message: string)"},
    {"Telvar.VoiceManager.UploadFileRequest", "callback",
     "fun(code: number, filePath: string?, fileId: string?, message: string?)"},
    {"Telvar.VoiceManager.VoiceInit", "changeVolume", "fun(level: number)"},
    {"Telvar.VoiceManager.VoiceLogin", "loginCallback", "fun(code: number, message: string)"},
    // Let go at once, and never called.
    {"Telvar.VoiceManager.VoiceLogin", "channelLoginCallback", "fun()"},
    {"Telvar.VoiceManager.VoiceRecordStartPlay", "callback", "fun(code: number)"},
    {"Telvar.VoiceManager.VoiceRecordStop", "callback",
     "fun(code: number, milliseconds: number, filePath: string, reserved: number, message: string)"},
    {"Telvar.VoiceManager.VoiceSpeechStart", "callback",
     "fun(code: number, text: string?, reserved: number, fileId: string|number|nil, message: string)"},
    {"coroutine.start", "body", "fun(...)"},
    // With the owner first when Add was given one: UpdateBeat's are (deltaTime, unscaledDeltaTime).
    {"Beat:Add", "call", "fun(...)"},
    {"Beat:Remove", "call", "fun(...)"},
};

/// The names of the parameters of a callback type, by what each is, where their types alone do not say.
struct CallbackNames {
    // The name as it stands after "---@alias ", in full.
    std::string_view alias;
    // There must be as many names as the alias has parameters, in the same order; Renamed throws
    // otherwise.
    std::string_view names;  ///< Separated by ", ".
};
// The number of alias lines renamed must equal the number of rows, so a new row needs an alias in
// the reference that is written as a function type.
constexpr CallbackNames kCallbackNames[] = {
    {"Runtime.Comparison_int", "first, second"},
    {"Runtime.Action_float_float", "first, second"},
    {"Engine.Events.Callback_Vector3s", "vectors"},
    {"Engine.Application.AdvertisingIdentifierCallback", "identifier, trackingEnabled, errorMessage"},
    {"Engine.Application.LogCallback", "message, stackTrace, logType"},
    {"Engine.AudioClip.SampleReader", "samples"},
    {"Engine.Events.Callback_Engine_Scenes_Scene_Engine_Scenes_LoadMode", "scene, mode"},
    {"Engine.UI.InputField.ValidateInput", "text, charIndex, addedChar"},
    {"Telvar.UIWrapContent.OnInitializeItem", "item, wrapIndex, realIndex, updateFlags"},
    {"Telvar.UIWrapAutoContent.OnInitializeItem", "item, wrapIndex, realIndex, updateFlags"},
    {"Runtime.Action_object_object", "first, second"},
    {"Runtime.Action_bytes_string_object", "bytes, fileName, arg"},
    {"Voice.Notifications.MemberVoice", "members, count"},
    {"Voice.Notifications.RoomMemberVoice", "roomName, member, status"},
    {"Voice.Notifications.RoleChanged", "completionCode, roomName, memberID, role"},
    {"Voice.Notifications.FileUploaded", "completionCode, filePath, fileID"},
    {"Voice.Notifications.FileDownloaded", "completionCode, filePath, fileID"},
    {"Voice.Notifications.SpeechTranscribed", "completionCode, fileID, result"},
    {"Voice.Notifications.StreamTranscribed", "completionCode, error, result, voicePath"},
    {"Voice.Notifications.EventOccurred", "eventCode, info"},
    {"Voice.Notifications.RoomMemberChanged", "completionCode, roomName, memberID, openID"},
    {"Voice.Notifications.SpeechTranslated",
     "completionCode, srcText, targetText, targetFileID, srcFileDuration"},
    {"Voice.Notifications.TextSpoken", "completionCode, text, lang, fileID"},
    {"Voice.Notifications.RstsCompleted",
     "completionCode, srcLang, targetLang, srcText, targetText, targetFileID, srcFileDuration"},
    {"Voice.Notifications.TranslationEnabled", "completionCode, roomName, transType"},
    {"Voice.Notifications.RoomTextTranslated", "roomName, memberID, sessionID, seq, text"},
    {"Voice.Notifications.WxMemberVoice", "roomName, members, count"},
    {"Voice.Notifications.WxMembersQueried", "completionCode, roomName, members"},
    {"Voice.Notifications.MagicVoiceSwitched", "completionCode, roomName, magicType, enable"},
};

/// "---@alias Name fun(value1: number, value2: number)" with the names of kCallbackNames.
std::string Renamed(const std::string& line, const CallbackNames& row) {
    // Steps over the four characters of "fun(" to the first parameter. The caller has already made
    // sure that the line contains it.
    const std::size_t open = line.find("fun(") + 4;
    // Starts from the opening bracket itself, so that brackets within a parameter's type do not
    // end the list early.
    const std::size_t close = reading::Matching(line, open - 1);
    const std::vector<std::string> names = Split(row.names, std::string_view(", "));
    // The split is flat: a type that itself contains ", " would count as two parameters and fail
    // the check below.
    const std::vector<std::string> parameters =
        Split(line.substr(open, close - open), std::string_view(", "));
    // Without this check a changed signature would put names on the wrong parameters, or the loop
    // below would read past the end of one list.
    if (names.size() != parameters.size())
        throw Error("the callback type {} takes {} parameters, not {}", row.alias, parameters.size(),
                    names.size());
    std::vector<std::string> named;
    // Only the part before the first colon is replaced: "value1: number" with the name "first"
    // becomes "first: number".
    for (std::size_t i = 0; i < names.size(); ++i)
        named.push_back(names[i] + parameters[i].substr(parameters[i].find(':')));
    // The tail begins at the closing bracket, so a return type after it is kept.
    return line.substr(0, open) + Join(named, ", ") + line.substr(close);
}

/// Puts in the shapes of kCalledWith for the bare functions, and the names of kCallbackNames. Throws on a
/// row that names no such parameter or callback type.
std::string WithCallbackShapes(const std::string& reference) {
    // One flag for each row of kCalledWith, so that the end can tell which row found nothing.
    std::vector<bool> used(std::size(kCalledWith));
    std::vector<std::string> lines = Split(reference, '\n');
    std::size_t block = 0;  // Where the annotations of the next function begin.
    std::size_t renamed = 0;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        for (const CallbackNames& row : kCallbackNames) {
            // The " fun(" in the prefix makes the alias match whole: a longer name that merely
            // begins with it is passed over.
            if (lines[at].starts_with(fmt::format("---@alias {} fun(", row.alias))) {
                lines[at] = Renamed(lines[at], row);
                ++renamed;
            }
        }
        if (!lines[at].starts_with("function ")) {
            // Annotations belong to a function only when they stand right above it. Any line that
            // is neither an annotation nor a function starts the block afresh below itself.
            if (!lines[at].starts_with("---")) block = at + 1;
            continue;
        }
        // "function " has 9 characters, so "function WipeGlass:RegisterCallback(function_) end"
        // gives "WipeGlass:RegisterCallback".
        const std::string function = lines[at].substr(9, lines[at].find('(') - 9);
        for (std::size_t row = 0; row < std::size(kCalledWith); ++row) {
            const CalledWith& called = kCalledWith[row];
            // The search goes on after a match, because further rows may describe other parameters
            // of the same function.
            if (called.function != function) continue;
            const std::string bare = fmt::format("---@param {} function", called.parameter);
            for (std::size_t each = block; each < at; ++each) {
                // The whole line must be equal, so a parameter that already has a more exact type
                // is left alone, and its row then counts as unused.
                if (lines[each] != bare && lines[each] != bare + "|Delegate") continue;
                const std::string_view name = called.name.empty() ? called.parameter : called.name;
                // The "|Delegate" alternative is carried over: "---@param function_
                // function|Delegate" becomes "---@param onFinish Runtime.Action|Delegate".
                lines[each] = fmt::format("---@param {} {}{}", name, called.shape,
                                          lines[each].ends_with("|Delegate") ? "|Delegate" : "");
                // The signature must use the same name as the annotation. The word boundaries keep
                // the keyword "function" from being taken for the parameter "function_".
                lines[at] = std::regex_replace(
                    lines[at], std::regex(fmt::format(R"(\b{}\b)", called.parameter)), std::string(name));
                used[row] = true;
            }
        }
        block = at + 1;
    }
    // Runs only after the whole text has been gone through, since a row's function may stand
    // anywhere in it.
    for (std::size_t row = 0; row < used.size(); ++row) {
        if (!used[row])
            throw Error("the reference has no parameter {} of {} that takes a function",
                        kCalledWith[row].parameter, kCalledWith[row].function);
    }
    if (renamed != std::size(kCallbackNames)) throw Error("a callback type that the reference names is gone");
    return Join(lines, "\n");
}

}  // namespace

// The text is returned rather than written to a file. Errors from the tables or from the list of
// script hooks pass through to the caller.
std::string WriteReference(const std::string& sourceFolder, std::vector<std::string>* undescribed) {
    script::FileLoader loader;
    loader.searchPaths = {sourceFolder + "/stock/lua/?.lua"};
    const Ref<script::State> state = MakeRef<script::State>();
    // Must come before the chunk below, which finds the classes through the keys of
    // package.preload.
    LuaBinder::Bind(*state);
    DelegateFactory::Init();
    // The chunk collects and sorts the keys before it requires any of them, because the order of
    // pairs is not fixed and loading a module may change the tables.
    state->DoString(kOpenFirstUse, "=reference");

    const Declarations declarations(sourceFolder);
    script::DefinitionNotes notes;
    // Start is handed over as a function instead of being called here, so DescribeRuntime decides
    // when it runs.
    notes.runtime = script::DescribeRuntime(*state, [&] { state->Start(); });
    notes.callbacks = CallbackShapes();
    // The function holds references to locals of this call and to the caller's list, so the notes
    // must not be used after this function returns.
    notes.describe = [&](const script::ClassRecord* record, const std::string& scope, const std::string& name,
                         int overload, const script::Overload* form, bool takesSelf) {
        script::DefinitionNotes::Member member =
            declarations.Describe(record, scope, name, overload, form, takesSelf);
        // Overloads numbered above 0 are not listed, so a member with several forms does not fill
        // the list with repeats. The scope is joined to the name without a separator and must
        // bring its own; "?" stands for an unknown place.
        if (undescribed && member.description.empty() && overload <= 0)
            undescribed->push_back((member.where.empty() ? "?" : member.where) + " " + scope + name);
        return member;
    };
    // Modules opens more libraries in the state, so the state is no longer as it was by the time
    // the definitions are written. ScriptHooks does not touch the state, so it makes no difference
    // which of the two runs first.
    notes.more = declarations.ScriptHooks() + declarations.Modules(*state);
    std::string text = WithCallbackShapes(script::WriteDefinitions(*state, notes));
    // The state is needed until the definitions are written; the text is a plain string and does
    // not depend on it.
    state->Dispose();
    return text;
}

}  // namespace Telvar::app
