#pragma once

#include "script/state.h"

// What can be learnt of a live state's garbage collector.

namespace Telvar::script {

/// Adds 1 to the counter after each collection, until the state ends.
void CountCollections(State& state, int& counter);

double BytesInUse(const State& state);

}  // namespace Telvar::script
