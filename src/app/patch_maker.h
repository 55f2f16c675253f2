#pragma once

#include <string>

namespace Telvar::app {

/// Writes the signed patch that brings the package of one game folder up to that of another: the files that
/// are new or changed, each with what it was in the old package, so that the patch fits no other. Errors are
/// as for Pack. Gives the number of files in the patch: none when the packages are the same.
std::size_t WritePatch(const std::string& oldGame, const std::string& newGame, const std::string& keyFile,
                       const std::string& out);

}  // namespace Telvar::app
