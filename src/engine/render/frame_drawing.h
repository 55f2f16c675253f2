#pragma once

#include "engine/render/camera.h"

namespace Telvar::engine {

/// The renderer's part in a frame. With a window it draws the cameras, then what lies over the screen, and
/// presents the picture. Headless, cameras only look, until somebody asks for pixels.
class FrameDrawing {
public:
    /// Joins the frame loop, once.
    static void Start();

    /// The picture of the screen, as large as Screen says.
    static RenderTexture& ScreenImage();

    /// Draws the whole picture now. Within a camera's drawing it gives what there is so far.
    static Ref<RenderTexture> DrawScreen();

    /// Has the cameras that a headless frame passed over draw into their target after all.
    static void CatchUp(const RenderTexture& target);
};

}  // namespace Telvar::engine
