/*
 * Plays clips on one object: states keep time and collect events, and the mixer layers their
 * poses. Run moves each layer's fade and state on, writes the poses, stops what is finished or
 * covered, and then sends the events. Layers are ordered from the oldest to the leading one, and a
 * state is in at most one of them.
 */
#include "engine/animation/animation_state.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/log.h"
#include "engine/scene/scene_object.h"

namespace Telvar::engine {
namespace {

constexpr std::size_t kMostLayers = 8;

/// The first of the times `first` + k x `period` that is met from `from` on, in that direction.
double NextOccurrence(double first, double period, double from, bool forwards) {
    // With `first` 0.5, `period` 2 and `from` 3.1 this is 1.3 turns: forwards gives 4.5, backwards
    // 2.5.
    const double turns = (from - first) / period;
    if (!forwards) return first + std::floor(turns) * period;
    // An event at the very end does not also stand before the first turn.
    return first + (from >= 0 ? std::max(std::ceil(turns), 0.0) : std::ceil(turns)) * period;
}

void Send(const AnimationEvent& event, SceneObject& object) {
    // Asked for each event, since the one before may have destroyed or deactivated the object.
    if (!object.IsAlive() || !object.IsActiveInHierarchy()) return;
    if (!object.SendMessage(event.message, event.text)) {
        Log::Warning("nothing on \"{}\" receives the animation event \"{}\"", object.Name(), event.message);
    }
}

}  // namespace

float RequireFinite(float number, std::string_view what) {
    if (!std::isfinite(number)) throw ArgumentError("the {} {} is not finite", what, ToText(number));
    return number;
}

AnimationState::AnimationState(std::string name, AnimationClip& clip)
    : wrapMode(clip.wrapMode), name_(std::move(name)), clip_(&clip) {}

void AnimationState::SetTime(float seconds) {
    time_ = RequireFinite(seconds, "time");
}

void AnimationState::SetSpeed(float speed) {
    speed_ = RequireFinite(speed, "speed");
}

void AnimationState::Advance(float seconds, std::vector<AnimationEvent>* passed) {
    const double from = time_, step = static_cast<double>(seconds) * speed_;
    time_ += step;
    // A step of zero finishes nothing, so a state that stands still at its end is not stopped.
    finished_ = wrapMode == WrapMode::Once && step != 0 && (step > 0 ? time_ >= Length() : time_ <= 0);
    if (passed && step != 0) CollectEvents(from, *passed);
}

void AnimationState::CollectEvents(double from, std::vector<AnimationEvent>& passed) const {
    const bool forwards = time_ > from;
    const double length = Length();
    std::vector<std::pair<double, const AnimationEvent*>> met;
    for (const AnimationEvent& event : clip_->Events()) {
        double at = event.time;
        if (length > 0 && wrapMode == WrapMode::Loop) {
            at = NextOccurrence(at, length, from, forwards);
        } else if (length > 0 && wrapMode == WrapMode::PingPong) {
            // A turn there and back meets the event twice. In a clip of 2 seconds, one at 0.5 is
            // met at 0.5 and 3.5, then every 4 seconds; forwards from 1, `out` is 4.5 and `back`
            // 3.5, so 3.5 is next.
            const double out = NextOccurrence(at, 2 * length, from, forwards);
            const double back = NextOccurrence(2 * length - at, 2 * length, from, forwards);
            at = forwards ? std::min(out, back) : std::max(out, back);
        }
        const double ahead = forwards ? at - from : from - at;
        // An event exactly at the new time is left to the next step, which starts there, so it is
        // not sent twice. A finished clip has no next step and takes it now.
        const bool isBehindNow = forwards ? at < time_ : at > time_;
        if (ahead >= 0 && (isBehindNow || finished_)) met.emplace_back(ahead, &event);
    }
    // By distance from the start of the step. Events at the same distance compare by address,
    // which is the order they were added in.
    std::ranges::sort(met);
    for (const auto& [ahead, event] : met) passed.push_back(*event);
}

void AnimationState::Pose(float weight) const {
    clip_->Pose(targets_, WrapTime(time_, Length(), wrapMode), weight);
}

void ClipMixer::Play(AnimationState& state, Transform& root, float fadeSeconds) {
    if (Leading() == &state && fadeSeconds > 0) return;
    Layer layer{&state, fadeSeconds > 0 ? 0.0f : 1.0f, fadeSeconds};
    // A state that was fading out moves to the top and starts its weight anew. `layer` holds a
    // reference to it meanwhile.
    std::erase_if(layers_, [&](const Layer& other) { return other.state == layer.state; });
    state.targets_ = state.Clip().FindTargets(root);
    state.playing_ = true;
    state.finished_ = false;
    // Makes room by stopping the oldest layer.
    if (layers_.size() == kMostLayers) StopBelow(1);
    layers_.push_back(std::move(layer));
    if (!IsFading()) StopBelow(layers_.size() - 1);
}

void ClipMixer::Stop(AnimationState& state) {
    state.playing_ = false;
    state.time_ = 0;
    std::erase_if(layers_, [&](const Layer& layer) { return layer.state.Get() == &state; });
}

// Stop removes the layer, so the next one is at the front again. The extra Ref keeps the state
// alive until Stop returns.
void ClipMixer::StopBelow(std::size_t layer) {
    while (layer-- > 0) Stop(*Ref(layers_.front().state));
}

void ClipMixer::StopSpentLayers() {
    if (layers_.back().state->finished_) return StopAll();
    for (std::size_t i = layers_.size(); i-- > 0;) {
        if (layers_[i].weight >= 1) return StopBelow(i);
    }
}

void ClipMixer::WritePose() const {
    // From the oldest up: each layer blends over what those below it wrote.
    for (const Layer& layer : layers_) layer.state->Pose(layer.weight);
}

void ClipMixer::Run(float seconds, SceneObject& object) {
    if (layers_.empty()) return;
    std::vector<AnimationEvent> passed;
    for (Layer& layer : layers_) {
        // A weight below 1 occurs only with a fade above 0, so the division is sound. A fade of
        // 0.5 seconds gains 0.2 in a frame of 0.1.
        if (layer.weight < 1) layer.weight = Clamp01(layer.weight + std::abs(seconds) / layer.fadeSeconds);
        layer.state->Advance(seconds, &layer == &layers_.back() ? &passed : nullptr);
    }
    // Comes before the stopping, which rewinds states: a finished clip thus leaves its end pose.
    WritePose();
    StopSpentLayers();
    // Sent last and from copies, so a receiver may play or stop states without disturbing the
    // loops above.
    for (const AnimationEvent& event : passed) RunLogged([&] { Send(event, object); });
}

}  // namespace Telvar::engine
