#pragma once

#include "base/maths.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"

namespace Telvar {

/// Draws one area shape on the ground under the debug view root: a fan, a disc or a box. The shape is an
/// object of its own, which goes when its lifetime is over; this component's object goes as soon as the
/// shape is drawn.
class ShowBoxSupport : public engine::Behaviour {
public:
    static constexpr int kFan = 1, kDisc = 2, kBox = 3;

    /// A timed shape stays at least this long.
    static constexpr float kLeastLifetime = 1.5f;

    int boxType = kFan;  ///< Any other value draws nothing.
    Vector3 boxPosition;
    float dirDeg = 0;    ///< The facing, in degrees about the vertical axis.
    float duration = 0;  ///< Seconds. 0 or less: a fan or box lasts the least lifetime, a disc stays.
    float angle = 0;     ///< Fan: half its opening, in degrees. Disc: radius. Box: width and depth.
    float angle2 = 0;    ///< Fan: radius. Box: height.
    bool bShow = false;  ///< The next frame step clears it and shows the shape.

    static void Describe(engine::Fields<ShowBoxSupport>& fields);

    /// Draws the shape of `boxType`, and then destroys this component's object.
    void Show();

    void DrawFan();
    void DrawCube();

    /// A disc of that radius, whose lifetime of 0 or less lasts until it is destroyed. Null when its
    /// template does not load.
    static Ref<engine::SceneObject> DrawSphere(const Vector3& position, float size, float duration,
                                               const Color& color);

    /// Sets "_Color" on the object's own material, when it has a mesh renderer with one.
    static void UpdateColor(const Ref<engine::SceneObject>& object, const Color& color);

private:
    void FrameStep() override;
};

/// Destroys its scene object once its time is up.
class ShowBoxSupportDelayDestroy : public engine::Behaviour {
public:
    float leftTime = ShowBoxSupport::kLeastLifetime;  ///< Seconds of game time.

    static void Describe(engine::Fields<ShowBoxSupportDelayDestroy>& fields);

private:
    void FrameStep() override;
};

}  // namespace Telvar
