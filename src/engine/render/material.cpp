/*
 * Stores a material's values as short lists of id and value pairs, one list for vectors and one
 * for textures. Setters write through Store and the Find methods read through Lookup; both accept
 * ids that the shader does not declare. GetVector and Queue turn to the shader only when nothing
 * has been set here.
 */
#include "engine/render/material.h"

namespace Telvar::engine {
namespace {

// The return type follows the table's constness. The pointer holds only until the table grows or
// is cleared.
template <class Table>
auto Lookup(Table& table, PropertyId id) -> decltype(&table[0].second) {
    for (auto& [key, value] : table) {
        if (key == id) return &value;
    }
    return nullptr;
}

template <class Value>
void Store(std::vector<std::pair<PropertyId, Value>>& table, PropertyId id, Value value) {
    if (Value* stored = Lookup(table, id)) {
        *stored = std::move(value);
    } else {
        table.emplace_back(id, std::move(value));
    }
}

}  // namespace

Material::Material(const Ref<Shader>& shader) : shader_(shader) {
    shader->RequireAlive();
    SetName(shader->Name());
}

Ref<Material> Material::Copy() const {
    // The constructor insists on a living shader, which this material may not have. The copy
    // therefore starts on the fallback and then takes over the name and shader, even a null one.
    auto copy = MakeRef<Material>(&Shader::Fallback());
    copy->SetName(Name());
    copy->shader_ = shader_;
    copy->queue_ = queue_;
    copy->vectors_ = vectors_;
    copy->textures_ = textures_;
    return copy;
}

bool Material::HasProperty(std::string_view name) const {
    return shader_ && shader_->FindProperty(PropertyIdOf(name));
}

Vector4 Material::GetVector(std::string_view name) const {
    const PropertyId id = PropertyIdOf(name);
    if (const Vector4* value = FindVector(id)) return *value;
    const Shader::Property* declared = shader_ ? shader_->FindProperty(id) : nullptr;
    // A texture property has no numbers to give, so it yields the zero vector.
    return declared && !declared->isTexture ? declared->initial : Vector4();
}

void Material::SetVector(std::string_view name, const Vector4& value) {
    Store(vectors_, PropertyIdOf(name), value);
}

void Material::SetTexture(std::string_view name, Ref<Texture> texture) {
    Store(textures_, PropertyIdOf(name), std::move(texture));
}

int Material::Queue() const {
    // 0 is a queue that can be set; only negative values defer to the shader.
    if (queue_ >= 0) return queue_;
    return shader_ ? shader_->Queue() : RenderQueue::kOpaque;
}

const Vector4* Material::FindVector(PropertyId id) const {
    return Lookup(vectors_, id);
}

Texture* Material::FindTexture(PropertyId id) const {
    const Ref<Texture>* texture = Lookup(textures_, id);
    // A missing entry and an entry that holds no texture both give null.
    return texture && *texture ? texture->Get() : nullptr;
}

void Material::Release() {
    // The set vectors and the queue stay; only references to other objects are dropped.
    shader_ = nullptr;
    textures_.clear();
}

Ref<Object> Material::Duplicate() const {
    const Ref<Material> copy = Copy();
    copy->SetName(Name() + "(Clone)");
    return copy;
}

}  // namespace Telvar::engine
