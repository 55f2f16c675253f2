#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"

namespace Telvar::services {

/// What happens at one moment of a cutscene. It does whichever of these it has, in this order.
struct TimedEvent {
    float time = 0;
    Ref<engine::SceneObject> target;
    std::optional<bool> active;  ///< Switches the target: a cut to another camera, an effect, a sound.
    std::string animation;       ///< A state of the target's Animator or ClipAnimation.
    std::string message;         ///< For the target's components, with `argument`.
    std::string argument;
    Action<> callback;

    static void Describe(engine::Fields<TimedEvent>& fields);
};

/// Plays a cutscene: a timeline of events, in game time, while it is enabled. Events and listeners may
/// control it or destroy it. Their errors are logged, and the cutscene goes on.
class Sequencer final : public engine::Behaviour {
public:
    using PlaybackCallback = Delegate<void(Ref<Sequencer>), struct PlaybackTag>;
    using UpdateCallback = Delegate<void(Ref<Sequencer>, float), struct UpdateTag>;

    static void Describe(engine::Fields<Sequencer>& fields);

    /// Goes on from the running time; after the end, from the start.
    void Play();
    /// Goes back to time 0 and plays, raising playbackStarted.
    void PlayFromStart();
    /// Stops the running time where it is, raising playbackPaused; nothing happens unless it plays.
    void Pause();

    /// Goes back to the start. What the events have done stays done.
    void Stop();

    /// Whether it is playing, not paused or stopped.
    bool IsPlaying() const { return stage_ == Stage::Playing; }

    /// The events before the time that is set are skipped; those from then on are still to come.
    float RunningTime() const { return runningTime_; }
    void SetRunningTime(float seconds);

    /// At least the time of the last event.
    float Duration() const;
    void SetDuration(float seconds) { duration_ = seconds; }

    /// Events of one time run in the order in which they were added. One before the running time has been
    /// missed.
    void AddEvent(TimedEvent event);

    /// Each is raised when playback starts, pauses, stops, reaches the end, or the running time is set.
    PlaybackCallback playbackStarted, playbackPaused, playbackStopped, playbackFinished, runningTimeSet;

    /// Around the events of each frame, with the new running time.
    UpdateCallback beforeUpdate, afterUpdate;

private:
    enum class Stage { Stopped, Playing, Paused, Finished };

    void FrameStep() override;
    void Release() override;

    const std::vector<TimedEvent>& Events() const { return events_; }
    void SetEvents(std::vector<TimedEvent> events);

    void Enter(Stage stage, const PlaybackCallback& notification);
    void Seek(float seconds);
    void RunUntil(float seconds);

    std::vector<TimedEvent> events_;  ///< By time.
    std::size_t next_ = 0;            ///< The first event that is still to come.
    float duration_ = 0;
    float runningTime_ = 0;
    Stage stage_ = Stage::Stopped;
    bool interrupted_ = false;  ///< Somebody has taken control since this frame's update began.
};

}  // namespace Telvar::services
