#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/scene/scene_object.h"
#include "host/utils/generic_singleton.h"

// What keeps effects cheap: switching them by the graphics level, and pausing them out of sight.

namespace Telvar {

/// Switches the parts of an effect by GameWorld::GraphLevel, from its start until it is destroyed.
class ParticalSupport final : public engine::Behaviour {
public:
    using Objects = std::vector<Ref<engine::SceneObject>>;

    Objects lv0;  ///< Off at level 1.
    Objects lv1;  ///< Off at level 2.
    Objects lv2;  ///< Left alone.

    static void Describe(engine::Fields<ParticalSupport>& fields);

    void Process();

    /// An object with a particle system stays active: only that system's emission is switched.
    static void SetActiveState(Objects list, bool enable);

private:
    void StartStep() override;
    void DestructionStep() override;
};

class ParticalSupportMgr : public GenericSingleton<ParticalSupportMgr> {
public:
    void AddItem(ParticalSupport& support);
    void RemoveItem(ParticalSupport& support);

    /// Has every effect apply the graphics level, in the order in which they started.
    void Process();

private:
    std::vector<Ref<ParticalSupport>> supportList;
};

/// Pauses the particle system beside it, and those below, while no camera sees its renderer.
class ParticleCull final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ParticleCull>& fields);

private:
    void StartStep() override;
    void OnBecameVisible();
    void OnBecameInvisible();

    Ref<engine::ParticleSystem> particle;
};

}  // namespace Telvar
