#pragma once

#include "host/bindings/wrap.h"

namespace Telvar {

TELVAR_WRAP(Telvar_VoiceManager);
TELVAR_WRAP(Voice_Engine);
TELVAR_WRAP(Voice_CompletionCode);
TELVAR_WRAP(Voice_ErrorCode);
TELVAR_WRAP(Voice_Role);
TELVAR_WRAP(Voice_Mode);
TELVAR_WRAP(Voice_Extension);
TELVAR_WRAP(Voice_Notifications);

TELVAR_WRAP(Telvar_QRCodeUtils);

TELVAR_WRAP(WebView);
TELVAR_WRAP(WebViewEdge);

}  // namespace Telvar
