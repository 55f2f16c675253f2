#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string_view>

namespace Telvar {

/// How much a log line matters: information, a warning or an error.
enum class LogLevel { Info, Warning, Error };

/// The program's one log: information goes to stdout, warnings and errors to stderr. Any thread may
/// write. A call with one argument writes it as it is; with more, the first is a format.
class Log {
public:
    static void Write(LogLevel level, std::string_view line);

    /// Writes what a script prints, as information that is shown whatever the least level shown.
    static void Print(std::string_view line);

    /// Lines below this level are no longer shown, though listeners still hear them. Information at first.
    static void ShowFrom(LogLevel least);

    /// Writes the line as information, to stdout.
    static void Info(std::string_view line) { Write(LogLevel::Info, line); }
    /// Writes the line as a warning, to stderr.
    static void Warning(std::string_view line) { Write(LogLevel::Warning, line); }
    /// Writes the line as an error, to stderr.
    static void Error(std::string_view line) { Write(LogLevel::Error, line); }

    template <class A, class... B>
    static void Info(fmt::format_string<const A&, const B&...> format, const A& a, const B&... b) {
        Info(fmt::vformat(format, fmt::make_format_args(a, b...)));
    }
    template <class A, class... B>
    static void Warning(fmt::format_string<const A&, const B&...> format, const A& a, const B&... b) {
        Warning(fmt::vformat(format, fmt::make_format_args(a, b...)));
    }
    template <class A, class... B>
    static void Error(fmt::format_string<const A&, const B&...> format, const A& a, const B&... b) {
        Error(fmt::vformat(format, fmt::make_format_args(a, b...)));
    }

    /// Writes an error that nobody handled. These are counted even while the log is off, since they
    /// decide the exit status.
    static void Uncaught(std::string_view message);
    static int UncaughtCount();

    /// Whether log lines are written at all.
    static bool IsEnabled();
    static void SetEnabled(bool enabled);

    /// Hears every line while it exists, on the thread that wrote the line. Lines that a listener
    /// writes itself are printed but not heard.
    class Listener {
    public:
        explicit Listener(std::function<void(LogLevel, std::string_view)> hear);
        ~Listener();
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;

    private:
        friend Log;
        std::function<void(LogLevel, std::string_view)> hear_;
    };

private:
    static void ShowAndTell(LogLevel level, std::string_view line, bool shown);
};

/// Runs one unit of work whose failure must not stop the others. False when it threw.
template <class Work>
bool RunLogged(Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& error) {
        Log::Uncaught(error.what());
        return false;
    }
}

}  // namespace Telvar
