#pragma once

#include <array>

#include "engine/device/input.h"
#include "engine/ui/event_system.h"

namespace Telvar::engine::ui {

/// Turns the pointer and the keys into events, while the event system on its object is the current one.
/// A press that loses the application's focus ends without a click.
class InputModule : public Behaviour {
public:
    InputModule();

    /// Of the left button, which a finger counts as.
    const Ref<PointerEventData>& LeftPointer() const { return pointers_.front(); }

    /// The left button, and the others while they are held.
    std::vector<Ref<PointerEventData>> ActivePointers() const;

protected:
    void Attached() override { Owner().GetOrAddComponent<EventSystem>(); }
    void FrameStep() override;
    void FocusStep(bool focused) override;
    void DisableStep() override;
    void Release() override;

private:
    void Hover(PointerEventData& pointer, const Ref<SceneObject>& object);
    void CancelPresses();

    std::array<Ref<PointerEventData>, Input::kButtonCount> pointers_;
    std::vector<Ref<SceneObject>> hovered_;  ///< From the innermost outward.
};

}  // namespace Telvar::engine::ui
