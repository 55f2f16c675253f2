/*
 * Holds one map at a time in the native pathfinding library and puts movement questions to it.
 * LoadMapPathing records a map only once the library has accepted its mesh and doors, and ignores
 * further loads until ReleaseMapPathing has set `mapid` back to 0. Path, line and move queries
 * pass that id along with the door list. Floor heights come from a physics ray instead and need no
 * loaded map.
 */
#include "host/world/u_map.h"

#include <malloc.h>

#include <algorithm>

#include "base/error.h"
#include "base/log.h"
#include "engine/physics/physics.h"
#include "host/core/file_utils.h"
#include "host/core/telvar_lua_dll.h"

namespace Telvar {
namespace {

const std::string kFolder = "mesh/";

std::optional<Bytes> ReadDoorFile(const std::string& mapName) {
    const std::string path = kFolder + mapName + "_door.bytes";
    // A map without a door file simply has no doors, hence empty bytes; an empty optional means
    // that an existing file could not be read, and makes Install fail.
    if (!FileUtils::Instance().isFileExist(path)) return Bytes();
    return FileUtils::Instance().getFileData(path);
}

/// The heap keeps what was freed for the next allocations; a map's files and grids are far larger than
/// those, so it hands their pages back.
void GiveBackFreedPages() {
    malloc_trim(0);
}

}  // namespace

void uMap::LoadMapPathing(std::uint32_t id) {
    if (mapid != 0) return;
    const std::string name = mapName.value_or("");
    {
        // The inner scope frees the file's bytes before GiveBackFreedPages runs, which could not
        // return them otherwise.
        const std::optional<Bytes> mapFile = FileUtils::Instance().getFileData(kFolder + name + ".bytes");
        if (!mapFile || mapFile->empty()) return;
        try {
            Install(id, name, AsText(*mapFile));
        } catch (const std::exception& error) {
            Log::Error(error.what());
        }
    }
    GiveBackFreedPages();
}

void uMap::Install(std::uint32_t id, const std::string& name, std::string_view mapFile) {
    const std::optional<Bytes> doorFile = ReadDoorFile(name);
    // Take gets a second view to advance, so that the library below still receives the file with
    // its header.
    std::string_view rest = mapFile;
    const MapHeader header = MapHeader::Take(rest);

    // Without its doors, a map would let players through all of them.
    const bool loaded =
        doorFile && TelvarLuaDLL::zt_PFLoadMesh(name.c_str(), static_cast<int>(id), AsBytes(mapFile).data(),
                                                static_cast<int>(mapFile.size()), doorFile->data(),
                                                static_cast<int>(doorFile->size()));
    if (!loaded) throw FormatError("加载地图寻路数据出错,{}", id);
    // State changes only after success, so a failed load leaves `mapid` at 0 and may be tried
    // again.
    mapInfo = MakeRef<MapInfo>(header);
    mapid = id;
    hasLoadMap = true;
}

void uMap::ReleaseMapPathing() {
    TelvarLuaDLL::zt_PFReleaseMesh(zt_kAllMaps);
    GiveBackFreedPages();
    hasLoadMap = false;
    mapid = 0;
    ClearDoor();
}

void uMap::AddDoor(int id) {
    // The first element is the number of doors after it, so searches start at the second, and the
    // list must never be without the first. Adding 7 to {2, 5, 9} gives {3, 5, 9, 7}.
    if (std::find(doors.begin() + 1, doors.end(), id) != doors.end()) return;
    doors.push_back(id);
    ++doors.front();
}

void uMap::RemoveDoor(int id) {
    const auto door = std::find(doors.begin() + 1, doors.end(), id);
    if (door == doors.end()) return;
    doors.erase(door);
    --doors.front();
}

Ref<List<Vector3>> uMap::Pathing(const Vector3& start, const Vector3& end) {
    if (!hasLoadMap) return nullptr;
    int count = 0, error = 0;
    const float* points = TelvarLuaDLL::zt_PFPathFind(static_cast<int>(mapid), start.x, start.z, end.x, end.z,
                                                      &count, &error, GetDoors().data());
    if (count > 0) return TelvarLuaDLL::DescodeV3(points, count);
    Log::Info("<color=#ff0000>寻路出错...code = {}</color>", error);
    return nullptr;
}

int uMap::mapLineMove(const Vector3& from, const Vector3& to, float& x, float& z) {
    return TelvarLuaDLL::zt_PFLineMove(static_cast<int>(mapid), from.x, from.z, to.x, to.z, &x, &z,
                                       GetDoors().data());
}

int uMap::CanMove2(float x, float z) {
    return hasLoadMap ? TelvarLuaDLL::zt_PFCanMove(static_cast<int>(mapid), x, z, GetDoors().data()) : 0;
}

Vector3 uMap::GetFloorPosition(float x, float z) {
    constexpr float kReach = 1000;
    const auto hit = engine::Physics::Raycast({{x, kReach, z}, -kUp}, 2 * kReach, mCacheLayerMask_WakeAble);
    // The ray starts at height 1000 and ends at -1000. Where it hits nothing, the height is 0.
    return {x, hit ? hit->point.y : 0, z};
}

Ref<PKAreaInfo> uMap::LoadPKAreaInfo(const OptionalText& fileName) {
    if (!fileName || fileName->empty()) {
        Log::Error("missed pk area file.");
        return nullptr;
    }
    const std::optional<Bytes> file = FileUtils::Instance().getFileData(kFolder + *fileName);
    // A file that cannot be read gives null, while a FormatError from Read goes on to the caller.
    return file ? PKAreaInfo::Read(AsText(*file)) : nullptr;
}

}  // namespace Telvar
