#pragma once

#include <cstdint>
#include <vector>

#include "base/delegate.h"
#include "engine/scene/behaviour.h"
#include "services/camera_path/camera_path.h"

namespace Telvar::services {

/// Flies a transform along the CameraPath beside it, in game time. The points' times set the pace when they
/// rise along the path; otherwise the speeds do.
class CameraPathAnimator final : public engine::Behaviour {
public:
    Ref<engine::Transform> animatedTransform;  ///< The flight goes on without it.
    float pathTime = 0;                        ///< Above 0, the flight is stretched to last that long.
    float pathSpeed = 1;

    // What a fly-path table says of the flight. The animator makes no use of these.
    std::int64_t mountId = 0;
    int mountLv = 0;
    int walkType = 0;
    int hideUI = 1;

    Action<> started, finished;
    Action<int> pointReached;  ///< For every point, the first being 0.

    /// Starts over, from the first point. Throws StateError without a path.
    void Play();
    bool IsPlaying() const { return playing_; }

    static void Describe(engine::Fields<CameraPathAnimator>& fields);

private:
    void FrameStep() override;
    void DestructionStep() override;

    void PlanArrivals();
    void Pose() const;

    Ref<CameraPath> path_;
    std::vector<float> arrivals_;  ///< The time at each point.
    double time_ = 0;
    int reached_ = 0;  ///< Points announced.
    int flight_ = 0;   ///< Counts the starts.
    bool playing_ = false;
};

}  // namespace Telvar::services
