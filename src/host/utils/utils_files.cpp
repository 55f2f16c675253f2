#include <filesystem>

#include "base/error.h"
#include "base/files.h"
#include "host/utils/utils.h"

namespace Telvar {

namespace fs = std::filesystem;

void Utils::DeleteFolder(const std::string& dir) {
    fs::path folder = files::ToNative(dir);
    if (!folder.has_filename()) folder = folder.parent_path();
    try {
        if (fs::is_symlink(folder)) throw IoError("cannot empty \"{}\": it is a link", dir);
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) fs::remove_all(entry);
    } catch (const fs::filesystem_error& error) {
        throw IoError("cannot empty \"{}\": {}", dir, error.code().message());
    }
}

}  // namespace Telvar
