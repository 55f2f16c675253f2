/*
 * Turns draw calls into OpenGL ES 3 commands, with the target, the viewport and the view taken
 * from the current DrawContext. A draw settles on a shader, attaches the target, uploads the view
 * block if it differs, and then sets state and uniforms for each pass it runs. The device
 * remembers the attachments, view block, render state and scissor it last sent and skips repeats,
 * so GL calls that change these elsewhere would leave its memory wrong. Attaching can itself
 * change the state and the scissor, so it comes before either is set for a draw, a clear or a
 * present.
 */
#include "engine/render/gl_device.h"

#include <algorithm>
#include <cstring>
#include <glm/common.hpp>
#include <glm/matrix.hpp>

#include "base/error.h"
#include "base/numbers.h"
#include "engine/device/sdl.h"
#include "engine/device/window.h"
#include "engine/render/gl_copies.h"
#include "engine/scene/time.h"

namespace Telvar::engine {
namespace {

using Source = GlProgram::Source;

// In the order of their enumerations.
constexpr GLenum kCompares[] = {GL_NEVER,   GL_LESS,     GL_EQUAL,  GL_LEQUAL,
                                GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
// GL_INCR and GL_DECR stop at the ends of the stencil's range; they do not wrap round.
constexpr GLenum kStencilOperations[] = {GL_KEEP, GL_ZERO, GL_REPLACE, GL_INCR, GL_DECR, GL_INVERT};
constexpr GLenum kBlendFactors[] = {GL_ZERO,      GL_ONE,
                                    GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                    GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                    GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
                                    GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};

// The enumerator's number is the index, unchecked: 3 in kCompares gives GL_LEQUAL. A new
// enumerator needs its entry at the same place in the table.
template <class Enum>
GLenum ToGl(std::span<const GLenum> table, Enum value) {
    return table[static_cast<std::size_t>(value)];
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

/// Calls glViewport or glScissor with the nearest whole pixels.
void SetPixelRect(decltype(glViewport) set, const Rect& rect) {
    // Edges are rounded, not sizes, so rectangles that share an edge meet without a gap or an
    // overlap. From x 10.4 to 15.6 the edges become 10 and 16, and the width 6.
    const auto whole = [](float edge) { return std::clamp(Truncate(edge + 0.5), 0, Texture::kMaxSide); };
    // Edges left of or below the target become 0. The size is kept from going below 0, which GL
    // would reject.
    const int x = whole(rect.x), y = whole(rect.y);
    set(x, y, std::max(whole(rect.Max().x) - x, 0), std::max(whole(rect.Max().y) - y, 0));
}

// Lays the call's options over the pass's own state. They can turn colour writes off, but not on
// where the pass has them off.
RenderState StateFor(RenderState state, const DrawCall& call) {
    state.stencil = call.options.stencil.value_or(state.stencil);
    state.depthTest = call.options.depthTest.value_or(state.depthTest);
    state.colorWrite &= call.options.colorWrite;
    // Comes last so that it wins over a depthTest option. The stencil set above still applies.
    if (call.fillsViewport) {
        state.cull = Cull::Off;
        state.depthTest = Compare::Always;
        state.depthWrite = false;
    }
    return state;
}

// The call's shader goes before the material's. If the one chosen does not compile, the fallback
// is used, even where the material has another that would.
const Shader& UsableShader(const DrawCall& call) {
    // Held, since a script may hear of a compiler's error and take the shader off its material.
    const Ref<Shader> wanted =
        call.shader ? Ref(const_cast<Shader*>(call.shader)) : call.material.GetShader();
    return wanted && GlShader::Of(*wanted).compiles ? *wanted : Shader::Fallback();
}

/// The first index and the count.
std::pair<int, int> IndexRange(const DrawCall& call, const std::vector<int>& starts) {
    // Sub-meshes win over the index stretch in the options. With starts of {0, 30, 90}, sub-mesh 1
    // alone gives first 30 and count 60.
    if (call.subMeshCount > 0) {
        // Numbers past the end fall on the last entry, the count of all indices, so a sub-mesh
        // that does not exist gives a count of 0 and no read outside the buffer.
        const auto start = [&](std::size_t subMesh) { return starts[std::min(subMesh, starts.size() - 1)]; };
        const int first = start(call.firstSubMesh);
        return {first, start(call.firstSubMesh + call.subMeshCount) - first};
    }
    // With 90 indices, a stretch of 50 from index 60 is cut to the 30 that are left.
    const int first = std::clamp(call.options.firstIndex, 0, starts.back()), left = starts.back() - first;
    return {first, call.options.indexCount < 0 ? left : std::min(call.options.indexCount, left)};
}

// May return null, which BindSampler answers with the sampler's absent texture. The call's
// mainTexture replaces only the material's main texture, not its others.
const Texture* TextureFor(const GlProgram::Uniform& sampler, const DrawCall& call,
                          const DrawContext& context) {
    static const PropertyId kMainTexture = PropertyIdOf(Material::kMainTexture);
    switch (sampler.source) {
        case Source::Lightmap: return call.lightmap;
        case Source::DepthTexture: return context.depthTexture.Get();
        case Source::DepthNormalsTexture: return context.depthNormalsTexture.Get();
        default:
            if (sampler.property == kMainTexture && call.options.mainTexture) return call.options.mainTexture;
            return call.material.FindTexture(sampler.property);
    }
}

void BindSampler(const GlProgram::Uniform& sampler, const Texture* texture, const Texture* target) {
    // GlTexture::Of binds to whichever unit is active, so the unit must be chosen first.
    glActiveTexture(GL_TEXTURE0 + sampler.unit);
    // What a draw reads from its own target is undefined, and so is memory that was never written.
    if (texture && texture->IsAlive() && texture != target) {
        const GlTexture& copy = GlTexture::Of(*texture);
        // Of has just bound the colour texture; this puts the depth texture in its place on the
        // same unit.
        if (sampler.source == Source::DepthTexture) glBindTexture(GL_TEXTURE_2D, copy.depth);
        if (!copy.blank) return;
    }
    // Also replaces a blank copy that was bound just above.
    GlTexture::Of(*sampler.absent);
}

// Passes on as many components as the uniform's type has, starting at x. For int and bool only x
// counts, without its fraction: 2.9 becomes 2. Types not listed are left alone.
void SetNumbers(const GlProgram::Uniform& uniform, const Vector4& value) {
    switch (uniform.type) {
        case GL_FLOAT: return glUniform1fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC2: return glUniform2fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC3: return glUniform3fv(uniform.location, 1, &value.x);
        case GL_FLOAT_VEC4: return glUniform4fv(uniform.location, 1, &value.x);
        case GL_BOOL:
        case GL_INT: return glUniform1i(uniform.location, Truncate(value.x));
    }
}

void SetMatrix(const GlProgram::Uniform& uniform, const Matrix4& value) {
    glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &value[0].x);
}

// Turns offsets in source pixels into texture coordinates: 1 pixel across a source 256 wide
// becomes 1/256. A call with taps must therefore also have a mainTexture. Taps after the fourth
// are ignored.
void SetTaps(const GlProgram::Uniform& uniform, const DrawCall& call) {
    std::array<Vector2, 4> taps;
    for (std::size_t i = 0; i < std::min(taps.size(), call.taps.size()); ++i) {
        taps[i] = call.taps[i] / call.options.mainTexture->Size();
    }
    glUniform2fv(uniform.location, taps.size(), &taps[0].x);
}

void SetValue(const GlProgram::Uniform& uniform, const DrawCall& call, const DrawContext& context) {
    switch (uniform.source) {
        case Source::ObjectToClip:
            // For a viewport fill, toWorld already leads to clip space, so the camera plays no
            // part.
            return SetMatrix(uniform, call.fillsViewport ? call.toWorld : context.worldToClip * call.toWorld);
        case Source::ObjectToWorld: return SetMatrix(uniform, call.toWorld);
        case Source::Projector: return SetMatrix(uniform, call.projector ? *call.projector : Matrix4());
        case Source::Taps: return SetTaps(uniform, call);
        case Source::HasLightmap: return SetNumbers(uniform, Vector4(call.lightmap ? 1 : 0));
        case Source::LightmapTiling: return SetNumbers(uniform, call.lightmapTiling);
        default:
            // What the material does not set takes the uniform's initial value, so nothing lingers
            // from an earlier draw with the same program.
            const Vector4* value = call.material.FindVector(uniform.property);
            return SetNumbers(uniform, value ? *value : uniform.initial);
    }
}

}  // namespace

GlDevice& GlDevice::Get() {
    struct Attempt {
        Attempt() {
            // Catching the error here lets the attempt be kept with its reason, which later calls
            // report without starting again.
            try {
                device = new GlDevice;
            } catch (const Error& error) {
                failure = error.what();
            }
        }
        GlDevice* device = nullptr;
        std::string failure;
    };
    const Attempt& attempt = Immortal<Attempt>();
    if (!attempt.device) throw StateError("nothing can be drawn: {}", attempt.failure);
    return *attempt.device;
}

GlDevice::GlDevice() {
    // Has to come first: GL calls need a current context, and creating one makes it current.
    if (!Sdl().GL_CreateContext(&Window::Native())) throw IoError("no OpenGL ES 3: {}", Sdl().GetError());
    // Stepped time does not wait for the display when a picture is presented.
    Sdl().GL_SetSwapInterval(Time::IsStepped() ? 0 : 1);

    // One framebuffer and one block of view uniforms stay bound for good.
    GLuint framebuffer = 0, viewBlock = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glGenBuffers(1, &viewBlock);
    // This also binds the buffer to the general uniform target, which is where glBufferData here
    // and in UploadView writes.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, viewBlock);
    // Sends view_ as it stands, so that UploadView's comparison is right from the first draw.
    glBufferData(GL_UNIFORM_BUFFER, sizeof view_, &view_, GL_DYNAMIC_DRAW);
    glDisable(GL_DITHER);
    GlMesh::SetDefaults();
}

void GlDevice::Clear(const std::optional<Color>& color, bool depth) {
    const DrawContext& context = DrawContext::Current();
    BindTarget(context);
    // glClear obeys the colour, depth and stencil write masks, so those of the last draw must not
    // remain.
    SetState({});
    // glClear ignores the viewport, so a viewport smaller than the target, such as 400x600 in
    // 800x600, is enforced with the scissor.
    SetScissor(context.viewport.Size() == context.color->Size() ? std::nullopt
                                                                : std::optional(context.viewport));
    if (color) glClearColor(color->r, color->g, color->b, color->a);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

void GlDevice::Draw(const DrawCall& call) {
    const Shader& shader = UsableShader(call);
    const GlShader& programs = GlShader::Of(shader);
    // Checked after the shader is settled, since a script may run there and its effect on the mesh
    // has to count.
    if (!call.mesh.IsAlive() || call.mesh.VertexCount() == 0) return;

    const DrawContext& context = DrawContext::Current();
    BindTarget(context);
    UploadView(context);
    SetScissor(call.options.scissor);
    // A negative determinant, as from a scale of (-1, 1, 1), reverses the winding of the
    // triangles. Two reversals cancel out, hence the comparisons in place of an "or".
    const bool mirrored = call.mirrored != (glm::determinant(glm::mat3(call.toWorld)) < 0);
    glFrontFace(mirrored != Graphics::invertCulling ? GL_CCW : GL_CW);
    // Of also leaves the mesh bound, which the draws below rely on.
    const auto [first, count] = IndexRange(call, GlMesh::Of(call.mesh).starts);

    // A pass beyond the last becomes the last: 5 of 2 passes gives 1. -1 stays -1 and runs them
    // all.
    const int onlyPass = std::min(call.options.pass, static_cast<int>(programs.passes.size()) - 1);
    for (int pass = 0; pass < std::ssize(programs.passes); ++pass) {
        if (onlyPass >= 0 && pass != onlyPass) continue;
        SetState(StateFor(shader.Passes()[pass].state, call));
        SetUniforms(programs.passes[pass], call, context);
        // Lines take the vertices in pairs, in their order; the indices and the range play no
        // part.
        if (call.asLines) {
            glDrawArrays(GL_LINES, 0, call.mesh.VertexCount());
        } else {
            // With an index buffer bound, the pointer is an offset in bytes: first 30 gives 120.
            glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                           reinterpret_cast<const void*>(first * sizeof(int)));
        }
        // Counts passes, so a shader with two passes adds 2 for one call.
        ++drawCount_;
    }
}

void GlDevice::Read(const RenderTexture& source, Texture2D& destination) {
    destination.RequireAlive();
    // A source that was never drawn into is cleared here, so it reads as zeros.
    Attach(source, &source);
    // Rows are spaced by the destination's width. Without this, a source 100 wide would be packed
    // tightly into a destination 256 wide and come out skewed.
    glPixelStorei(GL_PACK_ROW_LENGTH, destination.Width());
    glReadPixels(0, 0, std::min(source.Width(), destination.Width()),
                 std::min(source.Height(), destination.Height()), GL_RGBA, GL_UNSIGNED_BYTE,
                 destination.Pixels().data());
    destination.Apply();
}

void GlDevice::Present(const RenderTexture& picture) {
    Attach(picture, &picture);
    // The blit obeys the scissor, and one left by a draw would cut the picture.
    SetScissor(std::nullopt);
    int width = 0, height = 0;
    Sdl().GL_GetDrawableSize(&Window::Native(), &width, &height);
    GLint framebuffer = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    // Framebuffer 0 is the window. Only the draw side changes, so the blit still reads from the
    // picture attached above.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, picture.Width(), picture.Height(), 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                      picture.Size() == Vector2(width, height) ? GL_NEAREST : GL_LINEAR);
    Sdl().GL_SwapWindow(&Window::Native());
    // Attach and the draws expect the device's own framebuffer to be bound.
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
}

void GlDevice::Attach(const RenderTexture& color, const RenderTexture* depth) {
    color.RequireAlive();
    // The id 0 stands for no depth texture.
    const std::pair wanted(color.InstanceId(), depth && depth->IsAlive() ? depth->InstanceId() : 0);
    if (std::exchange(attached_, wanted) == wanted) return;

    const auto attachDepth = [](GLuint texture) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    };
    GlTexture& copy = GlTexture::Of(color);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.color, 0);
    // On first use the texture's own depth is attached, so that its colour, depth and stencil are
    // all cleared together, whichever depth was asked for.
    if (std::exchange(copy.blank, false)) {
        attachDepth(copy.depth);
        SetState({});
        SetScissor(std::nullopt);
        glClearColor(0, 0, 0, 0);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    // Texture 0 detaches the depth that an earlier target left behind.
    attachDepth(wanted.second != 0 ? GlTexture::Of(*depth).depth : 0);
}

void GlDevice::BindTarget(const DrawContext& context) {
    if (!context.color) throw StateError("there is no target to draw into");
    Attach(*context.color, context.depth.Get());
    SetPixelRect(glViewport, context.viewport);
}

void GlDevice::UploadView(const DrawContext& context) {
    ViewUniforms wanted = context.uniforms;
    wanted.viewport = {context.viewport.Min(), context.viewport.Size()};
    wanted.time = {Time::GameTime(), 0, 0, 0};
    // Draws that share a view, a viewport and a game time upload the block once.
    if (std::memcmp(&wanted, &view_, sizeof view_) == 0) return;
    view_ = wanted;
    glBufferData(GL_UNIFORM_BUFFER, sizeof view_, &view_, GL_DYNAMIC_DRAW);
}

void GlDevice::SetUniforms(const GlProgram& program, const DrawCall& call, const DrawContext& context) {
    // glUniform calls act on the program in use, so this comes before the loop.
    glUseProgram(program.name);
    for (const GlProgram::Uniform& uniform : program.uniforms) {
        if (uniform.type == GL_SAMPLER_2D) {
            BindSampler(uniform, TextureFor(uniform, call, context), context.color.Get());
        } else {
            SetValue(uniform, call, context);
        }
    }
}

void GlDevice::SetState(const RenderState& state) {
    // state_ starts empty, so the first call sends everything.
    if (std::exchange(state_, state) == state) return;

    // Alpha accumulates as coverage, so that a render texture can be laid over something else in turn.
    const GLenum source = ToGl(kBlendFactors, state.source),
                 destination = ToGl(kBlendFactors, state.destination);
    // One and zero simply overwrite, which needs no blending.
    Switch(GL_BLEND, source != GL_ONE || destination != GL_ZERO);
    // With source alpha and its complement, 0.5 over 0.5 gives 0.5 + 0.5 * 0.5 = 0.75. Weighting
    // the source's alpha by itself would give 0.5.
    glBlendFuncSeparate(source, destination, source == GL_SRC_ALPHA ? GL_ONE : source, destination);
    glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);

    Switch(GL_CULL_FACE, state.cull != Cull::Off);
    glCullFace(state.cull == Cull::Front ? GL_FRONT : GL_BACK);

    // GL writes no depth while the test is off, so a state that writes must keep it on even when
    // everything passes.
    Switch(GL_DEPTH_TEST, state.depthTest != Compare::Always || state.depthWrite);
    glDepthFunc(ToGl(kCompares, state.depthTest));
    glDepthMask(state.depthWrite);
    Switch(GL_POLYGON_OFFSET_FILL, state.depthOffset != 0);
    glPolygonOffset(state.depthOffset, state.depthOffset);

    const StencilState& stencil = state.stencil;
    Switch(GL_STENCIL_TEST, stencil != StencilState());
    glStencilFunc(ToGl(kCompares, stencil.compare), stencil.reference, stencil.readMask);
    // The stencil changes only where both the stencil and the depth test pass.
    glStencilOp(GL_KEEP, GL_KEEP, ToGl(kStencilOperations, stencil.onPass));
    glStencilMask(stencil.writeMask);
}

void GlDevice::SetScissor(const std::optional<Rect>& pixels) {
    // scissor_ starts empty and GL starts with the scissor test off, so the two agree before the
    // first call.
    if (std::exchange(scissor_, pixels) == pixels) return;
    Switch(GL_SCISSOR_TEST, pixels.has_value());
    if (pixels) SetPixelRect(glScissor, *pixels);
}

bool Shader::IsSupported() const {
    // The order matters: Of needs a started device, which IsAvailable sees to. Asking may
    // therefore start the device and compile the shader.
    return IsAlive() && Graphics::IsAvailable() && GlShader::Of(*this).compiles;
}

}  // namespace Telvar::engine
