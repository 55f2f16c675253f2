/*
 * Finds script sources by trying the search patterns in order, and keeps one process-wide pointer
 * to the loader made last.
 */
#include "script/file_loader.h"

#include "base/files.h"
#include "base/text.h"

namespace Telvar::script {
namespace {

FileLoader* current = nullptr;

std::string Fill(std::string_view pattern, std::string_view name) {
    // With or without the suffix, "ui/login" fills "scripts/?.lua" as "scripts/ui/login.lua".
    if (name.ends_with(".lua")) name.remove_suffix(4);
    return Replace(pattern, "?", name);
}

}  // namespace

FileLoader::FileLoader() {
    current = this;
}

FileLoader::~FileLoader() {
    // A replaced loader leaves the newer one in place when it ends; an earlier loader does not
    // become current again.
    if (current == this) current = nullptr;
}

FileLoader* FileLoader::Current() {
    return current;
}

std::optional<Bytes> FileLoader::ReadFile(const std::string& fileName) {
    if (readsArchives) return std::nullopt;
    for (const std::string& pattern : searchPaths) {
        const std::string path = Fill(pattern, fileName);
        if (files::IsFile(path)) return files::ReadBytes(path);
    }
    return std::nullopt;
}

bool FileLoader::TrustsCompiled(const std::string& /*fileName*/) {
    return false;
}

std::string FileLoader::FindFileError(const std::string& fileName) {
    std::string text;
    for (const std::string& pattern : searchPaths) text += "\n\tno file '" + Fill(pattern, fileName) + "'";
    return text;
}

}  // namespace Telvar::script
