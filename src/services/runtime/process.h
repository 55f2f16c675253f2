#pragma once

#include <optional>
#include <string>

#include "base/child_process.h"
#include "services/runtime/disposable.h"

namespace Telvar::services {

struct ReceivedLine final : EventArguments {
    explicit ReceivedLine(std::string text) : line(std::move(text)) {}

    const std::string line;  ///< Without its end.
};

/// Another program, which runs beside the game. Its events fire on the main thread as a frame begins: its
/// lines, and after the last of them `exited`. Disposing of it leaves the program running, unheard.
class Process final : public Disposable {
public:
    using DataReceivedHandler = Delegate<void(Variant, Ref<ReceivedLine>), struct DataReceivedTag>;

    /// A process not started yet, of the program at `path` with the arguments in `line`.
    explicit Process(std::string path = {}, std::string line = {})
        : program(std::move(path)), arguments(std::move(line)) {}

    std::string program;        ///< The path of the program to run.
    std::string arguments;      ///< See SplitArguments.
    std::string workingFolder;  ///< Where it runs; empty for the current folder.

    /// Only once. Throws IoError when the program cannot be started.
    void Start();

    /// These throw StateError before Start and after Dispose.
    int Id() { return Child().Id(); }
    bool HasExited() { return ExitCode().has_value(); }
    std::optional<int> ExitCode() { return Child().Status(); }
    void Kill() { Child().Kill(); }

    /// Blocks, fires the events that are still due, and gives the exit code.
    int WaitForExit();

    /// These are called with each line that the program writes to its output and to its errors.
    DataReceivedHandler outputReceived, errorReceived;
    EventHandler exited;  ///< Called once the program has ended.

private:
    static void ReportAll();

    ChildProcess& Child();
    void Report();
    void ReportLines(const DataReceivedHandler& event, std::string& pending, bool isLast);
    void Release() override;

    std::optional<ChildProcess> child_;
    std::string output_, errors_;  ///< The lines that have not ended yet.
    bool reporting_ = false;
    bool reportedExit_ = false;
};

}  // namespace Telvar::services
