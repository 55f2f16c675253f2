#include "host/bindings/runtime_wraps.h"

#include <charconv>

#include "base/encodings.h"
#include "base/file_operations.h"
#include "base/files.h"
#include "base/numbers.h"
#include "base/stopwatch.h"
#include "host/core/facade.h"
#include "host/core/lua_manager.h"
#include "host/utils/common.h"
#include "script/collector.h"
#include "script/hidden_class.h"
#include "services/runtime/process.h"
#include "services/runtime/time_span.h"

namespace Telvar {
namespace {

using namespace services;

int CheckedRadix(int radix) {
    if (radix < 2 || radix > 36) throw ArgumentError("the radix {} is not in 2..36", radix);
    return radix;
}

/// The digits of `value` in a radix of 2 to 36, with a minus sign when it is negative.
std::string ToDigits(std::int64_t value, int radix) {
    char digits[65];
    return {digits, std::to_chars(digits, std::end(digits), value, CheckedRadix(radix)).ptr};
}

/// The integer that the digits of a radix of 2 to 36 give; an error unless they are all digits.
std::int64_t FromDigits(std::string_view digits, int radix) {
    std::int64_t value = 0;
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, value, CheckedRadix(radix));
    if (error != std::errc() || stop != end)
        throw FormatError("\"{}\" is no integer of radix {}", digits, radix);
    return value;
}

Ref<script::State> GameScripts() {
    const Ref<script::State> state = GameFacade::Instance().GetLuaManager_zt()->State();
    if (!state) throw StateError("the scripts are closed");
    return state;
}

}  // namespace

void Runtime_TimeSpanWrap::Register(script::State& state) {
    state.Class<TimeSpan>()
        .Constructor<>()
        .Constructor<double, double, double, double>()
        .Static("FromSeconds", &TimeSpan::FromSeconds)
        .Static("FromMilliseconds", &TimeSpan::FromMilliseconds)
        .Property("days", &TimeSpan::Days)
        .Property("hours", &TimeSpan::Hours)
        .Property("minutes", &TimeSpan::Minutes)
        .Property("seconds", &TimeSpan::Seconds)
        .Property("milliseconds", &TimeSpan::Milliseconds)
        .Property("totalSeconds", &TimeSpan::TotalSeconds)
        .Property("totalMilliseconds", &TimeSpan::TotalMilliseconds)
        .Method("__tostring", &TimeSpan::ToText)
        .Method("__add", &TimeSpan::operator+)
        .Method("__sub", static_cast<TimeSpan (TimeSpan::*)(TimeSpan) const>(&TimeSpan::operator-))
        .Static("__unm", [](TimeSpan span, TimeSpan) { return -span; })
        .Static("__mul", [](TimeSpan span, double factor) { return span * factor; })
        .Static("__mul", [](double factor, TimeSpan span) { return span * factor; })
        .Static("__div", [](TimeSpan span, double divisor) { return span / divisor; })
        .Method("__eq", [](TimeSpan a, TimeSpan b) { return a == b; })
        .Method("__lt", [](TimeSpan a, TimeSpan b) { return a < b; })
        .Method("__le", [](TimeSpan a, TimeSpan b) { return a <= b; });
}

void Runtime_ConvertWrap::Register(script::State& state) {
    state
        .StaticClass("Convert")
        /// The bytes as Base64 text.
        .Static("ToBase64", [](const Bytes& bytes) { return ToBase64(bytes); })
        .Static("FromBase64", &FromBase64)
        /// The bytes as hexadecimal digits, two for each.
        .Static("ToHex", [](const Bytes& bytes) { return ToHex(bytes); })
        .Static("FromHex", &FromHex)
        .Static("ToDigits", &ToDigits, {10})
        .Static("FromDigits", &FromDigits, {10})
        .Static("ToNumber", &Parse<double>);
}

void Runtime_GarbageCollectorWrap::Register(script::State& state) {
    state
        .StaticClass("GarbageCollector")
        /// Runs a full garbage collection of the scripts now.
        .Static("Collect", [] { GameScripts()->CollectGarbage(); })
        /// The memory that the scripts use, in bytes.
        .StaticProperty("bytesInUse", [] { return script::BytesInUse(*GameScripts()); })
        .StaticProperty("collectionCount", &Common::GetGCCount);
}

void Runtime_SharedObjectWrap::Register(script::State& state) {
    state.Class<SharedObject>().Constructor<>().Variable("identity", &SharedObject::identity);
}

void Runtime_Files_FileWrap::Register(script::State& state) {
    state.StaticClass("File")
        .Static("Exists", &files::IsFile)
        /// The size of the file, in bytes.
        .Static("Size", [](std::string_view path) { return static_cast<double>(files::SizeOf(path)); })
        .Static("ReadText", &files::ReadText)
        .Static("ReadBytes", &files::ReadBytes)
        .Static("Write", [](std::string_view path, const Bytes& content) { files::Replace(path, content); })
        .Static("Append", [](std::string_view path, const Bytes& content) { files::Append(path, content); })
        .Static("Copy", &files::CopyFile)
        .Static("Move", &files::Move)
        .Static("Delete", &files::RemoveFile);
}

void Runtime_Files_DirectoryWrap::Register(script::State& state) {
    state.StaticClass("Directory")
        .Static("Exists", &files::IsFolder)
        .Static("Create", &files::CreateFolders)
        .Static("Files", &files::ListFiles)
        .Static("Folders", &files::ListFolders)
        .Static("AllFiles", &files::ListRecursively)
        .Static("Copy", &files::CopyFolder)
        .Static("Move", &files::Move)
        .Static("Delete", &files::RemoveFolder, {false});
}

void Runtime_Diagnostics_StopwatchWrap::Register(script::State& state) {
    state.Class<Stopwatch>()
        .Constructor<>()
        .Static("StartNew", &Stopwatch::StartNew)
        .Method("Start", &Stopwatch::Start)
        .Method("Stop", &Stopwatch::Stop)
        .Method("Reset", &Stopwatch::Reset)
        .Method("Restart", &Stopwatch::Restart)
        .Property("isRunning", &Stopwatch::IsRunning)
        .Property("elapsedSeconds", &Stopwatch::ElapsedSeconds)
        /// The time it has run, in milliseconds.
        .Property("elapsedMilliseconds", [](const Stopwatch& watch) { return watch.ElapsedSeconds() * 1000; })
        .Property("elapsed",
                  [](const Stopwatch& watch) { return TimeSpan::FromSeconds(watch.ElapsedSeconds()); });
}

void Runtime_Diagnostics_ProcessWrap::Register(script::State& state) {
    script::HiddenClass<ReceivedLine>(state, "ReceivedLine", &TypeOf<EventArguments>())
        .Variable("line", &ReceivedLine::line);

    state.Class<Process, Disposable>()
        .Constructor<std::string, std::string>({"", ""})
        .Variable("program", &Process::program)
        .Variable("arguments", &Process::arguments)
        .Variable("workingFolder", &Process::workingFolder)
        .Method("Start", &Process::Start)
        .Method("Kill", &Process::Kill)
        .Method("WaitForExit", &Process::WaitForExit)
        .Property("id", &Process::Id)
        .Property("hasExited", &Process::HasExited)
        .Property("exitCode", &Process::ExitCode)
        .Event("outputReceived", &Process::outputReceived)
        .Event("errorReceived", &Process::errorReceived)
        .Event("exited", &Process::exited);
}

void Runtime_Components_ComponentWrap::Register(script::State& state) {
    script::HiddenClass<EventArguments>(state, "EventArguments");

    state.Class<Disposable, SharedObject>("Component")
        .Constructor<>()
        .Method("Dispose", &Disposable::Dispose)
        .Property("isDisposed", &Disposable::IsDisposed)
        .Event("disposed", &Disposable::disposed);
}

}  // namespace Telvar
