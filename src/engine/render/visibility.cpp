/*
 * Keeps the list of running renderers, finds those that a frustum touches, and tells objects when
 * their renderers come into sight or leave it. Cull only sets marks, so it can run for several
 * cameras; Settle then compares the marks with the former state, clears them and sends the
 * messages.
 */
#include "engine/render/visibility.h"

#include <cmath>

#include "base/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace Telvar::engine {
namespace {

struct Running : std::vector<Renderer*> {};
struct Changes : std::vector<Ref<Renderer>> {};

}  // namespace

Frustum::Frustum(const Matrix4& worldToClip) {
    for (int plane = 0; plane < 6; ++plane) {
        // Each pair of planes bounds one clip axis, as w + c >= 0 and w - c >= 0. Plane 3 has sign
        // -1 and row 3 / 2 = 1, so it is w - y >= 0.
        const float sign = plane % 2 == 0 ? 1 : -1;
        const auto term = [&](int column) {
            return worldToClip[column][3] + sign * worldToClip[column][plane / 2];
        };
        x_[plane] = term(0);
        y_[plane] = term(1);
        z_[plane] = term(2);
        distance_[plane] = term(3);
    }
}

bool Frustum::Touches(const Bounds& box) const {
    const Vector3 &center = box.center, &extents = box.extents;
    int outside = 0;
    for (std::size_t i = 0; i < x_.size(); ++i) {
        // How far the box extends from its center towards the plane's inner side. A center at -1.5
        // with a reach of 2 gives 0.5, so the box touches. Planes need no unit length, since both
        // parts scale alike.
        const float reach =
            std::abs(x_[i]) * extents.x + std::abs(y_[i]) * extents.y + std::abs(z_[i]) * extents.z;
        // Written so that a box or a plane that is not a number is outside.
        outside |= !(x_[i] * center.x + y_[i] * center.y + z_[i] * center.z + distance_[i] + reach >= 0);
    }
    return outside == 0;
}

void Visibility::Add(Renderer& renderer) {
    Running& running = Immortal<Running>();
    renderer.slot_ = static_cast<std::uint32_t>(running.size());
    running.push_back(&renderer);
}

void Visibility::Remove(Renderer& renderer) {
    Running& running = Immortal<Running>();
    // The last renderer takes the freed place, so nothing else has to move, but the order is not
    // kept. If the last one is itself removed, these two lines change nothing.
    running.back()->slot_ = renderer.slot_;
    running[renderer.slot_] = running.back();
    running.pop_back();
    renderer.seen_ = false;
    // Told last, when the list is whole again, as a listener may add or remove renderers.
    if (std::exchange(renderer.visible_, false)) Tell(renderer.Owner(), Renderer::kBecameInvisible);
}

void Visibility::Cull(const Frustum& frustum, int layerMask, std::vector<Sighting>& found) {
    for (Renderer* renderer : Immortal<Running>()) {
        if ((Layers::Mask(renderer->Owner().Layer()) & layerMask) == 0) continue;
        const Bounds bounds = renderer->WorldBounds();
        if (!frustum.Touches(bounds)) continue;
        renderer->seen_ = true;
        found.push_back({renderer, bounds.center});
    }
}

void Visibility::Settle() {
    Changes& changes = Immortal<Changes>();
    for (Renderer* renderer : Immortal<Running>()) {
        if (std::exchange(renderer->seen_, false) != renderer->visible_) changes.emplace_back(renderer);
    }
    for (const Ref<Renderer>& renderer : changes) {
        // An earlier message in this loop may have destroyed or stopped this renderer.
        if (!renderer || !renderer->IsRunning()) continue;
        renderer->visible_ = !renderer->visible_;
        Tell(renderer->Owner(), renderer->visible_ ? Renderer::kBecameVisible : Renderer::kBecameInvisible);
    }
    changes.clear();
}

// By index and without a copy of the list: this runs for everything that is drawn, and few listen.
void Visibility::Tell(const SceneObject& object, std::string_view message) {
    if (!object.MayReceive(message)) return;
    for (std::size_t i = 0; i < object.Components().size(); ++i) {
        Component& component = *object.Components()[i];
        if (const Message* receiver = component.GetType().fields.FindMessage(message)) {
            RunLogged([&] { receiver->deliver(component, Variant()); });
        }
    }
}

}  // namespace Telvar::engine
