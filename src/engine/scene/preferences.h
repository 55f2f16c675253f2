#pragma once

#include <string>

namespace Telvar::engine {

/// The engine's store of small settings: "preferences.json" under the persistent path. It is read on
/// first use, and written by Save, on pausing and on quitting. A getter gives the fallback for a key that
/// is missing or holds another kind of value.
class Preferences {
public:
    /// The whole number kept under the key.
    static int GetInt(const std::string& key, int fallback = 0);
    /// The number kept under the key.
    static float GetFloat(const std::string& key, float fallback = 0);
    /// The text kept under the key.
    static std::string GetString(const std::string& key, const std::string& fallback = "");

    /// Keeps a whole number under the key.
    static void SetInt(const std::string& key, int value);
    /// Keeps a number under the key.
    static void SetFloat(const std::string& key, float value);
    /// Keeps a text under the key.
    static void SetString(const std::string& key, const std::string& value);

    /// Whether anything is kept under the key.
    static bool HasKey(const std::string& key);
    /// Forgets the key and its value.
    static void DeleteKey(const std::string& key);
    /// Forgets every key.
    static void DeleteAll();

    /// Does nothing when nothing has changed. Throws IoError.
    static void Save();
};

}  // namespace Telvar::engine
