#include "engine/scene/random.h"

#include <random>

#include "engine/scene/time.h"

namespace Telvar::engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(Time::IsStepped() ? std::mt19937::default_seed : std::random_device()());
    return generator;
}

}  // namespace

void Random::Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

// The standard distributions differ between libraries; these give the same numbers everywhere.
float Random::Value() {
    return static_cast<float>(Generator()() >> 8) * 0x1p-24f;
}

float Random::Range(float least, float most) {
    return least + (most - least) * Value();
}

int Random::Range(int least, int limit) {
    if (limit <= least) return least;
    const auto span = static_cast<std::uint64_t>(std::int64_t{limit} - least);
    return static_cast<int>(least + static_cast<std::int64_t>(span * Generator()() >> 32));
}

}  // namespace Telvar::engine
