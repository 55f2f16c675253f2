#include "engine/scene/fields.h"

#include <algorithm>

#include "base/error.h"

namespace Telvar::engine {

void FieldTable::Read(void* self, const JsonNode& node, References& references,
                      std::initializer_list<std::string_view> ignored) const {
    for (const auto& [key, value] : node.Members()) {
        const bool known =
            std::ranges::count(fields, key, &Field::name) + std::ranges::count(ignored, key) > 0;
        if (!known) value.Fail("there is no such field");
    }
    for (const Field& field : fields) {
        const std::optional<JsonNode> value = node.Find(field.name);
        if (!value) continue;
        try {
            field.read(self, *value, references);
        } catch (const ArgumentError& refusal) {  // A setter's, which does not know the file.
            value->Fail(refusal.what());
        }
    }
}

void FieldTable::Copy(const void* original, void* self, const CloneMap& map) const {
    for (const Field& field : fields) field.copy(original, self, map);
}

void FieldTable::Drop(void* self) const {
    for (const Field& field : fields) {
        if (field.drop) field.drop(self);
    }
}

const Message* FieldTable::FindMessage(std::string_view name) const {
    const auto found = std::ranges::find(messages, name, &Message::name);
    return found == messages.end() ? nullptr : &*found;
}

void detail::ReadValue(Rect& value, const JsonNode& node, References&) {
    const Vector4 numbers = node.AsVector4();
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

void detail::ReadValue(Bounds& value, const JsonNode& node, References&) {
    value = {node["center"].AsVector3(), node["extents"].AsVector3()};
}

}  // namespace Telvar::engine
