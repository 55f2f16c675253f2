/*
 * Keeps OpenGL ES copies of textures, meshes and shaders in step with the engine's resources. Each
 * `Of` makes the copy on first use, compares revisions and uploads or compiles only after a
 * change, so it can be called for every draw. For textures and meshes it also leaves the copy
 * bound, a texture in whichever unit is active. The copies own their GL names and delete them when
 * destroyed, so both need the GL context.
 */
#include "engine/render/gl_copies.h"

#include <algorithm>

#include "base/error.h"
#include "base/log.h"
#include "base/scope.h"
#include "base/stock.h"
#include "base/text.h"

namespace Telvar::engine {
namespace {

/// The locations that the prelude gives them.
enum Attribute : GLuint { kPosition, kNormal, kColor, kUv, kUv2 };

using Source = GlProgram::Source;

// A uniform whose name is missing here counts as the material's. GL reports an array under the
// name of its first element, hence the "[0]".
constexpr std::pair<std::string_view, Source> kEngineUniforms[] = {
    {"uObjectToClip", Source::ObjectToClip},
    {"uObjectToWorld", Source::ObjectToWorld},
    {"uProjector", Source::Projector},
    {"uTaps[0]", Source::Taps},
    {"uHasLightmap", Source::HasLightmap},
    {"uLightmapTiling", Source::LightmapTiling},
    {"uLightmap", Source::Lightmap},
    {"uDepthTexture", Source::DepthTexture},
    {"uDepthNormalsTexture", Source::DepthNormalsTexture},
};

template <class Copy>
Copy& CopyOf(const GraphicsResource& resource) {
    auto& copy = resource.OnDevice();
    if (!copy) copy = std::make_unique<Copy>();
    // Unchecked, so a kind of resource must be asked for with the same Copy type each time.
    return static_cast<Copy&>(*copy);
}

/// True once after each change.
bool TakeChange(GraphicsResource::DeviceCopy& copy, const GraphicsResource& resource) {
    // The new revision is stored before the work is done. A shader that fails to compile is
    // therefore not tried again at every draw, only after its next change.
    return std::exchange(copy.revision, resource.Revision()) != resource.Revision();
}

void SetSampling(GLint minify, GLint magnify, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

void SetSampling(const Texture& texture) {
    const auto* picture = dynamic_cast<const Texture2D*>(&texture);
    const GLint filter = texture.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    // Only a Texture2D can have smaller levels here. A minifying filter that expects levels which
    // are not there would make the texture incomplete, and it would read as black.
    const bool useMipmaps = filter == GL_LINEAR && picture && picture->HasMipmaps();
    SetSampling(useMipmaps ? GL_LINEAR_MIPMAP_NEAREST : filter, filter,
                texture.wrap == TextureWrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
}

void Upload(const Texture2D& texture) {
    // Four bytes a pixel fit GL's default row alignment at any width. Unlike the storage of a
    // render texture, this can be given again in another size.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Width(), texture.Height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 texture.Pixels().data());
    if (texture.HasMipmaps()) glGenerateMipmap(GL_TEXTURE_2D);
}

void Allocate(const RenderTexture& texture, GlTexture& copy) {
    const GLenum format = texture.Format() == RenderTextureFormat::SingleChannel ? GL_R8 : GL_RGBA8;
    // Storage of this kind cannot be resized. Another size takes another RenderTexture, as in
    // FrameDrawing::ScreenImage.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, texture.Width(), texture.Height());
    // The depth name then stays 0. Any other number of bits gets the same format, 24 for depth and
    // 8 for stencil.
    if (texture.DepthBits() == 0) return;
    glGenTextures(1, &copy.depth);
    glBindTexture(GL_TEXTURE_2D, copy.depth);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH24_STENCIL8, texture.Width(), texture.Height());
    // Depth formats cannot be filtered in OpenGL ES 3, so anything but nearest would leave the
    // texture incomplete for shaders that read it.
    SetSampling(GL_NEAREST, GL_NEAREST, GL_CLAMP_TO_EDGE);
    // The caller goes on to set the sampling of whatever is bound, which has to be the color
    // texture again.
    glBindTexture(GL_TEXTURE_2D, copy.color);
}

template <class T>
GLsizeiptr SizeOf(const std::vector<T>& values) {
    return static_cast<GLsizeiptr>(values.size() * sizeof(T));
}

/// The attributes lie one after the other in one buffer.
void UploadVertices(const Mesh& mesh) {
    // Without a second set of coordinates the first one serves as both.
    const std::vector<Vector2>& uv2 = mesh.Uv2().empty() ? mesh.Uv() : mesh.Uv2();
    // Reserves the room for all attributes at once. A hundred vertices with only positions and uv
    // take 1200 + 800 + 800 = 2800 bytes: uv starts at 1200, and its copy as uv2 at 2000.
    glBufferData(GL_ARRAY_BUFFER,
                 SizeOf(mesh.Vertices()) + SizeOf(mesh.Normals()) + SizeOf(mesh.Colors()) +
                     SizeOf(mesh.Uv()) + SizeOf(uv2),
                 nullptr, GL_DYNAMIC_DRAW);
    GLintptr offset = 0;
    const auto add = [&](Attribute attribute, const auto& values) {
        // With its array off, the shader reads the attribute's constant value instead, which
        // SetDefaults chooses for normals and colors.
        if (values.empty()) return glDisableVertexAttribArray(attribute);
        glBufferSubData(GL_ARRAY_BUFFER, offset, SizeOf(values), values.data());
        // The number of components follows from the element type: a Vector3 is 12 bytes, so 3
        // floats.
        glVertexAttribPointer(attribute, sizeof values[0] / sizeof(float), GL_FLOAT, GL_FALSE, 0,
                              reinterpret_cast<const void*>(offset));
        glEnableVertexAttribArray(attribute);
        offset += SizeOf(values);
    };
    add(kPosition, mesh.Vertices());
    add(kNormal, mesh.Normals());
    add(kColor, mesh.Colors());
    add(kUv, mesh.Uv());
    add(kUv2, uv2);
}

void UploadIndices(const Mesh& mesh, std::vector<int>& starts) {
    // Holds one entry more than there are sub-meshes: sizes of 6 and 12 give 0, 6, 18. Sub-mesh i
    // ends where the next begins, so a run of neighbours is a single range of indices.
    starts.assign(1, 0);
    for (int i = 0; i < mesh.SubMeshCount(); ++i) {
        starts.push_back(starts.back() + static_cast<int>(mesh.Triangles(i).size()));
    }
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, starts.back() * sizeof(int), nullptr, GL_DYNAMIC_DRAW);
    for (int i = 0; i < mesh.SubMeshCount(); ++i) {
        const std::vector<int>& indices = mesh.Triangles(i);
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, starts[i] * sizeof(int), SizeOf(indices), indices.data());
    }
}

/// Throws what the compiler or the linker has to say when `status` is not met.
void Check(GLuint object, GLenum status, decltype(glGetShaderiv) query,
           decltype(glGetShaderInfoLog) readLog) {
    GLint succeeded = GL_FALSE;
    // Shaders and programs are queried by functions of the same shape, so the caller passes the
    // pair that fits the object.
    query(object, status, &succeeded);
    if (succeeded) return;
    char log[1024] = "";
    readLog(object, sizeof log, nullptr, log);
    throw FormatError(Replace(Trim(log), "\n", "; "));
}

void AddStage(GLuint program, GLenum kind, const Shader& shader, std::string_view body) {
    // GLSL wants the version on the very first line. The define comes before the prelude, so that
    // it can tell the two stages apart.
    const std::string source =
        fmt::format("#version 300 es\n#define {}\n{}{}{}", kind == GL_VERTEX_SHADER ? "VERTEX" : "FRAGMENT",
                    ReadStockFile("shaders/prelude.glsl"), shader.Declarations(), body);
    const char* text = source.c_str();
    const GLuint stage = glCreateShader(kind);
    // An attached shader is only marked for deletion and lives as long as the program holds it. If
    // the check throws, it goes at once.
    const ScopeExit release([stage] { glDeleteShader(stage); });
    glShaderSource(stage, 1, &text, nullptr);
    glCompileShader(stage);
    Check(stage, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
    glAttachShader(program, stage);
}

void ListUniforms(GlProgram& program, const Shader& shader) {
    GLint count = 0, units = 0;
    glGetProgramiv(program.name, GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i below writes to the program in use.
    glUseProgram(program.name);
    for (GLint i = 0; i < count; ++i) {
        char name[256] = "";
        GLint size = 0;
        GlProgram::Uniform uniform{Source::Material};
        glGetActiveUniform(program.name, i, sizeof name, nullptr, &size, &uniform.type, name);
        uniform.location = glGetUniformLocation(program.name, name);
        if (uniform.location < 0) continue;  // A member of the view's block.

        for (const auto& [known, source] : kEngineUniforms) {
            if (known == name) uniform.source = source;
        }
        uniform.property = PropertyIdOf(name);
        const Shader::Property* declared = shader.FindProperty(uniform.property);
        const bool isSampler = uniform.type == GL_SAMPLER_2D;
        // What the shader does not declare starts at 0, or at white for a sampler.
        uniform.initial = declared ? declared->initial : Vector4(isSampler ? 1 : 0);
        if (isSampler) {
            // Units are counted up within the program, so no two samplers share one. The one-pixel
            // texture made next carries the sampler's initial color.
            glUniform1i(uniform.location, uniform.unit = units++);
            uniform.absent = MakeRef<Texture2D>(1, 1);
            uniform.absent->SetPixel(0, 0, Color::From(uniform.initial));
        }
        program.uniforms.push_back(std::move(uniform));
    }
}

void Compile(GlProgram& program, const Shader& shader, const Shader::Pass& pass) {
    constexpr std::string_view kStandardStage = "void main() { StandardVertex(aPosition); }\n";
    // The name is stored before anything can throw, so the destructor of GlShader also deletes a
    // program that did not compile.
    program.name = glCreateProgram();
    AddStage(program.name, GL_VERTEX_SHADER, shader, pass.vertex.empty() ? kStandardStage : pass.vertex);
    AddStage(program.name, GL_FRAGMENT_SHADER, shader, pass.fragment);
    glLinkProgram(program.name);
    Check(program.name, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog);
    ListUniforms(program, shader);
}

}  // namespace

GlTexture& GlTexture::Of(const Texture& texture) {
    auto& copy = CopyOf<GlTexture>(texture);
    if (copy.color == 0) glGenTextures(1, &copy.color);
    // Uploading and sampling below both act on the bound texture, so this comes first.
    glBindTexture(GL_TEXTURE_2D, copy.color);
    if (TakeChange(copy, texture)) {
        if (const auto* target = dynamic_cast<const RenderTexture*>(&texture)) {
            Allocate(*target, copy);
        } else {
            // A cast to a reference throws for any texture that is neither of the two kinds.
            Upload(dynamic_cast<const Texture2D&>(texture));
            copy.blank = false;
        }
    }
    const std::pair wanted(texture.filter, texture.wrap);
    // GL keeps the parameters with the texture, so they are set only when the wanted pair differs
    // from the last one.
    if (std::exchange(copy.sampling, wanted) != wanted) SetSampling(texture);
    return copy;
}

GlTexture::~GlTexture() {
    // GL ignores the name 0, so a texture without depth, or one never made, needs no test.
    glDeleteTextures(1, &color);
    glDeleteTextures(1, &depth);
}

void GlMesh::SetDefaults() {
    // Used by meshes without normals or colors: up, and opaque white. These values belong to the
    // context and not to a vertex array, so they hold for all meshes.
    glVertexAttrib3f(kNormal, 0, 1, 0);
    glVertexAttrib4f(kColor, 1, 1, 1, 1);
}

const GlMesh& GlMesh::Of(const Mesh& mesh) {
    auto& copy = CopyOf<GlMesh>(mesh);
    if (copy.layout == 0) {
        glGenVertexArrays(1, &copy.layout);
        glGenBuffers(2, copy.buffers);
    }
    // The vertex array records the index buffer and the attribute pointers, so it has to be bound
    // before they are set. Later draws then need only this call.
    glBindVertexArray(copy.layout);
    if (TakeChange(copy, mesh)) {
        glBindBuffer(GL_ARRAY_BUFFER, copy.buffers[0]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, copy.buffers[1]);
        UploadVertices(mesh);
        UploadIndices(mesh, copy.starts);
    }
    return copy;
}

GlMesh::~GlMesh() {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(2, buffers);
}

const GlShader& GlShader::Of(const Shader& shader) {
    auto& copy = CopyOf<GlShader>(shader);
    if (!TakeChange(copy, shader)) return copy;
    try {
        for (const Shader::Pass& pass : shader.Passes()) Compile(copy.passes.emplace_back(), shader, pass);
        // Reached only when every pass has compiled, since the first failure leaves the loop.
        copy.compiles = true;
    } catch (const FormatError& error) {
        Log::Error("shader \"{}\" does not compile: {}", shader.Name(), error.what());
    }
    // A listener to the log may have destroyed it.
    return CopyOf<GlShader>(shader);
}

GlShader::~GlShader() {
    for (const GlProgram& pass : passes) glDeleteProgram(pass.name);
}

}  // namespace Telvar::engine
