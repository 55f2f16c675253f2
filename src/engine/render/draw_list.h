#pragma once

#include <compare>

#include "engine/render/camera.h"
#include "engine/render/draw_key.h"
#include "engine/render/graphics.h"
#include "engine/render/visibility.h"

namespace Telvar::engine {

class Projector;

/// What one camera draws, in order. A list keeps its storage from frame to frame.
class DrawList {
public:
    /// Finds the renderers that the camera sees.
    void Cull(const Camera& camera);

    /// Sends them "OnWillRender", whose receivers may do anything.
    void Announce() const;

    /// Orders the draws of those that are still there, and of the custom drawers.
    void Sort(const Camera& camera);

    /// Lists the custom drawers that lie over the screen instead.
    void SortOverScreen();

    /// Both draw in the current context. `replacement` may be null.
    void DrawOpaque(const Shader* replacement, const DrawOptions& options = {}) const;
    void DrawTransparent(const Shader* replacement, const Camera* camera) const;

    void DrawProjection(const Projector& projector) const;

    /// Lets go of everything that it lists.
    void Clear();

private:
    /// One sub-mesh in one material, or else a custom drawer.
    struct Item {
        Renderer* renderer;  ///< Held by its sighting.
        Ref<Mesh> mesh;
        Ref<Material> material;
        int subMesh;
        bool batched;
        bool mirrored;
        Matrix4 toWorld;
        CustomDrawer* drawer;
    };

    using Key = DrawKey;

    void Add(Renderer& renderer, const Renderer::Geometry& geometry, float distance);
    void Add(CustomDrawer& drawer, const std::optional<DrawOrder>& order);
    std::span<const Key> Opaque() const;
    void Draw(std::span<const Key> keys, const Shader* replacement, const DrawOptions& options,
              const Camera* camera) const;
    int RunLength(std::span<const Key> keys) const;

    std::vector<Visibility::Sighting> sightings_;
    std::vector<Item> items_;
    std::vector<Key> keys_;
    std::vector<Key> spareKeys_;
};

}  // namespace Telvar::engine
