#pragma once

#include <vector>

#include "base/delegate.h"
#include "base/dictionary.h"
#include "base/text.h"
#include "engine/scene/behaviour.h"

namespace Telvar {

/// Mirrors what the scripts know of an actor: it empties itself every frame and has them refill it.
class ActorAttribute : public engine::Behaviour {
public:
    struct Damages {
        OptionalText attackOID;
        int skillID = 0;
        int eventID = 0;
    };

    struct DelayMsg {
        int type = 0;
    };

    using Refill = Action<Ref<ActorAttribute>>;

    /// Called with each mirror, once a frame.
    static Refill getLuaActorData() { return Immortal<Refill>(); }
    static void SetLuaActorData(Refill refill) { Immortal<Refill>() = std::move(refill); }

    /// Records a damage to the actor: who attacked, with which skill, in which event.
    void AddSelfDamages(OptionalText attackOID, int skillID, int eventID);
    /// Records a delayed message of that type.
    void AddDelayMsg(int type) { lstDelayMsg.push_back({type}); }

    const std::vector<Damages>& DamageRecords() const { return lstDamages; }
    const std::vector<DelayMsg>& DelayedMessages() const { return lstDelayMsg; }

    Ref<Dictionary> dictValue = MakeRef<Dictionary>();  ///< The actor's named values, emptied every frame.
    OptionalText oid;                                   ///< The name that its object had when it was enabled.

private:
    void EnableStep() override { oid = Name(); }
    void FrameStep() override;
    void Release() override { dictValue = nullptr; }

    std::vector<Damages> lstDamages;
    std::vector<DelayMsg> lstDelayMsg;
};

/// Marks which of an actor's values a designer watches. It is only data.
class ActorAttrWatch : public engine::Behaviour {
public:
    std::vector<int> flag;

    static void Describe(engine::Fields<ActorAttrWatch>& fields);
};

}  // namespace Telvar
