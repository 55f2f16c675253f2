#include "engine/scene/preferences.h"

#include <nlohmann/json.hpp>

#include "base/error.h"
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "engine/scene/application.h"

namespace Telvar::engine {
namespace {

using Json = nlohmann::ordered_json;

bool hasChanged = false;

std::string FilePath() {
    return Application::PersistentPath() + "/preferences.json";
}

struct Store {
    Store() {
        if (!files::IsFile(FilePath())) return;
        try {
            const JsonNode stored = JsonNode::Parse(files::ReadText(FilePath()), FilePath());
            if (!stored.IsObject()) stored.Fail("an object expected");
            values = stored.Raw();
        } catch (const Error& error) {
            Log::Warning("the preferences start empty: {}", error.what());
        }
    }

    Json values = Json::object();
};

Json& Values() {
    return Immortal<Store>().values;
}

Json& ValuesToChange() {
    hasChanged = true;
    return Values();
}

template <class T>
T Get(const std::string& key, const T& fallback, bool (Json::*isOfKind)() const noexcept) {
    const auto found = Values().find(key);
    return found != Values().end() && ((*found).*isOfKind)() ? found->get<T>() : fallback;
}

}  // namespace

int Preferences::GetInt(const std::string& key, int fallback) {
    return Get(key, fallback, &Json::is_number_integer);
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    return Get(key, fallback, &Json::is_number_float);
}

std::string Preferences::GetString(const std::string& key, const std::string& fallback) {
    return Get(key, fallback, &Json::is_string);
}

void Preferences::SetInt(const std::string& key, int value) {
    ValuesToChange()[key] = value;
}

void Preferences::SetFloat(const std::string& key, float value) {
    ValuesToChange()[key] = value;
}

void Preferences::SetString(const std::string& key, const std::string& value) {
    ValuesToChange()[key] = value;
}

bool Preferences::HasKey(const std::string& key) {
    return Values().contains(key);
}

void Preferences::DeleteKey(const std::string& key) {
    ValuesToChange().erase(key);
}

void Preferences::DeleteAll() {
    ValuesToChange().clear();
}

void Preferences::Save() {
    if (!hasChanged) return;
    files::CreateFolders(Application::PersistentPath());
    files::Replace(FilePath(), Values().dump(2, ' ', false, Json::error_handler_t::replace));
    hasChanged = false;
}

}  // namespace Telvar::engine
