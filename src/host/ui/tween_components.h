#pragma once

#include "base/maths.h"
#include "engine/scene/behaviour.h"
#include "engine/tween/tween.h"

namespace Telvar {

/// Runs one tween of its object from when it starts, and pauses it while it is disabled.
template <class Value>
class TweenComponent : public engine::Behaviour {
public:
    Value start;  ///< Set at once when the tween is built again.
    Value end;    ///< Where the tween goes.
    float delay = 0;  ///< The seconds before the tween starts.
    float dulation = 1;  ///< The seconds of one loop.
    int loops = 0;  ///< The number of loops.
    engine::LoopType loopType = engine::LoopType::Yoyo;  ///< How the loops repeat.
    engine::Ease ease = engine::Ease::Linear;           ///< The easing of the tween.

    /// Jumps to `start`, and builds the tween anew from the fields.
    void Restart();
    void Play();   ///< Goes on with the tween, if there is one.
    void Pause();  ///< Holds the tween where it is, if there is one.

    static void Describe(engine::Fields<TweenComponent>& fields);

protected:
    TweenComponent(Value from, Value to) : start(from), end(to) {}

private:
    /// Sets the object to `start`, and makes the tween to `end`.
    virtual Ref<engine::Tween> Begin() = 0;

    void StartStep() override { Restart(); }
    void EnableStep() override { Play(); }
    void DisableStep() override { Pause(); }
    void DestructionStep() override { Stop(); }

    void Stop();

    Ref<engine::Tween> tw;
};

extern template class TweenComponent<float>;
extern template class TweenComponent<Vector3>;

/// Fades the object's canvas group, which it adds if there is none.
class TweenAlpha final : public TweenComponent<float> {
public:
    TweenAlpha() : TweenComponent(1, 0) {}

private:
    Ref<engine::Tween> Begin() override;
};

class TweenPosition final : public TweenComponent<Vector3> {
public:
    TweenPosition() : TweenComponent({}, {}) {}

private:
    Ref<engine::Tween> Begin() override;
};

/// `start` is local Euler angles, and `end` Euler angles in the world.
class TweenRotate final : public TweenComponent<Vector3> {
public:
    TweenRotate() : TweenComponent({}, {0, 0, 90}) {}

private:
    Ref<engine::Tween> Begin() override;
};

class TweenScale final : public TweenComponent<Vector3> {
public:
    TweenScale() : TweenComponent(Vector3(1), Vector3(1)) {}

private:
    Ref<engine::Tween> Begin() override;
};

}  // namespace Telvar
