#pragma once

#include <functional>
#include <string>

namespace Telvar::engine {

/// The places in a frame where the engine's systems do their work, in order.
enum class Phase {
    Input,
    // Posted work, start steps.
    Physics,  ///< After each round of physics steps.
    // Frame steps, routines, delayed calls.
    Tweens,
    Animation,
    // Late steps.
    UiRebuild,
    Cameras,
    Gui,
    // End-of-frame routines.
    Present,
    // Destruction.
    Shutdown,  ///< Not part of a frame: once, when every scene is gone.
};

/// Runs frames. An error in any step is logged, and the frame goes on.
class FrameLoop {
public:
    static void RunFrame();

    /// Tells everything that the application quits, destroys all scenes and saves the preferences.
    static void Shutdown();

    /// Runs `work` in that phase of every frame from now on. A system joins when it is first used, so a
    /// game pays only for those that it needs.
    static void Join(Phase phase, std::function<void()> work);

    /// Runs `work` on the main thread at the beginning of the next frame. Any thread may call this.
    static void Post(std::function<void()> work);

    /// Posts a message (see SceneObject::SendMessage) to the object of that name. Any thread may call this.
    static void PostMessage(std::string objectName, std::string message, std::string argument);
};

}  // namespace Telvar::engine
