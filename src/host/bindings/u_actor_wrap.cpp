#include "host/bindings/utils_wraps.h"
#include "host/utils/u_actor.h"
#include "script/binding.h"

namespace Telvar {

void uActorWrap::Register(script::State& state) {
    state.Class<uActor>()
        .Constructor<>()
        .Static("DestroyActor", &uActor::DestroyActor)
        .Static("ShowBox", &uActor::ShowBox)
        .Static("DrawLine", &uActor::DrawLine)
        .Static("DebugMesh", &uActor::DebugMesh)
        .Static("Sleep", &uActor::Sleep);
}

}  // namespace Telvar
