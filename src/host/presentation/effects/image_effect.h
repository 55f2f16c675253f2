#pragma once

#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/scene/behaviour.h"

namespace Telvar {

/// A component beside a camera that works on the camera's picture. One that lacks a shader or a material
/// passes the picture on as it is.
class ImageEffect : public engine::Behaviour {
protected:
    using Image = engine::RenderTexture;
    using MaterialRef = Ref<engine::Material>;
    using ShaderRef = Ref<engine::Shader>;

    /// Empty for a missing shader.
    static MaterialRef MaterialOf(const ShaderRef& shader);

    /// `kept`, which is made again whenever it is missing. Empty while the shader is.
    static MaterialRef OnFirstUse(MaterialRef& kept, const ShaderRef& shader);

    /// Whether both the material and its shader are still there.
    static bool IsUsable(const MaterialRef& material) { return material && material->GetShader(); }

    /// Through all passes of the material; a plain copy when that is not usable.
    static void Render(Image& source, Image& destination, const MaterialRef& material = nullptr);
};

}  // namespace Telvar
