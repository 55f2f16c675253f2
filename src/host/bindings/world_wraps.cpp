/*
 * Publishes the walking map, the area data, the collision maths and the two culling systems to
 * scripts. Each Register adds its class tables to the script state it is given and keeps nothing
 * itself, so that state is all the functions share. The quoted strings are the names that scripts
 * use: changing one, odd spelling included, breaks the scripts that call it, while the C++ member
 * behind it can be replaced. Where a C++ name has several overloads, a cast or a small lambda
 * picks the one to bind.
 */
#include "host/bindings/world_wraps.h"

#include "engine/scene/scene_object.h"
#include "host/world/math_utility.h"
#include "host/world/object_cull_system.h"
#include "host/world/u_map.h"
#include "host/world/view_cull_system.h"
#include "script/hidden_class.h"

namespace Telvar {

using namespace engine;

// CanMove is bound twice under one name: the form with two floats returns an int, the form with a
// Vector3 returns a bool. The casts are needed because the address of an overloaded function is
// ambiguous without a target type.
void uMapWrap::Register(script::State& state) {
    state.Class<uMap>()
        .Constructor<>()
        .Static("AddDoor", &uMap::AddDoor)
        .Static("RemoveDoor", &uMap::RemoveDoor)
        .Static("ClearDoor", &uMap::ClearDoor)
        .Static("GetMapInfo", &uMap::GetMapInfo)
        .Static("LoadMapPathing", &uMap::LoadMapPathing)
        .Static("LoadPKAreaInfo", &uMap::LoadPKAreaInfo)
        .Static("ReleaseMapPathing", &uMap::ReleaseMapPathing)
        .Static("Pathing", &uMap::Pathing)
        .Static("mapLineMove", &uMap::mapLineMove)
        .Static("CanMove2", &uMap::CanMove2)
        .Static("CanMove", static_cast<int (*)(float, float)>(&uMap::CanMove))
        .Static("CanMove", static_cast<bool (*)(const Vector3&)>(&uMap::CanMove))
        .Static("GetFloorPosition", &uMap::GetFloorPosition)
        .Variable("lastMapID", &uMap::lastMapID)
        .Variable("mapName", &uMap::mapName);
}

// The constructor takes three floats and then four ints, in that order. Each property gets one
// member pointer and no separate setter, unlike nodisplay_list of ObjectCullSystem.
void MapInfoWrap::Register(script::State& state) {
    state.Class<MapInfo>()
        .Constructor<float, float, float, int, int, int, int>()
        .Property("OffsetX", &MapInfo::OffsetX)
        .Property("OffsetY", &MapInfo::OffsetY)
        .Property("OffsetZ", &MapInfo::OffsetZ)
        .Property("GirdX", &MapInfo::GirdX)
        .Property("GirdY", &MapInfo::GirdY)
        .Property("Height", &MapInfo::Height)
        .Property("Width", &MapInfo::Width);
}

// The areas are reachable under two names, the variable _lstAreas and the property lstAreas, so a
// change to the list has to keep both entries working.
void PKAreaInfoWrap::Register(script::State& state) {
    state.Class<PKAreaInfo>()
        .Constructor<>()
        .Variable("nSceneID", &PKAreaInfo::nSceneID)
        .Variable("eAreaFlag", &PKAreaInfo::eAreaFlag)
        .Variable("eAreasFlag", &PKAreaInfo::eAreasFlag)
        .Variable("_lstAreas", &PKAreaInfo::_lstAreas)
        .Property("lstAreas", &PKAreaInfo::lstAreas);
}

// The underscore stands for the nesting, since the macro pastes the wrapper's name together as one
// identifier, which cannot hold a "::".
void PKAreaInfo_PKAreaUnitWrap::Register(script::State& state) {
    using Unit = PKAreaInfo::PKAreaUnit;
    state.Class<Unit>()
        .Constructor<>()
        .Method("PosInRect", &Unit::PosInRect)
        .Variable("left", &Unit::left)
        .Variable("right", &Unit::right)
        .Variable("bottom", &Unit::bottom)
        .Variable("top", &Unit::top);
}

void MathUtilityWrap::Register(script::State& state) {
    using Point = const Vector3&;
    state.Class<MathUtility>()
        .Constructor<>()
        .Static("DistanceXZ", static_cast<float (*)(Point, Point)>(&MathUtility::DistanceXZ))
        .Static("DistanceXZ", static_cast<float (*)(Point, float, float)>(&MathUtility::DistanceXZ))
        .Static("DotXZ", &MathUtility::DotXZ)
        .Static("CrossProduct", &MathUtility::CrossProduct)
        .Static("Rotate", static_cast<Vector2 (*)(Vector2, float)>(&MathUtility::Rotate))
        .Static("Rotate",
                [](float x, float z, float angle) {
                    // This overload leaves its result in x and z. They are the lambda's own
                    // copies, so the tuple has to be built after the call to carry both rotated
                    // values back to the script.
                    MathUtility::Rotate(x, z, angle);
                    return std::tuple(x, z);
                })
        .Static("CollisionFan", &MathUtility::CollisionFan)
        .Static("CollisionRectangle", &MathUtility::CollisionRectangle)
        .Static("CollisionRectangle",
                [](const Transform& hitter, Point hitdef, const Transform& target, Point bound) {
                    // The short form takes four arguments and passes an empty-braced default as
                    // the third of the full five, so that scripts can leave it out.
                    return MathUtility::CollisionRectangle(hitter, hitdef, {}, target, bound);
                })
        .Static("CollisionCylinder", &MathUtility::CollisionCylinder)
        .Static("RectangleHitDefineCollision", &MathUtility::RectangleHitDefineCollision)
        .Static("CylinderHitDefineCollision", &MathUtility::CylinderHitDefineCollision)
        .Static("RingHitDefineCollision", &MathUtility::RingHitDefineCollision)
        .Static("FanDefineCollision", &MathUtility::FanDefineCollision);
}

// No constructor is registered, so this table offers scripts GetInstance as the way to an object
// for the methods.
void ViewCullSystemWrap::Register(script::State& state) {
    state.Class<ViewCullSystem>()
        .Static("GetInstance", &ViewCullSystem::GetInstance)
        .Method("init", &ViewCullSystem::init)
        .Method("SetViewPosInfo", &ViewCullSystem::SetViewPosInfo)
        .Method("AddElement", &ViewCullSystem::AddElement)
        .Method("RemoveElement", &ViewCullSystem::RemoveElement)
        .Method("RemoveAllElement", &ViewCullSystem::RemoveAllElement)
        .Method("Reset", &ViewCullSystem::Reset)
        .Method("update", &ViewCullSystem::update);
}

// The setter of nodisplay_list stores the address of the table passed in, not a copy. Both sides
// then work on the same entries, and the table has to live as long as the system uses it.
void ObjectCullSystemWrap::Register(script::State& state) {
    state.Class<ObjectCullSystem>()
        .Static("GetInstance", &ObjectCullSystem::GetInstance)
        .Method("init", &ObjectCullSystem::init)
        .Method("AddElement", &ObjectCullSystem::AddElement)
        .Method("RemoveElement", &ObjectCullSystem::RemoveElement)
        .Method("ClearElements", &ObjectCullSystem::ClearElements)
        .Method("SortList", &ObjectCullSystem::SortList)
        .Method("SetVisibleRatio", &ObjectCullSystem::SetVisibleRatio)
        .Property(
            "nodisplay_list", [](const ObjectCullSystem& self) { return self.nodisplay_list; },
            [](ObjectCullSystem& self, ObjectFlags& hidden) { self.nodisplay_list = &hidden; });

    // The setter above takes an ObjectFlags, so its table is registered together with the system
    // that needs it.
    script::HiddenClass<ObjectFlags>(state, "ObjectFlags")
        .Property("Count", &ObjectFlags::Count)
        .Property("Keys", &ObjectFlags::Keys)
        .Method("ContainsKey", &ObjectFlags::ContainsKey)
        .Method("Get", &ObjectFlags::Get)
        .Method("Set", &ObjectFlags::Set)
        .Method("Add", &ObjectFlags::Add)
        .Method("Remove", &ObjectFlags::Remove)
        .Method("Clear", &ObjectFlags::Clear);
}

}  // namespace Telvar
