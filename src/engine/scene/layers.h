#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Telvar::engine {

/// The 32 layers by which cameras and ray casts choose objects. A mask has one bit for each.
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0, kWater = 4, kUi = 5, kCharacter = 8, kTerrainWalkable = 11;

    /// -1 when no layer has that name.
    static int Find(std::string_view name);
    /// The name of a layer by number; throws ArgumentError for a number that is no layer.
    static const std::string& Name(int layer);
    static void SetName(int layer, std::string name);

    /// 0 for a number that is no layer.
    static constexpr int Mask(int layer) { return IsLayer(layer) ? static_cast<int>(1u << layer) : 0; }
    /// The layers of those names; an ArgumentError names one that no layer has.
    static int Mask(const std::vector<std::string>& names);
    static constexpr bool IsLayer(int layer) { return layer >= 0 && layer < kCount; }

    /// The number, or an ArgumentError when it is no layer.
    static int Checked(int layer);
};

}  // namespace Telvar::engine
