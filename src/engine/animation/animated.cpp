/*
 * Keeps the enabled Animated behaviours in one list and moves the running ones each time the
 * animation phase calls AnimateAll.
 */
#include "engine/animation/animated.h"

#include <vector>

#include "base/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"

namespace Telvar::engine {
namespace {

/// Those that have stopped running stay until the end of the next walk.
struct AnimatedList : std::vector<Ref<Animated>> {};

}  // namespace

void Animated::EnableStep() {
    [[maybe_unused]] static const bool joined = (FrameLoop::Join(Phase::Animation, AnimateAll), true);
    if (!std::exchange(listed_, true)) Immortal<AnimatedList>().emplace_back(this);
}

void Animated::AnimateAll() {
    AnimatedList& list = Immortal<AnimatedList>();
    // The count is fixed beforehand, so one that is enabled during the walk first moves in the
    // next. Indices stay valid when the list grows; iterators might not.
    for (std::size_t i = 0, count = list.size(); i < count; ++i) {
        Animated& animated = *list[i];
        if (animated.IsRunning()) RunLogged([&] { animated.Animate(Time::DeltaTime()); });
    }
    std::erase_if(list, [](const Ref<Animated>& animated) {
        animated->listed_ = animated && animated->IsRunning();
        return !animated->listed_;
    });
}

}  // namespace Telvar::engine
