#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace Telvar {

/// What a player that was killed in mid-work leaves behind: the temporary files of the packages that it
/// merged, of the files that it replaced and of the archives that it downloaded, which nothing else would
/// ever remove. Only those are removed, by their names. A file stays while another player that runs now owns
/// it: the process that its name gives, or one that holds it open, runs this program.
///
/// No link is ever followed: one that bears such a name is removed itself, and a folder that is reached
/// through a link, on the way from the data folder or below it, is left alone with a warning. What is
/// removed, and what cannot be, is logged; the game goes on.
///
///     const StrandedFiles stranded(dataFolder);
///     stranded.RemoveReplacements(writeDirectory, {"res.ztp"});
class StrandedFiles {
public:
    /// Takes stock of the other players now running.
    explicit StrandedFiles(std::string dataFolder);

    /// Of the files directly in `folder`, the replacements of `names` that were still being written when
    /// their player was killed: "NAME.PID-N.tmp".
    void RemoveReplacements(const std::string& folder, std::span<const std::string_view> names) const;

    /// The download kit's partial downloads: those in `saved` and below, beside the archives that they were
    /// to become ("NAME.dl.PID-N.tmp"), and those below `onTheirWay` ("NAME.dl.asyn.pN" and "NAME.dl.sync",
    /// which older players left as they are, and each followed by ".PID-N.tmp").
    void RemovePartialDownloads(const std::string& saved, const std::string& onTheirWay) const;

private:
    using Test = std::function<bool(std::string_view name)>;

    void NoteOpenFiles(const std::string& process);
    int OpenWithoutLinks(const std::string& folder) const;
    void Sweep(int folder, const std::string& path, bool below, const Test& isLeftover) const;
    bool IsOwned(std::optional<pid_t> writer, std::optional<std::pair<dev_t, ino_t>> identity) const;

    std::string dataFolder_;
    bool isSure_ = false;  ///< The players could be told. If not, every file is kept.
    std::set<pid_t> players_;
    std::set<std::pair<dev_t, ino_t>> heldOpen_;  ///< By the players.
};

}  // namespace Telvar
