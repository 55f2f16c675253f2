#include "base/dictionary.h"

#include "base/error.h"

namespace Telvar {

// Scripts choose how deeply dictionaries nest, so a chain of them is taken apart without recursion.
Dictionary::~Dictionary() {
    std::vector<Ref<Dictionary>> orphans;
    const auto takeInner = [&orphans](Dictionary& outer) {
        for (const auto& [key, value] : outer.entries_) {
            if (Ref<Dictionary> inner = value.Object<Dictionary>()) orphans.push_back(std::move(inner));
        }
        outer.Clear();
    };
    takeInner(*this);
    while (!orphans.empty()) {
        const Ref<Dictionary> last = std::move(orphans.back());
        orphans.pop_back();
        if (last->ReferenceCount() == 1) takeInner(*last);
    }
}

std::vector<std::string> Dictionary::Keys() const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : entries_) keys.push_back(key);
    return keys;
}

Variant Dictionary::Get(std::string_view key) const {
    const auto found = entries_.find(key);
    return found != entries_.end() ? found->second : Variant();
}

void Dictionary::Add(std::string key, Variant value) {
    if (ContainsKey(key)) throw ArgumentError("the dictionary already has the key \"{}\"", key);
    Set(std::move(key), std::move(value));
}

}  // namespace Telvar
