#pragma once

#include "host/bindings/wrap.h"

// The engine's scene model.

namespace Telvar {

TELVAR_WRAP(Engine_LogType);
TELVAR_WRAP(Engine_Object);
TELVAR_WRAP(Engine_SceneObject);
TELVAR_WRAP(Engine_Component);
TELVAR_WRAP(Engine_Behaviour);
TELVAR_WRAP(Engine_Transform);
TELVAR_WRAP(Engine_Space);
TELVAR_WRAP(Engine_Layers);
TELVAR_WRAP(Engine_Application);
TELVAR_WRAP(Engine_Platform);
TELVAR_WRAP(Engine_Time);
TELVAR_WRAP(Engine_Profiling_Profiler);
TELVAR_WRAP(Engine_Random);
TELVAR_WRAP(Engine_AsyncOperation);
TELVAR_WRAP(Engine_Preferences);
TELVAR_WRAP(Engine_Rect);
TELVAR_WRAP(Engine_Scenes_SceneManager);
TELVAR_WRAP(Engine_Scenes_Scene);

}  // namespace Telvar
