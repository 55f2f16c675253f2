/*
 * Takes the host's log sink, log level and options through exported C functions and serves them to
 * the other parts of the library. A line first passes a level or switch check and then goes to the
 * sink with a running number. The logging state is atomic, while the options sit in a map behind a
 * mutex.
 */
#include "native/library.h"

#include <atomic>
#include <map>
#include <mutex>

#include "base/ref.h"
#include "native/entry_points.h"

namespace Telvar::native {
namespace {

constexpr int kProblemLevel = 1;
constexpr int kDetailLevel = 10;

std::atomic<zt_LogSink> sink = nullptr;
std::atomic<int> highestLevel = 0;
std::atomic<bool> logsFiles = false;

struct Options {
    std::mutex mutex;
    std::map<std::string, std::string, std::less<>> values;
};

void Send(int level, std::string_view line) {
    static std::atomic<int> lineNumber = 0;
    // The sink is loaded once, so that the pointer tested is the one called even if another thread
    // replaces it in between. The copy supplies the terminating zero that a string_view may lack.
    if (const zt_LogSink send = sink) send(++lineNumber, level, std::string(line).c_str());
}

}  // namespace

void LogProblem(std::string_view line) {
    if (highestLevel >= kProblemLevel) Send(kProblemLevel, line);
}

void LogDetail(std::string_view line) {
    if (highestLevel >= kDetailLevel) Send(kDetailLevel, line);
}

void LogFileOpened(std::string_view name) {
    // Its own switch decides here, whatever highestLevel is.
    if (logsFiles) Send(kDetailLevel, "reading " + std::string(name));
}

std::string Option(std::string_view name) {
    Options& options = Immortal<Options>();
    const std::lock_guard lock(options.mutex);
    const auto found = options.values.find(name);
    return found == options.values.end() ? "" : found->second;
}

TELVAR_ENTRY_POINT void luainit_setlog_forlua_c(zt_LogSink log, int lv) {
    sink = log;
    highestLevel = lv;
}

TELVAR_ENTRY_POINT void zt_ZTP_SetZtFileLog(int bLog) {
    logsFiles = bLog != 0;
}

TELVAR_ENTRY_POINT void zt_SetOption(const char* name, const char* value) {
    Options& options = Immortal<Options>();
    const std::lock_guard lock(options.mutex);
    options.values[name] = value;
}

TELVAR_ENTRY_POINT int zt_isARM64() {
    return sizeof(void*) == 8;
}

}  // namespace Telvar::native
