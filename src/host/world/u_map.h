#pragma once

#include <cstdint>
#include <vector>

#include "base/map_header.h"
#include "base/text.h"
#include "host/world/pk_area_info.h"

namespace Telvar {

/// A map file's header, for the scripts.
class MapInfo final : public RefCounted {
public:
    explicit MapInfo(const MapHeader& header) : header_(header) {}
    /// A header of those numbers: the map's corner, its cell size in centimetres, and its size in cells.
    MapInfo(float ox, float oy, float oz, int gx, int gy, int height, int width)
        : header_{ox, oy, oz, gx, gy, height, width} {}

    /// Where the map's first cell begins, along x.
    float OffsetX() const { return header_.ox; }
    /// The y of the map's corner.
    float OffsetY() const { return header_.oy; }
    /// Where the map's first cell begins, along z.
    float OffsetZ() const { return header_.oz; }
    /// A cell's size along x, in centimetres.
    float GirdX() const { return static_cast<float>(header_.gx); }
    /// A cell's size along z, in centimetres.
    float GirdY() const { return static_cast<float>(header_.gy); }
    /// The number of lines of cells.
    float Height() const { return static_cast<float>(header_.height); }
    /// The number of cells in a line.
    float Width() const { return static_cast<float>(header_.width); }

private:
    MapHeader header_;
};

/// Where one can walk on the current map. Queries ignore heights, and see the doors that are open now.
class uMap final : public RefCounted {
public:
    static inline int lastMapID = -1;  ///< For the scripts.
    /// The name of the map whose files LoadMapPathing reads.
    static inline OptionalText mapName;

    /// Loads the files of `mapName`, unless a map with an id other than 0 is loaded. A failure is logged.
    static void LoadMapPathing(std::uint32_t id);

    /// Also closes all doors.
    static void ReleaseMapPathing();

    /// None while no map is loaded.
    static Ref<MapInfo> GetMapInfo() { return hasLoadMap ? mapInfo : nullptr; }

    /// Adding a door opens it.
    static void AddDoor(int id);
    /// Closes the door.
    static void RemoveDoor(int id);
    /// Closes every door.
    static void ClearDoor() { doors.assign(1, 0); }

    /// The number of open doors, and then their ids.
    static const std::vector<int>& GetDoors() { return doors; }

    /// Points of height 0 from the start to the end; none without a map, or a way.
    static Ref<List<Vector3>> Pathing(const Vector3& start, const Vector3& end);

    /// 1 when the straight line arrives, else 0; and how far it gets.
    static int mapLineMove(const Vector3& from, const Vector3& to, float& x, float& z);

    /// 1 for walkable.
    static int CanMove2(float x, float z);
    /// As CanMove2.
    static int CanMove(float x, float z) { return CanMove2(x, z); }
    static bool CanMove(const Vector3& pos) { return CanMove2(pos.x, pos.z) == 1; }

    /// On the highest collider of the terrain layer there; at height 0 without one.
    static Vector3 GetFloorPosition(float x, float z);

    /// None for a missing file.
    static Ref<PKAreaInfo> LoadPKAreaInfo(const OptionalText& fileName);

private:
    static void Install(std::uint32_t id, const std::string& name, std::string_view mapFile);

    static constexpr int mCacheLayerMask_WakeAble = 1 << 11;

    static inline Ref<MapInfo> mapInfo;
    static inline std::uint32_t mapid = 0;
    static inline bool hasLoadMap = false;
    static inline std::vector<int> doors{0};  ///< In the form that the finder takes.
};

}  // namespace Telvar
