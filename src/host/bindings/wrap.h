#pragma once

namespace Telvar::script {
class State;
}

/// Declares the registration of one exposed type, named after the type's flattened full name. Register is
/// called with the type's namespace open, and adds its class table there.
#define TELVAR_WRAP(FlattenedName)                  \
    struct FlattenedName##Wrap {                    \
        static void Register(script::State& state); \
    }
