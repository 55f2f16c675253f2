/*
 * Fits particle effects into the UI by clipping and by sorting. CustomMask turns its rectangle
 * into fractions of the screen in each frame and writes them to the particle materials, keeping
 * the canvas it found for the next frame. UIParticalOrder works at its start and on each
 * SetDeltaOrder call, so renderers added later, or a changed canvas order, need another call.
 */
#include "host/ui/ui_particles.h"

#include "base/numbers.h"
#include "engine/device/screen.h"
#include "engine/particles/particle_renderer.h"
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/ui/rect_utility.h"

namespace Telvar {

using namespace engine;

namespace {

const RegisterComponent<CustomMask> kMask;
const RegisterComponent<UIParticalOrder> kOrder;

}  // namespace

void CustomMask::Describe(Fields<CustomMask>& fields) {
    fields.Inherit<Mask>()
        .Add("isClip3D", &CustomMask::isClip3D)
        .Add("leftBorder", &CustomMask::leftBorder)
        .Add("topBorder", &CustomMask::topBorder)
        .Add("rightBorder", &CustomMask::rightBorder)
        .Add("bottomBorder", &CustomMask::bottomBorder);
}

void CustomMask::ClipParticles() {
    const auto systems = Owner().GetComponentsInChildren<ParticleSystem>();
    // Without particles, the search for the canvas is spared as well.
    if (systems.empty()) return;
    const std::optional<Vector4> range = ClipRange();
    if (!range) return;
    for (const Ref<ParticleSystem>& system : systems) {
        const auto renderer = system->GetComponent<ParticleRenderer>();
        // The material is shared, so if two masks use the same one, the range written last holds
        // for both.
        if (renderer && renderer->SharedMaterial())
            renderer->SharedMaterial()->SetVector("_ClipRange", *range);
    }
}

std::optional<Vector4> CustomMask::ClipRange() {
    // The whole screen is still written as a range, which replaces a narrower one from before the
    // flag was cleared.
    if (!isClip3D) return Vector4(0, 0, 1, 1);
    // Finding an object by name walks the whole scene, which is too much for every frame.
    if (!canvas_ || !canvas_->IsRunning()) {
        const Ref<SceneObject> object = SceneObject::Find("Canvas");
        canvas_ = object ? object->GetComponent<Canvas>() : nullptr;
    }
    // Without a canvas, the materials keep the range they had.
    if (!canvas_) return std::nullopt;

    // Goes from local to world to pixels, then to a fraction: pixel (480, 270) on a screen of 1920
    // by 1080 gives (0.25, 0.25). The borders are added before this, so they count in the
    // rectangle's own units.
    const auto onScreen = [this](Vector2 local) {
        const Vector3 world = GetTransform().TransformPoint({local, 0});
        return RectUtility::WorldToScreen(world, canvas_->ViewCamera()) / Screen::Size();
    };
    const Rect rect = RectUtility::PixelAdjustedRect(Rectangle(), *canvas_);
    return Vector4(onScreen(rect.Min() - Vector2(leftBorder, topBorder)),
                   onScreen(rect.Max() + Vector2(rightBorder, bottomBorder)));
}

void UIParticalOrder::Describe(Fields<UIParticalOrder>& fields) {
    fields.Add("_deltaOrder", &UIParticalOrder::_deltaOrder);
}

void UIParticalOrder::SetDeltaOrder(int deltaOrder) {
    _deltaOrder = deltaOrder;
    const auto nearest = Owner().GetComponentInParent<Canvas>();
    if (!nearest) return;
    const Canvas& canvas = nearest->Sorter();
    for (const Ref<Renderer>& renderer : Owner().GetComponentsInChildren<Renderer>()) {
        renderer->SetSortingLayerName(canvas.sortingLayerName);
        // The sum is made as a double, so two large orders cannot overflow an int.
        renderer->sortingOrder = Truncate(static_cast<double>(canvas.sortingOrder) + deltaOrder);
    }
}

}  // namespace Telvar
