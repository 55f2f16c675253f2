#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "host/bindings/render_wraps.h"
#include "script/binding.h"

namespace Telvar {

using namespace engine;

namespace {

template <class T, void (Mesh::*kSet)(std::span<const T>)>
void SetAll(Mesh& mesh, const std::vector<T>& values) {
    (mesh.*kSet)(values);
}

/// Sets the triangles of one sub-mesh, three indices of vertices each.
void SetTriangles(Mesh& mesh, const std::vector<int>& indices, int subMesh) {
    mesh.SetTriangles(indices, subMesh);
}

}  // namespace

void Engine_MeshWrap::Register(script::State& state) {
    state.Class<Mesh, Object>()
        .Constructor<>()
        /// The mesh of a shape named by its text.
        .Static("Primitive", [](std::string_view shape) { return PrimitiveMesh(PrimitiveNamed(shape)); })
        .Property("vertexCount", &Mesh::VertexCount)
        .Property("vertices", &Mesh::Vertices, &SetAll<Vector3, &Mesh::SetVertices>)
        .Property("normals", &Mesh::Normals, &SetAll<Vector3, &Mesh::SetNormals>)
        .Property("colors", &Mesh::Colors, &SetAll<Color, &Mesh::SetColors>)
        .Property("uv", &Mesh::Uv, &SetAll<Vector2, &Mesh::SetUv>)
        .Property("uv2", &Mesh::Uv2, &SetAll<Vector2, &Mesh::SetUv2>)
        .Property(
            "triangles", [](Mesh& self) { return self.Triangles(); },
            [](Mesh& self, const std::vector<int>& indices) { self.SetTriangles(indices); })
        .Property("subMeshCount", &Mesh::SubMeshCount, &Mesh::SetSubMeshCount)
        .Property("bounds", &Mesh::GetBounds)
        .Method("GetTriangles", &Mesh::Triangles)
        .Method("SetTriangles", &SetTriangles)
        .Method("RecalculateNormals", &Mesh::RecalculateNormals)
        .Method("Clear", &Mesh::Clear);
}

void Engine_MeshFilterWrap::Register(script::State& state) {
    state.Class<MeshFilter, Component>()
        .Property("mesh", &MeshFilter::OwnMesh, &MeshFilter::SetOwnMesh)
        .Property("sharedMesh", &MeshFilter::SharedMesh, &MeshFilter::SetSharedMesh);
}

void Engine_RendererWrap::Register(script::State& state) {
    state.Class<Renderer, Behaviour>()
        .Property("material", &Renderer::OwnMaterial, &Renderer::SetSharedMaterial)
        .Property("materials", &Renderer::OwnMaterials, &Renderer::SetSharedMaterials)
        .Property("sharedMaterial", &Renderer::SharedMaterial, &Renderer::SetSharedMaterial)
        .Property("sharedMaterials", &Renderer::SharedMaterials, &Renderer::SetSharedMaterials)
        .Property("sortingLayer", &Renderer::SortingLayerName, &Renderer::SetSortingLayerName)
        .Variable("sortingOrder", &Renderer::sortingOrder)
        .Variable("lightmapIndex", &Renderer::lightmapIndex)
        .Variable("lightmapScaleOffset", &Renderer::lightmapScaleOffset)
        .Property("bounds", &Renderer::WorldBounds)
        .Property("isVisible", &Renderer::IsVisible);
}

void Engine_MeshRendererWrap::Register(script::State& state) {
    state.Class<MeshRenderer, Renderer>()
        .Static("CombineStatic", &MeshRenderer::CombineStatic)
        .Property("isBatched", &MeshRenderer::IsBatched);
}

void Engine_SkinnedMeshRendererWrap::Register(script::State& state) {
    state.Class<SkinnedMeshRenderer, Renderer>()
        .Variable("sharedMesh", &SkinnedMeshRenderer::sharedMesh)
        .Variable("bones", &SkinnedMeshRenderer::bones)
        .Variable("rootBone", &SkinnedMeshRenderer::rootBone)
        .Variable("blendWeights", &SkinnedMeshRenderer::blendWeights);
}

void Engine_BlendWeightsWrap::Register(script::State& state) {
    state.Enum<BlendWeights>()
        .Value("OneBone", BlendWeights::OneBone)
        .Value("TwoBones", BlendWeights::TwoBones)
        .Value("FourBones", BlendWeights::FourBones);
}

void Engine_LineRendererWrap::Register(script::State& state) {
    state.Class<LineRenderer, Renderer>()
        .Property("positionCount", &LineRenderer::PositionCount, &LineRenderer::SetPositionCount)
        .Method("GetPosition", &LineRenderer::GetPosition)
        .Method("SetPosition", &LineRenderer::SetPosition)
        .Variable("startWidth", &LineRenderer::startWidth)
        .Variable("endWidth", &LineRenderer::endWidth)
        .Variable("startColor", &LineRenderer::startColor)
        .Variable("endColor", &LineRenderer::endColor)
        .Variable("useWorldSpace", &LineRenderer::useWorldSpace);
}

}  // namespace Telvar
