#pragma once

#include "engine/render/renderer.h"

namespace Telvar::engine {

/// Draws the particles of the ParticleSystem beside it as squares that face the camera. It comes with a
/// material of the shader "Particles/Additive" that shows each as a soft dot.
class ParticleRenderer final : public Renderer {
public:
    /// They always hold the emitter, so that a system without particles can be seen too.
    Bounds WorldBounds() const override;
    Geometry GeometryFor(const Camera& camera) override;

private:
    void Attached() override;
    void Release() override;

    Ref<Mesh> squares_;
};

}  // namespace Telvar::engine
