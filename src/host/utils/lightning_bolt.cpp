#include "host/utils/lightning_bolt.h"

#include <fmt/format.h>

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"

namespace Telvar {
namespace {

using namespace engine;

const RegisterComponent<LightningBolt> kRegistration;

constexpr std::string_view kLineShader = "Particles/Additive";

Ref<LineRenderer> MakeRenderer(SceneObject& node, const Color& color) {
    const Ref<LineRenderer> renderer = node.AddComponent<LineRenderer>();
    // Without its shader the line draws in the colour of a missing material, which is still a line.
    if (const Ref<Shader> shader = Shader::Find(kLineShader))
        renderer->SetSharedMaterial(MakeRef<Material>(shader));
    renderer->startColor = renderer->endColor = color;
    renderer->startWidth = 0.05f;
    renderer->endWidth = 0.02f;
    return renderer;
}

}  // namespace

void LightningBolt::Describe(Fields<LightningBolt>& fields) {
    fields.Add("nodeIndex", &LightningBolt::nodeIndex);
}

void LightningBolt::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration) {
    const Ref<SceneObject> node = SceneObject::Create(fmt::format("node{}", nodeIndex), &Owner());
    lines.push_back({start, end, color, duration, MakeRenderer(*node, color), node});
    ++nodeIndex;
}

void LightningBolt::FrameStep() {
    const float frameTime = Time::DeltaTime();
    for (std::size_t i = 0; i < lines.size();) {
        DrawLineStruct& line = lines[i];
        // Whatever destroyed a line's object has ended the line.
        if (line.durtion > frameTime && line.lineRenderer) {
            line.durtion -= frameTime;
            line.lineRenderer->SetPosition(0, line.startpt);
            line.lineRenderer->SetPosition(1, line.endpt);
            ++i;
        } else {
            Destroy(line.node);
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

}  // namespace Telvar
