#include "host/bindings/script_wraps.h"

#include "base/log.h"
#include "script/binding.h"
#include "script/looper.h"

namespace Telvar {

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

}  // namespace Telvar
