#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

#include "base/maths.h"
#include "base/numbers.h"
#include "base/ref.h"
#include "base/type.h"

namespace Telvar {

/// A copy of a plain value on the heap, so that a Variant or a script can hold it.
template <class T>
struct Boxed final : RefCounted {
    explicit Boxed(T boxed) : value(std::move(boxed)) {}
    T value;
};

/// A value of some enumeration. Equal values are the same object.
class EnumValue final : public RefCounted {
public:
    static Ref<EnumValue> Of(const Type& type, int number);

    template <class Enum>
    static Ref<EnumValue> Of(Enum value) {
        return Of(TypeOf<Enum>(), static_cast<int>(value));
    }

    ~EnumValue() override;

    const Type& type;
    const int number;

private:
    EnumValue(const Type& enumType, int value) : type(enumType), number(value) {}
};

template <class T, template <class...> class Template>
inline constexpr bool kIsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsInstanceOf<Template<Args...>, Template> = true;

/// The numbers that a double holds exactly; 64-bit integers are boxed instead.
template <class T>
concept SmallNumber = std::floating_point<T> ||(std::integral<T> && sizeof(T) < 8 && !std::same_as<T, bool>);

/// A value of any type, or none: what a script passes where nothing more is declared.
class Variant {
public:
    using Storage = std::variant<std::monostate, bool, double, std::string, Vector2, Vector3, Vector4,
                                 Quaternion, Color, Ref<RefCounted>>;

    Variant() = default;
    Variant(std::nullptr_t) {}
    Variant(bool value) : storage_(value) {}
    Variant(const char* text) : storage_(std::string(text)) {}
    Variant(std::string text) : storage_(std::move(text)) {}
    Variant(const Vector2& value) : storage_(value) {}
    Variant(const Vector3& value) : storage_(value) {}
    Variant(const Vector4& value) : storage_(value) {}
    Variant(const Quaternion& value) : storage_(value) {}
    Variant(const Color& value) : storage_(value) {}
    Variant(const void*) = delete;  // Would otherwise become a bool.

    template <SmallNumber Number>
    Variant(Number value) : storage_(static_cast<double>(value)) {}

    template <class Enum>
    requires std::is_enum_v<Enum> Variant(Enum value) : Variant(EnumValue::Of(value)) {}

    template <class T>
    Variant(const Ref<T>& object) {
        if (object.Get()) storage_ = Ref<RefCounted>(object);
    }

    /// As the constructors, and boxes what they do not take.
    template <class T>
    static Variant From(const T& value) {
        if constexpr (kIsInstanceOf<T, std::optional>) {
            return value ? From(*value) : Variant();
        } else if constexpr (std::integral<T> && sizeof(T) == 8) {
            return MakeRef<Boxed<T>>(value);
        } else if constexpr (std::constructible_from<Variant, const T&>) {
            return Variant(value);
        } else {
            return MakeRef<Boxed<T>>(value);
        }
    }

    bool IsNone() const { return storage_.index() == 0; }
    const Storage& Get() const { return storage_; }

    /// The object, when there is one and it is a T.
    template <class T>
    Ref<T> Object() const {
        const auto* object = std::get_if<Ref<RefCounted>>(&storage_);
        return object ? object->As<T>() : nullptr;
    }

    /// The value, when it is a T. Any number is of every number type; none is an empty Ref or optional.
    template <class T>
    std::optional<T> TryAs() const;

    /// As TryAs, but throws InvalidCastError.
    template <class T>
    T As() const {
        if (std::optional<T> value = TryAs<T>()) return std::move(*value);
        ThrowNot(typeid(T));
    }

    /// What kind of value this is, for messages.
    std::string TypeName() const;

    bool operator==(const Variant& other) const;

private:
    [[noreturn]] void ThrowNot(const std::type_info& wanted) const;

    template <class T>
    std::optional<Ref<T>> TryAsRef(Ref<T>*) const {
        Ref<T> object = Object<T>();
        return object.Get() || IsNone() ? std::optional(std::move(object)) : std::nullopt;
    }

    Storage storage_;
};

template <class T>
std::optional<T> Variant::TryAs() const {
    if constexpr (std::same_as<T, Variant>) {
        return std::optional<Variant>(std::in_place, *this);
    } else if constexpr (kIsInstanceOf<T, Ref>) {
        return TryAsRef(static_cast<T*>(nullptr));
    } else if constexpr (kIsInstanceOf<T, std::optional>) {
        T value = TryAs<typename T::value_type>();
        if (value || IsNone()) return std::optional<T>(std::in_place, std::move(value));
    } else if constexpr (std::is_enum_v<T>) {
        const Ref<EnumValue> value = Object<EnumValue>();
        if (value && value->type == TypeOf<T>()) return static_cast<T>(value->number);
    } else if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
        if (const double* number = std::get_if<double>(&storage_)) {
            if constexpr (std::integral<T>) return Truncate<T>(*number);
            return static_cast<T>(*number);
        }
        if (const auto box = Object<Boxed<std::int64_t>>()) return static_cast<T>(box->value);
        if (const auto box = Object<Boxed<std::uint64_t>>()) return static_cast<T>(box->value);
    } else if constexpr (requires { Storage(std::in_place_type<T>); }) {
        if (const T* value = std::get_if<T>(&storage_)) return *value;
    } else {
        if (const auto box = Object<Boxed<T>>()) return box->value;
    }
    return std::nullopt;
}

}  // namespace Telvar
