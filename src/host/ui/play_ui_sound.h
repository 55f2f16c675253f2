#pragma once

#include "engine/scene/behaviour.h"

namespace Telvar {

class LuaManager_zt;

/// Asks the scripts to play a sound when it starts.
class PlayUISound final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<PlayUISound>& fields);

    int id = 0;

private:
    void StartStep() override;

    Ref<LuaManager_zt> luaMgr;
};

}  // namespace Telvar
