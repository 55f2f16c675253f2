#pragma once

#include <set>
#include <unordered_map>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace Telvar {

/// Shows each mesh at and below its object only while the main camera is near it, measured on the ground.
class ObjectViewItem final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ObjectViewItem>& fields);

    float viewRadius = 10;

private:
    void StartStep() override;
};

/// Switches the meshes of all ObjectViewItems when the main camera has moved. Those in the cells around the
/// camera are judged by their bounds as they are now, the others by the size that they had at first.
class ObjectsViewMgr final : public engine::Behaviour {
public:
    /// A cell of the ground, 3 m a side: `x` along x, and `y` along z.
    struct KeyData {
        static KeyData At(const Vector3& position);
        auto operator<=>(const KeyData&) const = default;

        int x = 0, y = 0;
    };

    /// The one in the loaded scenes, made if there is none.
    static ObjectsViewMgr& FindOrCreate();

    void Attach(const Ref<ObjectViewItem>& group);
    void UpdateVisiable(const engine::Transform& camera);

    static bool IsVisible(const engine::Transform& camera, float radius,
                          const Ref<engine::MeshRenderer>& mesh);

    /// The ring around the origin that a position is in, negated where z is above 0.
    static int _GetKey(const Vector3& position);

    /// Marks the cells near the camera red, and the others grey.
    void DrawCells() const;

private:
    struct KetDataCompare {
        std::size_t operator()(const KeyData& key) const { return std::size_t(key.x) * 1000 + key.y; }
    };

    struct ViewItem {
        Ref<engine::SceneObject> Object;
        Ref<engine::MeshRenderer> Mesh;
        float Size;
        float Radius;
    };

    void PhysicsStep() override;
    void Release() override { mViewItems1.clear(); }

    static bool _IsKeyInCheck(const KeyData& cameraKey, const KeyData& key);

    static constexpr int mRadius = 9;  ///< In cells.

    std::unordered_map<KeyData, std::vector<ViewItem>, KetDataCompare> mViewItems1;
    std::set<KeyData> mKeydatas;
    Vector3 mLastPos;
};

}  // namespace Telvar
