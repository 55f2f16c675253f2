#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <string_view>

// `make bench` prints one table of figures, baselines and targets; `build/telvar_bench WORD` runs the
// groups whose names hold WORD, and `--check` runs each measurement once and judges no figure, only whether
// every group runs to its end. Each group runs in a process of its own, with the log off.

namespace Telvar::bench {

using benchmark::DoNotOptimize;
using Work = std::function<void()>;

/// The seconds that one operation takes, when `work` does `operations` of them: the best of several runs.
double Measure(const Work& work, double operations = 1);

/// How long one run of `work` takes.
double SecondsOf(const Work& work);

/// The least seconds that `first` gives in `processes` fresh processes, one after another: for what
/// happens once in a process, which one run alone would measure mostly as the machine's noise. Call it
/// before the process has done that work itself, so that each child starts as cold as a new process.
double BestInFreshProcesses(const std::function<double()>& first, int processes);

/// Rows of the table. Times are seconds.
void ReportTime(std::string_view figure, double time, double most);
void ReportRatio(std::string_view figure, double time, double baseline, double mostTimes);
/// For a cost that comes on top of the baseline's: it shows the difference, which must be at most `most`.
void ReportTimeBeyond(std::string_view figure, double time, double baseline, double most);
void ReportAmount(std::string_view figure, double amount, double most, std::string_view unit = "");

/// A time against a fixed target, beside a baseline that shows what the machine can do.
void ReportTimeBeside(std::string_view figure, double time, double baseline, double most);

/// Measures the two in turns, so that a busy machine slows both alike, and reports their ratio. For work that
/// uses up what it works on, `prepare` lays that out again before each run of `work`, outside the timing.
void Compare(std::string_view figure, const Work& work, const Work& baseline, double operations,
             double mostTimes, const Work& prepare = {});

/// A static one of these adds a group.
struct Group {
    Group(std::string_view name, Work run);
};

}  // namespace Telvar::bench
