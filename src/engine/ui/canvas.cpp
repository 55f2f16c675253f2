/*
 * Sizes and places root canvases, settles which canvas draws which part of the tree, and rebuilds
 * the batches that need it. EnableStep puts a canvas in a shared list, and ForceUpdate goes over
 * that list twice: Fit sets scale and rectangle, then, once the layouts have used that size,
 * Rebatch hands the tree to the CanvasBatch. Root, Sorter and ViewCamera climb through Above anew
 * at each call. A CanvasScaler supplies the factor that Fit reads.
 */
#include "engine/ui/canvas.h"

#include <cmath>
#include <glm/ext/quaternion_common.hpp>

#include "base/scope.h"
#include "engine/device/screen.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rebuild.h"

namespace Telvar::engine {
namespace {

const RegisterComponent<Canvas> kCanvas;
const RegisterComponent<ui::CanvasScaler> kScaler;

struct RunningCanvases : std::vector<Canvas*> {};

/// Touches nothing that is already right, so that a canvas at rest stays unchanged.
void PlaceInWorld(Transform& transform, Vector3 position, Quaternion rotation, Vector3 scale) {
    // The setters take local values, so the world pose is first brought into the parent's space. A
    // parent scale of 0 makes the quotient infinite or NaN, and the check below then leaves the
    // transform as it was.
    if (const Transform* parent = transform.Parent()) {
        position = parent->InverseTransformPoint(position);
        rotation = glm::conjugate(parent->Rotation()) * rotation;
        scale /= parent->LossyScale();
    }
    if (!IsFinite(position) || !IsFinite(scale)) return;
    transform.SetLocalPosition(position);
    if (Normalized(rotation) != transform.LocalRotation()) transform.SetLocalRotation(rotation);
    if (scale != transform.LocalScale()) transform.SetLocalScale(scale);
}

// In perspective the height grows with the distance: 60 degrees at 100 units give 2 * 100 * tan(30
// degrees), about 115.5. Fit divides this by the canvas height, so 640 units get a scale of about
// 0.18.
float ViewHeightAt(const Lens& lens, float distance) {
    if (lens.orthographic) return 2 * lens.orthographicSize;
    return 2 * distance * std::tan(lens.fieldOfView * kRadiansPerDegree / 2);
}

}  // namespace

void Canvas::Describe(Fields<Canvas>& fields) {
    fields.Add("mode", &Canvas::mode)
        .Add("camera", &Canvas::camera)
        .Add("cameraDistance", &Canvas::cameraDistance)
        .Add("fitCamera", &Canvas::fitCamera)
        .Add("pixelPerfect", &Canvas::pixelPerfect)
        .Add("ownSorting", &Canvas::ownSorting)
        .Add("sortingOrder", &Canvas::sortingOrder)
        .Add("sortingLayerName", &Canvas::sortingLayerName);
}

const std::vector<Canvas*>& Canvas::All() {
    return Immortal<RunningCanvases>();
}

void Canvas::ForceUpdate() {
    static bool updating = false;
    // A willRender callback that asks for a rebuild returns here, instead of starting a second one
    // inside the first.
    if (updating) return;
    const ScopedValue guard(updating, true);
    Raise(willRender);
    for (Canvas* canvas : All()) canvas->Fit();
    ui::SettleLayouts();
    for (Canvas* canvas : All()) canvas->Rebatch();
}

void Canvas::Refresh() {
    RectTransform::MarkChanged(Owner());
    if (IsRunning()) Fit();
}

// A second canvas on one object counts as being below the first.
Canvas* Canvas::Above() const {
    if (Canvas* first = GetComponent<Canvas>().Get(); first != this) return first;
    const SceneObject* parent = Owner().Parent();
    return parent ? parent->GetComponentInParent<Canvas>().Get() : nullptr;
}

const Canvas& Canvas::Root() const {
    const Canvas* above = Above();
    return above ? above->Root() : *this;
}

const Canvas& Canvas::Sorter() const {
    const Canvas* above = Above();
    // A canvas with ownSorting stops the climb, except where it shares its object with the canvas
    // above.
    return above && (!ownSorting || &above->Owner() == &Owner()) ? above->Sorter() : *this;
}

Ref<Camera> Canvas::ViewCamera() const {
    const Canvas& root = Root();
    if (root.mode == CanvasMode::Overlay) return nullptr;
    return root.camera ? root.camera : root.mode == CanvasMode::World ? Camera::Main() : nullptr;
}

std::optional<ui::PixelGrid> Canvas::Grid() const {
    if (!pixelPerfect || mode == CanvasMode::World) return std::nullopt;
    const Matrix4& toWorld = Rectangle().LocalToWorld();
    // A column of the matrix is one canvas unit in the world. With a scale factor of 2 a unit
    // spans two pixels, so half a column is one pixel.
    return ui::PixelGrid{Rectangle().WorldCorners().front(), Vector3(toWorld[0]) / scaleFactor_,
                         Vector3(toWorld[1]) / scaleFactor_};
}

void Canvas::Fit() {
    if (Above()) return;
    const Ref<Camera> view = ViewCamera();
    const Vector2 pixels = view ? view->PixelRect().Size() : Screen::Size();
    const auto* scaler = ui::FindRunning<ui::CanvasScaler>(Owner());
    scaleFactor_ = scaler ? scaler->FactorFor(pixels) : 1;
    if (mode == CanvasMode::World) return;

    RectTransform& rectangle = Rectangle();
    rectangle.SetPivot(Vector2(0.5f));
    for (const Axis axis : {kHorizontal, kVertical}) rectangle.SetLength(axis, pixels[axis] / scaleFactor_);
    if (view) {
        // With the orthographic size at half the canvas height, ViewHeightAt returns that same
        // height and the scale below becomes 1, so this has to come before the placing.
        if (fitCamera && view->orthographic) view->orthographicSize = rectangle.Size().y / 2;
        const Transform& eye = view->GetTransform();
        PlaceInWorld(rectangle, eye.Position() + eye.Forward() * cameraDistance, eye.Rotation(),
                     Vector3(ViewHeightAt(*view, cameraDistance) / rectangle.Size().y));
    } else {
        PlaceInWorld(rectangle, Vector3(pixels / 2.0f, 0), {}, Vector3(scaleFactor_));
    }
}

void Canvas::Rebatch() {
    std::optional<ui::Surroundings> now;
    bool draws = &Sorter() == this;
    for (const Canvas* above = Above(); above; above = above->Above()) draws = draws && above->IsRunning();
    if (draws) now = {CanvasGroup::AlphaOf(Owner().Parent()), ScaleFactor(), Root().Grid()};
    const bool changed = Rectangle().TakeChanged();
    // The new surroundings are stored even when nothing is rebuilt. A canvas that stops drawing
    // differs from its stored value once, which empties and hides it; later changes do not rebuild
    // it until it draws again.
    if (std::exchange(batchedIn_, now) == now && !(changed && draws)) return;

    ++ui::rebuildCounts.canvases;
    batch_.Clear();
    if (now) batch_.Build(Owner(), *now);
    SetShown(batch_.DrawCallCount() > 0);
}

std::optional<DrawOrder> Canvas::OrderIn(const Camera& viewer) const {
    const bool sees = Root().mode == CanvasMode::World
                          ? (viewer.cullingMask & Layers::Mask(Owner().Layer())) != 0
                          : ViewCamera().Get() == &viewer;
    if (!sees) return std::nullopt;
    return DrawOrder{SortingLayerValue(sortingLayerName), sortingOrder,
                     glm::distance(viewer.GetTransform().Position(), GetTransform().Position())};
}

std::optional<DrawOrder> Canvas::OrderOverScreen() const {
    if (Root().mode == CanvasMode::World || ViewCamera()) return std::nullopt;
    return DrawOrder{SortingLayerValue(sortingLayerName), sortingOrder};
}

void Canvas::EnableStep() {
    Immortal<RunningCanvases>().push_back(this);
    ui::JoinFrames();
    Refresh();
}

void Canvas::DisableStep() {
    // Once off the list, the canvas is not reached by Rebatch, so it is hidden and emptied here.
    // batchedIn_ keeps its value; the mark that Refresh sets in EnableStep is what gets the batch
    // filled again.
    std::erase(Immortal<RunningCanvases>(), this);
    SetShown(false);
    batch_.Clear();
    Refresh();
}

namespace ui {

void CanvasScaler::Describe(Fields<CanvasScaler>& fields) {
    fields.Add("scaleFactor", &CanvasScaler::scaleFactor)
        .Add("scaleWithScreen", &CanvasScaler::scaleWithScreen)
        .Add("referenceResolution", &CanvasScaler::referenceResolution)
        .Add("match", &CanvasScaler::match);
}

// The mean is geometric, so that twice the width and half the height come out even.
float CanvasScaler::FactorFor(Vector2 pixels) const {
    // A screen of 2272 by 640 against a reference of 1136 by 640 has the ratios 2 and 1: match 0
    // gives 2, match 1 gives 1, and 0.5 gives about 1.41.
    const Vector2 ratio = pixels / referenceResolution;
    const float factor = scaleWithScreen
                             ? std::pow(ratio.x, 1 - Clamp01(match)) * std::pow(ratio.y, Clamp01(match))
                             : scaleFactor;
    // NaN fails the comparison and becomes 0.01 as well, so Fit gets no 0 to divide by.
    return factor > 0.01f ? std::min(factor, 1000.0f) : 0.01f;
}

void CanvasScaler::Refresh() {
    if (const Ref<Canvas> canvas = GetComponent<Canvas>()) canvas->Refresh();
}

}  // namespace ui
}  // namespace Telvar::engine
