#pragma once

#include <span>
#include <vector>

#include "base/maths.h"
#include "engine/animation/animated.h"

namespace Telvar::engine {

struct Particle {
    Vector3 position;  ///< In the world, or in the emitter's space: see ParticleSystem::worldSpace.
    Vector3 velocity;
    float age = 0;
    float lifetime = 0;
};

/// Emits particles in a cone about its forward axis, and moves them. It brings the ParticleRenderer that
/// shows them. Disabling it stops it and removes its particles.
class ParticleSystem final : public Animated {
public:
    static constexpr int kMostParticles = 16'000;

    /// Plays when it is enabled.
    bool playOnEnable = true;
    /// Begins a new cycle when one ends.
    bool loop = true;
    float duration = 5;  ///< Of one cycle of emission.
    float rate = 10;     ///< Particles a second.
    int burst = 0;       ///< Particles at the beginning of each cycle.
    /// The most particles out at once, up to kMostParticles.
    int maxParticles = 1000;
    /// How fast its particles live: 1 is game time.
    float simulationSpeed = 1;

    float radius = 0;   ///< Of the ball in which particles are born.
    float spread = 25;  ///< Degrees from the axis; 180 is every direction.
    /// How fast particles leave, in units a second.
    float startSpeed = 5;
    /// How long a particle lives, in seconds.
    float lifetime = 5;
    float gravity = 0;        ///< Downward acceleration in the world.
    bool worldSpace = false;  ///< Particles stay behind when the emitter moves.

    /// A particle's size when it is born.
    float startSize = 1;
    /// A particle's size when it dies.
    float endSize = 1;
    /// A particle's colour when it is born.
    Color startColor = kWhite;
    /// A particle's colour when it dies.
    Color endColor = kWhite;

    static void Describe(Fields<ParticleSystem>& fields);

    /// Goes on after a pause; otherwise begins a cycle, unless it is emitting already.
    void Play(bool withChildren = true) { ForEach(withChildren, &ParticleSystem::PlayAlone); }
    /// Holds it and its particles where they are; Play goes on.
    void Pause(bool withChildren = true) { ForEach(withChildren, &ParticleSystem::PauseAlone); }

    /// Ends the emission. The particles that are out live to their end.
    void Stop(bool withChildren = true) { ForEach(withChildren, &ParticleSystem::StopAlone); }
    /// Removes the particles that are out.
    void Clear(bool withChildren = true) { ForEach(withChildren, &ParticleSystem::ClearAlone); }

    /// At once, as many as there is room for.
    void Emit(int count);

    /// Whether it emits, and is not paused.
    bool IsPlaying() const { return emitting_ && !paused_; }
    /// Whether it is paused.
    bool IsPaused() const { return paused_; }
    /// How many particles are out.
    int ParticleCount() const { return static_cast<int>(particles_.size()); }
    std::span<const Particle> Particles() const { return particles_; }

private:
    void Attached() override;
    void EnableStep() override;
    void DisableStep() override;
    void Animate(float seconds) override;

    void ForEach(bool withChildren, void (ParticleSystem::*action)());
    void PlayAlone();
    void PauseAlone() { paused_ = true; }
    void StopAlone();
    void ClearAlone() { particles_.clear(); }

    void Move(float seconds);
    void RunEmission(float seconds);
    Particle NewParticle() const;

    std::vector<Particle> particles_;
    bool emitting_ = false;
    bool paused_ = false;
    bool burstDue_ = false;
    float cycleTime_ = 0;
    float owed_ = 0;  ///< The fraction of a particle that the rate has not yet delivered.
};

}  // namespace Telvar::engine
