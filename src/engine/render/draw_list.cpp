/*
 * Turns what a camera sees into sorted draws. Cull finds the renderers, Announce lets their
 * scripts react, Sort makes items and keys of those still running, and the drawing methods walk
 * the keys. Only the keys are sorted; each leads to its item by number, and the items stay in the
 * order of filling. Sorting appends to both lists, so Clear has to come before the next use.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <bit>
#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include "base/log.h"
#include "engine/render/gl_device.h"
#include "engine/render/lighting.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace Telvar::engine {
namespace {

// The highest bit of a stage, so a transparent draw comes after every opaque one, whatever their
// layers and orders.
constexpr std::uint64_t kTransparentStage = 1ull << 63;

/// A signed number as `bits` bits that sort as it does.
std::uint64_t Biased(std::int64_t value, int bits) {
    // With 16 bits, half is 32768: -1 becomes 32767 and 0 becomes 32768. Values out of range are
    // clamped, so they cannot spill into the neighbouring fields of a key.
    const std::int64_t half = std::int64_t{1} << (bits - 1);
    return std::clamp(value, -half, half - 1) + half;
}

// From the top: one bit for transparency, 15 for the layer, 32 for the order, 16 for the queue. A
// higher field outweighs all those below it, so the exact queue only decides within the same layer
// and order.
std::uint64_t StageOf(int sortingLayer, int sortingOrder, int queue) {
    return (queue > RenderQueue::kLastOpaque ? kTransparentStage : 0) | Biased(sortingLayer, 15) << 48 |
           Biased(sortingOrder, 32) << 16 | Biased(queue, 16);
}

/// Floats that are not negative sort as their bits do.
std::uint32_t NearFirst(float distance) {
    // Negative numbers, negative zero and NaN all become 0. With the sign bit set they would sort
    // behind everything.
    return std::bit_cast<std::uint32_t>(distance > 0 ? distance : 0.0f);
}

std::uint64_t Pair(std::uint32_t major, std::uint32_t minor) {
    return std::uint64_t{major} << 32 | minor;
}

/// The pixels of the current view within which a frustum lies; none when it reaches behind the eye.
std::optional<Rect> PixelsCoveredBy(const Matrix4& worldToFrustum) {
    const DrawContext& context = DrawContext::Current();
    // Leads from the frustum's own clip cube back to the world and on into the current view, so
    // the cube's eight corners can be projected.
    const Matrix4 frustumToClip = context.worldToClip * glm::inverse(worldToFrustum);
    std::array<Vector3, 8> corners;
    for (int n = 0; n < 8; ++n) {
        const Vector4 clip = frustumToClip * Vector4(n & 1 ? 1 : -1, n & 2 ? 1 : -1, n & 4 ? 1 : -1, 1);
        // Dividing by a w that is not positive would put the corner on the wrong side of the
        // picture. Written as a negation, the test also catches NaN.
        if (!(clip.w > 0)) return std::nullopt;
        // From -1..1 to pixels: in a viewport that starts at 0 and is 800 wide, 0.5 lands on 400 +
        // 0.5 * 800 / 2 = 600.
        corners[n] = {context.viewport.Center() + Vector2(clip) / clip.w * context.viewport.Size() / 2.0f, 0};
    }
    const Bounds pixels = BoundsOf(corners);
    return Rect{pixels.Min().x, pixels.Min().y, pixels.Size().x, pixels.Size().y};
}

const Texture* LightmapOf(const Renderer& renderer) {
    const std::vector<Lightmap>& lightmaps = RenderSettings::Current().lightmaps;
    // A negative index turns into a huge one and fails the size test below, so it means no
    // lightmap.
    const auto index = static_cast<std::size_t>(renderer.lightmapIndex);
    return index < lightmaps.size() && lightmaps[index].color ? lightmaps[index].color.Get() : nullptr;
}

}  // namespace

void DrawList::Cull(const Camera& camera) {
    Visibility::Cull(Frustum(camera.Projection() * camera.WorldToCamera()), camera.cullingMask, sightings_);
}

void DrawList::Announce() const {
    for (const auto& [renderer, center] : sightings_) {
        // Asked for each one in turn, since a receiver may have stopped a renderer that comes
        // later.
        if (renderer->IsRunning()) Visibility::Tell(renderer->Owner(), Renderer::kWillRender);
    }
}

void DrawList::Sort(const Camera& camera) {
    const Matrix4 view = camera.WorldToCamera();
    for (const auto& [renderer, center] : sightings_) {
        // The receivers of "OnWillRender" may have stopped it since it was sighted.
        if (!renderer->IsRunning()) continue;
        const Renderer::Geometry geometry = renderer->GeometryFor(camera);
        if (!geometry.mesh) continue;
        const Vector3 seen = MultiplyPoint(view, center);
        // The view looks along its negative z. An orthographic camera sorts by depth along that
        // axis, a perspective one by the distance from the eye.
        Add(*renderer, geometry, camera.orthographic ? -seen.z : glm::length(seen));
    }
    // Draw hands a custom drawer no shader, so under a replacement they are left out.
    if (!camera.replacementShader) {
        for (CustomDrawer* drawer : CustomDrawer::Shown()) Add(*drawer, drawer->OrderIn(camera));
    }
    SortDrawKeys(keys_, spareKeys_);
}

void DrawList::SortOverScreen() {
    for (CustomDrawer* drawer : CustomDrawer::Shown()) Add(*drawer, drawer->OrderOverScreen());
    SortDrawKeys(keys_, spareKeys_);
}

void DrawList::Add(Renderer& renderer, const Renderer::Geometry& geometry, float distance) {
    const std::vector<Ref<Material>>& materials = renderer.SharedMaterials();
    const Ref<Mesh> mesh = const_cast<Mesh*>(geometry.mesh);
    const bool batched = geometry.subMeshCount > 0;
    const int lastSubMesh = (batched ? geometry.subMeshCount : mesh->SubMeshCount()) - 1;

    // All of a renderer's draws share these keys, so they keep the order of its materials.
    const std::uint64_t transparentKey = Pair(~NearFirst(distance), renderer.InstanceId());
    // Opaque draws are grouped by the first material, to have equal ones next to each other.
    // Within it, batched ones go by mesh and sub-mesh, which gives RunLength its neighbours, and
    // the others from near to far. The transparent key inverts the distance bits instead, to go
    // from far to near.
    const std::uint64_t opaqueKey =
        Pair(!materials.empty() && materials[0] ? materials[0]->InstanceId() : 0,
             batched ? static_cast<std::uint32_t>(mesh->InstanceId()) << 16 | geometry.firstSubMesh
                     : NearFirst(distance));

    // Goes round at least once, so a renderer without materials still shows up in the fallback.
    for (int i = 0; i < std::max<int>(materials.size(), 1); ++i) {
        Ref<Material> material = materials.empty() ? nullptr : materials[i];
        if (!material) material = &StockMaterial(Shader::Fallback().Name());
        const std::uint64_t stage =
            StageOf(renderer.SortingLayer(), renderer.sortingOrder, material->Queue());
        // The key takes the number of the item that is pushed next, so the two pushes belong in
        // this order.
        keys_.push_back({stage, stage & kTransparentStage ? transparentKey : opaqueKey,
                         static_cast<std::uint32_t>(items_.size())});
        // Materials beyond the last sub-mesh draw that one again: three materials on two
        // sub-meshes give 0, 1, 1.
        items_.push_back({&renderer, mesh, std::move(material),
                          geometry.firstSubMesh + std::min(i, lastSubMesh), batched, geometry.mirrored,
                          geometry.toWorld});
    }
}

void DrawList::Add(CustomDrawer& drawer, const std::optional<DrawOrder>& order) {
    if (!order) return;
    // The transparent queue keeps drawers out of Opaque(), whose items DrawProjection expects to
    // have a renderer.
    keys_.push_back({StageOf(order->sortingLayer, order->sortingOrder, RenderQueue::kTransparent),
                     Pair(~NearFirst(order->distance), 0), static_cast<std::uint32_t>(items_.size())});
    items_.push_back({.drawer = &drawer});
}

std::span<const DrawList::Key> DrawList::Opaque() const {
    // Needs sorted keys. No stage with the top bit set is less than this one, so the search ends
    // at the first transparent key.
    return {keys_.begin(), std::ranges::lower_bound(keys_, kTransparentStage, {}, &Key::stage)};
}

void DrawList::DrawOpaque(const Shader* replacement, const DrawOptions& options) const {
    Draw(Opaque(), replacement, options, nullptr);
}

void DrawList::DrawTransparent(const Shader* replacement, const Camera* camera) const {
    Draw(std::span(keys_).subspan(Opaque().size()), replacement, {}, camera);
}

void DrawList::Draw(std::span<const Key> keys, const Shader* replacement, const DrawOptions& options,
                    const Camera* camera) const {
    // The step also runs after `continue`; a custom drawer is never batched, so its run is 1.
    for (int run = 0; !keys.empty(); keys = keys.subspan(run)) {
        run = RunLength(keys);
        const Item& item = items_[keys[0].item];
        if (item.drawer) {
            // Items hold drawers by bare pointer, and one drawn earlier may have removed this one.
            // It is looked up by address before it is touched.
            const bool stillThere = std::ranges::count(CustomDrawer::Shown(), item.drawer) != 0;
            if (stillThere) RunLogged([&] { item.drawer->Draw(camera); });
            continue;
        }
        // A batched run can span several renderers, so no single one's lightmap offset applies and
        // the tiling is left neutral.
        GlDevice::Get().Draw({
            .mesh = *item.mesh,
            .toWorld = item.toWorld,
            .material = *item.material,
            .options = options,
            .firstSubMesh = item.subMesh,
            .subMeshCount = run,
            .shader = replacement,
            .mirrored = item.mirrored,
            .lightmap = LightmapOf(*item.renderer),
            .lightmapTiling = item.batched ? Vector4(1, 1, 0, 0) : item.renderer->lightmapScaleOffset,
        });
    }
}

/// How many of the first items are neighbours in a batch that one draw can cover.
int DrawList::RunLength(std::span<const Key> keys) const {
    const Item& first = items_[keys[0].item];
    int length = 1;
    // Batched sub-meshes 4, 5, 6, 8 in the same mesh and material give a run of 3, and 8 starts
    // the next one.
    for (; first.batched && length < std::ssize(keys); ++length) {
        const Item& next = items_[keys[length].item];
        // The mesh is compared first: a custom drawer has none, so the test ends before its null
        // renderer is read. The lightmap counts too, because a draw takes just one.
        if (next.mesh != first.mesh || next.material != first.material ||
            next.subMesh != first.subMesh + length ||
            next.renderer->lightmapIndex != first.renderer->lightmapIndex) {
            break;
        }
    }
    return length;
}

void DrawList::DrawProjection(const Projector& projector) const {
    const Ref<Material> material = projector.material;
    if (!material) return;
    const Matrix4 worldToClip = projector.WorldToClip();
    const Frustum frustum(worldToClip);
    // The ground is large and a shadow small.
    const DrawOptions options{.scissor = PixelsCoveredBy(worldToClip)};
    for (const Key& key : Opaque()) {
        const Item& item = items_[key.item];
        if (!item.renderer->IsRunning()) continue;
        if (Layers::Mask(item.renderer->Owner().Layer()) & projector.ignoredLayers) continue;
        // A further material on the same sub-mesh must not have it lit or darkened twice.
        const Item* previous = key.item > 0 ? &items_[key.item - 1] : nullptr;
        // Looks at the order of filling, not of drawing. A renderer's items were pushed in a row,
        // so for sub-meshes 0, 1, 1 the third finds its twin right before it.
        if (previous && previous->renderer == item.renderer && previous->subMesh == item.subMesh) continue;
        if (!frustum.Touches(item.renderer->WorldBounds())) continue;
        GlDevice::Get().Draw({
            .mesh = *item.mesh,
            .toWorld = item.toWorld,
            .material = *material,
            .options = options,
            .firstSubMesh = item.subMesh,
            .subMeshCount = 1,
            .mirrored = item.mirrored,
            .projector = &worldToClip,
        });
    }
}

void DrawList::Clear() {
    // The items point to renderers that the sightings keep alive, so all three lists are emptied
    // together.
    keys_.clear();
    items_.clear();
    sightings_.clear();
}

}  // namespace Telvar::engine
