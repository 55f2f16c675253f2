#pragma once

#include <optional>
#include <string>

#include "base/ref.h"
#include "base/text.h"

namespace Telvar {

/// The program's own store of local settings: one JSON object, enciphered, in the write directory's file
/// "userInfoLocalFile". It is read once, on first use, and written only by Save. A damaged file is logged and
/// gives an empty store.
class PlayerPrefs : public RefCounted {
public:
    static constexpr char kFileName[] = "userInfoLocalFile";

    /// For scripts; keys are settings, so it holds no piece of one.
    static inline OptionalText k4 = "";

    /// Each gives the value under `key`, else `defaultValue`, or 0 or an empty text where none is given. A
    /// value of another kind is logged, and so is a missing one where no default is given. Integers and
    /// floats are different kinds.
    static int GetInt(const std::string& key, std::optional<int> defaultValue = {});
    static float GetFloat(const std::string& key, std::optional<float> defaultValue = {});
    static std::string GetString(const std::string& key);
    static OptionalText GetString(const std::string& key, const OptionalText& defaultValue);

    /// Each stores `value` under `key`, in place of a value of any kind. Only `Save` writes the file.
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);

    static bool HasKey(const std::string& key);     ///< Whether a value is stored under `key`.
    static void DeleteKey(const std::string& key);  ///< Removes the value under `key`, if any.
    static void DeleteAll();                        ///< Empties the store.

    /// A failure is logged, and leaves the old file as it was.
    static void Save();
};

}  // namespace Telvar
