#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"

namespace Telvar::script {

/// Where script files come from. The latest one made is the process's current loader, until it is
/// destroyed. This base class reads source files from the folders of its search paths.
class FileLoader {
public:
    FileLoader();
    virtual ~FileLoader();
    FileLoader(const FileLoader&) = delete;
    FileLoader& operator=(const FileLoader&) = delete;

    /// Null when there is none.
    static FileLoader* Current();

    /// Source or compiled code for a file name ("Main.lua") or a module name with slashes ("ui/login").
    virtual std::optional<Bytes> ReadFile(const std::string& fileName);

    /// Whether compiled code read for that name may run. Compiled code is not checked well enough to be
    /// safe, so only the game's own may: the base class finds sources in folders, and trusts none.
    virtual bool TrustsCompiled(const std::string& fileName);

    /// Where it looked, for the end of a not-found message.
    virtual std::string FindFileError(const std::string& fileName);

    /// Patterns in which "?" stands for the name without ".lua".
    std::vector<std::string> searchPaths;

    /// Whether scripts lie in asset archives. The base class then finds none in folders.
    bool readsArchives = false;
};

}  // namespace Telvar::script
