/*
 * Starts programs through Spawn, either with their output caught in memory files or on this
 * process's own streams. An ended child stays in the process table until it is waited for, so each
 * path ends in a wait: Status or Wait on the object, or a detached thread when nobody is left to
 * ask. ChildProcess remembers the status it has collected, and from then on neither waits for that
 * id nor signals it.
 */
#include "base/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <thread>

#include "base/error.h"
#include "base/files.h"
#include "base/scope.h"

namespace Telvar {
namespace {

// Takes the error as a number, because posix_spawnp returns it while other calls leave it in
// errno.
[[noreturn]] void FailToStart(const Command& command, int code) {
    throw IoError("cannot start \"{}\": {}", command.program, std::generic_category().message(code));
}

pid_t Spawn(const Command& command, int output, int errors) {
    const std::string program = files::ToNative(command.program);
    const std::string folder = files::ToNative(command.workingFolder);
    // The pointers refer to `program` and to the strings in `command`, which outlive the call. The
    // null pushed last marks the end of the list.
    std::vector<char*> words{const_cast<char*>(program.c_str())};
    for (const std::string& argument : command.arguments)
        words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const ScopeExit cleanUp([&] { posix_spawn_file_actions_destroy(&actions); });
    // The actions run in the child in the order they are added. Both copies must come before
    // everything above descriptor 2 is closed, since the captures' descriptors are closed there
    // too.
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors, STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());

    pid_t child = 0;
    if (const int code = posix_spawnp(&child, words[0], &actions, nullptr, words.data(), environ)) {
        FailToStart(command, code);
    }
    return child;
}

// A program ended by SIGKILL, signal 9, gives 137.
int StatusOf(int waitStatus) {
    return WIFSIGNALED(waitStatus) ? 128 + WTERMSIG(waitStatus) : WEXITSTATUS(waitStatus);
}

int WaitFor(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    return StatusOf(status);
}

}  // namespace

std::vector<std::string> SplitArguments(std::string_view line) {
    std::vector<std::string> words;
    bool inWord = false, inQuotes = false;
    for (; !line.empty(); line.remove_prefix(1)) {
        if (!inQuotes && (line[0] == ' ' || line[0] == '\t')) {
            inWord = false;
            continue;
        }
        // The first character after a blank opens a word, even if it is a quote, so "" gives an
        // empty argument.
        if (!std::exchange(inWord, true)) words.emplace_back();
        if (line[0] == '"') {
            inQuotes = !inQuotes;
            continue;
        }
        // Only a backslash before a quote is dropped; others stay, as in C:\data.
        if (line.starts_with("\\\"")) line.remove_prefix(1);
        words.back() += line[0];
    }
    return words;
}

/// Takes one of a child's streams. Unlike a pipe it never fills, so nobody has to read while the child runs.
class ChildProcess::Capture {
public:
    explicit Capture(const Command& command) {
        if (descriptor < 0) FailToStart(command, errno);
    }
    ~Capture() { close(descriptor); }
    Capture(const Capture&) = delete;

    std::string Take() {
        struct stat status {};
        if (fstat(descriptor, &status) != 0 || status.st_size <= taken_) return {};
        std::string text(status.st_size - taken_, '\0');
        // The child writes through a copy of this descriptor, which shares its file position.
        // Reading at an explicit offset leaves that position where the child's next write belongs.
        text.resize(std::max<ssize_t>(pread(descriptor, text.data(), text.size(), taken_), 0));
        taken_ += std::ssize(text);
        fallocate(descriptor, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 0, taken_);  // Frees the memory.
        return text;
    }

    // Closed in other programs that get started; the copies made for the child's own streams do
    // not inherit the flag.
    const int descriptor = memfd_create("capture", MFD_CLOEXEC);

private:
    off_t taken_ = 0;
};

ChildProcess::ChildProcess(const Command& command)
    : output_(std::make_unique<Capture>(command)),
      errors_(std::make_unique<Capture>(command)),
      id_(Spawn(command, output_->descriptor, errors_->descriptor)) {}

ChildProcess::~ChildProcess() {
    // The thread collects the status whenever the child ends, without holding up the destructor.
    if (!Status()) std::thread(WaitFor, id_).detach();
}

std::optional<int> ChildProcess::Status() {
    if (int status = 0; !status_ && waitpid(id_, &status, WNOHANG) != 0) status_ = StatusOf(status);
    return status_;
}

int ChildProcess::Wait() {
    if (!status_) status_ = WaitFor(id_);
    return *status_;
}

void ChildProcess::Kill() {
    // Asking first matters: once an ended child has been waited for, the system may give its id to
    // another process.
    if (!Status()) kill(id_, SIGKILL);
}

std::string ChildProcess::TakeOutput() {
    return output_->Take();
}

std::string ChildProcess::TakeErrors() {
    return errors_->Take();
}

CommandResult RunCommand(const Command& command) {
    ChildProcess child(command);
    // Braces evaluate from left to right, so the program has ended before its output is taken.
    return {child.Wait(), child.TakeOutput(), child.TakeErrors()};
}

int LaunchCommand(const Command& command) {
    const pid_t child = Spawn(command, STDOUT_FILENO, STDERR_FILENO);
    std::thread(WaitFor, child).detach();
    return child;
}

}  // namespace Telvar
