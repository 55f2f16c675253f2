#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "host/presentation/trail_track.h"

namespace Telvar {

using TrailSamples = std::shared_ptr<const std::vector<NodeAnimInfo>>;

/// How the trail of one weapon node looks. Templates put it on the node.
class WeaponParam : public engine::Behaviour {
public:
    float height = 1;  ///< The ribbon's width, along the node's up vector.
    Ref<engine::Material> mat;
    float lifetime = 0.15f;  ///< How long a segment shows after its sample's time.
    Color startColor = kWhite;
    Color endColor = kWhite;
    float NoiseWidth = 0;  ///< When not 0, a mesh wider by this is kept for the blade distortion.

    static void Describe(engine::Fields<WeaponParam>& fields);
};

/// The arrays of one ribbon, pooled by track. Each sample has two vertices, and each segment two triangles.
struct WeaponLightItem : RefCounted {
    std::vector<Vector3> vertices;
    std::vector<Vector3> noisevertices;  ///< Empty until a trail needs them.
    std::vector<Color> colors;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    std::vector<int> run_sections;  ///< The segments that show in this frame.
    TrailSamples nodelist;
    bool is_used = false;
};

/// One blade trail: a ribbon along a recorded track, of which only the segments that its clock has just
/// passed are shown. WeaponAnimManager makes and starts these.
class WeaponAnim : public engine::Behaviour {
public:
    Ref<engine::Mesh> mesh;  ///< Empty of vertices while the trail is idle, as is the noise mesh.
    Ref<engine::MeshFilter> meshF;
    Ref<engine::Mesh> noiseMesh;  ///< No renderer shows it. None without a noise width.

    /// Its look and its track, which a template may set and a clone copies; a clone does not play.
    static void Describe(engine::Fields<WeaponAnim>& fields);

    void TakeLook(const WeaponParam& param);

    /// Plays that track from its beginning.
    void Play(std::string trackKey, TrailSamples track, float playSpeed);

    /// Plays its track again.
    void Reset();

    bool isRun() const { return is_playing; }

private:
    void Attached() override;
    void CreationStep() override;
    void StartStep() override;
    void FrameStep() override;

    /// Unlike the destruction step, this also runs for a trail that was never active.
    void Release() override;

    void InitData();
    void GiveVertices();
    Ref<WeaponLightItem> BuildItem() const;
    void BuildNoiseVertices();
    void GiveBackItem();

    void UpdateMesh();
    void SelectSegments();
    void ShadeSegments();
    void Show(engine::Mesh& ribbon) const;
    void ClearMeshes();

    TrailSamples animlist;
    std::string anim_key;
    Ref<WeaponLightItem> item;
    int anim_index = -1;  ///< Where `item` stood in the pool of `anim_key`.

    bool is_playing = false;
    float current_anim_time = 0;
    float total_anim_time = 0;
    float speed = 1;

    float NoiseWidth = 0;
    float height = 1;
    float life_time = 0.15f;
    Ref<engine::Material> mat;
    Color startColor = kWhite;
    Color endColor = kWhite;
    bool isChangeColor = false;  ///< Without it the meshes get no colours.
};

}  // namespace Telvar
