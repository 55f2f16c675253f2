#pragma once

#include <sys/types.h>

#include <optional>
#include <set>
#include <string>
#include <utility>

namespace Telvar {

/// What a player that was killed in mid-work leaves behind: the temporary files of the packages that it
/// merged and of the archives that it downloaded, which nothing else would ever remove. A file stays while
/// another player that runs now owns it: the process that its name gives, or one that holds it open, runs
/// this program. What is removed, and what cannot be, is logged; the game goes on.
///
///     const StrandedFiles stranded;
///     stranded.RemoveReplacements(writeDirectory);
class StrandedFiles {
public:
    /// Takes stock of the other players now running.
    StrandedFiles();

    /// Of the files directly in `folder`, the replacements that were still being written when their player
    /// was killed: "NAME.PID-N.tmp", as a merged "res.ztp" is.
    void RemoveReplacements(const std::string& folder) const;

    /// Every file below `folder`, which holds nothing but downloads on their way.
    void RemoveEverythingBelow(const std::string& folder) const;

private:
    void NoteOpenFiles(const std::string& process);
    bool IsOwned(const std::string& path, std::optional<pid_t> writer) const;
    void Remove(const std::string& path, std::optional<pid_t> writer) const;

    bool isSure_ = false;  ///< The players could be told. If not, every file is kept.
    std::set<pid_t> players_;
    std::set<std::pair<dev_t, ino_t>> heldOpen_;  ///< By the players.
};

}  // namespace Telvar
