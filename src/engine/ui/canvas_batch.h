#pragma once

#include <optional>
#include <vector>

#include "engine/render/graphics.h"
#include "engine/render/mesh_draft.h"
#include "engine/ui/graphic.h"

namespace Telvar::engine::ui {

/// Where a canvas's pixels lie in the world.
struct PixelGrid {
    Vector3 origin, right, up;

    /// The move to the nearest corner of a pixel.
    Vector3 Snap(const Vector3& point) const;
    bool operator==(const PixelGrid&) const = default;
};

/// What a batch depends on outside of its own tree.
struct Surroundings {
    float alpha = 1;
    float pixelScale = 1;
    std::optional<PixelGrid> grid;

    bool operator==(const Surroundings&) const = default;
};

/// The graphics of one canvas as one mesh in world space. Neighbours that have the same texture, material
/// and masks are one draw call.
class CanvasBatch {
public:
    void Clear();
    void Build(const SceneObject& canvas, const Surroundings& surroundings);
    void Draw(bool testDepth) const;

    int DrawCallCount() const { return static_cast<int>(runs_.size()); }

    /// In the order of drawing, the invisible ones too.
    const std::vector<Ref<Graphic>>& Members() const { return members_; }

private:
    /// The stencil buffer counts the masks that cover a pixel.
    struct Style {
        Ref<Texture> texture;
        Ref<Material> material;
        int maskDepth = 0;
        StencilOperation stencil = StencilOperation::Keep;

        bool operator==(const Style&) const = default;
    };
    struct Run {
        Style style;
        int firstIndex;
        int indexCount;
    };

    void AddObject(const SceneObject& object, float alpha, int maskDepth);
    void AddGraphic(Graphic& graphic, float alpha, int maskDepth);
    void AddMask(const SceneObject& object, Graphic* shape, int maskDepth, StencilOperation operation);
    void Append(const VertexStream& stream, const RectTransform& rectangle,
                const std::optional<Vector4>& tint, const Style& style);

    const SceneObject* canvas_ = nullptr;  ///< While building.
    Surroundings surroundings_;
    MeshDraft draft_;
    Ref<Mesh> mesh_;
    std::vector<Run> runs_;
    std::vector<Ref<Graphic>> members_;
};

}  // namespace Telvar::engine::ui
