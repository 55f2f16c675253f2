/*
 * Draws the particles of the ParticleSystem on the same object as squares that face the camera.
 * GeometryFor builds the squares anew for the camera it is given, and WorldBounds computes a box
 * around them without one. Both take position and scale from Placement, so they have to go on
 * using it alike. A new renderer gets an additive material of its own, with a soft dot as texture
 * that all of them share.
 */
#include "engine/particles/particle_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/curve.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_draft.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace Telvar::engine {
namespace {

const RegisterComponent<ParticleRenderer> kRegistration;

Ref<Texture> NewSoftDot() {
    constexpr int kSide = 32;
    const auto dot = MakeRef<Texture2D>(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Pixels 0 to 31 map to -1 to 1. Opacity falls smoothly towards the rim at distance 1,
            // and the corners, about 1.41 away, are clamped to fully clear.
            const float fromCentre = glm::length(Vector2(x, y) * (2.0f / (kSide - 1)) - 1.0f);
            dot->SetPixel(x, y, {1, 1, 1, Hermite(1.0f, 0.0f, 0.0f, 0.0f, Clamp01(fromCentre))});
        }
    }
    dot->Apply();
    return dot;
}

/// Each renderer has its own, since a UI mask writes its rectangle into the shared material.
Ref<Material> NewDefaultMaterial() {
    // The local type gives the shared texture an immortal slot of its own. The first renderer
    // fills it.
    struct SoftDot : Ref<Texture> {};
    Ref<Texture>& dot = Immortal<SoftDot>();
    if (!dot) dot = NewSoftDot();
    const auto material = MakeRef<Material>(Shader::Find("Particles/Additive"));
    material->SetMainTexture(dot);
    return material;
}

/// How a system's particles lie in the world. Their size follows the emitter's scale in either space.
struct Placement {
    explicit Placement(const ParticleSystem& system) {
        const Matrix4& emitter = system.GetTransform().LocalToWorld();
        if (!system.worldSpace) toWorld = emitter;
        // The first column is the emitter's x axis, so a scale of (2, 1, 1) doubles the particles
        // in both directions.
        scale = glm::length(Vector3(emitter[0]));
    }

    Matrix4 toWorld;
    float scale;
};

}  // namespace

void ParticleRenderer::Attached() {
    SetSharedMaterial(NewDefaultMaterial());
}

void ParticleRenderer::Release() {
    Renderer::Release();
    squares_ = nullptr;
}

Bounds ParticleRenderer::WorldBounds() const {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!system) return {GetTransform().Position(), {}};

    // The box starts at the emitter, in the space of the particles, so it includes the emitter and
    // is valid without particles.
    Vector3 least = system->worldSpace ? GetTransform().Position() : Vector3(), most = least;
    for (const Particle& particle : system->Particles()) {
        least = glm::min(least, particle.position);
        most = glm::max(most, particle.position);
    }
    const Placement placement(*system);
    Bounds bounds = Bounds::FromCorners(least, most).Transformed(placement.toWorld);
    // A square's corner lies about 0.71 of its side from the centre, so adding the whole side is
    // enough for any camera angle. The larger absolute size covers those between start and end.
    bounds.extents += std::fmax(std::abs(system->startSize), std::abs(system->endSize)) * placement.scale;
    return bounds;
}

Renderer::Geometry ParticleRenderer::GeometryFor(const Camera& camera) {
    const Ref<ParticleSystem> system = GetComponent<ParticleSystem>();
    if (!system || system->ParticleCount() == 0) return {};
    const Placement placement(*system);
    const Vector3 right = camera.GetTransform().Right(), up = camera.GetTransform().Up();

    MeshDraft& draft = MeshDraft::Scratch();
    for (const Particle& particle : system->Particles()) {
        const float life = particle.age / particle.lifetime;
        // At age 1 of 4, life is 0.25, and a size going from 2 to 0 is 1.5 before scaling.
        const float size = Lerp(system->startSize, system->endSize, life) * placement.scale;
        const Color color = Lerp(system->startColor, system->endColor, life);
        const Vector3 centre = MultiplyPoint(placement.toWorld, particle.position);
        const int first = draft.VertexCount();
        for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
            // The corner serves as texture coordinate too. Subtracting 0.5 centres the square on
            // the particle.
            draft.AddVertex(centre + (right * (corner.x - 0.5f) + up * (corner.y - 0.5f)) * size, corner,
                            color);
        }
        draft.AddQuad(first, first + 1, first + 2, first + 3);
    }
    if (!squares_) squares_ = MakeRef<Mesh>();
    // The same mesh is refilled at each call, so a returned geometry holds only until the next
    // one.
    draft.Fill(*squares_);
    return {squares_.Get()};
}

}  // namespace Telvar::engine
