#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"

// The device's copies of textures, meshes and shaders. Each `Of` makes the copy or brings it up to date, and
// needs the device to have started. Only the device includes this file.

namespace Telvar::engine {

struct GlTexture final : GraphicsResource::DeviceCopy {
    /// Leaves the colour texture bound to the active unit.
    static GlTexture& Of(const Texture& texture);
    ~GlTexture() override;

    GLuint color = 0;
    GLuint depth = 0;   ///< With the stencil; 0 for none.
    bool blank = true;  ///< Of a render texture: its memory has never been written.
    std::optional<std::pair<FilterMode, TextureWrap>> sampling;
};

struct GlMesh final : GraphicsResource::DeviceCopy {
    /// Gives the attributes that a mesh may lack their values.
    static void SetDefaults();

    /// Leaves it bound.
    static const GlMesh& Of(const Mesh& mesh);
    ~GlMesh() override;

    GLuint layout = 0;
    GLuint buffers[2] = {};   ///< Vertices, indices.
    std::vector<int> starts;  ///< The first index of each sub-mesh, and then the count of all.
};

/// One compiled pass.
struct GlProgram {
    /// Where a uniform's value comes from.
    enum class Source {
        Material,
        ObjectToClip,
        ObjectToWorld,
        Projector,
        Taps,
        HasLightmap,
        LightmapTiling,
        Lightmap,
        DepthTexture,
        DepthNormalsTexture,
    };

    struct Uniform {
        Source source;
        GLint location;
        GLenum type;
        PropertyId property;
        Vector4 initial;
        GLint unit;             ///< Of a sampler.
        Ref<Texture2D> absent;  ///< What a sampler reads without a texture.
    };

    GLuint name = 0;
    std::vector<Uniform> uniforms;
};

struct GlShader final : GraphicsResource::DeviceCopy {
    static const GlShader& Of(const Shader& shader);
    ~GlShader() override;

    std::vector<GlProgram> passes;
    bool compiles = false;
};

}  // namespace Telvar::engine
