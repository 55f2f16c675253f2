/*
 * Runs groups of measurements and prints how each figure stands against its target. Static Group
 * objects register their work in one shared map before main starts; main then picks groups by name
 * and runs them one at a time, each in a forked child. Inside the child, times come from BestTimes
 * or from further forked processes, and rows go out through PrintRow. The parent learns from the
 * exit status whether a group failed. onlyChecking must be set before the first fork, as the
 * children inherit it by copy.
 */
#include "bench.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <map>
#include <optional>

#include "base/error.h"
#include "base/log.h"
#include "base/ref.h"
#include "base/text.h"

namespace Telvar::bench {
namespace {

// The map keeps its keys sorted, so groups run in order of name, whichever static constructor ran
// first. The keys are views: a name must outlive the map, as a literal does.
struct Groups : std::map<std::string_view, Work> {};

constexpr int kLeastRuns = 5;
constexpr double kLeastSeconds = 0.4;
/// A group that runs longer than this has hung.
constexpr unsigned kMostSecondsOfGroup = 300;

constexpr std::string_view kUsage = R"(usage: telvar_bench [--check] [WORD]

Runs each group of measurements in a process of its own and prints a table of figures, baselines and targets.
  WORD     runs only the groups whose names hold WORD
  --check  runs each group once to its end, without measuring it against its targets, and fails when a
           group throws, crashes or hangs
)";

/// Set before any group runs: each measurement runs once, and no figure is judged.
bool onlyChecking = false;

/// Work to time, and what must be laid out again, untimed, before each run of it.
struct Timed {
    Work work;
    Work prepare;
};

// Gives the shortest time of each work. The works take turns within a run, and runs go on until
// there have been 5 of them and 0.4 s of timed work: a single work of 1 s runs 5 times, one of 10
// ms about 40 times.
std::vector<double> BestTimes(const std::vector<Timed>& works) {
    std::vector<double> best(works.size(), 1e300);
    double spent = 0;
    const int leastRuns = onlyChecking ? 1 : kLeastRuns;
    const double leastSeconds = onlyChecking ? 0 : kLeastSeconds;
    for (int run = 0; run < leastRuns || spent < leastSeconds; ++run) {
        for (std::size_t i = 0; i < works.size(); ++i) {
            if (works[i].prepare) works[i].prepare();
            const double time = SecondsOf(works[i].work);
            best[i] = std::min(best[i], time);
            spent += time;
        }
    }
    return best;
}

// Picks the unit by size: 5e-7 gives 500.0 ns, 0.00035 gives 350.0 us and 0.035 gives 35.00 ms.
std::string TimeText(double seconds) {
    if (seconds < 1e-6) return fmt::format("{:.1f} ns", seconds * 1e9);
    if (seconds < 1e-3) return fmt::format("{:.1f} us", seconds * 1e6);
    return fmt::format("{:.2f} ms", seconds * 1e3);
}

void PrintRow(std::string_view figure, std::string_view measured, std::string_view baseline,
              std::string_view target, std::string_view verdict) {
    std::string row = fmt::format("{:<58}{:>20}{:>12}{:>14}  {}", figure, measured, baseline, target, verdict);
    row.erase(row.find_last_not_of(' ') + 1);
    fmt::print("{}\n", row);
    // A group's process leaves through _exit, which does not flush stdout, so a row still in the
    // buffer would be lost.
    std::fflush(stdout);
}

void PrintFigure(std::string_view figure, std::string_view measured, std::string_view baseline,
                 std::string_view most, bool met) {
    if (onlyChecking) return;
    PrintRow(fmt::format("  {}", figure), measured, baseline, fmt::format("<= {}", most),
             met ? "met" : "MISSED");
}

/// Its exit status.
int WaitFor(pid_t child) {
    int status = 0;
    // A signal can interrupt the wait before the child has ended, so the wait is taken up again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

void PrintFailure(std::string_view why) {
    PrintRow(fmt::format("  the group FAILED: {}", why), "", "", "", "");
}

/// In the group's own process: a failure that the group can still tell is printed here.
[[noreturn]] void RunAsChild(const Work& group) {
    Log::SetEnabled(false);
    // Unless something handles SIGALRM, it kills this process, and the parent then names the
    // timeout.
    alarm(kMostSecondsOfGroup);
    std::string failure;
    try {
        group();
        // A group that returns normally still fails when the log has counted uncaught errors.
        if (const int errors = Log::UncaughtCount()) failure = fmt::format("uncaught errors: {}", errors);
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) PrintFailure(failure);
    // Leaves without running static destructors or exit handlers, which this process merely copied
    // from its parent.
    _exit(failure.empty() ? 0 : 1);
}

/// What a group's process ended by, when the group could not tell it itself.
std::optional<std::string> UntoldFailure(int status) {
    if (WIFEXITED(status)) {
        const int code = WEXITSTATUS(status);
        // RunAsChild exits with 0 or 1, and has printed the reason itself before a 1; a higher
        // code means that something else ended the process.
        return code <= 1 ? std::nullopt : std::optional(fmt::format("its process exited with {}", code));
    }
    const int signal = WTERMSIG(status);
    if (signal == SIGALRM) return fmt::format("it did not end within {} s", kMostSecondsOfGroup);
    return fmt::format("its process was killed by signal {} ({})", signal, strsignal(signal));
}

/// Runs the group in a process of its own, so that a crash in it is named as that group's failure.
bool RunInOwnProcess(const Work& group) {
    // Text still in the buffer would be copied by the fork and could then be printed twice.
    std::fflush(stdout);
    const pid_t child = fork();
    if (child < 0) {
        PrintFailure("no process could be started for it");
        return false;
    }
    if (child == 0) RunAsChild(group);
    const int status = WaitFor(child);
    if (const std::optional<std::string> failure = UntoldFailure(status)) PrintFailure(*failure);
    // The status is zero for a normal exit with code 0; a signal or another code makes it nonzero.
    return status == 0;
}

/// What a child measured, or nothing when it failed.
std::optional<double> MeasuredInChild(const std::function<double()>& first) {
    int channel[2];
    if (pipe(channel) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child < 0) {
        close(channel[0]);
        close(channel[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(channel[0]);
        const double seconds = first();
        const bool sent = write(channel[1], &seconds, sizeof seconds) == sizeof seconds;
        _exit(sent ? 0 : 1);
    }
    // If the parent kept its own write end open, read would wait for ever on a child that died
    // without writing.
    close(channel[1]);
    double seconds = 0;
    const bool received = read(channel[0], &seconds, sizeof seconds) == sizeof seconds;
    close(channel[0]);
    // The wait comes first in this statement, so the child is reaped even when nothing was
    // received.
    if (const int status = WaitFor(child); !received || status != 0) return std::nullopt;
    return seconds;
}

}  // namespace

double SecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double BestInFreshProcesses(const std::function<double()>& first, int processes) {
    std::optional<double> best;
    // Children that fail are passed over; it is an error only when none of them gave a time.
    for (int process = 0; process < (onlyChecking ? 1 : processes); ++process) {
        if (const std::optional<double> seconds = MeasuredInChild(first))
            best = std::min(best.value_or(*seconds), *seconds);
    }
    if (!best) throw StateError("no fresh process measured it");
    return *best;
}

double Measure(const Work& work, double operations) {
    return BestTimes({{work}}).front() / operations;
}

void ReportTime(std::string_view figure, double time, double most) {
    PrintFigure(figure, TimeText(time), "", TimeText(most), time <= most);
}

// A time of 3 us against a baseline of 2 us shows as 3.0 us = 1.5x, which misses a target of 1.2x.
void ReportRatio(std::string_view figure, double time, double baseline, double mostTimes) {
    PrintFigure(figure, fmt::format("{} = {:.3g}x", TimeText(time), time / baseline), TimeText(baseline),
                fmt::format("{:.3g}x", mostTimes), time <= baseline * mostTimes);
}

void ReportTimeBeyond(std::string_view figure, double time, double baseline, double most) {
    PrintFigure(figure, "+" + TimeText(time - baseline), TimeText(baseline), "+" + TimeText(most),
                time - baseline <= most);
}

void ReportAmount(std::string_view figure, double amount, double most, std::string_view unit) {
    // Without a unit the text ends in a space, which Trim takes off.
    const auto text = [unit](double value) {
        return std::string(Trim(fmt::format("{:.4g} {}", value, unit)));
    };
    PrintFigure(figure, text(amount), "", text(most), amount <= most);
}

void ReportTimeBeside(std::string_view figure, double time, double baseline, double most) {
    PrintFigure(figure, TimeText(time), TimeText(baseline), TimeText(most), time <= most);
}

void Compare(std::string_view figure, const Work& work, const Work& baseline, double operations,
             double mostTimes, const Work& prepare) {
    // Only the first work gets the preparation; the baseline must be able to run again as it
    // stands.
    const std::vector<double> times = BestTimes({{work, prepare}, {baseline}});
    ReportRatio(figure, times[0] / operations, times[1] / operations, mostTimes);
}

Group::Group(std::string_view name, Work run) {
    // emplace keeps an entry that is already there, so a second group of the same name would not
    // run.
    Immortal<Groups>().emplace(name, std::move(run));
}

}  // namespace Telvar::bench

namespace {

/// Runs the chosen groups one after another; gives the exit status.
int RunGroups(std::string_view word) {
    using namespace Telvar;
    if (!bench::onlyChecking) bench::PrintRow("", "measured", "baseline", "target", "");
    int ran = 0, failed = 0;
    for (const auto& [name, group] : Immortal<bench::Groups>()) {
        if (!Contains(name, word)) continue;
        ++ran;
        bench::PrintRow(name, "", "", "", "");
        const auto start = std::chrono::steady_clock::now();
        if (!bench::RunInOwnProcess(group)) {
            ++failed;
        } else if (bench::onlyChecking) {
            const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
            bench::PrintRow(fmt::format("  ran to its end in {:.1f} s", spent.count()), "", "", "", "");
        }
    }
    if (ran == 0) fmt::print(stderr, "no group's name holds \"{}\"\n", word);
    if (bench::onlyChecking && ran > 0) {
        fmt::print("{} of {} groups ran to their ends{}\n", ran - failed, ran,
                   failed > 0 ? fmt::format("; {} FAILED", failed) : "");
    }
    // A word that matched no group gives 1 as well, like a failed group.
    return ran == 0 || failed > 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string_view word;
    // Help ends the program at once with 0; an unknown option or a second word ends it with 2,
    // distinct from the 1 of a failed run.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--check") {
            Telvar::bench::onlyChecking = true;
        } else if (argument == "--help" || argument == "-h") {
            fmt::print("{}", Telvar::bench::kUsage);
            return 0;
        } else if (argument.starts_with("-") || !word.empty()) {
            fmt::print(stderr, "{}", Telvar::bench::kUsage);
            return 2;
        } else {
            word = argument;
        }
    }
    return RunGroups(word);
}
