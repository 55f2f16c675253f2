#pragma once

#include <map>
#include <string>
#include <vector>

#include "app/declarations.h"

namespace Telvar::app {

/// Takes what one source file declares into `members`: each class, function, field, enumerator and alias
/// with the `///` comment above it or the `///<` comment after it, keyed by "Class::name" (by "name" for
/// what no class holds); and each class's bases, by simple name, into `bases`. `file` is the file's path
/// under src, for the members' "file:line".
void ReadDeclarations(const std::string& file, const std::string& text,
                      std::multimap<std::string, Declarations::Declared>& members,
                      std::map<std::string, std::vector<std::string>>& bases);

}  // namespace Telvar::app
