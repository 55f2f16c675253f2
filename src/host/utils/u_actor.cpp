#include "host/utils/u_actor.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/scene/scene_object.h"
#include "host/utils/debug_view_mgr.h"
#include "host/utils/show_box_support.h"
#include "host/world/u_map.h"

namespace Telvar {
namespace {

using engine::SceneObject;

/// The scripts' directions are in 127ths of a half turn: 127, not 128, is 180 degrees.
constexpr float kDegreesPerDirection = 180.0f / 127;

/// Shapes stand a little above the floor, clear of it.
constexpr Vector3 kAboveFloor{0.2f, 0.2f, 0.2f};

/// Each channel from 0 to 255, unscaled.
Color ColorOfBytes(std::uint32_t rgb) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF); };
    return {channel(16), channel(8), channel(0), 1};
}

void MakeMarker(const std::string& id, const Ref<engine::Transform>& owner, int index, const Vector3& place,
                const Color& color, float size) {
    // A marker that should follow its owner would only be stranded without one.
    if (index == 0 && !owner) return;
    const Ref<SceneObject> disc = ShowBoxSupport::DrawSphere(place, size, -1, color);
    DebugViewMgr& root = DebugViewMgr::Instance();
    root.Push(id, index, disc);
    if (!disc || root.Seek(id, index) != disc) return;
    if (index == 0) {
        disc->SetParent(&owner->Owner(), false);
    } else {
        disc->SetParent(&root.Owner(), true);
    }
}

}  // namespace

void uActor::ShowBox(int type, float x, float z, float dir, float duration, float angle, float angle2) {
    const Vector3 position = uMap::GetFloorPosition(x, z) + kAboveFloor;
    const Ref<ShowBoxSupport> shape =
        SceneObject::Create("DebugBox", &DebugViewMgr::Instance().Owner())->AddComponent<ShowBoxSupport>();
    shape->boxType = type;
    shape->boxPosition = position;
    shape->duration = duration;
    shape->angle = angle;
    shape->angle2 = angle2;
    shape->dirDeg = dir * kDegreesPerDirection;
    shape->Show();
}

void uActor::DebugMesh(const std::string& id, const Ref<engine::Transform>& owner, int index, float x,
                       float z, std::uint32_t color, float size) {
    DebugViewMgr& root = DebugViewMgr::Instance();
    if (size == 0) return engine::Destroy(root.Pop(id, index));

    const Vector3 place = uMap::GetFloorPosition(x, z);
    const Color channels = ColorOfBytes(color);
    const Ref<SceneObject> marker = root.Seek(id, index);
    if (!marker) return MakeMarker(id, owner, index, place, channels, size);
    if (index != 0) marker->GetTransform().SetPosition(place);
    ShowBoxSupport::UpdateColor(marker, channels);
}

void uActor::DestroyActor(const std::string& id) {
    const auto markers = DebugViewMgr::Instance().PopAll(id);
    if (!markers) return;
    for (const DebugViewMgr::Marker& marker : *markers) engine::Destroy(marker.val);
}

void uActor::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration) {
    LineDrawer().DrawLine(start, end, color, duration);
}

void uActor::Sleep(int milliseconds) {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::max(milliseconds, 0)));
}

LightningBolt& uActor::LineDrawer() {
    Ref<LightningBolt>& drawer = lineDraw();
    if (!drawer) {
        drawer =
            SceneObject::Create("LineDraw", &DebugViewMgr::Instance().Owner())->AddComponent<LightningBolt>();
    }
    return *drawer;
}

}  // namespace Telvar
