#pragma once

#include <string>
#include <string_view>

#include "engine/scene/behaviour.h"
#include "engine/scene/fields.h"

namespace Telvar::engine {

/// What the engine knows of a concrete component type.
class ComponentType {
public:
    std::string name;  ///< In scene files.
    const Type* type;
    Ref<Component> (*create)();
    std::uint32_t steps;  ///< See Behaviour::StepsOf.
    FieldTable fields;

    /// Null for a name that no type has.
    static const ComponentType* Find(std::string_view name);

    /// Throws ArgumentError for a type that is abstract, or no component.
    static const ComponentType& Of(const Type& type);

    static void Register(ComponentType type);
};

/// Makes T a component that scenes can name and AddComponent can add. One line in T's source file:
///
///     static const engine::RegisterComponent<ManualFps> kRegistration;
template <std::derived_from<Component> T>
struct RegisterComponent {
    explicit RegisterComponent(std::string name = TypeOf<T>().Name()) {
        std::uint32_t steps = 0;
        if constexpr (std::derived_from<T, Behaviour>) steps = Behaviour::StepsOf<T>();
        const auto create = []() -> Ref<Component> { return new T; };
        ComponentType::Register({std::move(name), &TypeOf<T>(), create, steps, DescribeFields<T>()});
    }
};

}  // namespace Telvar::engine
