/*
 * Raises the script beats from the engine's steps. Attach supplies the state, the start step looks
 * up each beat's Raise function once, and the later steps call it. Stop empties what they share,
 * after which they do nothing.
 */
#include "script/looper.h"

#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "script/call.h"

namespace Telvar::script {
namespace {

using engine::Time;

const engine::RegisterComponent<Looper> kRegistration;

template <class... Args>
void RaiseBeat(const Ref<Function>& beat, Args... args) {
    // A Ref also tests false once its function is no longer live.
    if (!beat) return;
    Call call(*beat);
    (call.Push(args), ...);
    call.Run();
}

}  // namespace

void Looper::Stop() {
    script::Release(update_);
    script::Release(lateUpdate_);
    script::Release(fixedUpdate_);
    state_ = nullptr;
}

void Looper::StartStep() {
    if (!state_) return;
    update_ = FindBeat("UpdateBeat");
    lateUpdate_ = FindBeat("LateUpdateBeat");
    fixedUpdate_ = FindBeat("FixedUpdateBeat");
}

Ref<Function> Looper::FindBeat(const char* name) {
    const Ref<Table> beat = state_->GetTable(name);
    if (Ref<Function> raise = beat ? beat->Get("Raise").Object<Function>() : nullptr) return raise;
    engine::DestroyNow(this);
    throw ScriptError("the script beat {} does not exist", name);
}

void Looper::PhysicsStep() {
    RaiseBeat(fixedUpdate_, Time::FixedDeltaTime());
}

void Looper::FrameStep() {
    RaiseBeat(update_, Time::DeltaTime(), Time::UnscaledDeltaTime());
    // Tested because a looper without a state still gets frames.
    if (state_) state_->ReleaseQueued();
}

void Looper::LateStep() {
    RaiseBeat(lateUpdate_);
}

}  // namespace Telvar::script
