#pragma once

#include <string>

// The keys that the ciphers use when the caller gives none: the settings "desKey" and "xxteaKey". For a game
// without them, each is made at random and kept in the data folder, which can fail with an IoError.

namespace Telvar {

std::string DefaultDesKey();
std::string DefaultXxteaKey();

}  // namespace Telvar
