#pragma once

#include "engine/animation/animation_clip.h"

namespace Telvar::test {

/// A clip that moves the transform at `path` along a straight line.
inline Ref<engine::AnimationClip> SlideClip(std::string name, std::string path, Vector3 from, Vector3 to,
                                            float seconds = 1) {
    const engine::ClipTrack track{
        .path = std::move(path), .times = {0, seconds}, .values = {Vector4(from, 0), Vector4(to, 0)}};
    return MakeRef<engine::AnimationClip>(std::move(name), std::vector{track});
}

}  // namespace Telvar::test
