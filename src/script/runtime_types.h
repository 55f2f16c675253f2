#pragma once

namespace Telvar::script {

class State;

/// What every state has before any binding: arrays and lists, enumeration values, delegates, 64-bit
/// integers, and the native half of the value types.
void RegisterRuntimeTypes(State& state);

}  // namespace Telvar::script
