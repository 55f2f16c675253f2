/*
 * Start hands the counter to the current script state and keeps that state in an immortal slot, so
 * further calls add no second count while the slot is filled.
 */
#include "host/utils/collection_counter.h"

#include "host/core/facade.h"
#include "host/core/lua_manager.h"
#include "script/collector.h"

namespace Telvar {
namespace {

struct Sentinel {
    Ref<script::State> home;
};

}  // namespace

bool GCTest::isalive() {
    return static_cast<bool>(Immortal<Sentinel>().home);
}

void GCTest::Start() {
    Ref<script::State>& home = Immortal<Sentinel>().home;
    const Ref<LuaManager_zt> scripts = GameFacade::Instance().GetLuaManager_zt();
    if (home || !scripts || !scripts->State()) return;
    home = scripts->State();
    script::CountCollections(*home, gccount);
}

}  // namespace Telvar
