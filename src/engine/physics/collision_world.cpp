/*
 * Finds what rays and moving solids meet, using a Bullet tree of boxes whose leaves point to
 * colliders. Changes only queue a collider; Cast and Sweep first call CatchUp, which also queues
 * the colliders of moved objects and then places the whole queue. The tree picks candidates by
 * their boxes, and each candidate's placed_ solid gives the exact answer. Advance uses Sweep to
 * move a solid up to an obstacle.
 */
#include "engine/physics/collision_world.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <algorithm>

#include "engine/physics/bullet_maths.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace Telvar::engine {
namespace {

/// Around each collider's box, so that a flat one has a thickness.
constexpr float kPadding = 0.05f;

// The tree, the queue and the stack that all queries share. A visit must not begin another walk,
// since both would use toVisit.
struct World {
    btDbvt tree;
    int addedSinceRebuild = 0;
    std::vector<Collider*> changed;
    std::vector<const btDbvtNode*> toVisit;

    /// Things that are added in a row make a tree as deep as it is large.
    void KeepBalanced() {
        // A rebuild waits for half as many additions as there are leaves, but at least 32 and at
        // most 4096: at 20 leaves it takes 32, at 1000 it takes 500.
        if (++addedSinceRebuild < std::clamp(tree.m_leaves / 2, 32, 4096)) return;
        addedSinceRebuild = 0;
        tree.optimizeTopDown(/*bu_treshold=*/4);
    }

    /// Visits the colliders whose boxes, and all above them, are wanted.
    void Walk(auto isWanted, auto visit) {
        toVisit.assign(tree.m_root ? 1 : 0, tree.m_root);
        while (!toVisit.empty()) {
            const btDbvtNode& node = *toVisit.back();
            toVisit.pop_back();
            if (!isWanted(node.volume)) continue;
            if (node.isleaf()) {
                visit(*static_cast<Collider*>(node.data));
            } else {
                toVisit.push_back(node.childs[0]);
                toVisit.push_back(node.childs[1]);
            }
        }
    }
};

btDbvtVolume ToVolume(const Bounds& bounds) {
    return btDbvtVolume::FromCE(ToBullet(bounds.center), ToBullet(bounds.extents + kPadding));
}

bool IsWithinReach(const Bounds& bounds) {
    return engine::IsWithinReach(bounds.center) && engine::IsWithinReach(bounds.extents);
}

}  // namespace

void CollisionWorld::Remove(Collider& collider) {
    World& world = Immortal<World>();
    if (collider.leaf_) world.tree.remove(std::exchange(collider.leaf_, nullptr));
    if (collider.changeSlot_ < 0) return;
    // The last in the queue takes the freed slot: removing A from A, B, C leaves C, B. It also
    // works for the last one itself, since its own slot becomes -1 afterwards.
    world.changed.back()->changeSlot_ = collider.changeSlot_;
    world.changed[std::exchange(collider.changeSlot_, -1)] = world.changed.back();
    world.changed.pop_back();
}

void CollisionWorld::NoteChange(Collider& collider) {
    if (!collider.IsRunning() || collider.changeSlot_ >= 0) return;
    std::vector<Collider*>& changed = Immortal<World>().changed;
    collider.changeSlot_ = static_cast<int>(changed.size());
    changed.push_back(&collider);
}

void CollisionWorld::CatchUp() {
    for (const Ref<SceneObject>& moved : Transform::WatchedAndMoved()) {
        for (const Ref<Component>& component : moved->Components()) {
            if (const Ref<Collider> collider = component.As<Collider>()) NoteChange(*collider);
        }
    }
    Transform::WatchedAndMoved().clear();

    std::vector<Collider*>& changed = Immortal<World>().changed;
    for (Collider* collider : changed) Place(*collider);
    changed.clear();
}

void CollisionWorld::Place(Collider& collider) {
    World& world = Immortal<World>();
    // Cleared first, so that the Remove below leaves the queue alone while CatchUp is going
    // through it.
    collider.changeSlot_ = -1;
    collider.placed_ = collider.CurrentSolid();
    // Asked for even when the collider gets no leaf, so that a later move can bring it back within
    // reach.
    collider.GetTransform().WatchForMove();

    const Bounds bounds = collider.placed_.GetBounds();
    btDbvtVolume volume = ToVolume(bounds);
    if (collider.placed_.kind == Solid::Kind::Nothing || !IsWithinReach(bounds)) {
        Remove(collider);
    } else if (collider.leaf_) {
        world.tree.update(collider.leaf_, volume);
    } else {
        collider.leaf_ = world.tree.insert(volume, &collider);
        world.KeepBalanced();
    }
}

void CollisionWorld::Cast(const Ray& given, float distance, int layerMask,
                          const std::function<float(const RaycastHit&)>& hit) {
    const Ray ray{given.origin, Normalized(given.direction)};
    if (!IsFinite(ray.origin) || !IsFinite(ray.direction) || ray.direction == Vector3()) return;
    CatchUp();

    std::optional<Passage> passage;
    const auto isCrossed = [&](const btDbvtVolume& box) {
        // Walk tests a leaf's box just before it visits the leaf, so during the visit passage
        // belongs to that collider.
        passage = Passage::Through(FromBullet(box.Mins()), FromBullet(box.Maxs()), ray);
        return passage && passage->leave >= 0 && passage->enter <= distance;
    };
    Immortal<World>().Walk(isCrossed, [&](Collider& collider) {
        if (!(Layers::Mask(collider.Owner().Layer()) & layerMask)) return;
        // Only the stretch inside the box is cast, which keeps a long ray exact.
        const float skipped = std::max(passage->enter, 0.0f);
        // With a box entered at 40 and left at 42, and a reach of 41, one unit is cast from 40; a
        // contact at 0.5 is then reported at 40.5.
        const float length = std::min(passage->leave, distance) - skipped;
        if (const auto contact = collider.placed_.Intersect({ray.At(skipped), ray.direction}, length))
            distance = hit({&collider, contact->point, contact->normal, skipped + contact->distance});
    });
}

std::optional<Contact> CollisionWorld::Sweep(const Solid& mover, const Vector3& motion,
                                             const SceneObject& ignored) {
    const Bounds start = mover.GetBounds();
    const Bounds swept{start.center + motion / 2.0f, start.extents + glm::abs(motion) / 2.0f};
    if (!mover.IsConvex() || !IsWithinReach(swept)) return std::nullopt;
    CatchUp();

    std::optional<Contact> first;
    const auto isNear = [volume = ToVolume(swept)](const btDbvtVolume& box) {
        return Intersect(box, volume);
    };
    Immortal<World>().Walk(isNear, [&](Collider& collider) {
        if (collider.Owner().IsWithin(ignored)) return;
        const std::optional<Contact> contact = collider.placed_.Block(mover, motion);
        if (contact && (!first || contact->distance < first->distance)) first = contact;
    });
    return first;
}

std::optional<Contact> CollisionWorld::Advance(Solid& mover, Vector3& motion, const SceneObject& ignored) {
    const Vector3 direction = Normalized(motion);
    if (direction == Vector3()) return std::nullopt;
    // Looks 0.02 past the motion, so that the gap is also kept from things just beyond its end.
    const std::optional<Contact> contact = Sweep(mover, motion + direction * (2 * kGap), ignored);

    float travel = glm::length(motion);
    if (contact) {
        // The gap is measured square to the surface, so a slanting approach stops earlier: at a
        // dot product of 0.5, it stops 0.02 before contact. The lower bound of 0.1 limits this to
        // 0.1.
        const float squareness = std::max(-glm::dot(contact->normal, direction), 0.1f);
        // Never backwards, nor past the motion. A contact just beyond the end is therefore
        // returned although the whole motion was made.
        travel = std::clamp(contact->distance - kGap / squareness, 0.0f, travel);
    }
    mover.center += direction * travel;
    motion -= direction * travel;
    return contact;
}

}  // namespace Telvar::engine
