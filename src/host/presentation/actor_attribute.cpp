/*
 * Collects an actor's records between frames, then empties them and has the script's refill
 * function write them anew.
 */
#include "host/presentation/actor_attribute.h"

#include "engine/scene/component_type.h"

namespace Telvar {

static const engine::RegisterComponent<ActorAttribute> kMirrorRegistration;
static const engine::RegisterComponent<ActorAttrWatch> kWatchRegistration;

void ActorAttribute::AddSelfDamages(OptionalText attackOID, int skillID, int eventID) {
    lstDamages.push_back({std::move(attackOID), skillID, eventID});
}

// Clearing comes before the refill, so what the refill adds stays readable until the next frame
// step.
void ActorAttribute::FrameStep() {
    lstDamages.clear();
    lstDelayMsg.clear();
    if (dictValue) dictValue->Clear();
    getLuaActorData()(this);
}

void ActorAttrWatch::Describe(engine::Fields<ActorAttrWatch>& fields) {
    fields.Add("flag", &ActorAttrWatch::flag);
}

}  // namespace Telvar
