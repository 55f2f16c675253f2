#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/maths.h"
#include "engine/render/graphics_resource.h"
#include "engine/render/render_state.h"

namespace Telvar::engine {

/// The number of a property's name: equal for equal names, and quicker to compare.
enum class PropertyId : int {};
PropertyId PropertyIdOf(std::string_view name);

/// GLSL passes with their render state, and the properties that materials give them. docs/rendering.md
/// describes the file. Passes are compiled when they are first drawn; a shader that does not compile is
/// logged once and draws magenta.
class Shader final : public GraphicsResource {
public:
    static constexpr std::string_view kBuiltinFolder = "shaders/";

    struct Property {
        PropertyId id;
        bool isTexture;
        Vector4 initial;  ///< For a texture, the colour that is read while there is none.
    };

    struct Pass {
        RenderState state;
        std::string vertex;  ///< Empty for the standard stage.
        std::string fragment;
    };

    /// From now on Find knows it. A bad directive is a FormatError that names `file` and the line.
    static Ref<Shader> Parse(std::string_view source, std::string file);

    /// The latest living shader of that name, else the built-in resource in kBuiltinFolder, else none.
    static Ref<Shader> Find(std::string_view name);

    /// A new one that draws magenta, to stand in for a file that could not be read; and a shared one.
    static Ref<Shader> Placeholder(std::string name);
    static Shader& Fallback();

    ~Shader() override;

    /// Whether the device compiles it. This starts the device.
    bool IsSupported() const;

    /// The render queue of its materials: lower ones are drawn first, and those past the opaque ones as
    /// transparent.
    int Queue() const { return queue_; }
    const std::vector<Pass>& Passes() const { return passes_; }
    const Property* FindProperty(PropertyId id) const;

    /// The uniforms of its properties, in GLSL.
    const std::string& Declarations() const { return declarations_; }

private:
    class Parser;

    Shader() = default;

    int queue_ = RenderQueue::kOpaque;
    std::vector<Property> properties_;
    std::string declarations_;
    std::vector<Pass> passes_;
};

}  // namespace Telvar::engine
