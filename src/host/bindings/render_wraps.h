#pragma once

#include "host/bindings/wrap.h"

// Rendering, cameras and lights.

namespace Telvar {

TELVAR_WRAP(Engine_Camera);
TELVAR_WRAP(Engine_ClearMode);
TELVAR_WRAP(Engine_Light);
TELVAR_WRAP(Engine_Projector);
TELVAR_WRAP(Engine_RenderSettings);
TELVAR_WRAP(Engine_FogMode);
TELVAR_WRAP(Engine_Shader);
TELVAR_WRAP(Engine_Material);
TELVAR_WRAP(Engine_Texture);
TELVAR_WRAP(Engine_Texture2D);
TELVAR_WRAP(Engine_Mesh);
TELVAR_WRAP(Engine_MeshFilter);
TELVAR_WRAP(Engine_Renderer);
TELVAR_WRAP(Engine_SkinnedMeshRenderer);
TELVAR_WRAP(Engine_LineRenderer);
TELVAR_WRAP(Engine_Bounds);
TELVAR_WRAP(Engine_Ray);
TELVAR_WRAP(Engine_Rendering_DepthTextureMode);
TELVAR_WRAP(Engine_MeshRenderer);
TELVAR_WRAP(Engine_BlendWeights);
TELVAR_WRAP(Engine_RenderTexture);

}  // namespace Telvar
