#include "base/game_config.h"

#include "base/error.h"
#include "base/ref.h"

namespace Telvar {
namespace {

struct Current {
    std::optional<JsonNode> file;
};

}  // namespace

void GameConfig::Set(JsonNode file) {
    if (!file.IsObject()) file.Fail("an object expected");
    Immortal<Current>().file = std::move(file);
}

std::optional<JsonNode> GameConfig::Section(std::string_view name) {
    const std::optional<JsonNode>& file = Immortal<Current>().file;
    return file ? file->Find(name) : std::nullopt;
}

OptionalText GameConfig::Setting(std::string_view name) {
    const std::optional<JsonNode> settings = Section("settings");
    const std::optional<JsonNode> value = settings ? settings->Find(name) : std::nullopt;
    return value ? OptionalText(value->AsText()) : std::nullopt;
}

std::string GameConfig::RequiredSetting(std::string_view name) {
    if (OptionalText value = Setting(name)) return *std::move(value);
    throw StateError("the setting \"{}\" is missing from game.json", name);
}

}  // namespace Telvar
