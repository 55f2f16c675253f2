/*
 * Registers the component and exposes each part that ForEachPart visits as a field under its name.
 */
#include "host/presentation/hud_info.h"

#include "engine/scene/component_type.h"

namespace Telvar {

static const engine::RegisterComponent<HudInfo> kRegistration;

void HudInfo::Describe(engine::Fields<HudInfo>& fields) {
    ForEachPart([&](const char* name, auto member) { fields.Add(name, member); });
}

}  // namespace Telvar
