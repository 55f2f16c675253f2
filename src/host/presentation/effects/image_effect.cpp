/*
 * Makes and tests the materials that camera effects draw with, and copies the picture unchanged
 * when a material or its shader is missing, so the destination is filled either way.
 */
#include "host/presentation/effects/image_effect.h"

#include "engine/render/graphics.h"

namespace Telvar {

using namespace engine;

Ref<Material> ImageEffect::MaterialOf(const ShaderRef& shader) {
    return shader ? MakeRef<Material>(shader) : nullptr;
}

Ref<Material> ImageEffect::OnFirstUse(MaterialRef& kept, const ShaderRef& shader) {
    if (!shader) return nullptr;
    // Also replaces a material whose shader has gone.
    if (!IsUsable(kept)) kept = MaterialOf(shader);
    return kept;
}

void ImageEffect::Render(Image& source, Image& destination, const MaterialRef& material) {
    if (IsUsable(material)) {
        Graphics::Blit(source, destination, *material);
    } else {
        Graphics::Blit(source, destination);
    }
}

}  // namespace Telvar
