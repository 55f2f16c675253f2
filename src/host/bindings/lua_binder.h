#pragma once

namespace Telvar {

namespace script {
class State;
}

/// Decides what scripts see of the program.
class LuaBinder {
public:
    /// Fills a new state with the namespaces, classes, delegate constructors and first-use classes.
    static void Bind(script::State& state);
};

}  // namespace Telvar
