/*
 * The part that all renderers share: their materials, their sorting layer and their registration
 * for visibility. Materials start out shared, and MakeOwn swaps one for a private copy when
 * OwnMaterial or OwnMaterials asks for it. Enabling a renderer adds it to Visibility and disabling
 * removes it.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "base/game_config.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/visibility.h"
#include "engine/scene/fields.h"

namespace Telvar::engine {

int SortingLayerValue(std::string_view name) {
    struct Layers : std::vector<std::string> {
        Layers() {
            if (const auto listed = GameConfig::Section("sortingLayers")) {
                for (const JsonNode& item : listed->Items()) push_back(item.AsText());
            }
            // The distance below is measured from "Default", so it has to be in the list.
            // Unlisted, it goes to the very back.
            if (std::ranges::count(*this, "Default") == 0) insert(begin(), "Default");
        }
    };
    const Layers& layers = Immortal<Layers>();
    const auto found = std::ranges::find(layers, name);
    // With Back, Default, Front listed, the values are -1, 0 and 1.
    return found == layers.end() ? 0 : static_cast<int>(found - std::ranges::find(layers, "Default"));
}

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Add("material", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Add("materials", &Renderer::materials_)
        .Add("sortingLayer", &Renderer::SortingLayerName, &Renderer::SetSortingLayerName)
        .Add("sortingOrder", &Renderer::sortingOrder)
        .Add("lightmapIndex", &Renderer::lightmapIndex)
        .Add("lightmapScaleOffset", &Renderer::lightmapScaleOffset);
}

Ref<Material> Renderer::SharedMaterial() const {
    return materials_.empty() ? nullptr : materials_[0];
}

void Renderer::SetSharedMaterial(Ref<Material> material) {
    // Only the first place is replaced; any further materials stay.
    if (materials_.empty()) materials_.emplace_back();
    materials_[0] = std::move(material);
}

Ref<Material> Renderer::OwnMaterial() {
    if (!materials_.empty()) MakeOwn(0);
    return SharedMaterial();
}

const std::vector<Ref<Material>>& Renderer::OwnMaterials() {
    for (std::size_t i = 0; i < materials_.size(); ++i) MakeOwn(i);
    return materials_;
}

void Renderer::MakeOwn(std::size_t index) {
    Ref<Material>& material = materials_[index];
    // A copy counts as own wherever it now stands in the list, so reordering the materials makes
    // no new copies. A shared material put in later has an unknown id and is copied on the next
    // request.
    if (!material || std::ranges::count(ownIds_, material->InstanceId()) != 0) return;
    material = material->Copy();
    ownIds_.resize(materials_.size());
    ownIds_[index] = material->InstanceId();
}

void Renderer::SetSortingLayerName(std::string name) {
    // Must come before the move, which empties `name`. An unlisted name is kept as given but sorts
    // as 0.
    sortingLayer_ = SortingLayerValue(name);
    sortingLayerName_ = std::move(name);
}

void Renderer::Release() {
    materials_.clear();
}

void Renderer::EnableStep() {
    FrameDrawing::Start();
    Visibility::Add(*this);
}

void Renderer::DisableStep() {
    Visibility::Remove(*this);
}

}  // namespace Telvar::engine
