/*
 * Moves a tween along its time line and tells its callbacks. Advance turns frame time into a
 * position once the delay is used up. Seek, which the jumps go through as well, sets the stage,
 * has Show apply the value and then lets Announce fire the callbacks. Since a callback may kill or
 * move the tween, Fire and Show report whether to go on, by comparing a count of seeks. Tweener
 * maps the eased progress to an amount between start and end.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/log.h"
#include "base/numbers.h"

namespace Telvar::engine {
namespace {

// Sums of frame times fall a hair short of the time that they stand for.
constexpr double kSlack = 1e-5;

// An infinite duration is cut to this too, so only endless loops make FullDuration infinite.
constexpr double kLongestSpan = 1e9;
constexpr int kMostStepCallbacks = 100;  // In one seek.

}  // namespace

Tween::Tween(float duration, Ease ease) : duration_(Span(duration)), ease_(ease) {}

double Tween::Span(float seconds) {
    return seconds > 0 ? std::min<double>(seconds, kLongestSpan) : 0;
}

Tween& Tween::SetDelay(float seconds) {
    if (TakesControl()) delay_ = Span(seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (!TakesControl()) return *this;
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}

Tween& Tween::SetTarget(Ref<RefCounted> target) {
    if (!killed_) target_ = std::move(target);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::Keep(TweenCallback& slot, const TweenCallback& callback) {
    // Release may already have run, and a callback stored after it could keep a cycle alive.
    if (!killed_) slot = callback;
    return *this;
}

void Tween::Play() {
    if (TakesControl()) Resume();
}

void Tween::PlayForward() {
    if (!TakesControl()) return;
    backwards_ = false;
    Resume();
}

void Tween::PlayBackwards() {
    if (!TakesControl()) return;
    backwards_ = true;
    // Still at its start, it has nothing to play back, so it stops, and Resume then returns at
    // once.
    if (stage_ == Stage::AtStart) playing_ = false;
    Resume();
}

void Tween::Resume() {
    if (playing_ || stage_ == (backwards_ ? Stage::AtStart : Stage::AtEnd)) return;
    playing_ = true;
    if (started_) Fire(onPlay_);
}

void Tween::Pause() {
    if (TakesControl() && std::exchange(playing_, false)) Fire(onPause_);
}

void Tween::Restart(bool includeDelay) {
    if (!TakesControl()) return;
    ReturnToStart(includeDelay);
    Resume();
}

void Tween::Rewind(bool includeDelay) {
    if (!TakesControl()) return;
    const bool hadMoved = stage_ != Stage::AtStart;
    playing_ = false;
    ReturnToStart(includeDelay);
    if (hadMoved && !killed_) Fire(onRewind_);
}

void Tween::ReturnToStart(bool includeDelay) {
    backwards_ = false;
    waited_ = includeDelay ? 0 : delay_;
    // A tween that has not started ignores this seek, so its getter is not read early.
    Seek(kBeforeStart, false);
}

void Tween::Complete() {
    if (!TakesControl() || std::isinf(FullDuration()) || IsComplete()) return;
    backwards_ = false;
    waited_ = delay_;
    Seek(FullDuration(), true);
    // Callbacks in Seek may have moved the tween away from its end, so this asks again.
    if (IsComplete() && autoKill_) Kill();
}

void Tween::Kill(bool complete) {
    if (complete && !nested_) Complete();
    if (!std::exchange(killed_, true)) Fire(onKill_);
}

void Tween::SetFullPosition(float seconds) {
    if (!TakesControl()) return;
    waited_ = delay_;
    Seek(Span(seconds), true);
}

int Tween::CompletedLoops() const {
    if (IsComplete()) return std::max(loops_, 1);
    return duration_ > 0 && position_ > 0 ? Truncate((position_ + kSlack) / duration_) : 0;
}

double Tween::FullDuration() const {
    return loops_ < 0 && duration_ > 0 ? INFINITY : duration_ * std::max(loops_, 1);
}

bool Tween::TakesControl() const {
    if (nested_ && !killed_) throw StateError("the tween is part of a sequence");
    return !killed_;
}

/// False when the callback has killed or moved the tween.
bool Tween::Fire(const TweenCallback& callback) {
    if (!callback) return true;
    // A seek made inside the callback changes the count, which tells the caller to drop the rest
    // of its own work.
    const std::uint32_t seeks = seeks_;
    RunLogged(callback);
    return !killed_ && seeks_ == seeks;
}

void Tween::Advance(float seconds) {
    if (playing_ && backwards_) {
        // Within the slack of 0 it goes before the start, since position 0 itself counts as
        // underway.
        Seek(position_ - seconds > kSlack ? position_ - seconds : kBeforeStart, true);
    } else if (playing_) {
        // With a delay of 0.5, 0.4 of it waited and a frame of 0.25, 0.1 goes to the delay and
        // 0.15 to the movement.
        const double wait = std::clamp<double>(delay_ - waited_, 0, seconds);
        waited_ += wait;
        // While time stands still, only a tween without duration gets anywhere.
        const bool moves = seconds > wait || duration_ == 0;
        if (moves && waited_ + kSlack >= delay_) Seek(position_ + seconds - wait, true);
    }
    // This also catches a tween that SetFullPosition took to its end, when the next frame comes.
    if (IsComplete() && autoKill_ && !backwards_) Kill();
}

void Tween::Seek(double position, bool notify) {
    killed_ |= IsOrphaned();
    if (killed_ || (position < 0 && !started_)) return;
    ++seeks_;
    if (!std::exchange(started_, true) && notify && !(Fire(onStart_) && Fire(onPlay_))) return;

    const int loopsBefore = onStepComplete_ ? CompletedLoops() : 0;
    const Stage stageBefore = stage_;
    const double end = FullDuration();
    // A position of 1.999995 out of 2 counts as the end and becomes exactly 2.
    stage_ = position < 0 ? Stage::AtStart : position + kSlack >= end ? Stage::AtEnd : Stage::Underway;
    position_ = stage_ == Stage::AtEnd ? end : std::max(position, 0.0);
    if (stage_ == (backwards_ ? Stage::AtStart : Stage::AtEnd)) playing_ = false;
    if (Show(notify) && notify) Announce(loopsBefore, stageBefore);
}

/// False when the tween has been killed or moved meanwhile.
bool Tween::Show(bool notify) {
    int loop = 0;
    double progress = 0;
    if (stage_ == Stage::AtEnd) {
        loop = std::max(loops_, 1) - 1;
        progress = 1;
    } else if (position_ > 0) {
        // The moment between two loops belongs to the first.
        loop = Truncate(std::max(position_ - kSlack, 0.0) / duration_);
        // At position 2 with loops of 1 second, loop is 1 and progress 1, so that loop's end is
        // shown and not the next one's start.
        progress = std::min(position_ / duration_ - loop, 1.0);
    }
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;

    const std::uint32_t seeks = seeks_;
    // OnStart or OnPlay may have destroyed the target since Seek looked.
    killed_ |= IsOrphaned();
    if (killed_ || !RunLogged([&] { Apply(loop, static_cast<float>(progress), notify); })) killed_ = true;
    return !killed_ && seeks_ == seeks;
}

void Tween::Announce(int loopsBefore, Stage stageBefore) {
    if (!Fire(onUpdate_)) return;
    const int steps = onStepComplete_ ? std::min(CompletedLoops() - loopsBefore, kMostStepCallbacks) : 0;
    for (int i = 0; i < steps; ++i) {
        if (!Fire(onStepComplete_)) return;
    }
    // An unchanged stage stays silent, so seeking to the end twice in a row completes once.
    if (stage_ != stageBefore && stage_ != Stage::Underway) Fire(IsComplete() ? onComplete_ : onRewind_);
}

void Tween::Release() {
    killed_ = true;
    target_ = nullptr;
    onStart_ = onPlay_ = onPause_ = onRewind_ = onUpdate_ = onStepComplete_ = onComplete_ = onKill_ = nullptr;
}

Tweener& Tweener::SetRelative(bool relative) {
    relative_ = relative;
    return *this;
}

Tweener& Tweener::From() {
    throw StateError("only a tween between two values that has not started can become a from-tween");
}

bool Tweener::ReadStartOnce() {
    // The flag is set first, so a getter that moves the tween does not start a second read.
    if (std::exchange(hasRead_, true)) return false;
    ReadStart();
    return true;
}

void Tweener::Apply(int loop, float progress, bool) {
    ReadStartOnce();
    // Halfway through the third Incremental loop, a linear ease gives 2.5 times the way from start
    // to end.
    Write(Eased(GetEase(), progress) + static_cast<float>(GetLoopType() == LoopType::Incremental ? loop : 0));
}

}  // namespace Telvar::engine
