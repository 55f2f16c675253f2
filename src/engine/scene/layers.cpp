#include "engine/scene/layers.h"

#include <algorithm>
#include <array>

#include "base/error.h"
#include "base/ref.h"

namespace Telvar::engine {
namespace {

struct LayerNames : std::array<std::string, Layers::kCount> {
    LayerNames() {
        at(Layers::kDefault) = "Default";
        at(Layers::kWater) = "Water";
        at(Layers::kUi) = "UI";
        at(Layers::kCharacter) = "Character";
        at(Layers::kTerrainWalkable) = "TerrainWalkable";
    }
};

}  // namespace

int Layers::Find(std::string_view name) {
    const LayerNames& names = Immortal<LayerNames>();
    const auto found = std::find(names.begin(), names.end(), name);
    return name.empty() || found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

const std::string& Layers::Name(int layer) {
    return Immortal<LayerNames>()[Checked(layer)];
}

void Layers::SetName(int layer, std::string name) {
    Immortal<LayerNames>()[Checked(layer)] = std::move(name);
}

int Layers::Mask(const std::vector<std::string>& names) {
    int mask = 0;
    for (const std::string& name : names) {
        const int layer = Find(name);
        if (layer < 0) throw ArgumentError("no layer is named \"{}\"", name);
        mask |= Mask(layer);
    }
    return mask;
}

int Layers::Checked(int layer) {
    if (!IsLayer(layer))
        throw ArgumentError("there is no layer {}: they run from 0 to {}", layer, kCount - 1);
    return layer;
}

}  // namespace Telvar::engine
