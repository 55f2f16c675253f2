#pragma once

#include <vector>

#include "base/maths.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/scene_object.h"

namespace Telvar {

/// What a mesh is made of, filled in a face at a time.
class MeshBuilder {
public:
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<int> triangles;

    void AddTriangle(int first, int second, int third);

    /// Normals and texture coordinates join it only when there is one of each for every vertex.
    Ref<engine::Mesh> CreateMesh() const;
};

/// Makes plain yellow boxes to mark places in the world while debugging the program, and clears them all
/// at once. The scripts have uActor instead.
class DebugObjectSystem {
public:
    /// Made, and initialised, on first use.
    static DebugObjectSystem& GetInstance();

    /// Forgets the boxes made so far, without destroying them, and makes their material anew.
    void Init();

    /// A unit cube, scaled alike in all directions, at that place in the world.
    Ref<engine::SceneObject> CreateBox(const Vector3& position, float scale);

    /// Adds the quadrilateral spanned from `offset` by the two directions, facing along length x width.
    static void BuildQuad(MeshBuilder& builder, const Vector3& offset, const Vector3& widthDir,
                          const Vector3& lengthDir);

    /// Destroys every box made since Init, at once.
    void ClearMesh();

private:
    static Ref<engine::Mesh> CubeMesh();

    std::vector<Ref<engine::SceneObject>> objects;
    Ref<engine::Material> material;
};

}  // namespace Telvar
