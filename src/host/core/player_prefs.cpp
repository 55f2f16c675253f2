#include "host/core/player_prefs.h"

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "host/core/game_world.h"
#include "host/utils/utils.h"

namespace Telvar {
namespace {

using Json = nlohmann::json;

struct Store {
    Store() {
        try {
            Load();
        } catch (const std::exception&) {
            j_playerData = Json::object();
            Log::Error("new PlayerPrefs fail!");
        }
    }

    void Load() {
        CreateFolder();
        if (!files::IsFile(s_filePath)) return;
        // Through the parser that refuses deep nesting: writing such a document back would overflow the
        // stack.
        j_playerData =
            JsonNode::Parse(Utils::DES_Decrypt(files::ReadText(s_filePath)), PlayerPrefs::kFileName).Raw();
        if (!j_playerData.is_object()) throw FormatError("the preferences are not an object");
    }

    void Save() const {
        CreateFolder();
        const std::string text =
            j_playerData.dump(-1, ' ', /*ensure_ascii=*/true, Json::error_handler_t::replace);
        files::Replace(s_filePath, Utils::DES_Encrypt(text));
    }

    void CreateFolder() const {
        if (s_path.empty()) throw StateError("start-up has not chosen the write directory");
        files::CreateFolders(s_path);
    }

    const std::string s_path = GameWorld::PACTH_DIRECTORY();
    const std::string s_filePath = s_path + PlayerPrefs::kFileName;
    Json j_playerData = Json::object();
};

Json& Values() {
    return Immortal<Store>().j_playerData;
}

/// What a typed read accepts, and the lines that it logs: after the operation's prefix come the key and the
/// complaint.
struct Kind {
    const char* prefix;
    bool (*fits)(const Json& value);
    const char* wrongKind;
    const char* wrongKindWithDefault = wrongKind;
};

bool IsInt(const Json& value) {
    return value.is_number_integer() && Truncate(value.get<double>()) == value.get<double>();
}

constexpr Kind kInt{"GetInt Error! key:", IsInt, ", The type of the value is not int !",
                    ",The type of the value is not int !"};
constexpr Kind kFloat{"GetFloat Error! key:", [](const Json& value) { return value.is_number_float(); },
                      ", The type of the value is not float !"};
constexpr Kind kString{"GetString Error! key:", [](const Json& value) { return value.is_string(); },
                       ", The type of the value is not string !"};

template <class T>
std::optional<T> Find(const std::string& key, const Kind& kind, bool hasDefault) {
    const auto value = Values().find(key);
    if (value == Values().end()) {
        if (!hasDefault) Log::Info("{}{}, value is null !", kind.prefix, key);
        return std::nullopt;
    }
    if (kind.fits(*value)) return value->get<T>();
    Log::Info("{}{}{}", kind.prefix, key, hasDefault ? kind.wrongKindWithDefault : kind.wrongKind);
    return std::nullopt;
}

}  // namespace

int PlayerPrefs::GetInt(const std::string& key, std::optional<int> defaultValue) {
    return Find<int>(key, kInt, defaultValue.has_value()).value_or(defaultValue.value_or(0));
}

float PlayerPrefs::GetFloat(const std::string& key, std::optional<float> defaultValue) {
    return Find<float>(key, kFloat, defaultValue.has_value()).value_or(defaultValue.value_or(0));
}

std::string PlayerPrefs::GetString(const std::string& key) {
    return Find<std::string>(key, kString, false).value_or("");
}

OptionalText PlayerPrefs::GetString(const std::string& key, const OptionalText& defaultValue) {
    const OptionalText value = Find<std::string>(key, kString, true);
    return value ? value : defaultValue;
}

void PlayerPrefs::SetInt(const std::string& key, int value) {
    Values()[key] = value;
}

void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Values()[key] = static_cast<double>(value);
}

void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Values()[key] = value;
}

bool PlayerPrefs::HasKey(const std::string& key) {
    return Values().contains(key);
}

void PlayerPrefs::DeleteKey(const std::string& key) {
    Values().erase(key);
}

void PlayerPrefs::DeleteAll() {
    Values().clear();
}

void PlayerPrefs::Save() {
    try {
        Immortal<Store>().Save();
    } catch (const std::exception&) {
        Log::Error("Save fail!");
    }
}

}  // namespace Telvar
