/*
 * Keeps one shared object per enumeration value, and names what a Variant holds for error
 * messages.
 */
#include "base/variant.h"

#include <map>

#include "base/error.h"

namespace Telvar {
namespace {

struct EnumValues : std::map<std::pair<const Type*, int>, EnumValue*> {};

}  // namespace

Ref<EnumValue> EnumValue::Of(const Type& type, int number) {
    // The table holds plain pointers, so it keeps no value alive. A new key starts as null.
    EnumValue*& value = Immortal<EnumValues>()[{&type, number}];
    if (!value) value = new EnumValue(type, number);
    return value;
}

EnumValue::~EnumValue() {
    // Otherwise Of would hand out a pointer to the deleted object.
    Immortal<EnumValues>().erase({&type, number});
}

std::string Variant::TypeName() const {
    // A stored Ref is never empty, since the constructor turns an empty one into none.
    if (const auto* object = std::get_if<Ref<RefCounted>>(&storage_))
        return SimpleName(typeid(*object->Get()));
    // In the order of Storage's alternatives, as index() picks the name.
    constexpr const char* kNames[] = {"nil",     "boolean", "number",     "string", "Vector2",
                                      "Vector3", "Vector4", "Quaternion", "Color"};
    return kNames[storage_.index()];
}

bool Variant::operator==(const Variant& other) const {
    return storage_ == other.storage_;
}

void Variant::ThrowNot(const std::type_info& wanted) const {
    const std::string name = wanted == typeid(std::string) ? "string" : SimpleName(wanted);
    throw InvalidCastError("{} expected, got {}", name, TypeName());
}

}  // namespace Telvar
