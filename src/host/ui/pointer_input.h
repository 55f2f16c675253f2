#pragma once

#include "engine/ui/event_trigger.h"
#include "engine/ui/graphic.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/input_module.h"
#include "host/ui/scripted.h"

// The scripts' view of the pointer.

namespace Telvar {

/// The input module, which also reports every press and release of the left button, wherever it happens.
class MyInputModule final : public Scripted<engine::ui::InputModule> {
public:
    using Pointers = List<Ref<engine::ui::PointerEventData>>;

    /// These are called with the pointer's data on each press and on each release of the left button.
    Action<Ref<engine::ui::PointerEventData>> cs_OnPressDownEvent, cs_OnPressUpEvent;
    /// Each makes the function, or nil, the `cs_` callback of the same name.
    void SetOnPressDownEvent(const Ref<script::Function>& function) { Accept(cs_OnPressDownEvent, function); }
    void SetOnPressUpEvent(const Ref<script::Function>& function) { Accept(cs_OnPressUpEvent, function); }

    /// These are the real times, in seconds from the start, of the last press and the last release, by which
    /// scripts tell an idle player. A change of focus resets both too.
    static float LastPressDownTime() { return mlastPressDownTime; }
    static float LastPressUpTime() { return mlastPressUpTime; }
    static void ResetLastPressDownTime();  ///< Sets both times to now.

    /// A new list of the data of each pointer that is active now.
    Ref<Pointers> GetTouchList() const { return MakeRef<Pointers>(ActivePointers()); }

private:
    void FrameStep() override;
    void FocusStep(bool focused) override;
    void Release() override;

    static inline float mlastPressDownTime = 0;
    static inline float mlastPressUpTime = 0;
};

/// An event trigger that takes listeners by the number of their event kind.
class EventTriggerListener final : public Scripted<engine::ui::EventTrigger> {
public:
    using Listener = engine::ui::TriggerEvent::Listener;

    /// Adds one when the object has none.
    static Ref<EventTriggerListener> Get(engine::SceneObject& object);

    /// Every call appends an entry.
    void AddListener_cs(int type, const Listener& action);
    /// The same for a script function, which is kept until the component is destroyed.
    void AddListener(int type, const Ref<script::Function>& function);
};

/// A hit area that draws nothing.
class ButtonRect final : public engine::ui::MaskableGraphic {
    void BuildMesh(engine::ui::VertexStream& stream) override { stream.Clear(); }
};

/// A raycaster with its own camera, blocked by 3D objects of the layer "UI".
class MyGraphicRaycaster final : public engine::ui::GraphicRaycaster {
public:
    static void Describe(engine::Fields<MyGraphicRaycaster>& fields);

    Ref<engine::Camera> uiCamera;  ///< The camera by which it casts its rays.

    Ref<engine::Camera> EventCamera() const override { return uiCamera; }  ///< Always `uiCamera`.

private:
    void CreationStep() override;
};

}  // namespace Telvar
