#include "host/utils/default_keys.h"

#include <sys/stat.h>

#include "base/ciphers.h"
#include "base/encodings.h"
#include "base/files.h"
#include "base/game_config.h"
#include "engine/scene/application.h"

namespace Telvar {
namespace {

/// Always from the file: if a script empties the data folder, what is enciphered afterwards must still
/// decipher in the next run.
std::string KeyNamed(const std::string& name, std::size_t digits) {
    if (OptionalText setting = GameConfig::Setting(name)) return *std::move(setting);

    const std::string folder = engine::Application::PersistentPath() + "/.keys";
    const std::string path = folder + "/" + name;
    if (!files::IsFile(path)) {
        files::CreateFolders(folder);
        chmod(files::ToNative(folder).c_str(), S_IRWXU);
        files::Replace(path, ToHex(ciphers::RandomBytes(digits / 2)));
    }
    return files::ReadText(path);
}

}  // namespace

std::string DefaultDesKey() {
    return KeyNamed("desKey", 8);
}

std::string DefaultXxteaKey() {
    return KeyNamed("xxteaKey", 128);
}

}  // namespace Telvar
