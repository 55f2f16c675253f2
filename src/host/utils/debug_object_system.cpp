/*
 * Builds box objects with a cube mesh and keeps a list of them, so that they can be destroyed
 * together. GetInstance runs Init once before handing out the system, which gives CreateBox its
 * material. CubeMesh gathers six faces in a MeshBuilder through BuildQuad, and CreateMesh copies
 * the result into an engine mesh.
 */
#include "host/utils/debug_object_system.h"

#include <utility>

#include "engine/render/mesh_renderer.h"

namespace Telvar {
namespace {

using namespace engine;

constexpr std::string_view kName = "debugObject";

}  // namespace

void MeshBuilder::AddTriangle(int first, int second, int third) {
    triangles.insert(triangles.end(), {first, second, third});
}

Ref<Mesh> MeshBuilder::CreateMesh() const {
    const auto mesh = MakeRef<Mesh>();
    mesh->SetVertices(vertices);
    // Arrays of another length could not be matched to the vertices, so they are left out.
    if (normals.size() == vertices.size()) mesh->SetNormals(normals);
    if (uvs.size() == vertices.size()) mesh->SetUv(uvs);
    // Comes after the vertices, because these numbers are indices into them.
    mesh->SetTriangles(triangles);
    return mesh;
}

DebugObjectSystem& DebugObjectSystem::GetInstance() {
    static DebugObjectSystem& instance = []() -> DebugObjectSystem& {
        DebugObjectSystem& made = Immortal<DebugObjectSystem>();
        // Runs inside the initialisation of the static, so Init must not call GetInstance itself.
        made.Init();
        return made;
    }();
    return instance;
}

void DebugObjectSystem::Init() {
    objects.clear();
    const Ref<Shader> diffuse = Shader::Find("Diffuse");
    // Boxes share this material, so changing it alters all those made since the last Init; earlier
    // ones keep the old one.
    material = MakeRef<Material>(diffuse ? diffuse : Ref<Shader>(&Shader::Fallback()));
    // Channels from 0 to 255, as the scripts' marker colours have them.
    material->SetMainColor({255, 255, 0, 1});
}

Ref<SceneObject> DebugObjectSystem::CreateBox(const Vector3& position, float scale) {
    const Ref<SceneObject> box = SceneObject::Create(std::string(kName));
    box->GetTransform().SetPosition(position);
    box->GetTransform().SetLocalScale(Vector3(scale));
    // Builds a new mesh for each box, so changing one box's mesh leaves the others alone.
    box->AddComponent<MeshFilter>()->SetSharedMesh(CubeMesh());
    box->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    objects.push_back(box);
    return box;
}

void DebugObjectSystem::BuildQuad(MeshBuilder& builder, const Vector3& offset, const Vector3& widthDir,
                                  const Vector3& lengthDir) {
    // The directions must not be zero or parallel: their cross product would be zero, and
    // normalising it gives no usable normal.
    const Vector3 normal = glm::normalize(glm::cross(lengthDir, widthDir));
    // Goes round the edge, length first. From the origin with length (1,0,0) and width (0,1,0),
    // the corners are (0,0,0), (1,0,0), (1,1,0) and (0,1,0), and the normal is (0,0,1).
    const Vector3 corners[] = {offset, offset + lengthDir, offset + lengthDir + widthDir, offset + widthDir};
    const Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    for (int i = 0; i < 4; ++i) {
        builder.vertices.push_back(corners[i]);
        builder.normals.push_back(normal);
        builder.uvs.push_back(uvs[i]);
    }
    // Counted after the four corners went in, so n - 4 is the first of them. The second quad of a
    // mesh has n = 8 and gives triangles 4, 5, 6 and 4, 6, 7.
    const int n = static_cast<int>(builder.vertices.size());
    builder.AddTriangle(n - 4, n - 3, n - 2);
    builder.AddTriangle(n - 4, n - 2, n - 1);
}

void DebugObjectSystem::ClearMesh() {
    // Destruction steps may make boxes of their own.
    for (const Ref<SceneObject>& box : std::exchange(objects, {})) DestroyNow(box);
}

Ref<Mesh> DebugObjectSystem::CubeMesh() {
    // Three faces meet at each of two opposite corners, spanned by the axes from the near one and by the
    // axes reversed from the far one.
    const Vector3 near(-0.5f), far(0.5f);
    // The order of width and length makes each face look outward, and swapping them would turn it
    // inward. Faces share no vertices, so each keeps its own normal: 24 vertices and 36 indices in
    // all.
    const struct {
        Vector3 corner, width, length;
    } faces[] = {
        {near, kForward, kRight},  {near, kRight, kUp},  {near, kUp, kForward},
        {far, -kRight, -kForward}, {far, -kUp, -kRight}, {far, -kForward, -kUp},
    };
    MeshBuilder builder;
    for (const auto& [corner, width, length] : faces) BuildQuad(builder, corner, width, length);
    const Ref<Mesh> mesh = builder.CreateMesh();
    mesh->SetName(std::string(kName));
    return mesh;
}

}  // namespace Telvar
