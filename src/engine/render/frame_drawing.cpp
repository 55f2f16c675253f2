/*
 * Hooks two steps into the frame loop: one runs the cameras, the other draws the overlays and
 * presents the screen image. Both share a single Frame, whose lists are filled, walked and emptied
 * within one step. Scripts called on the way may ask for pixels, so DrawScreen and CatchUp check
 * IsBusy before they start another walk. Headless, cameras look instead of drawing.
 */
#include "engine/render/frame_drawing.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

#include "base/log.h"
#include "base/scope.h"
#include "engine/device/screen.h"
#include "engine/device/window.h"
#include "engine/render/camera_pass.h"
#include "engine/render/gizmos.h"
#include "engine/render/gl_device.h"
#include "engine/scene/frame_loop.h"

namespace Telvar::engine {
namespace {

struct Frame {
    Ref<RenderTexture> screen;
    std::vector<Ref<Camera>> cameras;
    DrawList overlays;
    bool busy = false;  ///< One of the two lists is being walked.
};

bool DrawsBefore(const Ref<Camera>& a, const Ref<Camera>& b) {
    // False sorts before true, so cameras with a target go first and their textures are ready for
    // those that draw to the screen.
    return std::pair(!a->target, a->order) < std::pair(!b->target, b->order);
}

/// In the order of drawing. One camera's failure is logged.
template <class Work>
void ForEachCamera(Work work) {
    Frame& frame = Immortal<Frame>();
    const ScopedValue busy(frame.busy, true);
    for (Camera* camera : Camera::All()) {
        // The upper bound keeps cameras that tie in the order in which All() lists them. The walk
        // uses this list of references, so a camera destroyed on the way does not upset it.
        frame.cameras.insert(std::ranges::upper_bound(frame.cameras, Ref(camera), DrawsBefore), camera);
    }
    for (const Ref<Camera>& camera : frame.cameras) {
        // An earlier camera's callbacks may have stopped this one.
        if (camera->IsRunning()) RunLogged([&] { work(*camera); });
    }
    frame.cameras.clear();
}

bool IsBusy() {
    return Immortal<Frame>().busy || CameraPass::IsInside();
}

void DrawCameras() {
    {
        // Starts from an empty context and restores the former one at the end of the block, before
        // any camera draws.
        const ScopedValue context(DrawContext::Current(), {});
        Graphics::SetTarget(FrameDrawing::ScreenImage());
        Graphics::Clear(kBlack, true);
    }
    ForEachCamera([](Camera& camera) { camera.Render(); });
}

void DrawOverlays() {
    Frame& frame = Immortal<Frame>();
    const ScopedValue busy(frame.busy, true);
    const ScopedValue context(DrawContext::Current(), {});
    // Also runs when a drawer throws, so no overlay is left for the next frame.
    const ScopeExit clear([&] { frame.overlays.Clear(); });
    frame.overlays.SortOverScreen();

    constexpr float kDepthRange = 10'000;
    Graphics::SetTarget(FrameDrawing::ScreenImage());
    Graphics::Clear(std::nullopt, true);
    // One unit is one pixel, with the origin at the lower left: on a screen of 1280 by 720, x runs
    // from 0 to 1280. The view flips z, so a greater z lies farther away.
    Graphics::SetView(
        Compose({}, {}, {1, 1, -1}),
        glm::orthoRH_NO(0.0f, Screen::Size().x, 0.0f, Screen::Size().y, -kDepthRange, kDepthRange));
    // SetView has just filled in the scene's fog, so this has to follow it.
    DrawContext::Current().uniforms.fog = {};
    frame.overlays.DrawTransparent(nullptr, nullptr);
}

/// A window without a device is reported once, and the game goes on unseen.
bool ShowsFrames() {
    // Initialised once, so the attempt and its log entry are not repeated and the answer holds for
    // the rest of the run.
    static const bool shows = !Window::IsHeadless() && RunLogged(GlDevice::Get);
    return shows;
}

void RunCameras() {
    // Comes before the cameras, which show the lines gathered here.
    Gizmos::Collect();
    ShowsFrames() ? DrawCameras() : ForEachCamera(CameraPass::Look);
    Visibility::Settle();
}

// Overlays wait until now, since the GUI steps come after the cameras.
void Present() {
    if (!ShowsFrames()) return;
    DrawOverlays();
    GlDevice::Get().Present(FrameDrawing::ScreenImage());
}

}  // namespace

void FrameDrawing::Start() {
    static bool started = false;
    if (std::exchange(started, true)) return;
    FrameLoop::Join(Phase::Cameras, RunCameras);
    FrameLoop::Join(Phase::Present, Present);
}

RenderTexture& FrameDrawing::ScreenImage() {
    Ref<RenderTexture>& screen = Immortal<Frame>().screen;
    // A change of size makes a new texture, so whoever keeps the picture for longer needs a Ref to
    // it.
    if (!screen || screen->Size() != Screen::Size()) {
        screen = MakeRef<RenderTexture>(Screen::Width(), Screen::Height(), 24);
        screen->SetName("Screen");
    }
    return *screen;
}

Ref<RenderTexture> FrameDrawing::DrawScreen() {
    if (!IsBusy()) {
        DrawCameras();
        DrawOverlays();
    }
    return &ScreenImage();
}

void FrameDrawing::CatchUp(const RenderTexture& target) {
    // With a window the cameras have drawn in their turn already. While busy, a second walk would
    // change the list under the first.
    if (ShowsFrames() || IsBusy()) return;
    ForEachCamera([&](Camera& camera) {
        if (camera.target.Get() == &target) camera.Render();
    });
}

void Camera::Render() {
    RequireAlive();
    CameraPass::Draw(*this, target ? *target : FrameDrawing::ScreenImage());
}

}  // namespace Telvar::engine
