#pragma once

#include "base/maths.h"
#include "engine/scene/behaviour.h"

namespace Telvar {

/// Works out a triangle wave along one world axis and publishes it as GameWorld::mShakeOffset, for the
/// scripts to apply to the camera, and sets GameWorld::mShaking while it runs, or until it is destroyed. Time
/// is counted in whole milliseconds.
class CameraShakeV2 : public engine::Behaviour {
public:
    enum class eForWard { Up, Right, Depth };

    struct Args {
        bool isdouble = false;  ///< Swings to both sides: four phases to a cycle, not two.
        eForWard forward = eForWard::Up;
        int rate = 0;      ///< Cycles within the duration.
        int duration = 0;  ///< Milliseconds.
        float size = 0;    ///< Ten times the peak displacement.
        int level = 0;     ///< Only a higher level replaces a running shake.

        static void Describe(engine::Fields<Args>& fields);
    };

    /// Starts the shake. It is refused, silently, without a main camera, while one of at least its level
    /// runs, and when its phases would be shorter than a millisecond.
    void Init(const Args& arg);

    /// Moves the shake on by that many milliseconds, and publishes its offset.
    void _DoShake(int delteTime);

    /// Zero for an axis that has no name.
    Vector3 v3Forward() const;

private:
    void FrameStep() override;
    void Release() override;
    bool IsShaking() const { return IsEnabled() && timeall < timeout; }
    float Displacement() const;
    void End();

    static Ref<CameraShakeV2>& gShake() { return Immortal<Ref<CameraShakeV2>>(); }  ///< The last to start.

    Args request_;
    int timespan = 0;  ///< Of one phase.
    int timeall = 0;   ///< Elapsed.
    int timeout = 0;
    float speed = 0;  ///< Thousandths of a world unit each millisecond.
};

/// For test scenes: a button that requests the shake `arg`, each time on a new object.
class CameraShakeV2Test : public engine::Behaviour {
public:
    CameraShakeV2::Args arg;

    static void Describe(engine::Fields<CameraShakeV2Test>& fields);

private:
    void GuiStep() override;
};

}  // namespace Telvar
