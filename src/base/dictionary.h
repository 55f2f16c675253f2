#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/variant.h"

namespace Telvar {

/// A map from texts to values of any type, which the program and its scripts share.
class Dictionary final : public RefCounted {
public:
    int Count() const { return static_cast<int>(entries_.size()); }  ///< How many keys it holds.
    /// Whether the key is there.
    bool ContainsKey(std::string_view key) const { return entries_.contains(key); }
    std::vector<std::string> Keys() const;  ///< Sorted.

    /// None for a key that is not there.
    Variant Get(std::string_view key) const;
    /// Puts the value under the key, in place of any that was there.
    void Set(std::string key, Variant value) { entries_.insert_or_assign(std::move(key), std::move(value)); }

    /// As Set, but a key that is there already is an ArgumentError.
    void Add(std::string key, Variant value);

    /// False when the key was not there.
    bool Remove(const std::string& key) { return entries_.erase(key) != 0; }
    void Clear() { entries_.clear(); }  ///< Removes every key.

    ~Dictionary() override;

private:
    std::map<std::string, Variant, std::less<>> entries_;
};

}  // namespace Telvar
