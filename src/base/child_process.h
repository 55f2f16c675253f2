#pragma once

#include <string>
#include <vector>

// Other programs. They are started without a shell, so an argument is only ever an argument. One that
// cannot be started is an IoError.

namespace Telvar {

struct Command {
    std::string program;  ///< Looked for on PATH unless it holds a "/".
    std::vector<std::string> arguments;
    std::string workingFolder;  ///< Empty: this process's.
};

struct CommandResult {
    int status = 0;  ///< The exit status, or 128 + the signal that ended the program.
    std::string output;
    std::string errors;
};

/// Waits for the program to end.
CommandResult RunCommand(const Command& command);

/// Leaves the program to itself, and gives its process id.
int LaunchCommand(const Command& command);

}  // namespace Telvar
