/*
 * Exports path finding on walkable maps to the host through C functions. Loaded maps are kept in
 * one table by the caller's number, and a query looks its map up, prepares it with the open doors
 * and the shared height range, and then asks it for a path, a walkable spot or a stop. Errors
 * thrown while loading a map or setting its doors and heights are logged and turned into 0, so
 * that they do not cross into the caller.
 */
#include <map>
#include <memory>

#include "base/bytes.h"
#include "base/error.h"
#include "base/numbers.h"
#include "base/ref.h"
#include "native/library.h"
#include "native/walk_map.h"

namespace Telvar::native {
namespace {

// zt_PFPathFind returns the address of the first x, and the caller reads on from there as plain
// floats.
static_assert(sizeof(Spot) == 2 * sizeof(float), "a path is handed out as pairs of floats");

struct Maps : std::map<int, std::unique_ptr<WalkMap>> {};

// Shared by the maps and passed to Prepare at each query, so a change reaches maps that are
// already loaded.
WalkMap::HeightRange heightRange;

WalkMap* FindMap(int id) {
    const auto found = Immortal<Maps>().find(id);
    return found == Immortal<Maps>().end() ? nullptr : found->second.get();
}

/// The map with those doors open, or null.
WalkMap* MapForQuery(int id, const int* doors) {
    WalkMap* map = FindMap(id);
    // The first element is the count and the door numbers follow: {2, 5, 9} opens doors 5 and 9.
    // Null or a count of 0 or less opens none.
    const bool hasDoors = doors && doors[0] > 0;
    if (map) map->Prepare(hasDoors ? std::span(doors + 1, doors[0]) : std::span<const int>(), heightRange);
    return map;
}

std::string_view TextOf(const std::uint8_t* bytes, int length) {
    return bytes && length > 0 ? AsText(ByteView(bytes, length)) : std::string_view();
}

}  // namespace

TELVAR_ENTRY_POINT int zt_PFLoadMesh(const char* name, int id, const std::uint8_t* mapFile, int mapLength,
                                     const std::uint8_t* doorFile, int doorLength) {
    try {
        std::string_view file = TextOf(mapFile, mapLength);
        const MapHeader header = MapHeader::Take(file);
        // The new map is built before the table is touched, so a refused file leaves an earlier
        // map of the same number in place.
        Immortal<Maps>().insert_or_assign(
            id, std::make_unique<WalkMap>(header, file, TextOf(doorFile, doorLength)));
        return 1;
    } catch (const std::exception& error) {
        LogProblem(fmt::format("the map \"{}\" is refused: {}", name ? name : "", error.what()));
        return 0;
    }
}

TELVAR_ENTRY_POINT void zt_PFReleaseMesh(int id) {
    std::erase_if(Immortal<Maps>(),
                  [id](const auto& entry) { return id == zt_kAllMaps || entry.first == id; });
}

TELVAR_ENTRY_POINT const float* zt_PFPathFind(int id, float startX, float startZ, float endX, float endZ,
                                              int* count, int* error, const int* doors) {
    WalkMap* map = MapForQuery(id, doors);
    *error = map ? map->FindPath({startX, startZ}, {endX, endZ}) : zt_kNoMap;
    *count = map ? static_cast<int>(map->Path().size()) : 0;
    // The points stay in the map, so the pointer must not be used once the map is released or
    // replaced. The count is in points: 3 of them are 6 floats.
    return *count > 0 ? &map->Path().front().x : nullptr;
}

TELVAR_ENTRY_POINT int zt_PFCanMove(int id, float x, float z, const int* doors) {
    const WalkMap* map = MapForQuery(id, doors);
    return map && map->IsWalkable({x, z});
}

TELVAR_ENTRY_POINT int zt_PFLineMove(int id, float startX, float startZ, float endX, float endZ,
                                     float* reachedX, float* reachedZ, const int* doors) {
    const WalkMap* map = MapForQuery(id, doors);
    const Spot start{startX, startZ};
    // Without a map the start itself is the stop, so the caller stays where it is and gets 0. An
    // empty stop means the whole way is free: the end is reported, and the result is 1.
    const std::optional<Spot> stop = map ? map->FindStop(start, {endX, endZ}) : start;
    *reachedX = stop ? stop->x : endX;
    *reachedZ = stop ? stop->z : endZ;
    return !stop;
}

// An alias is a second symbol for the same code, and its target must be defined in the same
// translation unit, so these lines belong in this file. The decltype keeps both signatures equal.
#define TELVAR_SECOND_NAME(name) TELVAR_ENTRY_POINT decltype(name) name##_v2 __attribute__((alias(#name)))
TELVAR_SECOND_NAME(zt_PFLoadMesh);
TELVAR_SECOND_NAME(zt_PFReleaseMesh);
TELVAR_SECOND_NAME(zt_PFPathFind);
TELVAR_SECOND_NAME(zt_PFCanMove);
TELVAR_SECOND_NAME(zt_PFLineMove);
#undef TELVAR_SECOND_NAME

TELVAR_ENTRY_POINT int zt_PFSetSceneVar_v2(int id, const char* key, const char* value) {
    WalkMap* map = FindMap(id);
    if (!map || !key || !value) return 0;
    // Text that does not parse throws, which Guarded logs and turns into 0.
    return Guarded(false, [&] { return map->HoldOpen(Parse<int>(key), Parse<int>(value) != 0); });
}

TELVAR_ENTRY_POINT int zt_PFCopySceneHeights_v2(int id, const int* heights, int length) {
    WalkMap* map = FindMap(id);
    if (!map || !heights || length < 0) return 0;
    return Guarded(false, [&] { return map->SetHeights(std::span(heights, length)); });
}

TELVAR_ENTRY_POINT void zt_PFSetMaxHeight_v2(int maxHeight, int maxHeightRevt) {
    // The second argument is a depth given as a positive number: 100 and 20 make a range from -20
    // to 100. Widening before the negation keeps the lowest int from overflowing.
    heightRange = {-std::int64_t{maxHeightRevt}, maxHeight};
}

}  // namespace Telvar::native
