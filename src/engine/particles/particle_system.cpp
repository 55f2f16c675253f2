/*
 * Keeps the live particles in a list and advances it at each animation step: those already out are
 * moved and aged first, then rate and burst add new ones at age 0. The public controls go through
 * ForEach to the Alone methods, which set the flags and the cycle clock that the next step reads.
 * Stopping ends only the emission, whereas disabling also empties the list.
 */
#include "engine/particles/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/curve.h"
#include "engine/particles/particle_renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_object.h"

namespace Telvar::engine {
namespace {

const RegisterComponent<ParticleSystem> kRegistration;

/// Evenly among the directions within that angle of +z.
Vector3 RandomDirection(float degrees) {
    // Slices of a sphere of equal height have equal area, so an even z gives even directions. For
    // 90 degrees z lies between 1 and 0, for 180 between 1 and -1.
    const float z = Lerp(1.0f, std::cos(Clamp01(degrees / 180) * kPi), Random::Value());
    const float across = std::sqrt(std::max(0.0f, 1 - z * z));
    const float turn = 2 * kPi * Random::Value();
    return {across * std::cos(turn), across * std::sin(turn), z};
}

}  // namespace

void ParticleSystem::Describe(Fields<ParticleSystem>& fields) {
    fields.Add("playOnEnable", &ParticleSystem::playOnEnable)
        .Add("loop", &ParticleSystem::loop)
        .Add("duration", &ParticleSystem::duration)
        .Add("rate", &ParticleSystem::rate)
        .Add("burst", &ParticleSystem::burst)
        .Add("maxParticles", &ParticleSystem::maxParticles)
        .Add("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Add("radius", &ParticleSystem::radius)
        .Add("spread", &ParticleSystem::spread)
        .Add("startSpeed", &ParticleSystem::startSpeed)
        .Add("lifetime", &ParticleSystem::lifetime)
        .Add("gravity", &ParticleSystem::gravity)
        .Add("worldSpace", &ParticleSystem::worldSpace)
        .Add("startSize", &ParticleSystem::startSize)
        .Add("endSize", &ParticleSystem::endSize)
        .Add("startColor", &ParticleSystem::startColor)
        .Add("endColor", &ParticleSystem::endColor);
}

void ParticleSystem::Attached() {
    Owner().GetOrAddComponent<ParticleRenderer>();
}

void ParticleSystem::EnableStep() {
    Animated::EnableStep();
    if (playOnEnable) PlayAlone();
}

void ParticleSystem::DisableStep() {
    StopAlone();
    ClearAlone();
}

void ParticleSystem::ForEach(bool withChildren, void (ParticleSystem::*action)()) {
    if (!withChildren) return (this->*action)();
    for (const auto& system : Owner().GetComponentsInChildren<ParticleSystem>()) (*system.*action)();
}

void ParticleSystem::PlayAlone() {
    // The pause is lifted in every case. A system that had finished emitting when it was paused,
    // with particles still out, only lets them go on. StopAlone sets cycleTime_ to 0, so after it
    // a new cycle begins.
    const bool resumes = std::exchange(paused_, false) && cycleTime_ > 0 && !particles_.empty();
    if (emitting_ || resumes) return;
    emitting_ = burstDue_ = true;
    cycleTime_ = owed_ = 0;
}

void ParticleSystem::StopAlone() {
    emitting_ = paused_ = false;
    cycleTime_ = 0;
}

void ParticleSystem::Animate(float seconds) {
    seconds *= simulationSpeed;
    if (paused_ || !(seconds > 0) || !std::isfinite(seconds)) return;
    Move(seconds);
    if (emitting_) RunEmission(seconds);
}

void ParticleSystem::Move(float seconds) {
    if (particles_.empty()) return;
    const Vector3 down = worldSpace ? -kUp : GetTransform().InverseTransformDirection(-kUp);
    const Vector3 pull = down * (gravity * seconds);
    for (Particle& particle : particles_) {
        // Half of the step's pull gives the exact path under constant gravity: at gravity 10, a
        // particle at rest falls 0.05 in 0.1 seconds.
        particle.position += (particle.velocity + pull * 0.5f) * seconds;
        particle.velocity += pull;
        particle.age += seconds;
    }
    std::erase_if(particles_,
                  [](const Particle& each) { return each.age >= each.lifetime || !IsFinite(each.position); });
}

void ParticleSystem::RunEmission(float seconds) {
    if (std::exchange(burstDue_, false)) Emit(burst);

    // At a rate of 10 and steps of 0.03 seconds, the fourth step reaches 1.2, emits one particle
    // and keeps 0.2. Without a loop, only the part of the step before the cycle's end counts.
    const float due = owed_ + rate * (loop ? seconds : std::min(seconds, duration - cycleTime_));
    Emit(Truncate(due));
    owed_ = Clamp01(due - std::floor(due));

    cycleTime_ += seconds;
    if (cycleTime_ < duration) return;
    emitting_ = burstDue_ = loop;
    if (loop) cycleTime_ = WrapTime(cycleTime_, duration, WrapMode::Loop);
}

void ParticleSystem::Emit(int count) {
    if (!(lifetime > 0)) return;
    // Negative when maxParticles has been lowered below the number out; the loop then emits
    // nothing.
    const int room = std::clamp(maxParticles, 0, kMostParticles) - ParticleCount();
    for (int left = std::min(count, room); left > 0; --left) {
        const Particle particle = NewParticle();
        if (IsFinite(particle.position)) particles_.push_back(particle);
    }
}

Particle ParticleSystem::NewParticle() const {
    const Vector3 bearing = RandomDirection(180);
    // The cube root spreads births evenly through the ball: a value of 0.125 gives half the
    // radius, which encloses an eighth of the volume.
    const Vector3 position = bearing * (radius * std::cbrt(Random::Value()));
    const Vector3 velocity = RandomDirection(spread) * startSpeed;
    if (!worldSpace) return {position, velocity, 0, lifetime};
    return {GetTransform().TransformPoint(position), GetTransform().TransformDirection(velocity), 0,
            lifetime};
}

}  // namespace Telvar::engine
