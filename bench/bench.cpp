#include "bench.h"

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>

#include "base/log.h"
#include "base/ref.h"
#include "base/text.h"

namespace Telvar::bench {
namespace {

struct Groups : std::map<std::string_view, Work> {};

constexpr int kLeastRuns = 5;
constexpr double kLeastSeconds = 0.4;

/// Work to time, and what must be laid out again, untimed, before each run of it.
struct Timed {
    Work work;
    Work prepare;
};

std::vector<double> BestTimes(const std::vector<Timed>& works) {
    std::vector<double> best(works.size(), 1e300);
    double spent = 0;
    for (int run = 0; run < kLeastRuns || spent < kLeastSeconds; ++run) {
        for (std::size_t i = 0; i < works.size(); ++i) {
            if (works[i].prepare) works[i].prepare();
            const double time = SecondsOf(works[i].work);
            best[i] = std::min(best[i], time);
            spent += time;
        }
    }
    return best;
}

std::string TimeText(double seconds) {
    if (seconds < 1e-6) return fmt::format("{:.1f} ns", seconds * 1e9);
    if (seconds < 1e-3) return fmt::format("{:.1f} us", seconds * 1e6);
    return fmt::format("{:.2f} ms", seconds * 1e3);
}

void PrintRow(std::string_view figure, std::string_view measured, std::string_view baseline,
              std::string_view target, std::string_view verdict) {
    fmt::print("{:<58}{:>20}{:>12}{:>14}  {}\n", figure, measured, baseline, target, verdict);
    std::fflush(stdout);
}

void PrintFigure(std::string_view figure, std::string_view measured, std::string_view baseline,
                 std::string_view most, bool met) {
    PrintRow(fmt::format("  {}", figure), measured, baseline, fmt::format("<= {}", most),
             met ? "met" : "MISSED");
}

bool RunInOwnProcess(const Work& group) {
    if (fork() == 0) {
        Log::SetEnabled(false);
        group();
        _exit(Log::UncaughtCount() == 0 ? 0 : 1);
    }
    int status = 0;
    wait(&status);
    return status == 0;
}

/// What a child measured, or nothing when it failed.
std::optional<double> MeasuredInChild(const std::function<double()>& first) {
    int channel[2];
    if (pipe(channel) != 0) return std::nullopt;
    if (fork() == 0) {
        close(channel[0]);
        const double seconds = first();
        const bool sent = write(channel[1], &seconds, sizeof seconds) == sizeof seconds;
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    double seconds = 0;
    const bool received = read(channel[0], &seconds, sizeof seconds) == sizeof seconds;
    close(channel[0]);
    int status = 0;
    wait(&status);
    if (!received || status != 0) return std::nullopt;
    return seconds;
}

}  // namespace

double SecondsOf(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double BestInFreshProcesses(const std::function<double()>& first, int processes) {
    double best = 1e300;
    for (int process = 0; process < processes; ++process) {
        if (const std::optional<double> seconds = MeasuredInChild(first)) best = std::min(best, *seconds);
    }
    return best;
}

double Measure(const Work& work, double operations) {
    return BestTimes({{work}}).front() / operations;
}

void ReportTime(std::string_view figure, double time, double most) {
    PrintFigure(figure, TimeText(time), "", TimeText(most), time <= most);
}

void ReportRatio(std::string_view figure, double time, double baseline, double mostTimes) {
    PrintFigure(figure, fmt::format("{} = {:.3g}x", TimeText(time), time / baseline), TimeText(baseline),
                fmt::format("{:.3g}x", mostTimes), time <= baseline * mostTimes);
}

void ReportTimeBeyond(std::string_view figure, double time, double baseline, double most) {
    PrintFigure(figure, "+" + TimeText(time - baseline), TimeText(baseline), "+" + TimeText(most),
                time - baseline <= most);
}

void ReportAmount(std::string_view figure, double amount, double most, std::string_view unit) {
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
    const std::vector<double> times = BestTimes({{work, prepare}, {baseline}});
    ReportRatio(figure, times[0] / operations, times[1] / operations, mostTimes);
}

Group::Group(std::string_view name, Work run) {
    Immortal<Groups>().emplace(name, std::move(run));
}

}  // namespace Telvar::bench

int main(int argc, char** argv) {
    using namespace Telvar;
    int status = 0;
    bench::PrintRow("", "measured", "baseline", "target", "");
    for (const auto& [name, group] : Immortal<bench::Groups>()) {
        if (argc > 1 && !Contains(name, argv[1])) continue;
        bench::PrintRow(name, "", "", "", "");
        if (bench::RunInOwnProcess(group)) continue;
        bench::PrintRow("  the group FAILED", "", "", "", "");
        status = 1;
    }
    return status;
}
