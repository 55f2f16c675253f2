#pragma once

#include <string>
#include <vector>

#include "app/declarations.h"

namespace Telvar::app {

/// Adds the members that the registrations of one file add, each with the class that it is registered on,
/// what it is called in scripts and the registration's arguments as written.
void ReadRegistrations(const std::string& file, const std::string& text,
                       std::vector<Declarations::Registered>& registered);

}  // namespace Telvar::app
