#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace Telvar::engine {

class RenderTexture;

/// The steps that the engine calls on all behaviours that have them.
enum class Step : std::uint8_t { Physics, Frame, Late, Gui, Pause, Focus, Quit, Start, Image };

/// A component that the engine calls. Override the steps that you need; the others cost nothing. An
/// error in a step is logged, and the engine goes on.
class Behaviour : public Component {
public:
    /// Its own switch: its steps run only while it is on and its object is active.
    bool IsEnabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    /// Enabled, on an active scene object: between EnableStep and DisableStep.
    bool IsRunning() const { return running_; }
    bool HasStep(Step step) const;

    /// Runs the routine up to its first wait. It ends early when the scene object is deactivated or the
    /// behaviour destroyed, but not when it is merely disabled. Throws StateError on an inactive object.
    Ref<RunningRoutine> StartRoutine(Routine routine);
    /// Stops every routine that it started.
    void StopAllRoutines();

    /// Sends this behaviour a message that its class takes, as `SendMessage` does, after `delay` seconds of
    /// game time, and then every `interval` if that is above 0, at most once a frame. Only destruction stops
    /// these unasked. A message that its class does not take is an ArgumentError.
    void CallLater(std::string_view message, float delay, float interval = 0);
    /// Whether a CallLater of the message is still due.
    bool HasPendingCall(std::string_view message) const;
    /// Cancels the CallLater calls of the message that are still due.
    void CancelCalls(std::string_view message);
    /// Cancels every CallLater call that is still due.
    void CancelCalls();

    /// For the camera that owns the image effect.
    void RunImageStep(RenderTexture& source, RenderTexture& destination) { ImageStep(source, destination); }

    /// Runs a step of all running behaviours, in the order in which they were enabled. Pause and Focus
    /// take the flag.
    static void RunAll(Step step, bool flag = false);
    static bool AnyHas(Step step);

    /// One bit for each step that T overrides.
    template <class T>
    static constexpr std::uint32_t StepsOf();

private:
    /// Once: inside AddComponent on an active object, otherwise at its first activation.
    virtual void CreationStep() {}
    virtual void EnableStep() {}
    /// Once, at the beginning of the first frame that finds it running. No step of a frame comes before.
    virtual void StartStep() {}
    virtual void PhysicsStep() {}
    virtual void FrameStep() {}
    virtual void LateStep() {}
    virtual void ImageStep(RenderTexture& /*source*/, RenderTexture& /*destination*/) {}
    virtual void GuiStep() {}
    virtual void PauseStep(bool /*paused*/) {}
    virtual void FocusStep(bool /*focused*/) {}
    virtual void QuitStep() {}
    virtual void DisableStep() {}
    /// Only if the creation step has run. The scene object and its other components are still there.
    virtual void DestructionStep() {}

    void OwnerActivityChanged() final;
    void PrepareToDie() final;

    void Refresh();
    void Run(Step step, bool flag);
    void JoinLists();
    void LeaveList(int list);

    static constexpr int kListedSteps = static_cast<int>(Step::Start) + 1;
    std::array<std::uint32_t, kListedSteps> slots_{};  ///< Its place in each step's list, from 1.
    bool enabled_ = true;
    bool created_ = false;
    bool running_ = false;
    bool started_ = false;
    bool dying_ = false;
    bool hasRoutines_ = false;
};

template <class T>
constexpr std::uint32_t Behaviour::StepsOf() {
    // A step that T inherits from here is still a member of Behaviour. An override is either a member of
    // another class or out of reach.
#define TELVAR_STEP_BIT(name)                                                                        \
    (requires { requires std::same_as<decltype(&T::name##Step), decltype(&Behaviour::name##Step)>; } \
         ? 0u                                                                                        \
         : 1u << static_cast<int>(Step::name))
    return TELVAR_STEP_BIT(Physics) | TELVAR_STEP_BIT(Frame) | TELVAR_STEP_BIT(Late) | TELVAR_STEP_BIT(Gui) |
           TELVAR_STEP_BIT(Pause) | TELVAR_STEP_BIT(Focus) | TELVAR_STEP_BIT(Quit) | TELVAR_STEP_BIT(Start) |
           TELVAR_STEP_BIT(Image);
#undef TELVAR_STEP_BIT
}

namespace detail {

void RunDelayedCalls();

}  // namespace detail
}  // namespace Telvar::engine
