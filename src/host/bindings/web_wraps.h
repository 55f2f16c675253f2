#pragma once

#include "host/bindings/wrap.h"

namespace Telvar {

TELVAR_WRAP(Engine_WebRequest);
TELVAR_WRAP(Engine_WebForm);

}  // namespace Telvar
