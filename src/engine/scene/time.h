#pragma once

namespace Telvar::engine {

/// The engine's clocks, in seconds. All but RealTime stand still within a frame.
class Time {
public:
    /// Game time runs at TimeScale. Inside a physics step, DeltaTime is the fixed step.
    static float GameTime();
    static double ExactGameTime();
    static float DeltaTime();  ///< The seconds of game time since the last frame.

    /// Like the game time, but never scaled, in seconds.
    static float UnscaledTime();
    /// The seconds since the last frame, never scaled.
    static float UnscaledDeltaTime();

    /// The game time of the latest physics step.
    static float FixedTime();
    static float FixedDeltaTime();  ///< The seconds of game time between physics steps.
    static void SetFixedDeltaTime(float seconds);

    /// Since the program started.
    static float RealTime();
    static double ExactRealTime();

    /// How fast game time runs: 1 as real time, 0 to pause it.
    static float TimeScale();
    static void SetTimeScale(float scale);

    /// 1 during the first frame.
    static int FrameCount();

    /// From now on every frame takes exactly this long, in real time too, however long it really takes.
    /// Whatever would otherwise depend on the machine's speed asks IsStepped.
    static void SetStep(double seconds);
    static bool IsStepped();

private:
    friend class FrameLoop;

    static void BeginFrame();

    /// Enters the next physics step if one is due; otherwise leaves physics and answers false.
    static bool NextPhysicsStep();
};

}  // namespace Telvar::engine
