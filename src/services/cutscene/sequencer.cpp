/*
 * Keeps events sorted by time and runs those that the running time reaches in each frame. next_
 * parts the events behind from those to come, and Seek, AddEvent and RunUntil keep it in step with
 * the running time. Stage changes go through Enter, which also marks the frame as interrupted, so
 * that FrameStep gives way to what an event or listener has just ordered.
 */
#include "services/cutscene/sequencer.h"

#include <algorithm>

#include "base/error.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_animation.h"
#include "engine/scene/component_type.h"
#include "engine/scene/event.h"
#include "engine/scene/time.h"

namespace Telvar::services {
namespace {

using namespace engine;

const RegisterComponent<Sequencer> kRegistration;

/// Also for NaN.
float NotNegative(float seconds) {
    return seconds > 0 ? seconds : 0;
}

void PlayAnimation(const SceneObject& target, const std::string& name) {
    if (const Ref<Animator> animator = target.GetComponent<Animator>()) return animator->Play(name);
    const Ref<ClipAnimation> clips = target.GetComponent<ClipAnimation>();
    if (!clips || !clips->Play(name))
        throw ArgumentError("\"{}\" has no animation \"{}\"", target.Name(), name);
}

/// By value, since the event may change the timeline.
void CarryOut(TimedEvent event) {
    // The target is switched first, so that the rest finds it in its new state. A missing
    // animation throws, which skips the event's message and callback.
    if (event.target && event.active) event.target->SetActive(*event.active);
    if (event.target && !event.animation.empty()) PlayAnimation(*event.target, event.animation);
    if (event.target && !event.message.empty()) event.target->SendMessage(event.message, event.argument);
    event.callback();
}

}  // namespace

void TimedEvent::Describe(Fields<TimedEvent>& fields) {
    fields.Add("time", &TimedEvent::time)
        .Add("target", &TimedEvent::target)
        .Add("active", &TimedEvent::active)
        .Add("animation", &TimedEvent::animation)
        .Add("message", &TimedEvent::message)
        .Add("argument", &TimedEvent::argument);
}

void Sequencer::Describe(Fields<Sequencer>& fields) {
    // Events go through SetEvents, which sorts them and raises negative times to 0.
    fields.Add("duration", &Sequencer::duration_).Add("events", &Sequencer::Events, &Sequencer::SetEvents);
}

void Sequencer::Play() {
    if (stage_ == Stage::Finished) Seek(0);
    if (!IsPlaying()) Enter(Stage::Playing, playbackStarted);
}

void Sequencer::PlayFromStart() {
    Seek(0);
    Enter(Stage::Playing, playbackStarted);
}

void Sequencer::Pause() {
    if (IsPlaying()) Enter(Stage::Paused, playbackPaused);
}

void Sequencer::Stop() {
    Seek(0);
    if (stage_ != Stage::Stopped) Enter(Stage::Stopped, playbackStopped);
}

void Sequencer::SetRunningTime(float seconds) {
    Seek(std::min(NotNegative(seconds), Duration()));
    // Leaving Finished lets the next Play go on from this time instead of from 0.
    Enter(stage_ == Stage::Finished ? Stage::Paused : stage_, runningTimeSet);
}

float Sequencer::Duration() const {
    return std::max(NotNegative(duration_), events_.empty() ? 0 : events_.back().time);
}

void Sequencer::AddEvent(TimedEvent event) {
    event.time = NotNegative(event.time);
    // The event goes in before next_, which moves along to keep its place. At running time 3, an
    // event for 1 is missed, while one for 3 goes behind its equals and still runs.
    if (event.time < runningTime_) ++next_;
    const auto place = std::ranges::upper_bound(events_, event.time, {}, &TimedEvent::time);
    events_.insert(place, std::move(event));
}

void Sequencer::SetEvents(std::vector<TimedEvent> events) {
    events_.clear();
    next_ = 0;
    for (TimedEvent& event : events) AddEvent(std::move(event));
}

void Sequencer::Enter(Stage stage, const PlaybackCallback& notification) {
    stage_ = stage;
    interrupted_ = true;
    Raise(notification, Ref(this));
}

void Sequencer::Seek(float seconds) {
    runningTime_ = seconds;
    // Events at exactly this time are still to come: with events at 1, 2 and 5, seeking 2 sets
    // next_ to 1.
    next_ = std::ranges::lower_bound(events_, seconds, {}, &TimedEvent::time) - events_.begin();
    interrupted_ = true;
}

void Sequencer::FrameStep() {
    if (!IsPlaying()) return;
    interrupted_ = false;
    // Stops at the end, but does not go back if the duration has been cut below the running time.
    const float until = std::max(runningTime_, std::min(runningTime_ + Time::DeltaTime(), Duration()));
    Raise(beforeUpdate, Ref(this), until);
    RunUntil(until);
    Raise(afterUpdate, Ref(this), float(runningTime_));
    if (!interrupted_ && next_ == events_.size() && runningTime_ >= Duration()) {
        Enter(Stage::Finished, playbackFinished);
    }
}

// Time stands at each event while it runs, so one that pauses the cutscene holds back those after it.
void Sequencer::RunUntil(float seconds) {
    const auto isDue = [&] { return next_ < events_.size() && events_[next_].time <= seconds; };
    // Events that keep adding events for the same moment must not hold up the frame.
    for (std::size_t left = events_.size() - next_; left > 0 && !interrupted_ && isDue(); --left) {
        runningTime_ = events_[next_].time;
        // next_ moves on before the event runs, so one that fails is not repeated, and one that
        // seeks has the last word.
        RunLogged([&] { CarryOut(events_[next_++]); });
    }
    // If the loop's limit left events due, time stays at the last one run, and the next frame goes
    // on from there.
    if (!interrupted_ && !isDue()) runningTime_ = seconds;
}

void Sequencer::Release() {
    SetEvents({});
    // During an event, this ends the loop in RunUntil and keeps FrameStep from entering Finished.
    interrupted_ = true;
    playbackStarted = playbackPaused = playbackStopped = playbackFinished = runningTimeSet = nullptr;
    beforeUpdate = afterUpdate = nullptr;
}

}  // namespace Telvar::services
