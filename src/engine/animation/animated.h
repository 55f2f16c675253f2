#pragma once

#include "engine/scene/behaviour.h"

namespace Telvar::engine {

/// A behaviour that moves in the frame's animation phase: after the frame steps, before the late steps.
class Animated : public Behaviour {
protected:
    /// An override calls this one.
    void EnableStep() override;

private:
    /// `seconds` is the frame's game time.
    virtual void Animate(float seconds) = 0;

    static void AnimateAll();

    bool listed_ = false;
};

}  // namespace Telvar::engine
