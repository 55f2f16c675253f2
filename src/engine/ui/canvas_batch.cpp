/*
 * Flattens a canvas's object tree into one world-space mesh and a list of index runs, and draws
 * each run with one call. Build walks the tree depth first through AddObject; AddGraphic and
 * AddMask choose a style, and Append adds the geometry, so the order of appending is the order of
 * drawing. A mask is appended twice, raising the stencil count before its children and lowering it
 * after them. Build only adds, so Clear must come before it.
 */
#include "engine/ui/canvas_batch.h"

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/mask.h"

namespace Telvar::engine::ui {
namespace {

// The depth has to fit the 8 bits that Draw passes on. A mask nested deeper than this is ignored,
// and its children keep the depth of their parent.
constexpr int kDeepestMask = 255;

Material& StencilMaterial() {
    static const auto& material = *new Ref(MakeRef<Material>(Shader::Find("UI/Mask")));
    return *material;
}

}  // namespace

Vector3 PixelGrid::Snap(const Vector3& point) const {
    const auto along = [&](const Vector3& step) {
        // The position is counted in pixels from the origin. 3.3 becomes floor(3.81) = 3, a move
        // of -0.3 pixels; 3.5 becomes floor(4.01) = 4, a move of +0.5. A step of length 0 gives no
        // finite count and no move.
        const float pixels = glm::dot(point - origin, step) / glm::dot(step, step);
        // The bias keeps a point on a half pixel from flickering between its neighbours.
        return std::isfinite(pixels) ? step * (std::floor(pixels + 0.51f) - pixels) : Vector3();
    };
    return along(right) + along(up);
}

void CanvasBatch::Clear() {
    draft_.Clear();
    runs_.clear();
    members_.clear();
}

void CanvasBatch::Build(const SceneObject& canvas, const Surroundings& surroundings) {
    canvas_ = &canvas;
    surroundings_ = surroundings;
    AddObject(canvas, surroundings.alpha, 0);
    if (runs_.empty()) return;
    if (!mesh_) mesh_ = MakeRef<Mesh>();
    draft_.Fill(*mesh_);
}

void CanvasBatch::AddObject(const SceneObject& object, float alpha, int maskDepth) {
    Graphic* graphic = nullptr;
    const Mask* mask = nullptr;
    for (const Ref<Component>& component : std::span(object.Components()).subspan(1)) {
        if (auto* found = dynamic_cast<Graphic*>(component.Get())) {
            if (!graphic && found->IsRunning()) graphic = found;
        } else if (const auto* canvas = dynamic_cast<const Canvas*>(component.Get())) {
            // Nothing of this object has been added yet, so returning leaves out its whole
            // subtree: a canvas with ownSorting builds that part in its own batch, and a stopped
            // one hides it.
            if (&object != canvas_ && (canvas->ownSorting || !canvas->IsRunning())) return;
        } else if (const auto* group = dynamic_cast<const CanvasGroup*>(component.Get())) {
            if (group->IsRunning()) alpha = group->Alpha() * (group->IsIndependent() ? 1 : alpha);
        } else if (const auto* clip = dynamic_cast<const Mask*>(component.Get())) {
            if (clip->IsRunning() && maskDepth < kDeepestMask) mask = clip;
        }
    }

    // A mask that hides its graphic passes alpha 0, which adds no vertices here; the same graphic
    // still shapes the stencil below.
    if (graphic) AddGraphic(*graphic, mask && !mask->ShowsGraphic() ? 0 : alpha, maskDepth);
    if (mask) AddMask(object, graphic, maskDepth, StencilOperation::Increment);
    for (const Ref<SceneObject>& child : object.Children()) {
        if (child->IsActive()) AddObject(*child, alpha, maskDepth + (mask ? 1 : 0));
    }
    // Masks further down have restored their counts by now, so comparing with maskDepth + 1 finds
    // the pixels that this mask raised.
    if (mask) AddMask(object, graphic, maskDepth + 1, StencilOperation::Decrement);
}

void CanvasBatch::AddGraphic(Graphic& graphic, float alpha, int maskDepth) {
    members_.emplace_back(&graphic);
    const Vector4 tint = graphic.Tint().ToVector() * Vector4(1, 1, 1, alpha);
    if (!(tint.w * graphic.GetColor().a > 0)) return;
    const VertexStream& stream = graphic.BuiltMesh(surroundings_.pixelScale);
    Append(stream, graphic.Rectangle(), tint,
           {graphic.MainTexture(), graphic.GetMaterial(), graphic.IsMaskable() ? maskDepth : 0});
}

void CanvasBatch::AddMask(const SceneObject& object, Graphic* shape, int maskDepth,
                          StencilOperation operation) {
    const RectTransform& rectangle = RectTransform::Require(object.GetTransform());
    VertexStream whole;
    if (!shape) whole.AddQuad(rectangle.LocalRect(), kWhite);
    const VertexStream& stream = shape ? shape->BuiltMesh(surroundings_.pixelScale) : whole;
    Append(stream, rectangle, std::nullopt,
           {shape ? shape->MainTexture() : nullptr, &StencilMaterial(), maskDepth, operation});
}

/// Without a tint, the vertices are white.
void CanvasBatch::Append(const VertexStream& stream, const RectTransform& rectangle,
                         const std::optional<Vector4>& tint, const Style& style) {
    if (stream.IndexCount() == 0) return;
    // Only the last run can grow, which keeps the drawing order: styles A, B, A make three runs.
    if (runs_.empty() || runs_.back().style != style) {
        runs_.push_back({style, static_cast<int>(draft_.triangles.size()), 0});
    }
    runs_.back().indexCount += stream.IndexCount();
    // Indices shift by the vertices already in the draft, so this must precede the loop that adds
    // the new ones. After one quad, index 0 becomes 4.
    for (const int index : stream.Indices()) draft_.triangles.push_back(draft_.VertexCount() + index);

    Matrix4 toWorld = rectangle.LocalToWorld();
    if (const auto& grid = surroundings_.grid) {
        // One offset, taken from the first corner, moves the whole graphic, so its shape is kept.
        toWorld[3] += Vector4(grid->Snap(MultiplyPoint(toWorld, rectangle.LocalCorners().front())), 0);
    }
    for (const Vertex& vertex : stream.Vertices()) {
        draft_.AddVertex(MultiplyPoint(toWorld, vertex.position), vertex.uv,
                         tint ? Color::From(vertex.color.ToVector() * *tint) : kWhite);
    }
}

void CanvasBatch::Draw(bool testDepth) const {
    for (const auto& [style, firstIndex, indexCount] : runs_) {
        DrawOptions options;
        options.firstIndex = firstIndex;
        options.indexCount = indexCount;
        if (style.texture) options.mainTexture = style.texture.Get();
        if (!testDepth) options.depthTest = Compare::Always;
        if (style.maskDepth > 0 || style.stencil != StencilOperation::Keep) {
            options.stencil = {Compare::Equal, static_cast<std::uint8_t>(style.maskDepth), style.stencil};
        }
        const Ref<Material> material = style.material ? style.material : Graphic::DefaultMaterial();
        Graphics::DrawMesh(*mesh_, Matrix4(), *material, options);
    }
}

}  // namespace Telvar::engine::ui
