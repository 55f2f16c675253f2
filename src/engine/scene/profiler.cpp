#include "engine/scene/profiler.h"

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "base/error.h"

namespace Telvar::engine {
namespace {

using Clock = std::chrono::steady_clock;

struct Total {
    double seconds = 0;
    int count = 0;
};

struct OpenSample {
    std::string name;
    Clock::time_point start;
};

struct Samples {
    std::map<std::string, Total, std::less<>> totals;
    std::vector<OpenSample> open;
};

Samples& TheSamples() {
    static Samples samples;
    return samples;
}

const Total* TotalOf(std::string_view name) {
    const auto& totals = TheSamples().totals;
    const auto found = totals.find(name);
    return found == totals.end() ? nullptr : &found->second;
}

}  // namespace

void Profiler::BeginSample(std::string_view name) {
    TheSamples().open.push_back({std::string(name), Clock::now()});
}

void Profiler::EndSample() {
    const Clock::time_point end = Clock::now();
    auto& open = TheSamples().open;
    if (open.empty()) throw StateError("no profiler sample is open");
    Total& total = TheSamples().totals[open.back().name];
    total.seconds += std::chrono::duration<double>(end - open.back().start).count();
    ++total.count;
    open.pop_back();
}

double Profiler::Seconds(std::string_view name) {
    const Total* total = TotalOf(name);
    return total ? total->seconds : 0;
}

int Profiler::Count(std::string_view name) {
    const Total* total = TotalOf(name);
    return total ? total->count : 0;
}

int Profiler::OpenSamples() {
    return static_cast<int>(TheSamples().open.size());
}

void Profiler::Clear() {
    TheSamples() = {};
}

}  // namespace Telvar::engine
