#pragma once

#include "engine/scene/behaviour.h"
#include "script/state.h"

namespace Telvar::script {

/// Raises a state's three beats from the engine's steps, and runs its release step once a frame.
class Looper final : public engine::Behaviour {
public:
    /// Before the looper's first frame. The state must have run its base script by then.
    void Attach(Ref<State> state) { state_ = std::move(state); }

    /// Releases the beats and detaches the state.
    void Stop();

private:
    void StartStep() override;
    void PhysicsStep() override;
    void FrameStep() override;
    void LateStep() override;
    void Release() override { Stop(); }

    Ref<Function> FindBeat(const char* name);

    Ref<State> state_;
    Ref<Function> update_, lateUpdate_, fixedUpdate_;
};

}  // namespace Telvar::script
