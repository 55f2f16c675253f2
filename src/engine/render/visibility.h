#pragma once

#include <array>
#include <vector>

#include "engine/render/renderer.h"

namespace Telvar::engine {

/// The space that a view and projection can see.
class Frustum {
public:
    explicit Frustum(const Matrix4& worldToClip);

    /// May be true for a box just outside a corner.
    bool Touches(const Bounds& box) const;

private:
    // By component, so that the compiler can test all planes at once. The last two lanes pass everything.
    using Lanes = std::array<float, 8>;
    Lanes x_{}, y_{}, z_{}, distance_{};
};

/// The running renderers, and which of them cameras see.
class Visibility {
public:
    struct Sighting {
        Ref<Renderer> renderer;
        Vector3 center;  ///< Of its bounds.
    };

    static void Add(Renderer& renderer);
    static void Remove(Renderer& renderer);

    /// Appends those of the layers that touch the frustum, and marks them as seen. It calls no script.
    static void Cull(const Frustum& frustum, int layerMask, std::vector<Sighting>& found);

    /// Once a frame: what was seen since the last time is visible, and the rest is not.
    static void Settle();

    /// Sends a message without an argument to the components that take it, and logs their errors.
    static void Tell(const SceneObject& object, std::string_view message);
};

}  // namespace Telvar::engine
