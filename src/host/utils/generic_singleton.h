#pragma once

#include "base/ref.h"

namespace Telvar {

/// Gives the class that derives from it one shared instance, made on first use.
template <class T>
class GenericSingleton {
public:
    static T& Instance() { return Immortal<T>(); }
};

}  // namespace Telvar
