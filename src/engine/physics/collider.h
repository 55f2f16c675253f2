#pragma once

#include "engine/physics/solid.h"
#include "engine/scene/behaviour.h"

struct btDbvtNode;

namespace Telvar::engine {

/// A shape on its object that rays hit and bodies run into while it is running. It moves and scales with the
/// object.
class Collider : public Behaviour {
public:
    /// In the world, as it is now.
    Solid CurrentSolid() const;
    Bounds GetBounds() const { return CurrentSolid().GetBounds(); }

    /// In the object's space.
    const Vector3& Center() const { return center_; }
    void SetCenter(const Vector3& center) { Change(center_, center); }

    static void Describe(Fields<Collider>& fields);

protected:
    /// Completes a solid that has its centre and rotation, for an object of that scale in the world.
    virtual void Shape(Solid& solid, const Vector3& scale) const = 0;

    template <class T>
    void Change(T& setting, const T& value) {
        setting = value;
        Changed();
    }

    void Release() override { placed_ = {}; }

private:
    friend class CollisionWorld;

    void EnableStep() final { Changed(); }
    void DisableStep() final;
    void Changed();

    Vector3 center_;

    // The collision world's.
    Solid placed_;
    btDbvtNode* leaf_ = nullptr;
    int changeSlot_ = -1;
};

class BoxCollider final : public Collider {
public:
    /// The box's edges, in its own units before the object's scale.
    const Vector3& Size() const { return size_; }
    void SetSize(const Vector3& size) { Change(size_, size); }

    static void Describe(Fields<BoxCollider>& fields);

private:
    void Shape(Solid& solid, const Vector3& scale) const override;

    Vector3 size_{1};
};

/// Stays round: it takes the largest of its object's scales.
class SphereCollider final : public Collider {
public:
    /// In the object's own units, before its scale.
    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }

    static void Describe(Fields<SphereCollider>& fields);

private:
    void Shape(Solid& solid, const Vector3& scale) const override;

    float radius_ = 0.5f;
};

/// What a capsule collider and a character controller share. It lies along its object's y axis.
class CapsuleShaped : public Collider {
public:
    /// Of the round ends and the middle, in the object's own units.
    float Radius() const { return radius_; }
    void SetRadius(float radius) { Change(radius_, radius); }

    /// With both caps.
    float Height() const { return height_; }
    void SetHeight(float height) { Change(height_, height); }

    static void Describe(Fields<CapsuleShaped>& fields);

private:
    void Shape(Solid& solid, const Vector3& scale) const final;

    float radius_ = 0.5f;
    float height_ = 2;
};

class CapsuleCollider final : public CapsuleShaped {};

/// The triangles of a mesh; without one of its own, of the mesh filter beside it. They are read when the
/// first query needs them: set the mesh again after changing it.
class MeshCollider final : public Collider {
public:
    /// Its own mesh, or else the mesh filter's beside it.
    Ref<Mesh> SharedMesh() const;
    void SetSharedMesh(Ref<Mesh> mesh);

    static void Describe(Fields<MeshCollider>& fields);

private:
    void Shape(Solid& solid, const Vector3& scale) const override;
    void Release() override;

    Ref<Mesh> mesh_;
    mutable std::shared_ptr<TriangleSet> triangles_;
};

}  // namespace Telvar::engine
