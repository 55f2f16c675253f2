#pragma once

#include <exception>
#include <string>
#include <string_view>

// What the parts of the library share. Any thread may use it. Log through these, never through base's Log:
// the library's copy of that is not the program's.

namespace Telvar::native {

void LogProblem(std::string_view line);
void LogDetail(std::string_view line);

/// Says so when the logging of package files is switched on.
void LogFileOpened(std::string_view name);

/// What zt_SetOption was given; empty when nothing was.
std::string Option(std::string_view name);

/// The body of an entry point: an error is logged, and the caller gets `failure`.
template <class Result, class Work>
Result Guarded(Result failure, Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        LogProblem(error.what());
        return failure;
    }
}

}  // namespace Telvar::native
