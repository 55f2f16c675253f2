/*
 * Turns points on a level's overview image into world positions and shows them with cross-hairs
 * and a marker. A pointer press or an edited field sets clickPos, UpdateMapPos moves the click's
 * hairs, and CreateCube and CalcuteAreaWorldPosition send image points through
 * ConvertLocalPosition2WorldPosition. The points last shown are remembered, so that OnValidate can
 * tell which hairs have to move. The four hair children must exist under their exact names, since
 * Child throws when it finds none.
 */
#include "host/world/level_map_tool.h"

#include "base/error.h"
#include "base/log.h"
#include "engine/assets/builtin_resources.h"
#include "engine/physics/physics.h"
#include "engine/scene/component_type.h"
#include "engine/ui/graphic.h"

namespace Telvar {
namespace {

using namespace engine;

const RegisterComponent<LevelMapTool> kRegistration;

std::string TextOf(Vector2 point) {
    return fmt::format("({:.1f}, {:.1f})", point.x, point.y);
}

}  // namespace

void LevelMapTool::Describe(Fields<LevelMapTool>& fields) {
    fields.Add("UIOffset", &LevelMapTool::UIOffset)
        .Add("SceneOffset", &LevelMapTool::SceneOffset)
        .Add("UIScale", &LevelMapTool::UIScale)
        .Add("clickPos", &LevelMapTool::clickPos)
        .Add("uiCamera", &LevelMapTool::uiCamera)
        .Add("markCube", &LevelMapTool::markCube)
        .Add("topRightPoint", &LevelMapTool::topRightPoint)
        .Add("bottomLeftPoint", &LevelMapTool::bottomLeftPoint)
        .Add("areaName", &LevelMapTool::areaName)
        .Message("Reset", &LevelMapTool::Reset)
        .Message("OnValidate", &LevelMapTool::OnValidate)
        .Message("CalcuteAreaWorldPosition", &LevelMapTool::CalcuteAreaWorldPosition)
        .Message("CreateCube", &LevelMapTool::CreateCube);
}

Transform& LevelMapTool::Child(std::string_view name) const {
    const Ref<Transform> child = GetTransform().Find(name);
    if (!child) throw StateError("\"{}\" has no child \"{}\"", Name(), name);
    return *child;
}

void LevelMapTool::Reset() {
    const Vector2 size = GetComponent<ui::Graphic>()->MainTexture()->Size();
    Rectangle().SetSizeDelta(size);
    // Upright hairs get the image's height and level ones its width: for an image of 1024 by 512,
    // "line" and "clickX" become 512 long, "row" and "clickY" 1024. Only the y size is set, so the
    // x size of each hair stays.
    for (const auto& [name, length] :
         {std::pair("line", size.y), {"clickX", size.y}, {"row", size.x}, {"clickY", size.x}}) {
        RectTransform& hair = RectTransform::Require(Child(name));
        hair.SetSizeDelta({hair.SizeDelta().x, length});
    }
    UIOffset = clickPos = Vector2();
    SceneOffset = Vector3();
    UIScale = Vector2(1);
    // Called directly rather than through OnValidate, which would leave a hair where it is if its
    // point already equals the remembered one.
    UpdateUIOffsetPos();
    UpdateMapPos();
}

void LevelMapTool::OnValidate() {
    if (UIOffset != lastUIOffset) UpdateUIOffsetPos();
    if (clickPos != lasetClickPos) UpdateMapPos();
}

void LevelMapTool::UpdateUIOffsetPos() {
    lastUIOffset = UIOffset;
    PlaceCrossHair("line", "row", UIOffset);
}

void LevelMapTool::UpdateMapPos() {
    lasetClickPos = clickPos;
    PlaceCrossHair("clickX", "clickY", clickPos);
}

void LevelMapTool::PlaceCrossHair(std::string_view upright, std::string_view level, Vector2 point) const {
    // Each hair is shifted along one axis only, so for the point (30, 40) they cross at x = 30, y
    // = 40.
    Child(upright).SetLocalPosition({point.x, 0, 0});
    Child(level).SetLocalPosition({0, point.y, 0});
}

// Wants admits only PointerDown. The cast is to a reference, so event data of another type would
// throw std::bad_cast.
void LevelMapTool::Receive(ui::EventKind, ui::EventData& data) {
    // On an overlay canvas, which has no camera, the screen's pixels are the world's units.
    const Vector3 pixel(dynamic_cast<ui::PointerEventData&>(data).position, 0);
    clickPos =
        Vector2(GetTransform().InverseTransformPoint(uiCamera ? uiCamera->ScreenToWorldPoint(pixel) : pixel));
    UpdateMapPos();
}

Vector3 LevelMapTool::ConvertLocalPosition2WorldPosition(Vector2 point) const {
    // Image y becomes world z, and SceneOffset.y plays no part. With UIOffset (10, 10), UIScale
    // (2, 2) and SceneOffset (100, 5, 200), the point (30, 40) gives (20, 30), then (40, 60), then
    // x = 140 and z = 260.
    const Vector2 ground = (point - UIOffset) * UIScale + Vector2(SceneOffset.x, SceneOffset.z);
    // The ray starts at height 600 and goes straight down, so surfaces above that height are not
    // found.
    const auto hit = Physics::Raycast({{ground.x, 600, ground.y}, -kUp});
    return {ground.x, hit ? hit->point.y : 0, ground.y};
}

void LevelMapTool::CalcuteAreaWorldPosition() {
    if (areaName.empty()) return Log::Error("请先输入Area节点下的区域名字");
    const RectTransform& area = RectTransform::Require(Child(areaName));
    topRightPoint = ConvertLocalPosition2WorldPosition(area.OffsetMax());
    bottomLeftPoint = ConvertLocalPosition2WorldPosition(area.OffsetMin());
    Log::Info("Localspace--topRightPoint = {}--bottomLeftPoint = {}", TextOf(area.OffsetMax()),
              TextOf(area.OffsetMin()));
}

void LevelMapTool::CreateCube() {
    // A marker that is assigned or left from an earlier call is moved instead of cloned again.
    if (!markCube) markCube = Clone(*BuiltinResources::Load<SceneObject>("EditorLevel/CrashCube"));
    Log::Info("clickPos = {}", TextOf(clickPos));
    markCube->GetTransform().SetPosition(ConvertLocalPosition2WorldPosition(clickPos));
    markCube->GetTransform().SetLocalScale(Vector3(3));
}

}  // namespace Telvar
