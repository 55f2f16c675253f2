#pragma once

#include "engine/render/camera.h"
#include "engine/ui/event_system.h"

namespace Telvar {

/// For level designers: an overview image of a level, on which a click stands for a place in the world. Its
/// children "line" and "row" cross at the reference point, and "clickX" and "clickY" at the click.
class LevelMapTool final : public engine::ui::EventReceiver {
public:
    static void Describe(engine::Fields<LevelMapTool>& fields);

    /// Fits itself and the cross-hairs to the image, and forgets offsets, scale and click.
    void Reset();

    /// Moves the cross-hairs whose point has been changed.
    void OnValidate();
    void UpdateUIOffsetPos();
    void UpdateMapPos();

    /// On the highest collider there; at height 0 without one.
    Vector3 ConvertLocalPosition2WorldPosition(Vector2 point) const;

    /// Finds the world's corners of the child rectangle `areaName`.
    void CalcuteAreaWorldPosition();

    /// Puts a marker into the world where the click was.
    void CreateCube();

    bool Wants(engine::ui::EventKind kind) const override {
        return kind == engine::ui::EventKind::PointerDown;
    }
    void Receive(engine::ui::EventKind kind, engine::ui::EventData& data) override;

    Vector2 UIOffset;     ///< The reference point on the image,
    Vector3 SceneOffset;  ///< and in the world.
    Vector2 UIScale{1};   ///< World units to one of the image, along x and z.
    Vector2 clickPos;
    Ref<engine::Camera> uiCamera;
    Ref<engine::SceneObject> markCube;
    Vector3 topRightPoint, bottomLeftPoint;
    std::string areaName;

private:
    engine::Transform& Child(std::string_view name) const;
    void PlaceCrossHair(std::string_view upright, std::string_view level, Vector2 point) const;

    Vector2 lastUIOffset, lasetClickPos;
};

}  // namespace Telvar
