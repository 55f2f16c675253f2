#pragma once

#include <optional>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace Telvar::engine {

/// A shader with values for its properties. Any name can be set, and values outlast a change of shader.
/// A getter gives what was set, else the shader's initial value, else zero.
class Material final : public Object {
public:
    static constexpr std::string_view kMainTexture = "_MainTex", kMainColor = "_Color";

    /// It takes the shader's name. Throws NullReferenceError for a missing shader.
    explicit Material(const Ref<Shader>& shader);

    /// Under the same name.
    Ref<Material> Copy() const;

    /// Without a living shader a material draws magenta.
    const Ref<Shader>& GetShader() const { return shader_; }
    void SetShader(Ref<Shader> shader) { shader_ = std::move(shader); }

    /// Whether the shader declares it.
    bool HasProperty(std::string_view name) const;

    /// A property's value as a number: the first of its four.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    /// A property's value as a colour.
    Color GetColor(std::string_view name) const { return Color::From(GetVector(name)); }
    /// A property's four numbers.
    Vector4 GetVector(std::string_view name) const;
    /// The texture that a property holds; none when it holds none.
    Ref<Texture> GetTexture(std::string_view name) const { return FindTexture(PropertyIdOf(name)); }

    /// Sets a property to a number.
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0, 0, 0}); }
    /// Sets a property to a colour.
    void SetColor(std::string_view name, const Color& value) { SetVector(name, value.ToVector()); }
    /// Sets a property's four numbers.
    void SetVector(std::string_view name, const Vector4& value);
    /// Sets the texture that a property holds.
    void SetTexture(std::string_view name, Ref<Texture> texture);

    /// The colour of the main colour property.
    Color MainColor() const { return GetColor(kMainColor); }
    void SetMainColor(const Color& color) { SetColor(kMainColor, color); }
    /// The texture of the main texture property.
    Ref<Texture> MainTexture() const { return GetTexture(kMainTexture); }
    void SetMainTexture(Ref<Texture> texture) { SetTexture(kMainTexture, std::move(texture)); }

    /// The shader's, unless one has been set. Below 0 goes back to the shader's.
    int Queue() const;
    void SetQueue(int queue) { queue_ = queue; }

    /// What has been set, or null.
    const Vector4* FindVector(PropertyId id) const;
    Texture* FindTexture(PropertyId id) const;

private:
    void Release() override;
    Ref<Object> Duplicate() const override;

    Ref<Shader> shader_;
    int queue_ = -1;
    std::vector<std::pair<PropertyId, Vector4>> vectors_;
    std::vector<std::pair<PropertyId, Ref<Texture>>> textures_;
};

}  // namespace Telvar::engine
