#pragma once

#include <cstdint>

#include "base/delegate.h"
#include "base/shown_as_base.h"
#include "engine/tween/ease.h"

namespace Telvar::engine {

enum class LoopType {
    /// Every loop starts again from the beginning.
    Restart,
    Yoyo,         ///< Every other loop runs backwards.
    Incremental,  ///< Each loop goes on from where the last one ended.
};

using TweenCallback = Delegate<void(), struct TweenCallbackTag>;

/// A change over time. It plays from its creation, whether or not anybody keeps it, and is killed when it
/// completes. Once killed it ignores whatever it is told, so a handle never needs checking.
///
/// A tween whose target is destroyed ends without a callback. An error in a callback is logged; one in a
/// getter or a setter also ends the tween. Any of them may control any tween. Times below 0 count as 0.
class Tween : public RefCounted {
public:
    /// Seconds to wait before it starts.
    Tween& SetDelay(float seconds);
    /// How its progress is shaped over each loop.
    Tween& SetEase(Ease ease);

    /// 0 counts as 1; fewer never end.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);

    /// What it belongs to, which `Tweening.Of`, `Tweening.Kill` and `Tweening.Rewind` act on all the tweens
    /// of. A shortcut's target is the object that it changes.
    Tween& SetTarget(Ref<RefCounted> target);
    /// What it belongs to, as set; a shortcut's is the object that it changes.
    const Ref<RefCounted>& Target() const { return target_; }

    /// Off keeps a completed tween, so that it can be restarted or played backwards.
    Tween& SetAutoKill(bool autoKill);

    /// On ignores the time scale.
    Tween& SetUnscaledTime(bool unscaled);

    /// Each replaces the one before. Start comes once, after the delay; play then and on every resumption.
    Tween& OnStart(TweenCallback callback) { return Keep(onStart_, callback); }
    /// Called when it starts playing, and whenever it resumes.
    Tween& OnPlay(TweenCallback callback) { return Keep(onPlay_, callback); }
    /// Called when it is paused.
    Tween& OnPause(TweenCallback callback) { return Keep(onPause_, callback); }
    /// Called when it is rewound.
    Tween& OnRewind(TweenCallback callback) { return Keep(onRewind_, callback); }
    /// Called in every frame in which it moves.
    Tween& OnUpdate(TweenCallback callback) { return Keep(onUpdate_, callback); }
    /// Called at the end of each loop.
    Tween& OnStepComplete(TweenCallback callback) { return Keep(onStepComplete_, callback); }
    /// Called when it ends.
    Tween& OnComplete(TweenCallback callback) { return Keep(onComplete_, callback); }
    /// Called when it is killed.
    Tween& OnKill(TweenCallback callback) { return Keep(onKill_, callback); }

    /// A part of a sequence is the sequence's to control: for it, all of these but Kill throw StateError.
    /// Play goes on from where it is, in the direction that it has.
    void Play();
    /// Plays on towards its end.
    void PlayForward();
    /// Plays back towards its start.
    void PlayBackwards();
    /// Stops it where it is; Play goes on from there.
    void Pause();
    /// From the start again, with its delay unless `includeDelay` is false.
    void Restart(bool includeDelay = true);
    void Rewind(bool includeDelay = true);  ///< And pauses.
    void Complete();                        ///< An endless tween plays on.
    /// Ends it for good, completing it first when `complete` is true.
    void Kill(bool complete = false);

    /// The seconds played over all loops. Setting it skips the delay.
    float FullPosition() const { return static_cast<float>(position_); }
    void SetFullPosition(float seconds);

    /// False once it has been killed.
    bool IsActive() const { return !killed_; }
    /// Whether it is playing now.
    bool IsPlaying() const { return playing_ && !killed_ && !nested_; }
    /// Whether it plays towards its start.
    bool IsBackwards() const { return backwards_; }
    /// Whether it has reached its end.
    bool IsComplete() const { return stage_ == Stage::AtEnd; }
    /// The loops played to their end so far.
    int CompletedLoops() const;

    /// Of one loop.
    float Duration() const { return static_cast<float>(duration_); }

protected:
    Tween(float duration, Ease ease);

    /// Shows the state at `progress`, from 0 to 1 before easing, of that loop, from 0.
    virtual void Apply(int loop, float progress, bool notify) = 0;

    /// Whether there is no point in going on.
    virtual bool IsOrphaned() const { return target_.Get() && !target_; }

    /// Drops what it holds, which breaks cycles. This waits until no code of the tween can be running.
    virtual void Release();

    bool HasStarted() const { return started_; }
    Ease GetEase() const { return ease_; }
    LoopType GetLoopType() const { return loopType_; }

private:
    friend class Sequence;
    friend class Tweening;

    enum class Stage : std::uint8_t { AtStart, Underway, AtEnd };

    /// A position that is not yet 0, which matters to a tween without duration.
    static constexpr double kBeforeStart = -1;

    static double Span(float seconds);
    double FullDuration() const;
    Tween& Keep(TweenCallback& slot, const TweenCallback& callback);
    bool TakesControl() const;
    bool Fire(const TweenCallback& callback);

    void Advance(float seconds);
    void Seek(double position, bool notify);
    bool Show(bool notify);
    void Announce(int loopsBefore, Stage stageBefore);
    void ReturnToStart(bool includeDelay);
    void Resume();

    double duration_;
    double position_ = 0;
    double delay_ = 0, waited_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    std::uint32_t seeks_ = 0;  ///< Tells a seek that a callback has overtaken it.
    Stage stage_ = Stage::AtStart;
    bool playing_ = true, backwards_ = false, started_ = false, killed_ = false;
    bool autoKill_ = true, unscaled_ = false, nested_ = false;
    Ref<RefCounted> target_;
    TweenCallback onStart_, onPlay_, onPause_, onRewind_, onUpdate_, onStepComplete_, onComplete_, onKill_;
};

/// A tween that changes one value. It reads the value that it starts from when its delay is over.
class Tweener : public Tween, public ShownAsBase {
public:
    /// The end counts from the start. Too late once the start has been read.
    Tweener& SetRelative(bool relative = true);

    /// Jumps to the end now, and then goes to the value that it found. Throws StateError unless this is a
    /// tween between two values that has not started.
    virtual Tweener& From();

protected:
    using Tween::Tween;

    virtual void ReadStart() = 0;

    /// 0 is the start and 1 the end; eases and incremental loops go beyond them.
    virtual void Write(float amount) = 0;

    bool IsRelative() const { return relative_; }

    /// False when it had been read before.
    bool ReadStartOnce();

private:
    void Apply(int loop, float progress, bool notify) final;

    bool relative_ = false;
    bool hasRead_ = false;
};

}  // namespace Telvar::engine
