/*
 * Shows a blade trail as a ribbon whose vertices stay fixed during a play, while its triangles
 * follow the trail's clock. Play stores a track and calls Reset, which takes a set of arrays from
 * the manager's pool or adds one, and fills the meshes. FrameStep then advances the clock, selects
 * and shades the live segments and uploads them, until the play ends and the set goes back. The
 * frame code reads the set unchecked, so it must be held while is_playing is true.
 */
#include "host/presentation/weapon_anim.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "host/presentation/weapon_anim_manager.h"

namespace Telvar {

using namespace engine;

static const RegisterComponent<WeaponParam> kParamRegistration;
static const RegisterComponent<WeaponAnim> kTrailRegistration;

void WeaponParam::Describe(Fields<WeaponParam>& fields) {
    fields.Add("height", &WeaponParam::height)
        .Add("mat", &WeaponParam::mat)
        .Add("lifetime", &WeaponParam::lifetime)
        .Add("startColor", &WeaponParam::startColor)
        .Add("endColor", &WeaponParam::endColor)
        .Add("NoiseWidth", &WeaponParam::NoiseWidth);
}

void NodeAnimInfo::Describe(Fields<NodeAnimInfo>& fields) {
    fields.Add("pos", &NodeAnimInfo::pos)
        .Add("up", &NodeAnimInfo::up)
        .Add("start_time", &NodeAnimInfo::start_time)
        .Add("life_time", &NodeAnimInfo::life_time)
        .Add("total_life_time", &NodeAnimInfo::total_life_time);
}

void WeaponAnim::Describe(Fields<WeaponAnim>& fields) {
    // The getter returns a reference, so a trail without a track needs an empty list that outlives
    // the call.
    static const std::vector<NodeAnimInfo> kNoSamples;
    fields.Add("anim_key", &WeaponAnim::anim_key)
        .Add(
            "animlist",
            [](const WeaponAnim& self) -> const auto& { return self.animlist ? *self.animlist : kNoSamples; },
            [](WeaponAnim& self, std::vector<NodeAnimInfo> samples) {
                // An empty list becomes null, so the null tests in StartStep and Reset suffice;
                // BuildItem would compute a wrong size from zero samples.
                self.animlist = samples.empty()
                                    ? nullptr
                                    : std::make_shared<const std::vector<NodeAnimInfo>>(std::move(samples));
            })
        .Add("speed", &WeaponAnim::speed)
        .Add("startColor", &WeaponAnim::startColor)
        .Add("endColor", &WeaponAnim::endColor)
        .Add("height", &WeaponAnim::height)
        .Add("mat", &WeaponAnim::mat)
        .Add("life_time", &WeaponAnim::life_time)
        .Add("NoiseWidth", &WeaponAnim::NoiseWidth);
}

void WeaponAnim::TakeLook(const WeaponParam& param) {
    mat = param.mat;
    height = param.height;
    NoiseWidth = param.NoiseWidth;
    life_time = param.lifetime;
    startColor = param.startColor;
    endColor = param.endColor;
}

void WeaponAnim::Attached() {
    meshF = Owner().GetOrAddComponent<MeshFilter>();
    Owner().GetOrAddComponent<MeshRenderer>();
}

// The copy in a cloned character does not play, and must not keep showing its original's ribbon.
void WeaponAnim::CreationStep() {
    if (meshF) mesh = meshF->OwnMesh();
    if (!is_playing) ClearMeshes();
}

// A trail that a template or a clone made has not been played, and is readied here as a play would.
void WeaponAnim::StartStep() {
    if (const auto renderer = GetComponent<MeshRenderer>()) renderer->SetSharedMaterial(mat);
    if (!animlist || !mesh) return;
    // A play that began before this step already holds a set. Taking a second would leave the
    // first marked as used, with nobody to release it.
    if (!item) InitData();
    isChangeColor |= startColor != endColor;
    GiveVertices();
}

void WeaponAnim::FrameStep() {
    if (!is_playing) return;
    UpdateMesh();
    if (current_anim_time < total_anim_time) return;
    is_playing = false;
    ClearMeshes();
    GiveBackItem();
}

void WeaponAnim::Release() {
    is_playing = false;
    GiveBackItem();
    WeaponAnimManager::GetInstance().Forget(*this);
    mesh = noiseMesh = nullptr;
    meshF = nullptr;
    mat = nullptr;
}

void WeaponAnim::Play(std::string trackKey, TrailSamples track, float playSpeed) {
    // This must come before anim_key changes, because the old set is found in the pool by its old
    // key and index.
    GiveBackItem();
    anim_key = std::move(trackKey);
    animlist = std::move(track);
    speed = playSpeed;
    // The last sample still shows for life_time after its start: 0.5 + 0.15 ends the play at 0.65
    // on the trail's clock, which speed 2 reaches in half the real time.
    total_anim_time = animlist->back().start_time + life_time;
    Reset();
}

void WeaponAnim::Reset() {
    if (!animlist || !meshF) return;
    mesh = meshF->OwnMesh();
    ClearMeshes();
    // Giving the set back first lets InitData find it again instead of building another.
    GiveBackItem();
    current_anim_time = 0;
    is_playing = true;
    InitData();
    isChangeColor |= startColor != endColor;
    GiveVertices();
}

// Clearing has emptied the meshes, so vertices go in once for each play; the frames after it send
// only colours, uvs and triangles.
void WeaponAnim::GiveVertices() {
    mesh->SetVertices(item->vertices);
    if (noiseMesh) noiseMesh->SetVertices(item->noisevertices);
}

void WeaponAnim::InitData() {
    WeaponAnimManager& manager = WeaponAnimManager::GetInstance();
    anim_index = manager.FindFreeItem(anim_key);
    // A negative index means that no set is free for this track. A newly added one is already
    // marked as used, so in both cases it is this trail's until GiveBackItem.
    if (anim_index < 0) anim_index = manager.AddFreeItem(anim_key, BuildItem());
    item = manager.ItemAt(anim_key, anim_index);

    if (NoiseWidth == 0) return;
    if (!noiseMesh) noiseMesh = MakeRef<Mesh>();
    // A reused set may come from a trail without a noise width, so these vertices are added at the
    // first need.
    if (item->noisevertices.empty()) BuildNoiseVertices();
}

// Sample i owns vertex 2i at its position and 2i + 1 at the other edge. Three samples thus give 6
// vertices and 2 segments, with room for 12 indices.
Ref<WeaponLightItem> WeaponAnim::BuildItem() const {
    const auto built = MakeRef<WeaponLightItem>();
    built->nodelist = animlist;
    for (const NodeAnimInfo& sample : *animlist) {
        built->vertices.insert(built->vertices.end(), {sample.pos, sample.pos + sample.up * height});
        built->uv.insert(built->uv.end(), {Vector2(0, 0), Vector2(0, 1)});
    }
    built->colors.assign(built->vertices.size(), startColor);
    built->triangles.resize(6 * (animlist->size() - 1));
    built->run_sections.reserve(animlist->size());
    return built;
}

// Moves each edge outwards by half of NoiseWidth: with height 1 and width 0.2 the edges lie at
// -0.1 and 1.1 along up. The vertex order is that of the ribbon, so both meshes can share
// triangles, uvs and colours.
void WeaponAnim::BuildNoiseVertices() {
    for (const NodeAnimInfo& sample : *item->nodelist) {
        item->noisevertices.push_back(sample.pos - sample.up * (NoiseWidth * 0.5f));
        item->noisevertices.push_back(sample.pos + sample.up * (NoiseWidth * 0.5f + height));
    }
}

void WeaponAnim::GiveBackItem() {
    // The pool may have been emptied since, and the index may now be another trail's.
    WeaponAnimManager& manager = WeaponAnimManager::GetInstance();
    if (item && manager.ItemAt(anim_key, anim_index) == item) manager.ReleaseItem(anim_key, anim_index);
    item = nullptr;
    anim_index = -1;
}

void WeaponAnim::UpdateMesh() {
    current_anim_time += Time::DeltaTime() * speed;
    // One sample makes no segment, but the clock has moved on, so FrameStep can still end the
    // play.
    if (item->nodelist->size() < 2) return;
    SelectSegments();
    ShadeSegments();
    if (mesh) Show(*mesh);
    if (noiseMesh) Show(*noiseMesh);
}

// A segment that does not show keeps its triangles, made degenerate, so that no array changes its size.
void WeaponAnim::SelectSegments() {
    const std::vector<NodeAnimInfo>& samples = *item->nodelist;
    std::ranges::fill(item->triangles, 0);
    item->run_sections.clear();
    for (int i = 0; i + 1 < std::ssize(samples); ++i) {
        const float born = samples[i].start_time;
        // At clock 0.3 with life_time 0.15, a segment born at 0.2 shows until 0.35, while one born
        // at 0.1 ended at 0.25.
        if (!(born <= current_anim_time && current_anim_time <= born + life_time)) continue;
        item->run_sections.push_back(i);
        // Segment 1 gets the triangles 2, 3, 4 and 4, 3, 5, written from index 6 on.
        const int corners[] = {2 * i, 2 * i + 1, 2 * i + 2, 2 * i + 2, 2 * i + 1, 2 * i + 3};
        std::ranges::copy(corners, item->triangles.begin() + 6 * i);
    }
}

void WeaponAnim::ShadeSegments() {
    const std::vector<int>& live = item->run_sections;
    // A single live segment would divide 0 by 0 below.
    if (live.size() < 2) return;
    for (std::size_t k = 0; k < live.size(); ++k) {
        // Runs from the oldest live segment to the newest: three of them get 0, 0.5 and 1.
        const float along = static_cast<float>(k) / static_cast<float>(live.size() - 1);
        const int lower = 2 * live[k], upper = lower + 1;
        item->uv[lower].x = item->uv[upper].x = along;
        if (isChangeColor) item->colors[lower] = item->colors[upper] = Lerp(startColor, endColor, along);
    }
}

void WeaponAnim::Show(Mesh& ribbon) const {
    if (!item->run_sections.empty()) {
        if (isChangeColor) ribbon.SetColors(item->colors);
        ribbon.SetUv(item->uv);
    }
    // Sent even when nothing is live, since the zeroed indices are what hides the segments of the
    // frame before.
    ribbon.SetTriangles(item->triangles);
}

void WeaponAnim::ClearMeshes() {
    if (mesh) mesh->Clear();
    if (noiseMesh) noiseMesh->Clear();
}

}  // namespace Telvar
