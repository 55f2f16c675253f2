#pragma once

#include <vector>

#include "engine/tween/tween.h"

namespace Telvar::engine {

/// Runs the tweens, once a frame, in the order of their creation.
class Tweening {
public:
    /// How every tween is made.
    template <std::derived_from<Tween> T, class... Args>
    static Ref<T> Start(Args&&... args) {
        Ref<T> tween = MakeRef<T>(std::forward<Args>(args)...);
        Add(tween);
        return tween;
    }

    /// These give the active tweens that are no part of a sequence: all, or those with that target.
    static std::vector<Ref<Tween>> All();
    static std::vector<Ref<Tween>> Of(const RefCounted& target);

    /// Rewinds and pauses the tweens of the target, to before their delay unless `includeDelay` is false.
    static void Rewind(const RefCounted& target, bool includeDelay = true);
    /// Ends the tweens of the target for good, completing them first when `complete` is true.
    static void Kill(const RefCounted& target, bool complete = false);
    /// Ends every active tween for good, completing them first when `complete` is true.
    static void KillAll(bool complete = false);

private:
    static void Add(Ref<Tween> tween);
    static void AdvanceAll();
};

}  // namespace Telvar::engine
