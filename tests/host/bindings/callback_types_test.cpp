/*
 * Checks that Lua functions work as C++ callbacks for the delegate types listed in
 * Telvar::CallbackTypes(). The CallbackTypes fixture wraps a Lua function in a delegate, fires it
 * with sample arguments and compares what the function received, what its answer became in C++ and
 * what the delegate answers with no function behind it. The Meetings fixtures start from the
 * script side: they hand a counting function, Hit, to exposed members, provoke each member and
 * wait for the count to rise. SampleOf and Firing derive the sample calls from a delegate's
 * signature alone.
 */
#include "host/bindings/callback_types.h"

#include "engine/audio/audio_clip.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/event.h"
#include "engine/scene/log_events.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "host/core/lua_behaviours.h"
#include "host/platform/sdk_interface.h"
#include "host/presentation/actor_attribute.h"
#include "host/resources/auto_update_packager.h"
#include "host/ui/my_button.h"
#include "host/ui/pointer_input.h"
#include "host/ui/text_stacks.h"
#include "host/ui/ui_wrap_content.h"
#include "host/world/pk_area_info.h"
#include "script/class_registry.h"
#include "script/typed_bridge.h"
#include "services/cutscene/sequencer.h"
#include "services/runtime/process.h"
#include "services/voice/notifications.h"
#include "services/webview/web_view.h"
#include "support/bound_test.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace Telvar::test {
namespace {

using namespace engine;
using services::WebView;
using VoiceEvents = services::voice::Notifications;

// What a callback fires with: one value for each type of parameter.

template <class T>
struct SampleOf {
    // A parameter type without a specialisation below must allow value initialisation, or firing a
    // delegate that uses it doesn't compile. Class types such as Scene come out default built.
    static T Make() { return T{}; }  // Enumerations give their first value.
};
template <>
struct SampleOf<int> {
    // Negative, so that passing it through an unsigned type would show.
    static int Make() { return -7; }
};
template <>
struct SampleOf<std::uint32_t> {
    // Above INT32_MAX, so a push through a signed 32-bit integer would change it.
    static std::uint32_t Make() { return 4'000'000'000u; }
};
template <>
struct SampleOf<std::int64_t> {
    // 2^53 + 1 is the first positive whole number that a double can't hold. Pushed as a double it
    // would arrive as 9007199254740992, so the rows can demand an int64 object that still says
    // 9007199254740993.
    static std::int64_t Make() { return (std::int64_t(1) << 53) + 1; }
};
template <>
struct SampleOf<std::uint64_t> {
    // All bits are set, so neither a double nor a signed 64-bit integer carries the value
    // unchanged.
    static std::uint64_t Make() { return UINT64_MAX; }
};
template <>
struct SampleOf<float> {
    // Widened to a double this is 0.10000000149011612, while the double 0.1 prints as
    // 0.10000000000000001 with 17 digits. The rows can therefore tell a float parameter from a
    // double one.
    static float Make() { return 0.1f; }
};
template <>
struct SampleOf<double> {
    static double Make() { return 0.1; }
};
template <>
struct SampleOf<bool> {
    static bool Make() { return true; }
};
template <>
struct SampleOf<char16_t> {
    // Arrives in the script as its code, 65: a character parameter is a number there, not text.
    static char16_t Make() { return u'A'; }
};
template <>
struct SampleOf<OptionalText> {
    static OptionalText Make() { return "text"; }
};
template <>
struct SampleOf<Variant> {
    static Variant Make() { return Variant(true); }
};
template <>
struct SampleOf<Vector2> {
    static Vector2 Make() { return {1, 2}; }
};
template <>
struct SampleOf<Vector3> {
    static Vector3 Make() { return {1, 2, 3}; }
};
template <>
struct SampleOf<Vector4> {
    static Vector4 Make() { return {1, 2, 3, 4}; }
};
template <>
struct SampleOf<Quaternion> {
    // Four different components reveal a mix-up of their order; the rows expect 1,2,3,4 for x, y,
    // z, w.
    static Quaternion Make() { return Quaternion(4, 1, 2, 3); }  // w first
};
template <>
struct SampleOf<Color> {
    static Color Make() { return {0.5f, 0.25f, 1, 1}; }
};
template <>
struct SampleOf<Rect> {
    static Rect Make() { return {1, 2, 3, 4}; }
};
template <>
struct SampleOf<services::voice::CompletionCode> {
    // A named value, so the rows can check the name too: it shows as Enum:Uploaded, where a
    // value-initialised enumeration may show only its number, as in Enum:0.
    static services::voice::CompletionCode Make() { return services::voice::CompletionCode::Uploaded; }
};
template <class T>
struct SampleOf<Ref<Array<T>>> {
    // Two elements let Describe report the length as Array#2. Being more specialised, this
    // template wins over the general one for Ref<T> below.
    static Ref<Array<T>> Make() {
        return MakeRef<Array<T>>(std::vector<T>{SampleOf<T>::Make(), SampleOf<T>::Make()});
    }
};
template <class T>
struct SampleOf<Ref<T>> {
    // The order of the branches matters. A scene object and its transform come from
    // SceneObject::Create, not from AddComponent. ui::Element is served by a LayoutElement, which
    // is why its row expects Engine.UI.LayoutElement, and it must be caught before the general
    // component branch, which would add the named type itself. Of the remaining types, those that
    // can be built from a string get one, and the others are default built.
    static Ref<T> Make() {
        if constexpr (std::same_as<T, SceneObject>) {
            return SceneObject::Create("sample");
        } else if constexpr (std::same_as<T, Transform>) {
            return &SceneObject::Create("sample")->GetTransform();
        } else if constexpr (std::same_as<T, ui::Element>) {
            return SceneObject::Create("sample")->AddComponent<ui::LayoutElement>();
        } else if constexpr (std::derived_from<T, Component>) {
            return SceneObject::Create("sample")->AddComponent<T>();
        } else if constexpr (std::is_constructible_v<T, std::string>) {
            return MakeRef<T>("line");
        } else {
            return MakeRef<T>();
        }
    }
};

// Takes a delegate type apart into its result and its parameters. The general template is only
// declared, so a type that isn't a Delegate fails to compile.
template <class D>
struct Firing;

// Tag belongs to the match because signatures alone don't tell the types apart: Action<> and
// Callback<> both take nothing and return nothing, yet hold places 1 and 2.
template <class R, class... A, class Tag>
struct Firing<Delegate<R(A...), Tag>> {
    using Result = R;
    static R Fire(const Delegate<R(A...), Tag>& delegate) {
        // Stripping const and references lets a parameter passed by value and one passed by
        // reference share a SampleOf. The samples are temporaries that last until the call is
        // over.
        return delegate(SampleOf<std::remove_cvref_t<A>>::Make()...);
    }
};

/// An exposed member that takes a callback: it is handed Hit, or a function that calls Hit, and then made
/// to fire. The type of an event variable is checked by its constructor's name.
struct Meeting {
    // Place of the callback's type in CallbackTypes(). It is looked up when member is set;
    // otherwise it only labels a failure.
    int place;
    // Lua expression for an event variable, such as view.pageStarted. When it is empty, setup
    // registers Hit itself, no type name is checked and nothing is taken off afterwards.
    std::string member;
    // Lua code that runs after Hit has been attached to member, in the same chunk that clears the
    // count, so callbacks fired by this very code count.
    std::string setup;
    void (*fire)() = nullptr;  ///< When scripts cannot make it fire; a frame runs in any case.
};

/// Hands each row's member its own Hit, runs the row, and expects Hit to have been called.
template <class Base>
class Meetings : public Base {
protected:
    // The rows share one Lua state and one scene and run in order, so a row meets the objects and
    // settings that earlier ones left. One call is enough to pass; further calls aren't checked.
    // Hit returns 0, which serves callbacks that owe a number, such as MyButton's follow actions;
    // where another kind of answer is due, the setup wraps Hit in a function of its own.
    void Meet(const std::vector<Meeting>& meetings) {
        for (const Meeting& meeting : meetings) {
            // A function serves callbacks of one signature, so each row has its own. Those of earlier rows
            // may still be held, and fire, but count no more.
            this->Run(
                "row = (row or 0) + 1 local mine = row "
                "function Hit() if row == mine then hits = hits + 1 end return 0 end");
            const std::string& member = meeting.member;
            // A row that names a member needs a place listed in CallbackTypes(), as the type's
            // name is taken from there.
            if (!member.empty()) {
                const std::string_view name =
                    std::ranges::find(Telvar::CallbackTypes(), meeting.place, &CallbackType::place)->name;
                // A variable that already holds something gets Hit added, so its other listeners
                // stay. An empty one reads as nil, which + can't take, and is assigned instead.
                this->Run(fmt::format("if {0} then {0} = {0} + Hit else {0} = Hit end", member));
                // Read back through the member, so the text describes the delegate it now holds
                // and not the Lua function that was put in.
                EXPECT_THAT(this->template Evaluate<std::string>(fmt::format("tostring({})", member)),
                            HasSubstr(std::string(name)))
                    << member;
            }
            // The count is cleared after Hit is attached and right before the setup, so calls
            // caused by attaching don't count.
            this->Run(fmt::format("hits = 0 {}", meeting.setup));
            // This has to follow the setup, which may create what it looks up, such as the object
            // named trigger.
            if (meeting.fire) meeting.fire();
            // Workers and loads may take frames.
            this->RunFramesUntil([&] { return this->template Evaluate<int>("hits") > 0; });
            EXPECT_GT(this->template Evaluate<int>("hits"), 0)
                << meeting.place << " " << member << " " << meeting.setup;
            // Hit must come off while the global still names this row's function; the next row
            // defines a new one, which the subtraction wouldn't match. Static events such as
            // Engine.Application.quitting would otherwise gather a listener from each row.
            if (!member.empty()) this->Run(fmt::format("{0} = {0} - Hit", member));
        }
    }
};

// Lua globals carry the results of the conversion tests. Seen writes its arguments as text to
// seen, adds one to calls and returns the global Answer, so C++ settles beforehand what the script
// will reply.
class CallbackTypes : public Meetings<BoundTest> {
protected:
    CallbackTypes() {
        // Describe writes an argument by kind. Numbers get 17 digits, enough to tell any two
        // doubles apart. A math type is a table known by its metatable; its own fields are read in
        // the order x y z w r g b a and absent ones skipped, giving for example
        // Color(0.5,0.25,1,1). Enumerations and 64-bit integers add their tostring. Other values
        // show their class name, followed by # and the count if they have a numeric Count; pcall
        // covers classes where reading that member raises an error.
        Run(R"lua(Names, calls = {}, 0
               for _, name in ipairs({ "Vector2", "Vector3", "Vector4", "Quaternion", "Color" }) do
                 Names[_G[name]] = name
               end
               local function Describe(v)
                 local kind = type(v)
                 if kind == "number" then return string.format("%.17g", v) end
                 if kind == "string" then return "'" .. v .. "'" end
                 if kind ~= "table" and kind ~= "userdata" then return tostring(v) end
                 local name = Names[getmetatable(v) or false] or kind
                 if kind == "table" and name ~= "table" then
                   local parts = {}
                   for key in ("xyzwrgba"):gmatch(".") do
                     if rawget(v, key) then parts[#parts + 1] = string.format("%g", v[key]) end
                   end
                   return name .. "(" .. table.concat(parts, ",") .. ")"
                 end
                 if name == "Enum" or name == "int64" or name == "uint64" then return name .. ":" .. tostring(v) end
                 local ok, count = pcall(function() return v.Count end)
                 return ok and type(count) == "number" and name .. "#" .. count or name
               end
               function Seen(...)
                 calls = calls + 1
                 local parts = {}
                 for i = 1, select("#", ...) do parts[i] = Describe((select(i, ...))) end
                 seen = table.concat(parts, " ")
                 return Answer
               end)lua");
        lua_State* lua = state->Lua();
        lua_getglobal(lua, "Names");
        // Adds the exposed classes to Names. The registry reference in record.table yields a
        // class's Lua table, which becomes the key for its full name. Describe looks names up by
        // metatable, so this relies on objects having their class table as metatable.
        for (const script::ClassRecord& record : state->Classes().All()) {
            // Objects of a class without a full name show their plain Lua kind in Describe.
            if (record.fullName.empty()) continue;
            // On top of Names the stack takes the class table as key and the name as value.
            // lua_rawset pops both, so Names is at -1 again for the next round, and the pop after
            // the loop leaves the stack as it was found.
            lua_rawgeti(lua, LUA_REGISTRYINDEX, record.table);
            script::Push(lua, record.fullName);
            lua_rawset(lua, -3);
        }
        lua_pop(lua, 1);
    }

    /// A value that the result's read takes.
    template <class R>
    static const char* AnswerFor() {
        // At most one of these tests holds for a given R, and the returns of the others are
        // discarded at compile time. The final 1 serves numbers, characters and also void, where
        // the answer goes unused. Pushes doesn't compare the converted value; the answer only has
        // to be acceptable, since a wrong kind raises ScriptError and would end the row.
        if constexpr (std::same_as<R, bool>) return "true";
        if constexpr (std::same_as<R, OptionalText>) return "'answer'";
        if constexpr (std::same_as<R, Vector2>) return "Vector2.New(1, 2)";
        if constexpr (std::same_as<R, Vector3>) return "Vector3.New(1, 2, 3)";
        if constexpr (std::same_as<R, Vector4>) return "Vector4.New(1, 2, 3, 4)";
        if constexpr (std::same_as<R, Quaternion>) return "Quaternion.New(1, 2, 3, 4)";
        if constexpr (std::same_as<R, Color>) return "Color.New(1, 2, 3, 4)";
        if constexpr (std::same_as<R, Rect>) return "Engine.Rect.New(1, 2, 3, 4)";
        if constexpr (std::same_as<R, Ref<RectOffset>>) return "Engine.RectOffset.New()";
        return "1";
    }

    /// A result as the table of defaults writes it.
    template <class R>
    static std::string Shown(const R& value) {
        // Produces the notation of the table's last column. References are recognised by their Get
        // member and show only object or none, as their content has no short form. A char16_t is
        // cast to int because its row expects the code, 0, and not a character.
        if constexpr (std::same_as<R, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::same_as<R, OptionalText>) {
            return value ? "'" + *value + "'" : "none";
        } else if constexpr (std::same_as<R, Vector2> || std::same_as<R, Vector3> ||
                             std::same_as<R, Vector4>) {
            std::string shown;
            for (int i = 0; i < R::length(); ++i) shown += fmt::format("{}{}", i ? "," : "(", value[i]);
            return shown + ")";
        } else if constexpr (std::same_as<R, Quaternion>) {
            // Written x first and w last, unlike the constructor's order, so the text matches what
            // Describe gives for a Lua quaternion.
            return fmt::format("({},{},{},{})", value.x, value.y, value.z, value.w);
        } else if constexpr (std::same_as<R, Color>) {
            return fmt::format("({},{},{},{})", value.r, value.g, value.b, value.a);
        } else if constexpr (std::same_as<R, Rect>) {
            return fmt::format("({},{},{},{})", value.x, value.y, value.width, value.height);
        } else if constexpr (requires { value.Get(); }) {
            return value ? "object" : "none";
        } else if constexpr (std::same_as<R, char16_t>) {
            return std::to_string(static_cast<int>(value));
        } else {
            return fmt::format("{}", value);
        }
    }

    /// What the script function receives, and what the type's default answers ("" for no result): the
    /// default fires without calling any script.
    template <class D>
    std::pair<std::string, std::string> Pushes(int place) {
        // Entries are matched by the address of their type object, so DelegateTypeOf<D>() has to
        // return the same object that the table refers to.
        const auto row = std::ranges::find(Telvar::CallbackTypes(), &script::DelegateTypeOf<D>(),
                                           [](const CallbackType& each) { return &each.type; });
        EXPECT_NE(row, Telvar::CallbackTypes().end()) << place;
        // A type missing from the table has failed the expectation above; the guard keeps the end
        // iterator from being read.
        if (row != Telvar::CallbackTypes().end()) {
            EXPECT_EQ(row->place, place);
        }

        using R = typename Firing<D>::Result;
        // Clearing seen keeps a function that is never called from passing with the text of the
        // previous delegate.
        Run(fmt::format("Answer = {} seen = nil", AnswerFor<R>()));
        const Ref<script::Function> seen = state->GetFunction("Seen");
        Firing<D>::Fire(DelegateFactory::CreateDelegate<D>(seen));
        const std::string plain = Evaluate<std::string>("seen");
        // With a table as second argument the function is called like a method: the table arrives
        // first and the usual arguments follow. For Action<int> the text grows from -7 to table
        // -7; for a delegate without arguments it is table alone, with no space after it.
        Firing<D>::Fire(DelegateFactory::CreateDelegate<D>(seen, Evaluate<Ref<script::Table>>("{}")));
        EXPECT_EQ(Evaluate<std::string>("seen"), plain.empty() ? "table" : "table " + plain) << place;

        // A delegate made from no function has to answer by itself. The count of calls is taken
        // before it fires and compared afterwards to prove that no script ran.
        const int calls = Evaluate<int>("calls");
        std::string answered;
        // A void result can't be handed to Shown, so these types fire just for the count and
        // answered stays empty.
        if constexpr (std::is_void_v<R>) {
            Firing<D>::Fire(DelegateFactory::CreateDelegate<D>(nullptr));
        } else {
            answered = Shown(Firing<D>::Fire(DelegateFactory::CreateDelegate<D>(nullptr)));
        }
        EXPECT_EQ(Evaluate<int>("calls"), calls) << place;
        return {plain, answered};
    }

    template <class D>
    D Returning(const char* result) {
        // The text is pasted into a function body, so it may hold several values, as in 2.9,
        // 'more', or be empty, which makes the function return nothing at all.
        return DelegateFactory::CreateDelegate<D>(
            Evaluate<Ref<script::Function>>(fmt::format("function() return {} end", result)));
    }

    /// The first result of each good answer, converted; each bad answer fails.
    template <class D>
    void ExpectReads(std::initializer_list<std::pair<const char*, typename Firing<D>::Result>> good,
                     std::initializer_list<const char*> bad) {
        for (const auto& [answer, expected] : good)
            EXPECT_TRUE(Firing<D>::Fire(Returning<D>(answer)) == expected) << answer;
        // Conversion of the result can only happen once the function has returned, so the error
        // belongs to firing the delegate and has to reach the C++ caller as ScriptError.
        for (const char* answer : bad)
            EXPECT_THROW(Firing<D>::Fire(Returning<D>(answer)), ScriptError) << answer;
    }
};

// Each row sets what Pushes found beside the text that the function should have seen and the
// default that should come back. Rows in braces are evaluated from top to bottom, so each call of
// Pushes finishes with the Lua globals before the next one uses them. Place 57, for instance,
// passes a text, an int and a char16_t, so the script sees 'text' -7 65, and without a function
// the answer is character 0. A new callback type needs a row here at its place in the table.
TEST_F(CallbackTypes, EachPushesItsArgumentsByKind) {
    using Unit = PKAreaInfo::PKAreaUnit;
    using PointerData = ui::PointerEventData;
    // clang-format off
    // What each type's script function receives, and what its default answers: the zero of its result type,
    // a rotation and a colour of all zeros included.
    const std::tuple<std::pair<std::string, std::string>, std::string, std::string> kRows[] = {
        {Pushes<Action<>>(1), "", ""},
        {Pushes<Callback<>>(2), "", ""},
        {Pushes<Predicate<int>>(3), "-7", "false"},
        {Pushes<Action<int>>(4), "-7", ""},
        {Pushes<Comparison<int>>(5), "-7 -7", "0"},
        {Pushes<Func<int, int>>(6), "-7", "0"},
        {Pushes<Action<float, float>>(7), "0.10000000149011612 0.10000000149011612", ""},
        {Pushes<SDKInterface::EventCallBack>(8), "'text'", ""},
        {Pushes<Action<Ref<PointerData>>>(9), "Engine.EventSystem.PointerEventData", ""},
        {Pushes<Callback<bool, Vector2, Vector3>>(10), "true Vector2(1,2) Vector3(1,2,3)", ""},
        {Pushes<Callback<Ref<Array<Vector3>>>>(11), "Array#2", ""},
        {Pushes<Getter<float>>(12), "", "0"},
        {Pushes<Setter<float>>(13), "0.10000000149011612", ""},
        {Pushes<Getter<double>>(14), "", "0"},
        {Pushes<Setter<double>>(15), "0.10000000000000001", ""},
        {Pushes<Getter<int>>(16), "", "0"},
        {Pushes<Setter<int>>(17), "-7", ""},
        {Pushes<Getter<std::uint32_t>>(18), "", "0"},
        {Pushes<Setter<std::uint32_t>>(19), "4000000000", ""},
        {Pushes<Getter<std::int64_t>>(20), "", "0"},
        {Pushes<Setter<std::int64_t>>(21), "int64:9007199254740993", ""},
        {Pushes<Getter<std::uint64_t>>(22), "", "0"},
        {Pushes<Setter<std::uint64_t>>(23), "uint64:18446744073709551615", ""},
        {Pushes<Getter<OptionalText>>(24), "", "none"},
        {Pushes<Setter<OptionalText>>(25), "'text'", ""},
        {Pushes<Getter<Vector2>>(26), "", "(0,0)"},
        {Pushes<Setter<Vector2>>(27), "Vector2(1,2)", ""},
        {Pushes<Getter<Vector3>>(28), "", "(0,0,0)"},
        {Pushes<Setter<Vector3>>(29), "Vector3(1,2,3)", ""},
        {Pushes<Getter<Vector4>>(30), "", "(0,0,0,0)"},
        {Pushes<Setter<Vector4>>(31), "Vector4(1,2,3,4)", ""},
        {Pushes<Getter<Quaternion>>(32), "", "(0,0,0,0)"},
        {Pushes<Setter<Quaternion>>(33), "Quaternion(1,2,3,4)", ""},
        {Pushes<Getter<Color>>(34), "", "(0,0,0,0)"},
        {Pushes<Setter<Color>>(35), "Color(0.5,0.25,1,1)", ""},
        {Pushes<Getter<Rect>>(36), "", "(0,0,0,0)"},
        {Pushes<Setter<Rect>>(37), "Engine.Rect", ""},
        {Pushes<Getter<Ref<RectOffset>>>(38), "", "none"},
        {Pushes<Setter<Ref<RectOffset>>>(39), "Engine.RectOffset", ""},
        {Pushes<Camera::StageCallback>(40), "Engine.Camera", ""},
        {Pushes<AdvertisingIdentifierCallback>(41), "'text' true 'text'", ""},
        {Pushes<LowMemoryCallback>(42), "", ""},
        {Pushes<LogCallback>(43), "'text' 'text' Enum:Info", ""},
        {Pushes<Action<bool>>(44), "true", ""},
        {Pushes<Func<bool>>(45), "", "false"},
        {Pushes<AudioClip::SampleReader>(46), "Array#2", ""},
        {Pushes<AudioClip::PositionSetter>(47), "-7", ""},
        {Pushes<Action<Ref<AsyncOperation>>>(48), "Engine.AsyncOperation", ""},
        {Pushes<Callback<bool>>(49), "true", ""},
        {Pushes<Callback<Scene, LoadMode>>(50), "Engine.Scenes.Scene Enum:0", ""},
        {Pushes<Callback<Scene>>(51), "Engine.Scenes.Scene", ""},
        {Pushes<Callback<Scene, Scene>>(52), "Engine.Scenes.Scene Engine.Scenes.Scene", ""},
        {Pushes<ActorAttribute::Refill>(53), "ActorAttribute", ""},
        {Pushes<RectTransform::ReapplyCallback>(54), "Engine.RectTransform", ""},
        {Pushes<Canvas::WillRenderCallback>(55), "", ""},
        {Pushes<Callback<Vector2>>(56), "Vector2(1,2)", ""},
        {Pushes<ui::InputField::ValidateInput>(57), "'text' -7 65", "0"},
        {Pushes<Callback<OptionalText>>(58), "'text'", ""},
        {Pushes<Func<float, Ref<ui::Element>>>(59), "Engine.UI.LayoutElement", "0"},
        {Pushes<services::Process::DataReceivedHandler>(60), "true ReceivedLine", ""},
        {Pushes<services::EventHandler>(61), "true EventArguments", ""},
        {Pushes<Callback<Ref<ui::EventData>>>(62), "Engine.EventSystem.EventData", ""},
        {Pushes<AutoUpdatePackager::callbackFun>(63), "'text'", ""},
        {Pushes<UIWrapContent::OnInitializeItem>(64), "Engine.SceneObject -7 -7 -7", ""},
        {Pushes<UIWrapAutoContent::OnInitializeItem>(65), "Engine.SceneObject -7 -7 -7", ""},
        {Pushes<MyButton::PointerAction>(66), "Engine.EventSystem.PointerEventData", ""},
        {Pushes<MyButton::FollowCheck>(67), "Engine.EventSystem.PointerEventData", "0"},
        {Pushes<Action<OptionalText>>(68), "'text'", ""},
        {Pushes<Action<Ref<SceneObject>, Variant>>(69), "Engine.SceneObject true", ""},
        {Pushes<Action<Ref<Transform>>>(70), "Engine.Transform", ""},
        {Pushes<Action<Variant, Variant>>(71), "true true", ""},
        {Pushes<Predicate<Vector3>>(72), "Vector3(1,2,3)", "false"},
        {Pushes<Action<Vector3>>(73), "Vector3(1,2,3)", ""},
        {Pushes<Comparison<Vector3>>(74), "Vector3(1,2,3) Vector3(1,2,3)", "0"},
        {Pushes<Predicate<Ref<PointerData>>>(75), "Engine.EventSystem.PointerEventData", "false"},
        {Pushes<Comparison<Ref<PointerData>>>(76), "Engine.EventSystem.PointerEventData Engine.EventSystem.PointerEventData", "0"},
        {Pushes<Predicate<Ref<Unit>>>(77), "PKAreaInfo.PKAreaUnit", "false"},
        {Pushes<Action<Ref<Unit>>>(78), "PKAreaInfo.PKAreaUnit", ""},
        {Pushes<Comparison<Ref<Unit>>>(79), "PKAreaInfo.PKAreaUnit PKAreaInfo.PKAreaUnit", "0"},
        {Pushes<Action<Ref<Array<std::uint8_t>>, OptionalText, Variant>>(80), "Array#2 'text' true", ""},
        {Pushes<DynamicLuaBehaviour::LuaFuncType>(81), "", ""},
        {Pushes<services::Sequencer::PlaybackCallback>(82), "Cutscene.Sequencer", ""},
        {Pushes<services::Sequencer::UpdateCallback>(83), "Cutscene.Sequencer 0.10000000149011612", ""},
        {Pushes<TweenCallback>(84), "", ""},
        {Pushes<VoiceEvents::RoomJoined>(85), "Enum:Uploaded 'text' -7", ""},
        {Pushes<VoiceEvents::MemberVoice>(86), "Array#2 -7", ""},
        {Pushes<VoiceEvents::RoomMemberVoice>(87), "'text' -7 -7", ""},
        {Pushes<VoiceEvents::RoleChanged>(88), "Enum:Uploaded 'text' -7 -7", ""},
        {Pushes<VoiceEvents::StatusUpdated>(89), "Enum:Uploaded 'text' -7", ""},
        {Pushes<VoiceEvents::RoomLeft>(90), "Enum:Uploaded 'text' -7", ""},
        {Pushes<VoiceEvents::MessageKeyApplied>(91), "Enum:Uploaded", ""},
        {Pushes<VoiceEvents::FileUploaded>(92), "Enum:Uploaded 'text' 'text'", ""},
        {Pushes<VoiceEvents::FileDownloaded>(93), "Enum:Uploaded 'text' 'text'", ""},
        {Pushes<VoiceEvents::FilePlayed>(94), "Enum:Uploaded 'text'", ""},
        {Pushes<VoiceEvents::SpeechTranscribed>(95), "Enum:Uploaded 'text' 'text'", ""},
        {Pushes<VoiceEvents::StreamTranscribed>(96), "Enum:Uploaded -7 'text' 'text'", ""},
        {Pushes<VoiceEvents::EventOccurred>(97), "Enum:0 'text'", ""},
        {Pushes<VoiceEvents::MuteSwitchRead>(98), "-7", ""},
        {Pushes<VoiceEvents::PlayerReported>(99), "Enum:Uploaded 'text'", ""},
        {Pushes<VoiceEvents::FileIndexed>(100), "Enum:Uploaded 'text' -7", ""},
        {Pushes<VoiceEvents::RoomMemberChanged>(101), "Enum:Uploaded 'text' -7 'text'", ""},
        {Pushes<VoiceEvents::SpeechTranslated>(102), "Enum:Uploaded 'text' 'text' 'text' -7", ""},
        {Pushes<VoiceEvents::TextSpoken>(103), "Enum:Uploaded 'text' Enum:0 'text'", ""},
        {Pushes<VoiceEvents::TextStreamed>(104), "Enum:Uploaded 'text' -7", ""},
        {Pushes<VoiceEvents::RstsCompleted>(105), "Enum:Uploaded Enum:0 Enum:0 'text' 'text' 'text' -7", ""},
        {Pushes<VoiceEvents::TranslationEnabled>(106), "Enum:Uploaded 'text' Enum:0", ""},
        {Pushes<VoiceEvents::RoomTextTranslated>(107), "'text' -7 'text' -7 'text'", ""},
        {Pushes<VoiceEvents::UserInfoQueried>(108), "Enum:Uploaded 'text' Object", ""},
        {Pushes<VoiceEvents::WxMemberVoice>(109), "'text' Array#2 -7", ""},
        {Pushes<VoiceEvents::WxMembersQueried>(110), "Enum:Uploaded 'text' Array#2", ""},
        {Pushes<VoiceEvents::UserInfoUpdated>(111), "Enum:Uploaded 'text' -7", ""},
        {Pushes<VoiceEvents::MicrophoneHeard>(112), "-7", ""},
        {Pushes<VoiceEvents::MagicVoiceSwitched>(113), "Enum:Uploaded 'text' 'text' true", ""},
        {Pushes<WebView::PageStarted>(114), "WebView 'text'", ""},
        {Pushes<WebView::PageFinished>(115), "WebView -7 'text'", ""},
        {Pushes<WebView::PageError>(116), "WebView -7 'text'", ""},
        {Pushes<WebView::MessageReceived>(117), "WebView WebViewMessage", ""},
        {Pushes<WebView::ShouldClose>(118), "WebView", "false"},
        {Pushes<WebView::KeyReceived>(119), "WebView -7", ""},
        {Pushes<WebView::OrientationChanged>(120), "WebView Enum:0", ""},
        {Pushes<WebView::ContentProcessTerminated>(121), "WebView", ""},
        {Pushes<WebView::ResultCallback>(122), "WebViewResult", ""},
    };
    // clang-format on
    int place = 0;
    for (const auto& [got, seen, answered] : kRows) {
        ++place;
        EXPECT_EQ(got.first, seen) << place;
        EXPECT_EQ(got.second, answered) << place;
    }
    // Without this check, a type added to CallbackTypes() but not to the rows would go unnoticed.
    EXPECT_EQ(std::size(kRows), Telvar::CallbackTypes().size());
}

// Empty texts, null references and references to destroyed objects must arrive as nil and keep
// their position, so that the arguments behind them don't shift. Seen counts with select and '#',
// which includes nils even at the end of the list, so a trailing nil shows as well.
TEST_F(CallbackTypes, NothingArrivesAsNilInItsPlace) {
    // Compares inside Lua, where the pushed code has to equal the constant of the exposed class; a
    // value that merely prints alike wouldn't do.
    Run("function Same(code) same = code == Voice.CompletionCode.Uploaded and code ~= "
        "Voice.CompletionCode.Played end");
    const Ref<script::Function> seen = state->GetFunction("Seen");
    DelegateFactory::CreateDelegate<VoiceEvents::UserInfoQueried>(seen)(
        services::voice::CompletionCode::Uploaded, std::nullopt, nullptr);
    EXPECT_EQ(Evaluate<std::string>("seen"), "Enum:Uploaded nil nil");
    DelegateFactory::CreateDelegate<VoiceEvents::WxMemberVoice>(seen)("room", nullptr, 3);
    EXPECT_EQ(Evaluate<std::string>("seen"), "'room' nil 3");
    DelegateFactory::CreateDelegate<VoiceEvents::MessageKeyApplied>(state->GetFunction("Same"))(
        services::voice::CompletionCode::Uploaded);
    EXPECT_TRUE(Evaluate<bool>("same"));

    // A Variant arrives as what it holds: false stays false and doesn't turn into nil.
    DelegateFactory::CreateDelegate<Action<Variant, Variant>>(seen)(Variant(false), Variant("text"));
    EXPECT_EQ(Evaluate<std::string>("seen"), "false 'text'");

    // The references taken here outlast the destruction, so the delegates further down receive a
    // reference to a destroyed object and not simply a null one.
    const Ref<SceneObject> gone = SceneObject::Create("gone");
    const Ref<ActorAttribute> actor = gone->AddComponent<ActorAttribute>();
    const Ref<WebView> view = gone->AddComponent<WebView>();
    const Ref<Transform> transform = &gone->GetTransform();
    Destroy(gone);
    // The destruction asked for above has to be carried out before the pushes, so a frame runs
    // first.
    RunFrames();
    DelegateFactory::CreateDelegate<Action<Ref<Transform>>>(seen)(transform);
    EXPECT_EQ(Evaluate<std::string>("seen"), "nil");
    DelegateFactory::CreateDelegate<ActorAttribute::Refill>(seen)(actor);
    EXPECT_EQ(Evaluate<std::string>("seen"), "nil");
    DelegateFactory::CreateDelegate<WebView::KeyReceived>(seen)(view, 4);
    EXPECT_EQ(Evaluate<std::string>("seen"), "nil 4");
}

// For each result type, lists answers that convert and answers that raise ScriptError. An empty
// string stands for a bare return. It is refused even where nil is welcome, as with booleans,
// texts and RectOffset references: giving no result is not the same as giving nil.
TEST_F(CallbackTypes, EachReadsItsResultByKind) {
    using Unit = PKAreaInfo::PKAreaUnit;
    // A float constant, because the answers are compared exactly: Lua's 0.1 narrowed to float
    // equals 0.1f but not the double 0.1.
    constexpr float kTenth = 0.1f;
    // As in Lua, nil counts as false. Other values that Lua would treat as true, such as 1 or the
    // string 'true', are refused, so a script has to answer with a real boolean.
    const auto booleans = {std::pair<const char*, bool>{"true", true}, {"false", false}, {"nil", false}};
    ExpectReads<Predicate<int>>(booleans, {"", "1", "'true'"});
    ExpectReads<Predicate<Vector3>>(booleans, {"", "0"});
    ExpectReads<Predicate<Ref<Unit>>>(booleans, {"", "0"});
    ExpectReads<Func<bool>>(booleans, {"", "1"});
    ExpectReads<WebView::ShouldClose>(booleans, {"", "1"});

    // Only the first result counts. Fractions are cut toward zero, so -2.9 gives -2. Numeric
    // strings convert. Numbers outside the range stop at its ends, as 3e10 does at INT32_MAX, and
    // 0 / 0, which is not a number, gives 0.
    const auto integers = {std::pair<const char*, int>{"2.9, 'more'", 2},
                           {"-2.9", -2},
                           {"'3'", 3},
                           {"3e10", INT32_MAX},
                           {"-3e10", INT32_MIN},
                           {"0 / 0", 0}};
    // Neither nil nor true is taken for a number, and a string must read as one.
    const auto notNumbers = {"", "nil", "true", "'three'"};
    ExpectReads<Comparison<int>>(integers, notNumbers);
    ExpectReads<Comparison<Vector3>>(integers, notNumbers);
    ExpectReads<Comparison<Ref<Unit>>>(integers, notNumbers);
    ExpectReads<Func<int, int>>(integers, notNumbers);
    ExpectReads<MyButton::FollowCheck>(integers, notNumbers);
    ExpectReads<Getter<int>>(integers, notNumbers);
    // Unsigned results stop at their ends too: -1 gives 0 instead of wrapping to 4294967295, and
    // 5e9 gives the maximum.
    ExpectReads<Getter<std::uint32_t>>({{"-1", 0u}, {"5e9", UINT32_MAX}, {"2.9", 2u}, {"0 / 0", 0u}},
                                       notNumbers);
    // Characters wrap where integers stop: 65601 is 65536 + 65, and the low 16 bits give the
    // letter A. A string of one letter isn't taken for its code.
    ExpectReads<ui::InputField::ValidateInput>({{"97", u'a'}, {"65601", u'A'}}, {"", "nil", "'a'"});

    ExpectReads<Getter<float>>({{"0.1", kTenth}, {"'0.1'", kTenth}}, notNumbers);
    ExpectReads<Func<float, Ref<ui::Element>>>({{"0.1", kTenth}}, notNumbers);
    ExpectReads<Getter<double>>({{"0.1", 0.1}}, notNumbers);
    // This decimal string must be read without passing through a double, which would turn it into
    // 9007199254740992.
    ExpectReads<Getter<std::int64_t>>({{"'9007199254740993'", (std::int64_t(1) << 53) + 1}, {"-5", -5}},
                                      {"{}"});
    ExpectReads<Getter<std::uint64_t>>({{"'18446744073709551615'", UINT64_MAX}}, {"{}"});

    // A number is accepted as its text, so 5 gives the string 5. Unlike in the numeric types nil
    // is a good answer, an absent text, while a boolean is an error.
    ExpectReads<Getter<OptionalText>>({{"'word'", "word"}, {"5", "5"}, {"nil", std::nullopt}}, {"", "true"});
    ExpectReads<Getter<Vector2>>({{"Vector2.New(1, 2)", {1, 2}}}, {"", "nil", "1"});
    ExpectReads<Getter<Vector3>>({{"Vector3.New(1, 2, 3)", {1, 2, 3}}}, {"", "nil"});
    ExpectReads<Getter<Vector4>>({{"Vector4.New(1, 2, 3, 4)", {1, 2, 3, 4}}}, {"", "nil"});
    // The Lua constructor takes x, y, z, w and the C++ one takes w first, so both sides name the
    // same rotation.
    ExpectReads<Getter<Quaternion>>({{"Quaternion.New(1, 2, 3, 4)", Quaternion(4, 1, 2, 3)}}, {"", "nil"});
    ExpectReads<Getter<Color>>({{"Color.New(1, 0.5, 0, 1)", Color(1, 0.5f, 0, 1)}}, {"", "nil"});
    // An object of another class is refused and not read as though it were a Rect.
    ExpectReads<Getter<Rect>>({{"Engine.Rect.New(1, 2, 3, 4)", Rect{1, 2, 3, 4}}},
                              {"", "nil", "Engine.RectOffset.New()"});
    ExpectReads<Getter<Ref<RectOffset>>>({{"nil", nullptr}}, {"", "1", "Engine.Rect.New(1, 2, 3, 4)"});
    // The global keeps the object so that the returned reference can be compared with it: the very
    // same object has to come back, not a copy.
    Run("offset = Engine.RectOffset.New()");
    EXPECT_EQ(Firing<Getter<Ref<RectOffset>>>::Fire(Returning<Getter<Ref<RectOffset>>>("offset")),
              Evaluate<Ref<RectOffset>>("offset"));
}

// Searches by path on each call. The object must exist and have the component, since the callers
// use the result straight away.
template <class T>
Ref<T> Named(std::string_view path) {
    return SceneObject::Find(path)->GetComponent<T>();
}

/// A pointer step of the test's button, with a fresh event.
template <void (MyButton::*kStep)(ui::PointerEventData&)>
void Point() {
    // The handler is a template argument, which makes every instance a plain function without
    // parameters. Meeting::fire is a function pointer and couldn't take a lambda that captures the
    // handler.
    const Ref<ui::PointerEventData> data = MakeRef<ui::PointerEventData>();
    (*Named<MyButton>("canvas/button").*kStep)(*data);
}

// The following state belongs to MyButton as a whole and not to one button. It is on only for this
// step, so the rows after it use the buttons' own actions again.
template <void (MyButton::*kStep)(ui::PointerEventData&)>
void PointFollowing() {
    MyButton::SetFollowingState(true);
    Point<kStep>();
    MyButton::SetFollowingState(false);
}

// Press and release come as a pair, so the key isn't left held down and a later row can press it
// afresh.
void Escape() {
    Input::InjectKey(Key::Escape, true);
    Input::InjectKey(Key::Escape, false);
}

// The guide is set up before the click: its state is on, the test's button is the target and the
// click count starts anew. These settings are static and would outlast the row, so the state is
// switched off again. The rows that use this also give clickAction an empty function before they
// set the guided one.
void ClickGuided() {
    MyButton::SetGuideState(true);
    MyButton::SetTargetButtonName("button");
    MyButton::InitializeClikCount();
    Point<&MyButton::OnPointerClick>();
    MyButton::SetGuideState(false);
}

/// The searches of a list, each handed a predicate that notes its call.
std::vector<Meeting> SearchesOf(int place, const char* list) {
    // The predicate answers false throughout, so RemoveAll takes nothing out and the list stays
    // whole for the rows that follow. TrueForAll can stop at its first false, which is still one
    // call. The list needs at least one element, or the predicate is never asked.
    std::vector<Meeting> rows;
    for (const char* search :
         {"Exists", "Find", "FindAll", "FindIndex", "FindLast", "FindLastIndex", "RemoveAll", "TrueForAll"})
        rows.push_back({place, "", fmt::format("{}:{}(function() Hit() return false end)", list, search)});
    return rows;
}

/// The value tween of each value type, whose getter and setter both note their calls.
std::vector<Meeting> ValueTweens() {
    // A type's getter has an even place and its setter the next number, so one entry yields two
    // rows: 12 and 13 for float. The name is the suffix of the Lua constructors, as in
    // Getter_float and Setter_float.
    struct Kind {
        int getter;
        const char* name;
        const char* value;
    };
    static constexpr Kind kKinds[] = {
        {12, "float", "0"},
        {14, "double", "0"},
        {16, "int", "0"},
        {18, "uint", "0"},
        {20, "long", "int64.New(0)"},
        {22, "ulong", "uint64.New(0)"},
        {24, "string", "'a'"},
        {26, "Vector2", "Vector2.New(0, 0)"},
        {28, "Vector3", "Vector3.New(0, 0, 0)"},
        {30, "Vector4", "Vector4.New(0, 0, 0, 0)"},
        {32, "Quaternion", "Quaternion.New(0, 0, 0, 1)"},
        {34, "Color", "Color.New(0, 0, 0, 0)"},
        {36, "Engine_Rect", "Engine.Rect.New(0, 0, 1, 1)"},
        {38, "Engine_RectOffset", "Engine.RectOffset.New()"},
    };
    std::vector<Meeting> rows;
    for (const auto& [getter, name, value] : kKinds) {
        // A quaternion tween takes its end as Euler angles in a Vector3; the other types end in a
        // value of their own. That end may equal the start, because the rows count calls and not
        // movement.
        const std::string end = getter == 32 ? "Vector3.New(0, 90, 0)" : value;
        for (const int place : {getter, getter + 1}) {
            // Only one function of the pair calls Hit in each row, so a hit belongs to the type at
            // that row's place.
            const bool noteGetter = place == getter;
            rows.push_back(
                {place, "",
                 fmt::format("local Core = Motion.Tweens.Core "
                             "Motion.Tweens.Tweening.To(Core.Getter_{0}(function() {1} return {2} end), "
                             "Core.Setter_{0}(function() {3} end), {4}, 0.1)",
                             name, noteGetter ? "Hit()" : "", value, noteGetter ? "" : "Hit()", end)});
        }
    }
    return rows;
}

// Not here: the web view's contentProcessTerminated, since no content process runs here to end; the last
// callback of getFileDataAsyn, which it takes and never calls; WinInterface's OpenBrowser and
// RegisterFunction, since this player has no embedded browser to call them back; and
// WipeGlass:RegisterCallback, which needs a picture wiped by a drag and is met in the glass's own test.
TEST_F(CallbackTypes, ScriptsMeetThemAtTheirMembers) {
    // Serves the same small scene whatever path is asked for, so LoadAdditive('town') needs no
    // file on disk. It has to be registered before the rows run, as several of them load the town.
    SceneManager::AddSource([](std::string_view) {
        return SceneFile{JsonNode::Parse(R"({"objects": [{"name": "well"}]})", "town.scene")};
    });
    // These getters call Hit and serve the rows whose place is a getter. The setter rows spell out
    // a silent getter instead, because a call from it would count for the wrong type.
    const char* kVectorGetter = "function() Hit() return Vector3.New(0, 0, 0) end";
    const char* kColourGetter = "function() Hit() return Color.New(1, 1, 1, 1) end";
    // clang-format off
    std::vector<Meeting> meetings = {
        {1, "Engine.Application.quitting", "", [] { Raise(Application::quitting); }},
        {2, "Engine.Application.beforeRender", ""},
        {2, "graphic.layoutDirtied", "graphic:SetLayoutDirty()"},
        {2, "graphic.materialDirtied", "graphic:SetMaterialDirty()"},
        {2, "graphic.verticesDirtied", "graphic:SetVerticesDirty()"},
        {4, "", "numbers:ForEach(Hit)"},
        {5, "", "numbers:Sort(function(a, b) Hit() return a - b end)"},
        {8, "", "local sdk = Engine.SceneObject.New('sdk'):AddComponent(SDKInterface) "
                "sdk:AddLuaCallBack('ping', Hit) sdk:CallluaCallBack('ping|payload')"},
        {13, "", "TweenSettings.ToFloat(Hit, 0, 1, 0.1)"},
        {13, "", "Motion.Tweens.Tweening.To(Motion.Tweens.Core.Getter_float(function() return 0 end), "
                 "Motion.Tweens.Core.Setter_float(Hit), 1, 0.1)"},
        {17, "", "TweenSettings.ToInt(Hit, 0, 10, 0.1)"},
        {42, "Engine.Application.lowMemory", "", [] { Raise(Device::lowMemory); }},
        {43, "Engine.Application.logMessage", "print('heard')"},
        {43, "Engine.Application.logMessageOfAnyThread", "", [] { std::thread([] { Log::Info("far"); }).join(); }},
        {44, "Engine.Application.focusChanged", "", [] { Application::SetFocused(false); }},
        {45, "", "Engine.Application.wantsToQuit = function() Hit() return false end Engine.Application.Quit(0)"},
        {46, "", "Engine.AudioClip.Create('hum', 8, 1, 8000, false, Hit)"},
        {49, "", "local toggle = Engine.SceneObject.New('toggle'):AddComponent(Engine.UI.Toggle) "
                 "toggle.onValueChanged:AddListener(Hit) toggle.isOn = not toggle.isOn"},
        {56, "", "local view = Engine.SceneObject.New('view'):AddComponent(Engine.UI.ScrollView) "
                 "view.onValueChanged:AddListener(Hit) view.onValueChanged:Invoke(Vector2.New(0, 1))"},
        {58, "", "input.onValueChanged:AddListener(Hit) input.text = 'changed'"},
        {58, "", "input.onSubmit:AddListener(Hit) input.onSubmit:Invoke('sent')"},
        {53, "ActorAttribute.getLuaActorData", "Engine.SceneObject.New('actor'):AddComponent(ActorAttribute)"},
        {54, "Engine.RectTransform.reapplyDrivenProperties", "local stack = Engine.SceneObject.New('stack') stack.transform.parent = canvas.transform "
                                                          "stack:AddComponent(Engine.UI.StackLayout)"},
        {55, "Engine.Canvas.willRender", "Engine.Canvas.ForceUpdate()"},
        {59, "", "Engine.UI.LayoutUtility.GetProperty(graphic.rectTransform, function() Hit() return 1 end, 0)"},
        {61, "component.disposed", "component:Dispose()"},
        {73, "", "vectors:ForEach(Hit)"},
        {74, "", "vectors:Sort(function(a, b) Hit() return 0 end)"},
        {78, "", "units:ForEach(Hit)"},
        {79, "", "units:Sort(function(a, b) Hit() return 0 end)"},
        {84, "", "TweenSettings.OnComplete_cs(TweenSettings.ToInt(function() end, 0, 1, 0), Hit)"},
        {84, "", "Motion.Tweens.Tweening.Sequence():AppendCallback(Hit)"},
        {81, "", "local dynamic = Engine.SceneObject.New('dynamic'):AddComponent(DynamicLuaBehaviour) "
                "dynamic.usingUpdate = true dynamic:RegisterEvent('Update', Hit)"},

        {2, "", "local writer = Writer() writer.callback = Hit writer:OnCallback()"},
        {2, "", "local writer = Writer() writer.cs_callback = Hit writer:OnCallback()"},
        {9, "", "pointers:ForEach(Hit)"},
        {40, "Engine.Camera.preCull", "", [] { Named<Camera>("eye")->Render(); }},
        {40, "Engine.Camera.preRender", "", [] { Named<Camera>("eye")->Render(); }},
        {40, "Engine.Camera.postRender", "", [] { Named<Camera>("eye")->Render(); }},
        {41, "", "Engine.Application.RequestAdvertisingIdentifier(Hit)"},
        {47, "", "Engine.AudioClip.Create('hum', 8, 1, 8000, false, function() end, Hit)"},
        {57, "", "local events = Engine.SceneObject.New('events') events:AddComponent(Engine.EventSystem.InputModule) "
                 "events:AddComponent(Engine.EventSystem.EventSystem).selected = input.sceneObject "
                 "local label = Engine.SceneObject.New('label') label.transform.parent = input.transform "
                 "input.textComponent = label:AddComponent(Engine.UI.Text) "
                 "input.onValidateInput = function() Hit() return 97 end",
         [] { Input::InjectText("b"); }},
        {73, "", "vectors:ForEach(Hit)"},
        {76, "", "pointers:Sort(function() Hit() return 0 end)"},
        {28, "", std::string("Motion.Tweens.Tweening.ToAxis(") + kVectorGetter + ", Hit, 1, 0.1, Motion.Tweens.AxisConstraint.X)"},
        {29, "", "Motion.Tweens.Tweening.ToAxis(function() return Vector3.New(0, 0, 0) end, Hit, 1, 0.1, Motion.Tweens.AxisConstraint.X)"},
        {28, "", std::string("Motion.Tweens.Tweening.Punch(") + kVectorGetter + ", Hit, Vector3.New(1, 0, 0), 0.1)"},
        {29, "", "Motion.Tweens.Tweening.Punch(function() return Vector3.New(0, 0, 0) end, Hit, Vector3.New(1, 0, 0), 0.1)"},
        {28, "", std::string("Motion.Tweens.Tweening.Shake(") + kVectorGetter + ", Hit, Vector3.New(1, 0, 0), 0.1)"},
        {29, "", "Motion.Tweens.Tweening.Shake(function() return Vector3.New(0, 0, 0) end, Hit, Vector3.New(1, 0, 0), 0.1)"},
        {28, "", std::string("Motion.Tweens.Tweening.ToArray(") + kVectorGetter + ", Hit, { Vector3.New(1, 0, 0) }, { 0.1 })"},
        {29, "", "Motion.Tweens.Tweening.ToArray(function() return Vector3.New(0, 0, 0) end, Hit, { Vector3.New(1, 0, 0) }, { 0.1 })"},
        {34, "", std::string("Motion.Tweens.Tweening.ToAlpha(") + kColourGetter + ", Hit, 0, 0.1)"},
        {35, "", "Motion.Tweens.Tweening.ToAlpha(function() return Color.New(1, 1, 1, 1) end, Hit, 0, 0.1)"},
        {13, "", "Motion.Tweens.Tweening.Between(Hit, 0, 1, 0.1)"},
        {84, "", "TweenSettings.OnStart_cs(TweenSettings.ToInt(function() end, 0, 1, 0.1), Hit)"},
        {84, "", "TweenSettings.OnUpdate_cs(TweenSettings.ToInt(function() end, 0, 1, 0.1), Hit)"},
        {84, "", "Motion.Tweens.Tweening.Sequence():PrependCallback(Hit)"},
        {84, "", "Motion.Tweens.Tweening.Sequence():InsertCallback(0, Hit)"},
        {84, "", "Tweened():OnStart(Hit)"},
        {84, "", "Tweened():OnPlay(Hit)"},
        {84, "", "local tween = Tweened():OnPause(Hit) tween:Pause()"},
        {84, "", "local tween = Tweened():SetAutoKill(false):OnRewind(Hit) tween:Complete() tween:Rewind()"},
        {84, "", "Tweened():OnUpdate(Hit)"},
        {84, "", "Tweened():OnStepComplete(Hit)"},
        {84, "", "Tweened():OnComplete(Hit)"},
        {84, "", "local tween = Tweened():OnKill(Hit) tween:Kill()"},

        {9, "", "events:GetComponent(Telvar.MyInputModule).OnPressDownEvent = Hit", [] { Input::InjectPress({5, 5}); }},
        {9, "", "events:GetComponent(Telvar.MyInputModule).cs_OnPressUpEvent = Hit", [] { Input::InjectRelease({5, 5}); }},
        {48, "", "local load = Engine.Scenes.SceneManager.LoadAdditive('town') load.completed = load.completed + Hit"},
        {50, "Engine.Scenes.SceneManager.sceneLoaded", "Engine.Scenes.SceneManager.LoadAdditive('town')"},
        {51, "Engine.Scenes.SceneManager.sceneUnloaded", "AfterLoading(function(scenes, town) scenes.Unload(town) end)"},
        {52, "Engine.Scenes.SceneManager.activeSceneChanged", "AfterLoading(function(scenes, town) scenes.activeScene = town end)"},
        {60, "", "local talker = Runtime.Diagnostics.Process.New('sh', '-c \"echo out\"') "
                 "talker.outputReceived = talker.outputReceived + Hit talker:Start()"},
        {60, "", "local talker = Runtime.Diagnostics.Process.New('sh', '-c \"echo err >&2\"') "
                 "talker.errorReceived = talker.errorReceived + Hit talker:Start()"},
        {61, "", "local quiet = Runtime.Diagnostics.Process.New('true') quiet.exited = quiet.exited + Hit quiet:Start()"},
        {62, "", "Telvar.EventTriggerListener.Get(Engine.SceneObject.New('trigger')):AddListener(2, Hit)",
         [] { Named<EventTriggerListener>("trigger")->Receive(ui::EventKind::PointerDown, *MakeRef<ui::PointerEventData>()); }},
        {62, "", "Telvar.EventTriggerListener.Get(Engine.SceneObject.New('trigger_cs')):AddListener_cs(2, Hit)",
         [] { Named<EventTriggerListener>("trigger_cs")->Receive(ui::EventKind::PointerDown, *MakeRef<ui::PointerEventData>()); }},
        {64, "", "local list = Wrapped(Telvar.UIWrapContent) list.itemSize = 50 list.onInitializeItem = Hit list:SetCount(3)"},
        {64, "", "local list = Wrapped(Telvar.UIWrapContent) list.itemSize = 50 list.cs_onInitializeItem = Hit list:SetCount(3)"},
        {65, "", "local stack = Wrapped(Telvar.UIWrapAutoContent) stack.onInitializeItem = Hit stack:InitWrapAutoContent()"},
        {65, "", "local stack = Wrapped(Telvar.UIWrapAutoContent) stack.cs_onInitializeItem = Hit stack:InitWrapAutoContent()"},
        {66, "", "button.pointDownAction = Hit", Point<&MyButton::OnPointerDown>},
        {66, "", "button.cs_pointDownAction = Hit", Point<&MyButton::OnPointerDown>},
        {66, "", "button.pointUpAction = Hit", Point<&MyButton::OnPointerUp>},
        {66, "", "button.cs_pointUpAction = Hit", Point<&MyButton::OnPointerUp>},
        {66, "", "button.guideUpAction = Hit", Point<&MyButton::OnPointerUp>},
        {66, "", "button.cs_guideUpAction = Hit", Point<&MyButton::OnPointerUp>},
        {66, "", "button.clickAction = Hit", Point<&MyButton::OnPointerClick>},
        {66, "", "button.cs_clickAction = Hit", Point<&MyButton::OnPointerClick>},
        {66, "", "button.clickAction = function() end button.guideClickAction = Hit", ClickGuided},
        {66, "", "button.clickAction = function() end button.cs_guideClickAction = Hit", ClickGuided},
        {67, "Telvar.MyButton.FollowDownAction", "", PointFollowing<&MyButton::OnPointerDown>},
        {67, "Telvar.MyButton.FollowUpAction", "", PointFollowing<&MyButton::OnPointerUp>},
        {67, "Telvar.MyButton.FollowClickAction", "", PointFollowing<&MyButton::OnPointerClick>},
        {68, "", "local text = Engine.SceneObject.New('text'):AddComponent(MyText) text.OnTextChange = Hit text.text = 'new'"},
        {68, "", "local text = Engine.SceneObject.New('text'):AddComponent(MyText) text.cs_OnTextChange = Hit text.text = 'new'"},
        {70, "", "button.pointUpAction = function() end Common.CheckSmartGuide = Hit", Point<&MyButton::OnPointerUp>},
        {80, "", "Telvar.FileUtils.Instance:getFileDataAsyn(root .. 'note', Hit, nil, nil)"},
        {82, "sequencer.playbackStarted", "sequencer:Stop() sequencer:Play()"},
        {82, "sequencer.playbackPaused", "sequencer:Play() sequencer:Pause()"},
        {82, "sequencer.playbackStopped", "sequencer:Play() sequencer:Stop()"},
        {82, "sequencer.playbackFinished", "sequencer:PlayFromStart()"},
        {82, "sequencer.runningTimeSet", "sequencer.runningTime = 0.01"},
        {83, "sequencer.beforeUpdate", "sequencer:PlayFromStart()"},
        {83, "sequencer.afterUpdate", "sequencer:PlayFromStart()"},

        {1, "", "local list = ScrollList() list.cs_onScrollToEnd = Hit "
                "Later(function() Scroller(list).verticalNormalizedPosition = 0 end)"},
        {1, "", "local list = ScrollList() list.onScrollToEnd = Hit "
                "Later(function() Scroller(list).verticalNormalizedPosition = 0 end)"},
        {1, "", "local list = ScrollList() list.cs_onScrollToBegin = Hit "
                "Later(function() Scroller(list).verticalNormalizedPosition = 0 "
                "Later(function() Scroller(list).verticalNormalizedPosition = 1 end) end)"},
        {1, "", "local list = ScrollList() list.onScrollToBegin = Hit "
                "Later(function() Scroller(list).verticalNormalizedPosition = 0 "
                "Later(function() Scroller(list).verticalNormalizedPosition = 1 end) end)"},
        {1, "", "uPreLoadAsset.funCheckPreLoadAssets = Hit uPreLoadAsset.CheckPreLoadAssets()"},
        {63, "", "local packager = Telvar.AutoUpdatePackager.New() packager:SetCallback(Hit, 'done', nil) "
                 "packager:RunCallback()"},
        {63, "", "Polled():PackagePatchV2(root .. 'patched', root .. 'none.ztp', Hit, 'done', 'failed')"},
        {63, "", "Polled():Download(site .. '/news', 9, root .. 'fetched', Hit, 'done')"},
        {63, "", "Polled():DownloadV2(site .. '/news', 9, root .. 'fetched', Hit, 'done', true)"},
        {114, "view.pageStarted", "view:Load(site .. '/news')"},
        {115, "view.pageFinished", "view:Load(site .. '/news')"},
        {68, "", "view:GetContent(Hit)"},
        {116, "view.pageError", "view:Load('http://127.0.0.1:1/')"},
        {117, "view.messageReceived", "view:Load('telvar://buy?item=axe')"},
        {122, "", "view:EvaluateScript('1', Hit)"},
        {122, "", "view:AddScript('extra', '1', Hit)"},
        {1, "", "view:Show(WebViewEdge.Left, 0.01, Hit)"},
        {1, "", "view:AnimateTo(Engine.Rect.New(0, 0, 10, 10), 0.01, Hit)"},
        {118, "", "view.shouldClose = function() Hit() return false end view:Show(WebViewEdge.Left, 0)", Escape},
        {119, "view.keyReceived", "view:Show(WebViewEdge.Left, 0)", Escape},
        {120, "view.orientationChanged", "", [] { Screen::SetOrientation(Orientation::Portrait); }},
        {1, "", "view:Hide(WebViewEdge.Left, 0.01, Hit)"},
    };
    // clang-format on
    for (const auto& [place, list] :
         {std::pair{3, "numbers"}, {72, "vectors"}, {75, "pointers"}, {77, "units"}})
        std::ranges::move(SearchesOf(place, list), std::back_inserter(meetings));
    // The generated rows follow the written ones and can still search the lists, since ForEach and
    // Sort take no element out.
    std::ranges::move(ValueTweens(), std::back_inserter(meetings));
    // Creates the globals the rows use, so it must run before Meet. Lists hold two elements, as
    // sorting one would compare nothing. Tweened makes a tween of duration 0, which finishes
    // within the next frames but still leaves the row time to attach Hit. Later runs a step once
    // at an UpdateBeat, removing itself first; the scroll-to-begin rows nest two, so that the list
    // reaches its end before it returns. Polled calls RunCallback at each update to hand over
    // finished work. AfterLoading takes the last loaded scene as the town.
    Run(R"(hits = 0
           local Typed = Runtime.Collections.Typed
           numbers = Typed.List_int.New() numbers:Add(2) numbers:Add(1)
           vectors = Typed.List_Vector3.New() vectors:Add(Vector3.New(1, 2, 3)) vectors:Add(Vector3.New(0, 0, 0))
           units = Typed.List_PKAreaInfo_PKAreaUnit.New()
           units:Add(PKAreaInfo.PKAreaUnit.New()) units:Add(PKAreaInfo.PKAreaUnit.New())
           canvas = Engine.SceneObject.New("canvas")
           canvas:AddComponent(Engine.Canvas)
           local item = Engine.SceneObject.New("item")
           item.transform.parent = canvas.transform
           graphic = item:AddComponent(Engine.UI.Image)
           input = Engine.SceneObject.New("input"):AddComponent(Engine.UI.InputField)
           input.transform.parent = canvas.transform
           component = Runtime.Components.Component.New()
           pointers = Typed.List_Engine_EventSystem_PointerEventData.New()
           pointers:Add(Engine.EventSystem.PointerEventData.New()) pointers:Add(Engine.EventSystem.PointerEventData.New())
           Engine.SceneObject.New("eye"):AddComponent(Engine.Camera)
           function Tweened() return TweenSettings.ToInt(function() end, 0, 1, 0) end
           events = Engine.SceneObject.New("events")
           events:AddComponent(Telvar.MyInputModule)
           events:AddComponent(Engine.EventSystem.EventSystem).selected = canvas
           local held = Engine.SceneObject.New("button")
           held.transform.parent = canvas.transform
           held:AddComponent(Engine.UI.Image)
           button = held:AddComponent(Telvar.MyButton)
           sequencer = Engine.SceneObject.New("sequencer"):AddComponent(Cutscene.Sequencer)
           sequencer.duration = 0.01
           function AfterLoading(step)
             local scenes = Engine.Scenes.SceneManager
             local load = scenes.LoadAdditive("town")
             load.completed = load.completed + function() step(scenes, scenes.loadedScenes[scenes.loadedScenes.Count - 1]) end
           end
           function Writer()
             local writer = Engine.SceneObject.New("writer")
             writer:AddComponent(Engine.UI.Text)
             return writer:AddComponent(TypewriterEffect)
           end
           function Later(step)
             local once
             once = function() UpdateBeat:Remove(once) step() end
             UpdateBeat:Add(once)
           end
           function Scroller(list) return list.transform.parent.sceneObject:GetComponent(Engine.UI.ScrollView) end
           function ScrollList()
             local list = Wrapped(Telvar.UIWrapContent)
             list.itemSize = 50
             list:SetCount(30)
             return list
           end
           view = Engine.SceneObject.New("web"):AddComponent(WebView)
           function Polled()
             local packager = Telvar.AutoUpdatePackager.New()
             UpdateBeat:Add(function() packager:RunCallback() end)
             return packager
           end
           function Wrapped(class)
             local view = Engine.SceneObject.New("view")
             view.transform.parent = canvas.transform
             view:AddComponent(Engine.UI.Image)
             local scroll = view:AddComponent(Engine.UI.ScrollView)
             scroll.horizontal, scroll.inertia = false, false
             local content = Engine.SceneObject.New("content")
             content.transform.parent = view.transform
             scroll.content = content:AddComponent(Engine.UI.Image).rectTransform
             local list = content:AddComponent(class)
             for i = 1, 3 do
               local item = Engine.SceneObject.New("item")
               item.transform.parent = content.transform
               item:AddComponent(Engine.UI.Image).transform.sizeDelta = Vector2.New(50, 50)
             end
             return list
           end)");
    // The server must live until Meet returns, because web views and downloads in the rows fetch
    // /news from it while frames run.
    LoopbackServer server;
    server.Serve("/news", "all quiet");
    // The rows read site and root only when their setup runs, so setting them just before Meet is
    // early enough.
    SetGlobal("site", server.Url());
    // The empty last part leaves a separator at the end of the path, so a row can append a bare
    // file name, as in root .. 'note'.
    SetGlobal("root", folder / "");
    folder.Write("note", "written");
    Meet(meetings);
}

/// What needs a packed game: loads and the instance pool.
class LoadCallbacks : public Meetings<GameTest> {
protected:
    // The assets are in place before Boot starts the game. Boot's script sets spark, the path that
    // the rows load, written without the assets folder and without the extension.
    LoadCallbacks() {
        Write("assets/prefab/effect/character/spark.prefab", R"({"name": "spark"})");
        // Stored as Maps/Town but loaded as maps/town and as town, so the lookup has to cope with
        // both the case and the missing folder.
        Write("assets/Maps/Town.scene", R"({"objects": [{"name": "well"}]})");
        Boot("spark = 'prefab/effect/character/spark'");
    }
};

// Repeats the check for callbacks that fire when an object, an asset or a scene has been loaded.
// None of these rows names a member, so the call of Hit is all that is checked.
// AssetBundleLoader.Load appears twice because it has a short and a long form, with the callback
// in different positions. The last row registers its action before it loads anything, so that the
// action is there when the load finishes.
TEST_F(LoadCallbacks, ScriptsMeetThemAtTheirMembers) {
    Meet({
        {69, "", "Common.create_cb = Hit Common.CreateEffObj(spark, 1)"},
        {69, "", "ObjectFactory.Instance:CreateObject(spark, Hit, 1)"},
        {71, "", "Telvar.AssetBundleLoader.Load(spark, Hit, 1)"},
        {71, "", "Telvar.AssetBundleLoader.Load(spark, '', nil, Hit, 1)"},
        {71, "", "Telvar.AssetBundleLoader.LoadAsset(spark, '', nil, Hit, function() end, 1)"},
        {71, "", "ResourceMgr.Load(spark, '', nil, Hit, function() end, 1)"},
        {1, "",
         "SceneLogic.Instance:RegisterLoadFinishAction(Hit) ResourceMgr.LoadImme('maps/town', '', nil, true) "
         "Engine.Scenes.SceneManager.LoadAdditive('town')"},
    });
}

}  // namespace
}  // namespace Telvar::test
