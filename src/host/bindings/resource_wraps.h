#pragma once

#include "host/bindings/wrap.h"

// Assets, and how they are loaded.

namespace Telvar {

TELVAR_WRAP(Engine_TextAsset);
TELVAR_WRAP(Engine_AssetRequest);
TELVAR_WRAP(Engine_Resources);

TELVAR_WRAP(ResourceMgr);
TELVAR_WRAP(SceneLogic);
TELVAR_WRAP(ObjectFactory);
TELVAR_WRAP(uPreLoadAsset);
TELVAR_WRAP(uLoadAssetDefine);
TELVAR_WRAP(Telvar_AssetBundleLoader);

}  // namespace Telvar
