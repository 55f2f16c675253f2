#pragma once

#include "engine/render/draw_context.h"
#include "engine/render/draw_list.h"

namespace Telvar::engine {

/// One camera's turn. Its callbacks may destroy anything and render other cameras.
class CameraPass {
public:
    /// Draws into `output`, which is the camera's target or the screen.
    static void Draw(Camera& camera, RenderTexture& output);

    /// Only finds out what the camera sees, and raises its stages.
    static void Look(Camera& camera);

    /// Whether a pass is under way.
    static bool IsInside();

    /// Has the camera that is sending "OnWillRender" make its depth texture in this turn, whatever its mode.
    static void RequestDepthTexture() { DrawContext::Current().wantsDepthTexture = true; }

private:
    explicit CameraPass(Camera& camera);
    ~CameraPass();

    bool Prepare(bool drawing);
    void DrawInto(RenderTexture& output, const Rect& viewport);
    void DrawDepthTextures(const Rect& viewport);
    void DrawScene(RenderTexture& target, const Rect& viewport);
    void ClearBackground();
    void FindImageSteps();
    void RunImageSteps(RenderTexture& scene, RenderTexture& output, const Rect& viewport);

    struct Workspace;

    const Ref<Camera> camera_;
    Workspace& work_;
    TemporaryImage depth_, depthNormals_;
};

}  // namespace Telvar::engine
