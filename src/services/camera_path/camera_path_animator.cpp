/*
 * Keeps an arrival time for each point and hands the path the stretch and share in which the
 * current time falls. Play stores the curve, plans the arrivals from it and sets the starting
 * pose; FrameStep then advances the time, poses and announces the points passed, the first one
 * included.
 */
#include "services/camera_path/camera_path_animator.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/numbers.h"
#include "engine/scene/component_type.h"
#include "engine/scene/event.h"
#include "engine/scene/time.h"

namespace Telvar::services {

using namespace engine;

static const RegisterComponent<CameraPathAnimator> kRegistration;

void CameraPathAnimator::Describe(Fields<CameraPathAnimator>& fields) {
    using Self = CameraPathAnimator;
    fields.Add("animatedTransform", &Self::animatedTransform)
        .Add("pathTime", &Self::pathTime)
        .Add("pathSpeed", &Self::pathSpeed)
        .Add(
            "mountId", [](Self& self) { return static_cast<double>(self.mountId); },
            [](Self& self, double id) { self.mountId = Truncate<std::int64_t>(id); })
        .Add("mountLv", &Self::mountLv)
        .Add("walkType", &Self::walkType)
        .Add("hideUI", &Self::hideUI);
}

void CameraPathAnimator::Play() {
    path_ = GetComponent<CameraPath>();
    if (!path_) throw StateError("{} has no CameraPath", Name());
    // The plan needs the curve's stretch count and lengths, so this comes first.
    path_->RecalculateStoredValues();
    PlanArrivals();
    time_ = 0;
    reached_ = 0;
    ++flight_;
    playing_ = true;
    Pose();
    Raise(started);
}

void CameraPathAnimator::PlanArrivals() {
    const auto points = path_->ControlPoints();
    const auto timeOf = [](const Ref<CameraPathPoint>& point) { return point->pathTime; };
    // Points that all have the same time, such as the default 0, leave the pace to the speeds.
    const bool isTimed = !points.empty() && std::ranges::is_sorted(points, {}, timeOf) &&
                         timeOf(points.back()) > timeOf(points.front());

    arrivals_.assign(points.empty() ? 0 : 1, 0);
    for (int i = 0; i < path_->StretchCount(); ++i) {
        const float speed = points[i]->pathSpeed > 0 ? points[i]->pathSpeed : pathSpeed > 0 ? pathSpeed : 1;
        const float seconds =
            isTimed ? timeOf(points[i + 1]) - timeOf(points[i]) : path_->StretchLength(i) / speed;
        const float arrival = arrivals_.back() + seconds;
        // A stretch whose time is not finite takes none.
        arrivals_.push_back(std::isfinite(arrival) ? arrival : arrivals_.back());
    }
    const float total = arrivals_.empty() ? 0 : arrivals_.back();
    // Arrivals 0, 3 and 6 with a pathTime of 12 become 0, 6 and 12.
    if (total > 0 && pathTime > 0 && std::isfinite(pathTime)) {
        for (float& arrival : arrivals_) arrival = arrival / total * pathTime;
    }
}

void CameraPathAnimator::Pose() const {
    if (!animatedTransform || !path_ || arrivals_.empty()) return;
    // With arrivals 0, 2 and 5, time 3 gives stretch 1 and a third of it. The arrival found is
    // later than the time, so the divisor is above 0. Past the end, the stretch equals the stretch
    // count, which the path takes as its last point.
    const auto next = std::upper_bound(arrivals_.begin() + 1, arrivals_.end(), time_);
    const double part = next == arrivals_.end() ? 0 : (time_ - next[-1]) / (*next - next[-1]);
    path_->Pose(*animatedTransform, static_cast<int>(next - arrivals_.begin()) - 1, static_cast<float>(part));
}

void CameraPathAnimator::FrameStep() {
    if (!playing_) return;
    time_ += Time::DeltaTime();
    Pose();

    const int flight = flight_;
    while (reached_ < std::ssize(arrivals_) && arrivals_[reached_] <= time_) {
        Raise(pointReached, reached_++);
        // A listener may have called Play, and reached_ then belongs to the new flight.
        if (flight != flight_ || !IsAlive()) return;
    }
    if (reached_ < std::ssize(arrivals_)) return;
    // Cleared before the event, so that a listener can call Play again.
    playing_ = false;
    Raise(finished);
}

void CameraPathAnimator::DestructionStep() {
    started = finished = nullptr;
    pointReached = nullptr;
}

}  // namespace Telvar::services
