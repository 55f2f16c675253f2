#pragma once

#include <functional>
#include <map>
#include <string>

namespace Telvar::script {

class State;

/// What the base script gives a state, as Lua definitions: for each value type the lines that belong to its
/// class (properties, constants, operators), and the definitions of everything else that the script adds:
/// the value types' functions, the beats, the script coroutines.
struct RuntimeDescription {
    std::map<std::string, std::string> classLines;
    std::string functions;
};

/// Tells what `start` adds to the state by running the base script, from the state before and after: the
/// names, the parameters as the functions declare them, and the comments above them in the script's source,
/// which the current file loader reads. The value types' functions are tried on numbers and values to find
/// what they take and give.
RuntimeDescription DescribeRuntime(State& state, const std::function<void()>& start);

}  // namespace Telvar::script
