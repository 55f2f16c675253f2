#include "services/runtime/process.h"

#include "base/error.h"
#include "base/lines.h"
#include "base/scope.h"
#include "engine/scene/frame_loop.h"

namespace Telvar::services {
namespace {

/// Those that still have something to report, whether or not anybody else keeps them.
struct Watched : std::vector<Ref<Process>> {};

}  // namespace

void Process::Start() {
    if (IsDisposed()) throw StateError("the process has been disposed of");
    if (child_) throw StateError("a process can be started only once");
    child_.emplace(Command{program, SplitArguments(arguments), workingFolder});

    [[maybe_unused]] static const bool joined =
        (engine::FrameLoop::Join(engine::Phase::Input, ReportAll), true);
    Immortal<Watched>().emplace_back(this);
}

int Process::WaitForExit() {
    const int status = Child().Wait();
    Report();
    return status;
}

ChildProcess& Process::Child() {
    if (!child_) throw StateError("the process has not been started, or has been disposed of");
    return *child_;
}

void Process::ReportAll() {
    for (const Ref<Process>& process : Watched(Immortal<Watched>())) process->Report();
    std::erase_if(Immortal<Watched>(),
                  [](const Ref<Process>& each) { return each->reportedExit_ || each->IsDisposed(); });
}

void Process::Report() {
    if (!child_ || reportedExit_ || reporting_) return;
    const ScopedValue reporting(reporting_, true);

    // In this order, so that nothing which it wrote before it ended is missed.
    const bool hasExited = HasExited();
    output_ += child_->TakeOutput();
    errors_ += child_->TakeErrors();

    ReportLines(outputReceived, output_, hasExited);
    ReportLines(errorReceived, errors_, hasExited);
    reportedExit_ = hasExited;
    if (hasExited) Announce(exited);
}

void Process::ReportLines(const DataReceivedHandler& event, std::string& pending, bool isLast) {
    const std::string ended = pending.substr(0, isLast ? pending.size() : pending.rfind('\n') + 1);
    pending.erase(0, ended.size());
    for (std::string& line : SplitLines(ended)) {
        engine::Raise(event, Variant(Ref(this)), MakeRef<ReceivedLine>(std::move(line)));
    }
}

void Process::Release() {
    child_.reset();
    outputReceived = errorReceived = nullptr;
    exited = nullptr;
}

}  // namespace Telvar::services
