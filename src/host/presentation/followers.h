#pragma once

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas_group.h"

namespace Telvar {

/// Keeps a node of GameWorld::uiLayer over a target in the world. It is hidden while the target is off the
/// screen or too far away, and stays as it is without a target or a camera.
class Follower : public engine::Behaviour {
public:
    Vector3 offset;  ///< From the target, in the world.
    Ref<engine::Transform> target;  ///< What to follow; none means nothing moves.
    Ref<engine::Camera> mCacheCamera;  ///< None for the main camera.
    bool isForbitUpdate = false;       ///< Leaves it to the scripts to call UpdatePosition.

    /// Does nothing before the start step.
    void UpdatePosition();
    void LateStep() override;

    static void Describe(engine::Fields<Follower>& fields);

private:
    /// The means by which the variant hides.
    virtual void FindSwitch() = 0;
    virtual bool HasSwitch() const = 0;
    virtual void SetShown(bool shown) = 0;

    void StartStep() override;
};

/// Hides by deactivating its first child.
class FollowModel final : public Follower {
    void FindSwitch() override;
    bool HasSwitch() const override { return static_cast<bool>(child); }
    void SetShown(bool shown) override { child->SetActive(shown); }

    Ref<engine::SceneObject> child;
};

/// Hides by the alpha of its canvas group, which it adds if need be.
class UIFollowModel final : public Follower {
    void FindSwitch() override { mCanvasGroup = Owner().GetOrAddComponent<engine::CanvasGroup>(); }
    bool HasSwitch() const override { return static_cast<bool>(mCanvasGroup); }
    void SetShown(bool shown) override { mCanvasGroup->SetAlpha(shown ? 1 : 0); }

    Ref<engine::CanvasGroup> mCanvasGroup;
};

}  // namespace Telvar
