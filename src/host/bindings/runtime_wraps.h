#pragma once

#include "host/bindings/wrap.h"

// The runtime library: what scripts have besides the engine.

namespace Telvar {

TELVAR_WRAP(Runtime_TimeSpan);
TELVAR_WRAP(Runtime_Convert);
TELVAR_WRAP(Runtime_GarbageCollector);
TELVAR_WRAP(Runtime_SharedObject);
TELVAR_WRAP(Runtime_Files_File);
TELVAR_WRAP(Runtime_Files_Directory);
TELVAR_WRAP(Runtime_Diagnostics_Stopwatch);
TELVAR_WRAP(Runtime_Diagnostics_Process);
TELVAR_WRAP(Runtime_Collections_Typed_List_int);
TELVAR_WRAP(Runtime_Collections_Typed_List_Vector3);
TELVAR_WRAP(Runtime_Collections_Typed_List_Engine_EventSystem_PointerEventData);
TELVAR_WRAP(Runtime_Collections_Typed_List_PKAreaInfo_PKAreaUnit);
TELVAR_WRAP(Runtime_Components_Component);

}  // namespace Telvar
