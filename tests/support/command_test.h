#pragma once

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "base/child_process.h"
#include "support/matchers.h"
#include "support/slowdown.h"
#include "support/temp_folder.h"

namespace Telvar::test {

/// Lua that defines PrintPeakMemory, which prints the game's peak memory so far for PeakMemoryIn.
inline constexpr char kPrintsPeakMemory[] = R"lua(
    function PrintPeakMemory()
      local status = io.open("/proc/self/status")
      print("peak memory " .. status:read("*a"):match("VmHWM:%s*(%d+)") .. " KiB")
      status:close()
    end)lua";

/// What kPrintsPeakMemory printed last: "peak memory N KiB".
inline std::string PeakMemoryIn(const std::string& output) {
    const std::size_t at = output.rfind("peak memory ");
    return at == output.npos ? "no peak memory" : output.substr(at, output.find('\n', at) - at);
}

/// Runs the real telvar command, in a folder of its own that is also the user's home.
class CommandTest : public testing::Test {
protected:
    using Words = std::vector<std::string>;

    /// A file of the game folder, which is "game".
    void Write(const std::string& path, std::string_view content) const {
        folder.Write("game/" + path, content);
    }

    static std::string Program() {
        return std::filesystem::canonical("/proc/self/exe").replace_filename("telvar");
    }

    /// A command that hangs is ended after two minutes (longer under a sanitizer), and has the status 137.
    /// The `launcher` is further environment variables, and then any program that is to start the command.
    CommandResult Telvar(const Words& arguments, const Words& launcher = {}) const {
        return RunCommand(CommandFor(arguments, launcher));
    }

    /// The same, but it goes on while the test works.
    ChildProcess Start(const Words& arguments, const Words& launcher = {}) const {
        return ChildProcess(CommandFor(arguments, launcher));
    }

    /// Plays "game" with that Main.lua: headless, stepped, and with "data" as its data folder.
    CommandResult Play(std::string_view mainScript, const Words& options = {"--frames", "10"},
                       const Words& launcher = {}) const {
        Write("lua/Main.lua", mainScript);
        Words words{"run", "game", "--headless", "--step", "0.02", "--data", "data"};
        words.insert(words.end(), options.begin(), options.end());
        return Telvar(words, launcher);
    }

    /// Runs the command like Telvar, measuring the most that a folder of its takes on the disk meanwhile.
    CommandResult RunMeasuringDisk(const Words& arguments, const std::string& measured,
                                   std::uintmax_t& mostOnDisk) const {
        ChildProcess command = Start(arguments);
        CommandResult result;
        for (mostOnDisk = 0; !command.Status(); std::this_thread::sleep_for(std::chrono::milliseconds(2))) {
            mostOnDisk = std::max(mostOnDisk, DiskUseOf(folder / measured));
            result.output += command.TakeOutput();
            result.errors += command.TakeErrors();
        }
        result.status = command.Wait();
        result.output += command.TakeOutput();
        result.errors += command.TakeErrors();
        return result;
    }

    /// The launcher of a command whose resident memory is measured: a sanitizer's heap, which would count
    /// too, hands freed blocks back at once rather than keep them in quarantine or for its next round of
    /// returning memory to the system.
    static Words FreeingAtOnce() {
        const auto adding = [](const std::string& variable, const std::string& options) {
            const char* given = std::getenv(variable.c_str());
            return variable + "=" + (given ? given : "") + ":" + options;
        };
        return {adding("ASAN_OPTIONS", "quarantine_size_mb=0:thread_local_quarantine_size_kb=0"),
                adding("TSAN_OPTIONS", "allocator_release_to_os_interval_ms=0")};
    }

    TempFolder folder;

private:
    /// In bytes of the disk's blocks. Files may come and go meanwhile.
    static std::uintmax_t DiskUseOf(const std::string& measured) {
        std::uintmax_t bytes = 0;
        std::error_code ignored;
        for (std::filesystem::recursive_directory_iterator entry(measured, ignored), end;
             !ignored && entry != end; entry.increment(ignored)) {
            struct stat status {};
            if (lstat(entry->path().c_str(), &status) == 0) bytes += std::uintmax_t(status.st_blocks) * 512;
        }
        return bytes;
    }

    Command CommandFor(const Words& arguments, const Words& launcher) const {
        Words words{"HOME=" + folder.Path(), "XDG_CACHE_HOME=", "XDG_DATA_HOME="};
        words.insert(words.end(), launcher.begin(), launcher.end());
        words.insert(words.end(), {"timeout", "-sKILL", std::to_string(120 * kSlowdown), Program()});
        words.insert(words.end(), arguments.begin(), arguments.end());
        return {"env", words, folder.Path()};
    }
};

}  // namespace Telvar::test
