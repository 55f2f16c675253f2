#pragma once

#include <vector>

#include "engine/render/line_renderer.h"
#include "engine/scene/transform.h"

// Components that keep an effect in its place.

namespace Telvar {

/// Stretches the line renderers at and below it between two transforms. When either of those is missing, it
/// deactivates its object.
class LinkedEffectControl final : public engine::Behaviour {
public:
    Ref<engine::Transform> releaser;  ///< Where the lines begin.
    Ref<engine::Transform> target;    ///< Where the lines end.

    static void Describe(engine::Fields<LinkedEffectControl>& fields);

private:
    void StartStep() override;
    void FrameStep() override;

    std::vector<Ref<engine::LineRenderer>> _lineRenderer;
};

/// Holds its object at one rotation in the world, however its parent turns.
class UpdateRotation final : public engine::Behaviour {
public:
    Vector3 rotation;  ///< Euler angles.

    static void Describe(engine::Fields<UpdateRotation>& fields);

private:
    void FrameStep() override { GetTransform().SetEulerAngles(rotation); }
};

/// Moves a transform within a rectangle of its parent's space as the device is tilted.
class GravityAnimation final : public engine::Behaviour {
public:
    Ref<engine::Transform> target;  ///< Its own when none is given.
    bool isReverseX = false;
    bool isReverseY = false;
    float maxX = 0, minX = 0, maxY = 0, minY = 0;
    float startX = 0;
    Ref<engine::Material> mat;  ///< The alpha of its "_TintColor" runs from 0 at startX to 255 at maxX.
    float change = 0.01f;       ///< A smaller change of tilt within one frame moves nothing.
    float speed = 0.3f;         ///< The change of tilt that crosses the whole rectangle.

    static void Describe(engine::Fields<GravityAnimation>& fields);

private:
    void StartStep() override;
    void FrameStep() override;

    float Moved(float position, float tiltChange, float min, float max, bool reverse) const;
    void Fade(float x) const;

    Vector2 lastAttitude;
};

}  // namespace Telvar
