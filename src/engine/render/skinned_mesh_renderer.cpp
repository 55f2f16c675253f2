/*
 * Skins a mesh on the processor: each vertex is moved into world space by a blend of its bones'
 * matrices, and the result goes into a private clone that is drawn in place of the shared mesh.
 * WorldBounds and GeometryFor both bring the pose up to date first, and a mesh whose identity or
 * revision has changed is measured again. A changed pose only sets a flag, so bounds can be asked
 * for without skinning; GeometryFor skins when the flag or the blend setting calls for it. A mesh
 * without bone weights skips all this.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "base/log.h"
#include "engine/scene/component_type.h"

namespace Telvar::engine {
namespace {

const RegisterComponent<SkinnedMeshRenderer> kRegistration;

/// The place of a vertex's i-th bone in a list whose last entry stands for no bone.
std::size_t BoneOf(const BoneWeight& vertex, std::size_t i, std::size_t listSize) {
    // An index past the list falls to the last entry too: with 3 bind poses the list has 4
    // entries, and bone 9 gives min(9, 3) = 3.
    return vertex.weights[i] > 0 ? std::min<std::size_t>(vertex.bones[i], listSize - 1) : listSize - 1;
}

Matrix4 Blend(const BoneWeight& vertex, std::size_t most, std::span<const Matrix4> pose) {
    const Matrix4& strongest = pose[BoneOf(vertex, 0, pose.size())];
    // A single bone's matrix is taken whole, whatever its weight. This and the loop below stop at
    // the first weight that is not positive, so weights must be in falling order.
    if (most == 1 || !(vertex.weights[1] > 0)) return strongest;
    Matrix4 sum = strongest * vertex.weights[0];
    float total = vertex.weights[0];
    for (std::size_t i = 1; i < most && vertex.weights[i] > 0; ++i) {
        sum += pose[BoneOf(vertex, i, pose.size())] * vertex.weights[i];
        total += vertex.weights[i];
    }
    // Leaving out weaker bones leaves weights that do not add up to 1. Of 0.5, 0.25, 0.15 and 0.1,
    // two bones total 0.75, and the division makes their shares 2/3 and 1/3.
    return sum * (1 / total);
}

void Include(std::optional<Bounds>& bounds, const Vector3& point) {
    // Starts with a box of no size at the first point, so that the origin is not drawn in.
    if (!bounds) bounds = Bounds{point, {}};
    bounds->Encapsulate(point);
}

}  // namespace

void SkinnedMeshRenderer::Describe(Fields<SkinnedMeshRenderer>& fields) {
    fields.Inherit<Renderer>()
        .Add("mesh", &SkinnedMeshRenderer::sharedMesh)
        .Add("bones", &SkinnedMeshRenderer::bones)
        .Add("rootBone", &SkinnedMeshRenderer::rootBone)
        .Add("blendWeights", &SkinnedMeshRenderer::blendWeights);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
    if (!IsSkinned()) {
        return (sharedMesh ? sharedMesh->GetBounds() : Bounds()).Transformed(GetTransform().LocalToWorld());
    }
    RefreshPose();
    // A vertex is a weighted mean of where its bones would each put it, so it lies within their boxes' box.
    std::optional<Bounds> whole;
    for (std::size_t bone = 0; bone < pose_.size(); ++bone) {
        if (!reaches_[bone]) continue;
        const Bounds moved = reaches_[bone]->Transformed(pose_[bone]);
        Include(whole, moved.Min());
        Include(whole, moved.Max());
    }
    return whole.value_or(Bounds());
}

Renderer::Geometry SkinnedMeshRenderer::GeometryFor(const Camera&) {
    if (!IsSkinned()) return {sharedMesh ? sharedMesh.Get() : nullptr, GetTransform().LocalToWorld()};

    const std::size_t needed = sharedMesh->BindPoses().size();
    if (bones.size() < needed && !std::exchange(reportedMissingBones_, true)) {
        Log::Error("mesh \"{}\" needs {} bones, but \"{}\" has {}", sharedMesh->Name(), needed, Name(),
                   bones.size());
    }
    RefreshPose();
    if (skinIsStale_ || skinnedWith_ != blendWeights) Skin();
    // The vertices are already in world space, so no matrix is set. The last pose entry is the
    // renderer's own matrix, and a negative determinant means that it mirrors, as a scale of (-1,
    // 1, 1) does.
    return {.mesh = posed_.Get(), .mirrored = glm::determinant(pose_.back()) < 0};
}

void SkinnedMeshRenderer::Release() {
    Renderer::Release();
    posed_ = nullptr;
}

bool SkinnedMeshRenderer::IsSkinned() const {
    return sharedMesh && !sharedMesh->BoneWeights().empty();
}

void SkinnedMeshRenderer::RefreshPose() const {
    // Must come first, because it gives pose_ its size.
    if (measured_ != std::pair(sharedMesh->InstanceId(), sharedMesh->Revision())) MeasureBones();

    const std::vector<Matrix4>& bindPoses = sharedMesh->BindPoses();
    for (std::size_t i = 0; i < pose_.size(); ++i) {
        const bool present = i < bindPoses.size() && i < bones.size() && bones[i];
        const Matrix4 matrix =
            present ? bones[i]->LocalToWorld() * bindPoses[i] : GetTransform().LocalToWorld();
        // The |= keeps a change found by an earlier bone or an earlier call until Skin has dealt
        // with it.
        skinIsStale_ |= std::exchange(pose_[i], matrix) != matrix;
    }
}

void SkinnedMeshRenderer::MeasureBones() const {
    const Mesh& mesh = *sharedMesh;
    measured_ = {mesh.InstanceId(), mesh.Revision()};
    pose_.resize(mesh.BindPoses().size() + 1);
    reaches_.assign(pose_.size(), std::nullopt);
    for (int v = 0; v < mesh.VertexCount(); ++v) {
        const BoneWeight& vertex = mesh.BoneWeights()[v];
        // Counts bones beyond blendWeights too, so changing that setting needs no new measuring. A
        // vertex without weights still passes for i == 0 and is filed under the last entry.
        for (std::size_t i = 0; i < vertex.bones.size() && (i == 0 || vertex.weights[i] > 0); ++i) {
            Include(reaches_[BoneOf(vertex, i, reaches_.size())], mesh.Vertices()[v]);
        }
    }
    // The clone was made from the former mesh or revision, so Skin has to make another, even if no
    // matrix changes.
    posed_ = nullptr;
    skinIsStale_ = true;
}

void SkinnedMeshRenderer::Skin() {
    const Mesh& mesh = *sharedMesh;
    const std::size_t most = std::clamp(static_cast<int>(blendWeights), 1, 4);
    vertices_.resize(mesh.Vertices().size());
    normals_.resize(mesh.Normals().size());
    for (std::size_t v = 0; v < vertices_.size(); ++v) {
        const Matrix4 matrix = Blend(mesh.BoneWeights()[v], most, pose_);
        vertices_[v] = MultiplyPoint(matrix, mesh.Vertices()[v]);
        if (!normals_.empty()) normals_[v] = MultiplyVector(matrix, mesh.Normals()[v]);
    }
    if (!posed_) posed_ = Clone(mesh);
    posed_->SetVertices(vertices_);
    posed_->SetNormals(normals_);
    skinIsStale_ = false;
    skinnedWith_ = blendWeights;
}

}  // namespace Telvar::engine
