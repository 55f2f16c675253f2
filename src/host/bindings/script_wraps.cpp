#include "host/bindings/script_wraps.h"

#include "base/log.h"
#include "script/binding.h"
#include "script/looper.h"

namespace Telvar {
namespace {

/// When a script function runs that is injected into a method of the host.
enum class InjectionType {
    None,     ///< Nothing is injected.
    Before,   ///< Runs before the method.
    After,    ///< Runs after the method.
    Replace,  ///< Runs in place of the method.
};

}  // namespace

void ScriptLogWrap::Register(script::State& state) {
    state.StaticClass("ScriptLog")
        .Static("Info", [](std::string_view line) { Log::Info(line); })
        .Static("Warning", [](std::string_view line) { Log::Warning(line); })
        .Static("Error", [](std::string_view line) { Log::Error(line); })
        .StaticProperty("enabled", &Log::IsEnabled, &Log::SetEnabled);
}

void LooperWrap::Register(script::State& state) {
    state.Class<script::Looper, engine::Behaviour>().Method("Stop", &script::Looper::Stop);
}

// The host is compiled without injection points, and the station tells scripts so.
void Script_InjectionStationWrap::Register(script::State& state) {
    state
        .StaticClass("InjectionStation")
        /// How a method is injected: always None here.
        .Static("TypeAt", [](std::string_view /*method*/) { return InjectionType::None; })
        .Static("Inject", [](std::string_view method, InjectionType, const Ref<script::Function>&) {
            throw ArgumentError("\"{}\" has no injection point", method);
        });  ///< Throws ArgumentError: the host has no injection points.
}

void Script_InjectionTypeWrap::Register(script::State& state) {
    using enum InjectionType;
    state.Enum<InjectionType>()
        .Value("None", None)
        .Value("Before", Before)
        .Value("After", After)
        .Value("Replace", Replace);
}

}  // namespace Telvar
