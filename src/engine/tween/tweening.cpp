/*
 * Holds the started tweens in one list and advances them once a frame. Killed tweens and those
 * taken into a sequence stay listed until AdvanceAll sweeps them out, so the lookups filter them.
 */
#include "engine/tween/tweening.h"

#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"

namespace Telvar::engine {
namespace {

struct Running : std::vector<Ref<Tween>> {};

}  // namespace

std::vector<Ref<Tween>> Tweening::All() {
    std::vector<Ref<Tween>> all = Immortal<Running>();
    std::erase_if(all, [](const Ref<Tween>& tween) { return tween->killed_ || tween->nested_; });
    return all;
}

std::vector<Ref<Tween>> Tweening::Of(const RefCounted& target) {
    std::vector<Ref<Tween>> found;
    for (const Ref<Tween>& tween : Immortal<Running>()) {
        if (tween->target_.Get() == &target && !tween->killed_ && !tween->nested_) found.push_back(tween);
    }
    return found;
}

void Tweening::Rewind(const RefCounted& target, bool includeDelay) {
    // Of returns a list of its own, so callbacks may start or kill tweens while this loop runs.
    for (const Ref<Tween>& tween : Of(target)) tween->Rewind(includeDelay);
}

void Tweening::Kill(const RefCounted& target, bool complete) {
    for (const Ref<Tween>& tween : Of(target)) tween->Kill(complete);
}

void Tweening::KillAll(bool complete) {
    for (const Ref<Tween>& tween : All()) tween->Kill(complete);
}

void Tweening::Add(Ref<Tween> tween) {
    [[maybe_unused]] static const bool joined = (FrameLoop::Join(Phase::Tweens, AdvanceAll), true);
    Immortal<Running>().push_back(std::move(tween));
}

void Tweening::AdvanceAll() {
    Running& running = Immortal<Running>();
    const float scaled = Time::DeltaTime(), unscaled = Time::UnscaledDeltaTime();

    // Tweens that callbacks add wait for the next frame.
    bool anyGone = false;
    // Callbacks may make the list grow and move its storage, so it is walked by index up to the
    // first count.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        Tween& tween = *running[i];
        // A tween that is not playing does not seek, which is where a lost target would otherwise
        // be noticed.
        if (!tween.playing_) tween.killed_ |= tween.IsOrphaned();
        if (!tween.killed_ && !tween.nested_) tween.Advance(tween.unscaled_ ? unscaled : scaled);
        anyGone |= tween.killed_ || tween.nested_;
    }
    if (!anyGone) return;

    std::erase_if(running, [](const Ref<Tween>& tween) {
        // Release waits until the loop above is done; a tween in a sequence only leaves the list.
        if (tween->killed_) tween->Release();
        return tween->killed_ || tween->nested_;
    });
}

}  // namespace Telvar::engine
