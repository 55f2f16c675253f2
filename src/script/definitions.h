#pragma once

#include <string>

namespace Telvar::script {

class State;

/// What scripts can reach in the state, as a file of Lua definitions for editors and readers: each class
/// with its base, its variables and the parameter and result types of its functions, in the order of
/// registration. Parameters have no names on this side, so they are numbered.
std::string WriteDefinitions(State& state);

}  // namespace Telvar::script
