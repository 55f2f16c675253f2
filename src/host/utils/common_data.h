#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "base/collections.h"

namespace Telvar {

/// The game's constants, and the names of its data tables.
struct CommonData {
    static constexpr int frameRate = 60;
    static constexpr float timeCircle_Logic = 0.02f;
    static constexpr float timeCircle_NetPackage = 0.3f;
    static constexpr float timeCrossFade = 0.1f;
    static constexpr float configLengthScale = 0.01f;

    static constexpr int Const_Layer_Boss = 9;
    static constexpr int Const_Layer_Creature = 10;
    static constexpr int Const_Layer_Terrain = 11;
    static constexpr int Const_Layer_TerrainNoWalk = 12;
    static constexpr std::uint16_t Const_Buff_StoneID = 1;

    static constexpr std::string_view GetUpAnimName = "getup";
    static constexpr std::string_view DownAnimName = "down";

    static constexpr std::string_view dbPostFix = ".bin";
    static constexpr std::string_view dbDirectory = "database";
    static constexpr std::string_view mainDBFileName = "main.bin";
    static constexpr std::string_view plantNpcDBFileName = "PlantNpc.bin";
    static constexpr std::string_view languageDBFileName = "language.bin";
    static constexpr std::string_view npcGeneratorDBFileName = "NpcRefreshEvent.bin";

    static constexpr std::array<char16_t, 1> semicolonSplit{u';'};
    static constexpr std::array<char16_t, 1> commaSplit{u','};
};

/// A file's bytes on their way to scripts.
class ByteArray final : public RefCounted {
public:
    explicit ByteArray(Ref<Array<std::uint8_t>> bytes = nullptr) : data(std::move(bytes)) {}

    Ref<Array<std::uint8_t>> data;  ///< The bytes, first to last.
};

/// A name that is kept free for the game.
class CGS {};

}  // namespace Telvar
