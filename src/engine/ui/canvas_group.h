#pragma once

#include "engine/scene/behaviour.h"

namespace Telvar::engine {

/// Fades, locks or lets pointers through all the UI on and below its object.
class CanvasGroup final : public Behaviour {
public:
    static void Describe(Fields<CanvasGroup>& fields);

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha);  ///< Clamped to 0..1.

    /// Whether the selectables below it may be used; every group above must allow it too.
    bool IsInteractable() const { return interactable_; }
    void SetInteractable(bool interactable);

    /// The groups above it do not count.
    bool IsIndependent() const { return independent_; }
    void SetIndependent(bool independent);

    /// Whether the graphics below it take the pointer; every group above must allow it too.
    bool takesPointer = true;

    /// What the groups on and above an object say together.
    static float AlphaOf(const SceneObject* object);
    static bool AllowInteraction(const SceneObject& object);
    static bool AllowPointer(const SceneObject& object);

    /// Grows whenever AllowInteraction may have changed for some object.
    static int InteractionRevision();

private:
    void EnableStep() override { Changed(); }
    void DisableStep() override { Changed(); }

    void Changed();
    static bool AllAllow(const SceneObject& object, bool CanvasGroup::*allows);

    float alpha_ = 1;
    bool interactable_ = true;
    bool independent_ = false;
};

}  // namespace Telvar::engine
