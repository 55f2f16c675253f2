#pragma once

#include <string>

namespace Telvar::engine {

/// The engine's store of small settings: "preferences.json" under the persistent path. It is read on
/// first use, and written by Save, on pausing and on quitting. A getter gives the fallback for a key that
/// is missing or holds another kind of value.
class Preferences {
public:
    static int GetInt(const std::string& key, int fallback = 0);
    static float GetFloat(const std::string& key, float fallback = 0);
    static std::string GetString(const std::string& key, const std::string& fallback = "");

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Does nothing when nothing has changed. Throws IoError.
    static void Save();
};

}  // namespace Telvar::engine
