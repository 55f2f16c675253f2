/*
 * Switches parts of effects on and off by graphics level, and pauses particles that are out of
 * sight. Each ParticalSupport enters itself in the manager's list at its start and leaves it at
 * its destruction, so one call to the manager reapplies the level to all that are listed.
 * ParticleCull works apart from this, driven by the renderer's visibility messages.
 */
#include "host/presentation/effects/partical_support.h"

#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/scene/component_type.h"
#include "host/core/game_world.h"

namespace Telvar {

using namespace engine;

static const RegisterComponent<ParticalSupport> kSupport;
static const RegisterComponent<ParticleCull> kCull;

void ParticalSupport::Describe(Fields<ParticalSupport>& fields) {
    fields.Add("lv0", &ParticalSupport::lv0)
        .Add("lv1", &ParticalSupport::lv1)
        .Add("lv2", &ParticalSupport::lv2);
}

void ParticalSupport::Process() {
    // Both lists go on before one goes off, so that a change from level 1 to level 2 brings lv0
    // back.
    SetActiveState(lv0, true);
    SetActiveState(lv1, true);
    if (GameWorld::GraphLevel() == 1) SetActiveState(lv0, false);
    if (GameWorld::GraphLevel() == 2) SetActiveState(lv1, false);
}

void ParticalSupport::SetActiveState(Objects list, bool enable) {
    for (const Ref<SceneObject>& object : list) {
        if (!object) continue;
        if (const Ref<ParticleSystem> particles = object->GetComponent<ParticleSystem>()) {
            enable ? particles->Play(false) : particles->Stop(false);
        } else {
            object->SetActive(enable);
        }
    }
}

void ParticalSupport::StartStep() {
    ParticalSupportMgr::Instance().AddItem(*this);
    Process();
}

void ParticalSupport::DestructionStep() {
    ParticalSupportMgr::Instance().RemoveItem(*this);
}

void ParticalSupportMgr::AddItem(ParticalSupport& support) {
    // A support that is already listed is not added twice.
    if (std::ranges::count(supportList, Ref(&support)) == 0) supportList.emplace_back(&support);
}

void ParticalSupportMgr::RemoveItem(ParticalSupport& support) {
    std::erase(supportList, Ref(&support));
}

void ParticalSupportMgr::Process() {
    // Walks a copy, because switching objects can start or destroy other supports, which changes
    // supportList. The test below passes over entries that have gone by then.
    for (const Ref<ParticalSupport>& support : std::vector(supportList)) {
        if (support) support->Process();
    }
}

void ParticleCull::Describe(Fields<ParticleCull>& fields) {
    fields.Message(std::string(Renderer::kBecameVisible), &ParticleCull::OnBecameVisible)
        .Message(std::string(Renderer::kBecameInvisible), &ParticleCull::OnBecameInvisible);
}

void ParticleCull::StartStep() {
    particle = GetComponent<ParticleSystem>();
}

void ParticleCull::OnBecameVisible() {
    if (particle) particle->Play();
}

void ParticleCull::OnBecameInvisible() {
    if (particle) particle->Pause();
}

}  // namespace Telvar
