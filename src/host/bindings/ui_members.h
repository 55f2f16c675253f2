#pragma once

#include "engine/ui/widget_event.h"
#include "script/binding.h"

// What the UI's registrations share.

namespace Telvar {

/// Adds fields whose component must be told, by the method `kTell`, when a script writes them.
template <class T, auto kTell>
class Settings {
public:
    explicit Settings(script::ClassBuilder<T> members) : members_(members) {}

    template <auto kField>
    Settings& Add(const char* name) {
        using V = std::remove_cvref_t<decltype(std::declval<T&>().*kField)>;
        members_.Property(
            name, [](const T& self) { return self.*kField; },
            [](T& self, V value) {
                self.*kField = std::move(value);
                (self.*kTell)();
            });
        return *this;
    }

private:
    script::ClassBuilder<T> members_;
};

template <auto kTell, class T>
Settings<T, kTell> SettingsOf(const script::ClassBuilder<T>& members) {
    return Settings<T, kTell>(members);
}

template <class E>
void RegisterEvent(script::State& state, std::string name = {}) {
    state.Class<E, engine::ui::EventBase>(std::move(name))
        .template Constructor<>()  ///< An event without listeners.
        .Method("AddListener", &E::AddListener)
        .Method("RemoveListener", &E::RemoveListener)
        .Method("Invoke", &E::Invoke);
}

}  // namespace Telvar
