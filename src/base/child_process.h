#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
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

/// Cuts a line at blanks. Double quotes hold a word together, and \" is a quote itself.
std::vector<std::string> SplitArguments(std::string_view line);

/// A started program. What it writes is kept until it is taken. It may outlive this object.
class ChildProcess {
public:
    explicit ChildProcess(const Command& command);
    ~ChildProcess();

    int Id() const { return id_; }

    /// See CommandResult::status. The first gives none while the program runs.
    std::optional<int> Status();
    int Wait();

    /// Does nothing once it has ended.
    void Kill();

    /// What it has written since the last call.
    std::string TakeOutput();
    std::string TakeErrors();

private:
    class Capture;

    std::unique_ptr<Capture> output_, errors_;
    int id_;
    std::optional<int> status_;
};

/// Waits for the program to end.
CommandResult RunCommand(const Command& command);

/// Leaves the program to itself, and gives its process id.
int LaunchCommand(const Command& command);

}  // namespace Telvar
