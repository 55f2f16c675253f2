/*
 * Keeps a folder of installed files in step with what a game brings. The list in the folder, read
 * by Open, holds the digests of the last installation. Write and CopyTo put in place the files
 * that differ and end in Succeed, which removes dropped files and writes the list anew. The list
 * goes last, so an update that breaks off before then leaves the earlier one standing.
 */
#include "app/installation.h"

#include <cstdio>
#include <filesystem>

#include "base/error.h"
#include "base/files.h"
#include "base/text.h"

namespace Telvar::app {
namespace {

// The platform's name, then a line "DIGEST NAME" for each file.
constexpr char kListName[] = "installed.txt";
constexpr std::size_t kDigestLength = 16;

bool StaysInsideFolder(const std::string& name) {
    return !Contains("/" + name + "/", "/../");
}

}  // namespace

std::string DigestOf(std::string_view content) {
    // Pads with zeros to the 16 digits that Open cuts off each line: a hash of 0xab gives fourteen
    // zeros and "ab".
    return fmt::format("{:0{}x}", std::hash<std::string_view>()(content), kDigestLength);
}

std::optional<Installation> Installation::Open(const std::string& folder) {
    const std::string list = folder + "/" + kListName;
    if (!files::IsFile(list)) return std::nullopt;
    const std::vector<std::string> lines = Split(files::ReadText(list), '\n');
    Installation installation(folder, PlatformLayout::Named(lines[0]));
    // The list ends in a line break, so the last piece of the split is no entry and is left out.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        // A line too short for a digest, a space and a name gives an empty name and so the
        // FormatError, where a plain substr could throw out_of_range.
        const std::string name = lines[i].substr(std::min(kDigestLength + 1, lines[i].size()));
        if (name.empty() || !StaysInsideFolder(name)) throw FormatError("{}:{}: damaged line", list, i + 1);
        installation.digests_[name] = lines[i].substr(0, kDigestLength);
    }
    return installation;
}

Installation Installation::Write(const std::string& folder, const PlatformLayout& layout,
                                 const Files& content) {
    const std::optional<Installation> previous = Open(folder);
    Installation installation(folder, layout);
    for (const auto& [name, bytes] : content) {
        installation.digests_[name] = DigestOf(AsText(bytes));
        const std::string path = installation.PathOf(name);
        // Goes by the bytes on disk and not by the list, so a file that was changed by hand is
        // restored.
        if (!files::IsFile(path) || files::ReadBytes(path) != bytes) installation.Put(name, bytes);
    }
    // Put makes folders only for files, and a game without assets still gets this one.
    if (layout.IsEditor())
        files::CreateFolders(fmt::format("{}/{}/Resources_Local", folder, layout.dataPath));
    installation.Succeed(previous);
    return installation;
}

Installation Installation::CopyTo(const std::string& folder) const {
    const std::optional<Installation> previous = Open(folder);
    Installation copy = *this;
    copy.folder_ = folder;
    for (const auto& [name, digest] : digests_) {
        // Goes by the digests and not by the bytes in the copy, which is how a player's changes
        // outlast an update that leaves the file alone.
        const bool unchanged =
            previous && previous->digests_.contains(name) && previous->digests_.at(name) == digest;
        if (!unchanged || !files::IsFile(copy.PathOf(name))) copy.Put(name, files::ReadBytes(PathOf(name)));
    }
    copy.Succeed(previous);
    return copy;
}

void Installation::Put(const std::string& name, ByteView content) const {
    const std::string path = PathOf(name);
    files::CreateFolders(files::FolderOf(path));
    files::Replace(path, content);
    // The Windows player starts its update copier.
    if (name.ends_with(".exe")) {
        std::filesystem::permissions(path, std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
    }
}

/// Removes what only the previous installation had, and writes the list.
void Installation::Succeed(const std::optional<Installation>& previous) const {
    if (previous) {
        // Layouts compare by address, which works because Named hands out entries of one table.
        if (previous->layout_ == layout_ && previous->digests_ == digests_) return;
        for (const auto& [name, digest] : previous->digests_) {
            if (!digests_.contains(name)) std::remove(PathOf(name).c_str());
        }
    }
    std::string list = fmt::format("{}\n", layout_->name);
    for (const auto& [name, digest] : digests_) list += fmt::format("{} {}\n", digest, name);
    files::Replace(PathOf(kListName), list);
}

}  // namespace Telvar::app
