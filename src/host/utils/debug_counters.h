#pragma once

#include <vector>

#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "host/core/manual_fps.h"
#include "services/log_viewer/log_viewer.h"

// Counters and probes that developers put on debug UI objects of a scene. Nothing in the program creates
// them, and scripts do not see them.

namespace Telvar {

/// Shows the frame rate, measured over windows of real time, and the frame limiter's share of sleep.
class Fps : public engine::Behaviour {
public:
    float f_UpdateInterval = 0.5f;  ///< Seconds of real time in a window.
    float f_LastInterval = 0;       ///< When the current window began.
    int i_Frames = 0;               ///< Frames ended in it so far.
    float f_Fps = 0;                ///< As of the last window.
    Ref<engine::ui::Text> fps_txt;
    Ref<ManualFps> manual_fps;
    Ref<engine::ui::Text> manual_fps_txt;

    static void Describe(engine::Fields<Fps>& fields);

private:
    void FrameStep() override { StartRoutine(CountAtEndOfFrame()); }
    engine::Routine CountAtEndOfFrame();

    /// Closes the window once it has lasted longer than f_UpdateInterval.
    void CountFrame();
    void ShowRates();
};

/// Counts the live particles of its object's systems, and keeps its label over the object on the screen.
class ParticleDebug : public engine::Behaviour {
public:
    int _count = 0;                ///< As of the last frame step.
    Ref<engine::ui::Text> m_text;  ///< The label, which goes when this is disabled.
    std::vector<Ref<engine::ParticleSystem>> m_particleSystems;  ///< Taken in the start step.

    static void Describe(engine::Fields<ParticleDebug>& fields);

private:
    void StartStep() override;
    void FrameStep() override;
    void DisableStep() override { DestroyLabel(); }
    void DestructionStep() override { DestroyLabel(); }

    /// Through the main camera onto the screen, and back through the UI camera into the label's parent.
    void PlaceLabel();
    void DestroyLabel();
};

/// Opens the log viewer with a button. In scenes it is called "Log".
class LogButton : public engine::Behaviour {
public:
    Ref<services::LogViewer> reporter;
    Ref<engine::ui::Button> button;

    static void Describe(engine::Fields<LogButton>& fields);

private:
    void StartStep() override;
    void OpenViewer();
};

/// Only holds references for a scene to fill, and does nothing with them.
class TestScript : public engine::Behaviour {
public:
    Ref<engine::SceneObject> ref1, ref2, ref3;
    Ref<engine::Collider> col1;
    Ref<engine::RigidBody> rigid;
    Bounds bounds;
    Quaternion quat;

    static void Describe(engine::Fields<TestScript>& fields);
};

/// Has nothing and does nothing: a marker that scenes may carry.
class TextCheck : public engine::Behaviour {};

}  // namespace Telvar
