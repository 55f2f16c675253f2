#include "base/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <system_error>
#include <thread>

#include "base/error.h"
#include "base/files.h"
#include "base/scope.h"

namespace Telvar {
namespace {

[[noreturn]] void FailToStart(const Command& command, int code) {
    throw IoError("cannot start \"{}\": {}", command.program, std::generic_category().message(code));
}

pid_t Spawn(const Command& command, int output, int errors) {
    const std::string program = files::ToNative(command.program);
    const std::string folder = files::ToNative(command.workingFolder);
    std::vector<char*> words{const_cast<char*>(program.c_str())};
    for (const std::string& argument : command.arguments)
        words.push_back(const_cast<char*>(argument.c_str()));
    words.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const ScopeExit cleanUp([&] { posix_spawn_file_actions_destroy(&actions); });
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

int WaitFor(pid_t child) {
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) continue;
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
}

/// Takes one of a child's streams. Unlike a pipe it never fills, so nobody has to read while the child runs.
class Capture {
public:
    explicit Capture(const Command& command) {
        if (descriptor < 0) FailToStart(command, errno);
    }
    ~Capture() { close(descriptor); }
    Capture(const Capture&) = delete;

    std::string Text() const { return files::ReadText(fmt::format("/proc/self/fd/{}", descriptor)); }

    const int descriptor = memfd_create("capture", MFD_CLOEXEC);
};

}  // namespace

CommandResult RunCommand(const Command& command) {
    const Capture output(command), errors(command);
    const int status = WaitFor(Spawn(command, output.descriptor, errors.descriptor));
    return {status, output.Text(), errors.Text()};
}

int LaunchCommand(const Command& command) {
    const pid_t child = Spawn(command, STDOUT_FILENO, STDERR_FILENO);
    std::thread(WaitFor, child).detach();
    return child;
}

}  // namespace Telvar
