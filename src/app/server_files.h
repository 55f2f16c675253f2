#pragma once

#include "app/game_files.h"

namespace Telvar::app {

/// Takes the archives on the download kit's list out of the shipped files, and gives them under their paths
/// on the server. Each leaves an empty file behind, since the kit acts only on a name that is found. With
/// the kit off or recording, nothing is taken. Throws FormatError.
Files TakeServerFiles(Files& shipped);

}  // namespace Telvar::app
