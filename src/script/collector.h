#pragma once

#include "script/state.h"

// What can be learnt of a live state's garbage collector.

namespace Telvar::script {

/// Adds 1 to the counter after each collection, until the state ends.
void CountCollections(State& state, int& counter);

double BytesInUse(const State& state);

/// Holds the collector back while a new state is filled. Filling makes thousands of tables and functions
/// and keeps them all, so the steps that the collector would take meanwhile only walk them again.
class CollectorPause {
public:
    explicit CollectorPause(State& state);
    ~CollectorPause();
    CollectorPause(const CollectorPause&) = delete;
    CollectorPause& operator=(const CollectorPause&) = delete;

private:
    lua_State* lua_;
};

}  // namespace Telvar::script
