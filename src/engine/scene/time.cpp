/*
 * Keeps the engine's clocks in one shared record. BeginFrame() advances real and game time once a
 * frame; NextPhysicsStep() is then to be called until it answers false, which brings the fixed
 * clock up to the game clock in equal steps.
 */
#include "engine/scene/time.h"

#include <algorithm>
#include <chrono>

#include "base/error.h"

namespace Telvar::engine {
namespace {

// After a hitch the game slows down rather than leaps.
constexpr double kLongestFrame = 1.0 / 3;

// Sums of steps such as 0.02 fall a hair short of the time that they stand for.
constexpr double kSlack = 1e-7;

const auto kStart = std::chrono::steady_clock::now();

struct {
    double game = 0, delta = 0;
    double unscaled = 0, unscaledDelta = 0;
    double fixed = 0, fixedDelta = 0.02;
    double step = 0;
    float scale = 1;
    int frame = 0;
    bool inPhysics = false;
} clocks;

void RequireWithin(double value, double least, double most, const char* what) {
    // Negated so that NaN, for which both comparisons are false, is refused too.
    if (!(value >= least && value <= most))
        throw ArgumentError("{} must be from {} to {}", what, least, most);
}

}  // namespace

float Time::GameTime() {
    return static_cast<float>(clocks.game);
}

double Time::ExactGameTime() {
    return clocks.game;
}

float Time::DeltaTime() {
    return static_cast<float>(clocks.inPhysics ? clocks.fixedDelta : clocks.delta);
}

float Time::UnscaledTime() {
    return static_cast<float>(clocks.unscaled);
}

float Time::UnscaledDeltaTime() {
    return static_cast<float>(clocks.unscaledDelta);
}

float Time::FixedTime() {
    return static_cast<float>(clocks.fixed);
}

float Time::FixedDeltaTime() {
    return static_cast<float>(clocks.fixedDelta);
}

void Time::SetFixedDeltaTime(float seconds) {
    // The lower bound must stay above zero: a step of 0 would never bring the fixed clock past the
    // game clock, and NextPhysicsStep() would answer true without end.
    RequireWithin(seconds, 0.0005, 10, "the fixed step");
    clocks.fixedDelta = seconds;
}

float Time::RealTime() {
    return static_cast<float>(ExactRealTime());
}

double Time::ExactRealTime() {
    if (IsStepped()) return clocks.unscaled;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - kStart).count();
}

float Time::TimeScale() {
    return clocks.scale;
}

void Time::SetTimeScale(float scale) {
    RequireWithin(scale, 0, 100, "the time scale");
    clocks.scale = scale;
}

int Time::FrameCount() {
    return clocks.frame;
}

void Time::SetStep(double seconds) {
    RequireWithin(seconds, 0.000001, 3600, "the step");
    clocks.step = seconds;
}

bool Time::IsStepped() {
    return clocks.step > 0;
}

void Time::BeginFrame() {
    ++clocks.frame;
    clocks.unscaledDelta = IsStepped() ? clocks.step : ExactRealTime() - clocks.unscaled;
    clocks.unscaled += clocks.unscaledDelta;
    // The cap touches game time alone: at scale 1, a hitch of 2 seconds adds 2 to the unscaled
    // clock but 1/3 to the game clock.
    clocks.delta = (IsStepped() ? clocks.step : std::min(clocks.unscaledDelta, kLongestFrame)) * clocks.scale;
    clocks.game += clocks.delta;
}

bool Time::NextPhysicsStep() {
    // With a step of 0.02 and game time going from 0 to 0.05, this answers true at 0.02 and 0.04,
    // then false; the remaining 0.01 counts towards a later frame. The false answer also returns
    // DeltaTime() to the frame's delta.
    clocks.inPhysics = clocks.fixed + clocks.fixedDelta <= clocks.game + kSlack;
    if (clocks.inPhysics) clocks.fixed += clocks.fixedDelta;
    return clocks.inPhysics;
}

}  // namespace Telvar::engine
