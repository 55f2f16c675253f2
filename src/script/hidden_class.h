#pragma once

#include "script/binding.h"

namespace Telvar::script {

/// A class whose objects scripts can use when they are handed one, but which has no table that they can name.
template <class T>
ClassBuilder<T> HiddenClass(State& state, std::string name, const Type* base = nullptr) {
    return {state.Classes(),
            state.Classes().BeginClass(TypeOf<detail::Held<T>>(), base, std::move(name), true)};
}

}  // namespace Telvar::script
