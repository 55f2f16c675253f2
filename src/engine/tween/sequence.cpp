/*
 * Plays tweens on a shared timeline. Parts are added, sorted by start, until the sequence starts;
 * after that each Apply turns loop and progress into a time, and PlayTo seeks the parts to it.
 * Callbacks are parts too, tweens of no length. As a callback may seek or kill the sequence while
 * it plays, the playing methods compare seeks_ with its earlier value and give up once it differs.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/maths.h"
#include "engine/tween/tweening.h"

namespace Telvar::engine {
namespace {

constexpr int kDeepest = 32;

/// A tween of nothing, there to complete.
struct Moment final : Tween {
    Moment() : Tween(0, Ease::Linear) {}
    void Apply(int, float, bool) override {}
};

}  // namespace

Ref<Sequence> Sequence::Create() {
    return Tweening::Start<Sequence>();
}

Sequence& Sequence::Append(const Ref<Tween>& part) {
    // The old end is noted before Place moves it, so a later Join starts together with this part:
    // after parts of 2 and 3 seconds, it starts at 2.
    if (Adopt(part)) Place(lastAppended_ = duration_, part);
    return *this;
}

Sequence& Sequence::Prepend(const Ref<Tween>& part) {
    if (!Adopt(part)) return *this;
    // Making room first keeps the list sorted: a part of 2 seconds with a delay of 0.5 moves the
    // others by 2.5 and starts at 0.5 itself.
    Shift(part->delay_ + part->FullDuration());
    parts_.insert(parts_.begin(), {part->delay_, part});
    return *this;
}

Sequence& Sequence::Insert(float time, const Ref<Tween>& part) {
    if (Adopt(part)) Place(Span(time), part);
    return *this;
}

Sequence& Sequence::Join(const Ref<Tween>& part) {
    if (Adopt(part)) Place(lastAppended_, part);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // exchange returns the old end, so a Join after an interval starts where the interval does.
    if (IsOpen()) lastAppended_ = std::exchange(duration_, duration_ + Span(seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (IsOpen()) Shift(Span(seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(TweenCallback callback) {
    return Append(Cue(std::move(callback)));
}

Sequence& Sequence::PrependCallback(TweenCallback callback) {
    return Prepend(Cue(std::move(callback)));
}

Sequence& Sequence::InsertCallback(float time, TweenCallback callback) {
    return Insert(time, Cue(std::move(callback)));
}

Ref<Tween> Sequence::Cue(TweenCallback callback) {
    const Ref<Tween> cue = MakeRef<Moment>();
    cue->OnComplete(std::move(callback));
    return cue;
}

bool Sequence::IsOpen() const {
    if (!TakesControl()) return false;
    if (started_) throw StateError("the sequence has already started");
    return true;
}

// Marks the part as nested only after every check, so a refused tween stays free for use
// elsewhere. An empty or killed part is passed over without an error.
bool Sequence::Adopt(const Ref<Tween>& part) {
    if (!IsOpen() || !part || part->killed_) return false;
    if (part.Get() == this || part->nested_ || part->started_)
        throw ArgumentError("a sequence takes only tweens that have not started and are in no sequence");
    if (std::isinf(part->FullDuration())) throw ArgumentError("a sequence cannot take an endless tween");
    if (const Ref<Sequence> inner = part.As<Sequence>()) {
        if (inner->depth_ == kDeepest) throw ArgumentError("sequences nest at most {} deep", kDeepest);
        depth_ = std::max(depth_, inner->depth_ + 1);
    }
    return part->nested_ = true;
}

void Sequence::Place(double time, const Ref<Tween>& part) {
    const double start = time + part->delay_;
    // upper_bound puts a part after those with the same start, so callbacks at one time run in the
    // order they were added.
    parts_.insert(std::ranges::upper_bound(parts_, start, {}, &Part::start), {start, part});
    duration_ = std::max(duration_, start + part->FullDuration());
}

void Sequence::Shift(double seconds) {
    for (Part& part : parts_) part.start += seconds;
    lastAppended_ += seconds;
    duration_ += seconds;
}

void Sequence::Apply(int loop, float progress, bool notify) {
    const std::uint32_t seeks = seeks_;
    if (loop != loop_) LeaveLoop(loop > loop_, notify);
    // A callback in LeaveLoop has sought the sequence, and going on would overwrite the newer
    // position.
    if (seeks_ != seeks) return;
    loop_ = loop;
    PlayTo(stage_ == Stage::AtStart ? kBeforeStart : duration_ * Clamp01(Eased(ease_, progress)), notify);
}

/// Plays what is left of the loop, so that no part or callback is skipped.
void Sequence::LeaveLoop(bool forward, bool notify) {
    const std::uint32_t seeks = seeks_;
    const bool yoyo = loopType_ == LoopType::Yoyo;
    // Odd yoyo loops run backwards, so leaving loop 1 forwards ends at the start, and leaving it
    // backwards at the end.
    const bool byTheEnd = forward != (yoyo && loop_ % 2 == 1);
    PlayTo(byTheEnd ? duration_ : kBeforeStart, notify);
    // Other loops begin again from the opposite end, and this jump there is silent, as it is no
    // part of the playing.
    if (!yoyo && seeks_ == seeks) PlayTo(byTheEnd ? kBeforeStart : duration_, false);
}

/// Going back, the later parts are undone first, so that a value ends up where the earliest one found it.
void Sequence::PlayTo(double time, bool notify) {
    const bool forward = time >= time_;
    time_ = time;
    const std::uint32_t seeks = seeks_;
    for (std::size_t i = 0; i < parts_.size() && !killed_ && seeks_ == seeks; ++i) {
        const auto& [start, part] = parts_[forward ? i : parts_.size() - 1 - i];
        const double position = time - start;
        // Parts already in their right state are left alone. Going back to time 4, a complete part
        // from 2 to 5 is sought to 2, while going back to 6 leaves it complete.
        const bool stays = position < 0 ? part->stage_ == Stage::AtStart
                                        : part->IsComplete() && (forward || position >= part->FullDuration());
        if (!stays) part->Seek(position, notify);
    }
}

void Sequence::Release() {
    Tween::Release();
    // The list is emptied before the parts are released, so nothing that happens meanwhile finds
    // them in it.
    for (const Part& part : std::exchange(parts_, {})) part.tween->Release();
}

}  // namespace Telvar::engine
