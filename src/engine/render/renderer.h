#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/behaviour.h"

namespace Telvar::engine {

class Camera;

/// Sorting layers come before sorting orders, and those before distance. game.json lists them from back to
/// front under "sortingLayers". "Default" is 0, as is any name that is not listed.
int SortingLayerValue(std::string_view name);

/// What cameras draw. While it is enabled and active, the components of its scene object get these
/// messages (see Fields::Message), whether they are enabled or not:
///
/// - "OnBecameVisible", "OnBecameInvisible": some camera sees it now, or none does any more;
/// - "OnWillRender": Camera::Current is about to draw it.
class Renderer : public Behaviour {
public:
    static constexpr std::string_view kBecameVisible = "OnBecameVisible";
    static constexpr std::string_view kBecameInvisible = "OnBecameInvisible";
    static constexpr std::string_view kWillRender = "OnWillRender";

    /// What to draw. Material i draws sub-mesh i, and any further materials draw the last one again.
    struct Geometry {
        const Mesh* mesh = nullptr;  ///< Null for nothing. It must last until the camera has drawn.
        Matrix4 toWorld;
        int firstSubMesh = 0;        ///< These two choose a part of a mesh that several renderers share.
        int subMeshCount = 0;        ///< 0 for all.
        bool hasLightmapUv = false;  ///< The lightmap's scale and offset are already in the mesh.
        bool mirrored = false;  ///< The mesh itself is a mirror image, so its triangles turn the other way.
    };

    static void Describe(Fields<Renderer>& fields);

    /// The assets themselves: a change shows on everything that uses them. Without one it draws magenta.
    Ref<Material> SharedMaterial() const;
    void SetSharedMaterial(Ref<Material> material);
    /// The materials it draws with, one for each part of its mesh, shared with whatever else uses them.
    const std::vector<Ref<Material>>& SharedMaterials() const { return materials_; }
    void SetSharedMaterials(std::vector<Ref<Material>> materials) { materials_ = std::move(materials); }

    /// On first use, a copy under the same name takes the shared one's place. Empty where there is none.
    Ref<Material> OwnMaterial();
    const std::vector<Ref<Material>>& OwnMaterials();  ///< Each shared one replaced by its own copy.

    /// The sorting layer it is drawn in, by name.
    const std::string& SortingLayerName() const { return sortingLayerName_; }
    void SetSortingLayerName(std::string name);
    int SortingLayer() const { return sortingLayer_; }  ///< The number of its sorting layer.

    /// Whether a camera saw it in the latest frame.
    bool IsVisible() const { return visible_; }

    /// It must call no script, and neither must GeometryFor.
    virtual Bounds WorldBounds() const = 0;
    virtual Geometry GeometryFor(const Camera& camera) = 0;

    int sortingOrder = 0;  ///< Within its sorting layer, a higher one draws later.
    /// Which of the scene's lightmaps it is drawn with, from 0, as a `LightMapLoader` sets it; -1 for none.
    int lightmapIndex = -1;
    /// How its texture coordinates map into the lightmap: scale x, y, then offset.
    Vector4 lightmapScaleOffset{1, 1, 0, 0};

protected:
    void Release() override;

private:
    friend class Visibility;

    void EnableStep() final;
    void DisableStep() final;

    void MakeOwn(std::size_t index);

    std::vector<Ref<Material>> materials_;
    std::vector<int> ownIds_;  ///< By place in `materials_`: the instance id of the copy made for it.
    std::string sortingLayerName_ = "Default";
    int sortingLayer_ = 0;
    std::uint32_t slot_ = 0;  ///< Its place among the running renderers.
    bool seen_ = false;       ///< Since visibility was last settled.
    bool visible_ = false;
};

}  // namespace Telvar::engine
