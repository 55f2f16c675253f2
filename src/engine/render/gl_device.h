#pragma once

#include <optional>
#include <string>

#include "engine/render/draw_context.h"

namespace Telvar::engine {

struct GlProgram;

/// The OpenGL ES 3 context, on the game's window. It draws as the current DrawContext says, always into a
/// render texture, and sends the driver only the state that has changed.
class GlDevice {
public:
    /// Starts it on first use. Where that fails, this and every later call throw a StateError that says why.
    static GlDevice& Get();

    void Clear(const std::optional<Color>& color, bool depth);
    void Draw(const DrawCall& call);
    void Read(const RenderTexture& source, Texture2D& destination);

    /// Shows the picture in the window.
    void Present(const RenderTexture& picture);

    int DrawCount() const { return drawCount_; }

private:
    GlDevice();

    void Attach(const RenderTexture& color, const RenderTexture* depth);
    void BindTarget(const DrawContext& context);
    void UploadView(const DrawContext& context);
    void SetUniforms(const GlProgram& program, const DrawCall& call, const DrawContext& context);
    void SetState(const RenderState& state);
    void SetScissor(const std::optional<Rect>& pixels);

    std::pair<int, int> attached_;  ///< The instance ids of the colour and the depth target.
    ViewUniforms view_;
    std::optional<RenderState> state_;
    std::optional<Rect> scissor_;
    int drawCount_ = 0;
};

}  // namespace Telvar::engine
