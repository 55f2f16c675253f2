#pragma once

#include <vector>

#include "base/maths.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/behaviour.h"

namespace Telvar {

/// One straight line of a LightningBolt.
struct DrawLineStruct {
    Vector3 startpt;
    Vector3 endpt;
    Color clr;
    float durtion = 0;  ///< Seconds left.
    Ref<engine::LineRenderer> lineRenderer;
    Ref<engine::SceneObject> node;  ///< Carries the renderer, under the drawer's object.
};

/// Draws straight lines that last a while, each on a child object of its own. A line first shows in the
/// frame step after it was drawn, and goes in the first one that finds its time no longer than the frame.
class LightningBolt : public engine::Behaviour {
public:
    int nodeIndex = 0;  ///< Lines drawn so far, which name their objects.

    static void Describe(engine::Fields<LightningBolt>& fields);

    /// Seconds of game time.
    void DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration);

    /// The lines that are still drawn, in the order in which they came.
    const std::vector<DrawLineStruct>& Lines() const { return lines; }

private:
    void FrameStep() override;

    std::vector<DrawLineStruct> lines;
};

}  // namespace Telvar
