#pragma once

#include <string>
#include <string_view>

#include "engine/assets/archive.h"

// From an archive's key to its file: through the language overlay, the file system and the download kit.
// Nothing here throws.

namespace Telvar {

class NimbraAssetBundleCreateRequest;

/// The check before a blocking open, where the settings ask for one. It logs a missing file.
bool MayOpenArchive(const std::string& key);

/// Where the kit gives no archive without an error, `whenNone` and the key are logged.
Ref<engine::Archive> OpenArchive(const std::string& key, std::string_view whenNone = "");

/// Makes its own check, and logs why there is no request.
Ref<NimbraAssetBundleCreateRequest> OpenArchiveAsync(const std::string& key);

/// After an asset of the archive has failed to load: the kit deletes a downloaded copy that is damaged.
void CheckArchiveAfterFailedLoad(const std::string& key);

}  // namespace Telvar
