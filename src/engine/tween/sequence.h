#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace Telvar::engine {

/// Tweens and callbacks on one time line, played as one tween. It is filled before it starts.
///
/// A part brings its delay and its loops along. A killed or missing one is left out. One that is endless, has
/// started or is in a sequence already is an ArgumentError.
class Sequence final : public Tween {
public:
    /// A new, empty sequence, which plays from now on like every tween.
    static Ref<Sequence> Create();

    /// After all that it holds.
    Sequence& Append(const Ref<Tween>& part);
    /// Before all that it holds, which moves them later.
    Sequence& Prepend(const Ref<Tween>& part);
    /// At that many seconds from its start, beside whatever is there.
    Sequence& Insert(float time, const Ref<Tween>& part);

    /// Beside what was appended last.
    Sequence& Join(const Ref<Tween>& part);

    /// A pause after all that it holds.
    Sequence& AppendInterval(float seconds);
    /// A pause before all that it holds.
    Sequence& PrependInterval(float seconds);

    /// These are called when the sequence passes them going forward.
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& PrependCallback(TweenCallback callback);
    Sequence& InsertCallback(float time, TweenCallback callback);

    /// For Create.
    Sequence() : Tween(0, Ease::Linear) {}

private:
    struct Part {
        double start;
        Ref<Tween> tween;
    };

    static Ref<Tween> Cue(TweenCallback callback);
    bool IsOpen() const;
    bool Adopt(const Ref<Tween>& part);
    void Place(double time, const Ref<Tween>& part);
    void Shift(double seconds);

    void Apply(int loop, float progress, bool notify) override;
    void LeaveLoop(bool forward, bool notify);
    void PlayTo(double time, bool notify);
    void Release() override;

    std::vector<Part> parts_;  ///< By start.
    double lastAppended_ = 0;
    double time_ = kBeforeStart;
    int loop_ = 0;
    int depth_ = 1;
};

}  // namespace Telvar::engine
