#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/collections.h"
#include "base/json.h"
#include "base/variant.h"
#include "engine/scene/component.h"

namespace Telvar::engine {

/// Turns the references in a scene file into objects.
class References {
public:
    /// `node` is {"object": ...} or {"asset": ...}. The result is of that type, or empty.
    virtual Ref<Object> Resolve(const JsonNode& node, const Type& type) = 0;

protected:
    ~References() = default;
};

/// From each object and component of a cloned tree to its copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

struct Message {
    std::string name;
    std::function<void(Component&, const Variant&)> deliver;
};

/// What a type has described, without the type. For components, `self` points at the Component.
struct FieldTable {
    struct Field {
        std::string name;
        std::function<void(void* self, const JsonNode&, References&)> read;
        std::function<void(const void* original, void* self, const CloneMap&)> copy;
        std::function<void(void* self)> drop;  ///< Only for fields that can hold references.
    };
    std::vector<Field> fields;
    std::vector<Message> messages;

    /// Fields are set in the order of their description. A member of `node` that is neither a field nor
    /// one of `ignored` is an error.
    void Read(void* self, const JsonNode& node, References& references,
              std::initializer_list<std::string_view> ignored = {}) const;
    void Copy(const void* original, void* self, const CloneMap& map) const;
    void Drop(void* self) const;
    const Message* FindMessage(std::string_view name) const;
};

template <class T>
FieldTable DescribeFields();

namespace detail {

template <class T>
const FieldTable& RecordFields() {
    static const FieldTable& table = *new FieldTable(DescribeFields<T>());
    return table;
}

template <class V>
concept HasItems = kIsInstanceOf<V, List> || kIsInstanceOf<V, Array>;

template <class V>
concept Record = requires {
    &V::Describe;
};

inline void ReadValue(bool& value, const JsonNode& node, References&) {
    value = node.AsBool();
}
inline void ReadValue(int& value, const JsonNode& node, References&) {
    value = node.AsInt();
}
inline void ReadValue(float& value, const JsonNode& node, References&) {
    value = node.AsFloat();
}
inline void ReadValue(double& value, const JsonNode& node, References&) {
    value = node.AsDouble();
}
inline void ReadValue(std::string& value, const JsonNode& node, References&) {
    value = node.AsText();
}
inline void ReadValue(Vector2& value, const JsonNode& node, References&) {
    value = node.AsVector2();
}
inline void ReadValue(Vector3& value, const JsonNode& node, References&) {
    value = node.AsVector3();
}
inline void ReadValue(Vector4& value, const JsonNode& node, References&) {
    value = node.AsVector4();
}
inline void ReadValue(Quaternion& value, const JsonNode& node, References&) {
    value = node.AsRotation();
}
inline void ReadValue(Color& value, const JsonNode& node, References&) {
    value = node.AsColor();
}
void ReadValue(Rect& value, const JsonNode& node, References&);
void ReadValue(Bounds& value, const JsonNode& node, References&);

template <class V>
void ReadValue(V& value, const JsonNode& node, References& references) {
    if constexpr (std::is_enum_v<V>) {
        value = static_cast<V>(node.AsInt());
    } else if constexpr (kIsInstanceOf<V, std::optional>) {
        value.reset();
        if (!node.IsNull()) ReadValue(value.emplace(), node, references);
    } else if constexpr (kIsInstanceOf<V, std::vector>) {
        value.clear();
        for (const JsonNode& item : node.Items()) {
            typename V::value_type element{};
            ReadValue(element, item, references);
            value.push_back(std::move(element));
        }
    } else if constexpr (kIsInstanceOf<V, Ref>) {
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        if (node.IsNull()) {
            value = nullptr;
        } else if constexpr (std::derived_from<Target, Object>) {
            value = references.Resolve(node, TypeOf<Target>()).template As<Target>();
        } else {
            value = MakeRef<Target>();
            ReadValue(*value, node, references);
        }
    } else if constexpr (HasItems<V>) {
        ReadValue(value.items, node, references);
    } else {
        static_assert(Record<V>, "a field's type needs a Describe of its own");
        RecordFields<V>().Read(&value, node, references);
    }
}

/// Makes a plain copy the clone's own: references into the cloned tree move to the copies, and shared
/// lists and records are copied.
template <class V>
void Remap(V& value, const CloneMap& map) {
    if constexpr (kIsInstanceOf<V, std::optional>) {
        if (value) Remap(*value, map);
    } else if constexpr (kIsInstanceOf<V, std::vector> && !std::same_as<V, std::vector<bool>>) {
        for (auto& element : value) Remap(element, map);
    } else if constexpr (kIsInstanceOf<V, Ref>) {
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        if constexpr (std::derived_from<Target, Object>) {
            const auto copy = map.find(value.Get());
            if (copy != map.end()) value = static_cast<Target*>(copy->second);
        } else if (value) {
            value = MakeRef<Target>(*value);
            Remap(*value, map);
        }
    } else if constexpr (HasItems<V>) {
        Remap(value.items, map);
    } else if constexpr (Record<V>) {
        RecordFields<V>().Copy(&value, &value, map);
    }
}

template <class V>
inline constexpr bool kHoldsReferences = !std::is_trivially_copyable_v<V> && !std::same_as<V, std::string>;

}  // namespace detail

/// What a scene may set, what a clone copies and what destruction drops. A component, or a record inside
/// one, lists them in `static void Describe(engine::Fields<T>&)`.
///
/// A field is a bool, int, float, double, enumeration (by number), text, vector, rotation, colour,
/// rectangle or bounds; a Ref to an engine object; a record; or an optional, vector, Array or List of those.
template <class T>
class Fields {
public:
    explicit Fields(FieldTable& table) : table_(table) {}

    /// Includes a base component's fields. A type without a Describe of its own has them anyway.
    template <std::derived_from<Component> Base>
    Fields& Inherit() {
        Describe(&Base::Describe);
        return *this;
    }

    template <class V, class Owner>
    Fields& Add(std::string name, V Owner::*member) {
        Add(
            std::move(name), [member](const T& self) -> const V& { return self.*member; },
            [member](T& self, V value) { self.*member = std::move(value); });
        if constexpr (detail::kHoldsReferences<V>) {
            table_.fields.back().drop = [member](void* self) { Self(self).*member = V(); };
        }
        return *this;
    }

    /// A field behind a getter and a setter. What it holds is for Release to drop.
    template <class Getter, class Setter>
    Fields& Add(std::string name, Getter get, Setter set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        const auto read = [set](void* self, const JsonNode& node, References& references) {
            V value{};
            detail::ReadValue(value, node, references);
            std::invoke(set, Self(self), std::move(value));
        };
        const auto copy = [get, set](const void* original, void* self, const CloneMap& map) {
            V value = std::invoke(get, Self(const_cast<void*>(original)));
            detail::Remap(value, map);
            std::invoke(set, Self(self), std::move(value));
        };
        table_.fields.push_back({std::move(name), read, copy, nullptr});
        return *this;
    }

    /// A method of no or one argument that can be called by name: SendMessage, CallLater.
    template <class R, class Owner, class... Argument>
    Fields& Message(std::string name, R (Owner::*method)(Argument...)) {
        static_assert(sizeof...(Argument) <= 1);
        const auto deliver = [method](Component& self, [[maybe_unused]] const Variant& argument) {
            (static_cast<T&>(self).*method)(argument.As<std::remove_cvref_t<Argument>>()...);
        };
        table_.messages.push_back({std::move(name), deliver});
        return *this;
    }

private:
    friend FieldTable DescribeFields<T>();

    static T& Self(void* self) {
        using Root = std::conditional_t<std::derived_from<T, Component>, Component, T>;
        return static_cast<T&>(*static_cast<Root*>(self));
    }

    template <class Declarer>
    void Describe(void (*describe)(Fields<Declarer>&)) {
        Fields<Declarer> fields(table_);
        describe(fields);
    }

    FieldTable& table_;
};

template <class T>
FieldTable DescribeFields() {
    FieldTable table;
    if constexpr (detail::Record<T>) Fields<T>(table).Describe(&T::Describe);
    return table;
}

}  // namespace Telvar::engine
