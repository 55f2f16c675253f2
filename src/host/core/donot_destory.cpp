#include "host/core/donot_destory.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Telvar {

static const engine::RegisterComponent<DonotDestory> kRegistration;

void DonotDestory::CreationStep() {
    // A clone or a scene may bring two at once; the first one must still do its work.
    if (GetComponent<DonotDestory>().Get() == this) {
        Owner().KeepAcrossLoads();
    } else {
        engine::Destroy(this);
    }
}

}  // namespace Telvar
