#pragma once

#include "host/bindings/wrap.h"

// What goes on around characters: followers, camera flights and the scene toolbox.

namespace Telvar {

class Common;

namespace script {
template <class T>
class ClassBuilder;
}

TELVAR_WRAP(UIFollowModel);
TELVAR_WRAP(FollowModel);
TELVAR_WRAP(HudInfo);
TELVAR_WRAP(CameraPathCtrl);

/// The half of Common's registration that acts on the scene.
void AddSceneMembers(script::ClassBuilder<Common>& common);

}  // namespace Telvar
