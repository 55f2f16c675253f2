#pragma once

#include "engine/scene/behaviour.h"
#include "script/state.h"

namespace Telvar::script {

/// Lets the state's script coroutines wait for frames and seconds. Each wait is a routine of `runner`.
void RegisterRoutineSupport(State& state, engine::Behaviour& runner);

}  // namespace Telvar::script
