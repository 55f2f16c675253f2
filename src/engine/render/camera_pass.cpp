/*
 * Runs a camera's pass: callbacks and culling first, then the depth pictures, the scene and the
 * image steps. Draw does all of it, while Look culls and raises the callbacks without drawing. A
 * pass takes a workspace and puts its own DrawContext in place of the current one, and its
 * destructor undoes both, so one camera can render from within another's pass. Callbacks may
 * destroy the camera, so the pass holds it by a reference that it tests after they have run.
 */
#include "engine/render/camera_pass.h"

#include <algorithm>
#include <array>

#include "base/error.h"
#include "engine/render/gizmos.h"
#include "engine/render/gl_device.h"
#include "engine/render/lighting.h"
#include "engine/scene/event.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace Telvar::engine {

/// The storage of the pass at one level of nesting.
struct CameraPass::Workspace {
    static constexpr int kLevels = 8;

    static Workspace& Enter(Camera& camera) {
        auto& levels = Immortal<std::array<Workspace, kLevels>>();
        // Searches all levels, so a camera is also found when others render in between. Leave sets
        // the camera of a level to null, so finished passes do not match.
        if (std::ranges::count(levels, &camera, &Workspace::camera) != 0) {
            throw StateError("camera \"{}\" cannot render while it is rendering", camera.Name());
        }
        // Both checks come before the first change, so a throw leaves the outer passes as they
        // were.
        if (entered == kLevels) throw StateError("cameras render within each other {} deep", kLevels);
        Workspace& level = levels[entered++];
        level.camera = &camera;
        level.outerContext = DrawContext::Current();
        return level;
    }

    // Frees the innermost level, so passes must end in the reverse order of their start. As local
    // variables they do, even when an exception ends them.
    void Leave() {
        DrawContext::Current() = std::exchange(outerContext, {});
        imageSteps.clear();
        list.Clear();
        camera = nullptr;
        --entered;
    }

    static inline int entered = 0;

    Camera* camera = nullptr;
    DrawContext outerContext;
    DrawList list;
    std::vector<Ref<Behaviour>> imageSteps;
};

namespace {

constexpr int kDepthBits = 24;

bool Has(DepthTextureMode mode, DepthTextureMode flag) {
    // True when the flag adds no bit: Both | Depth is 3, which is Both, but DepthNormals | Depth
    // is 3 and not 2.
    return (mode | flag) == mode;
}

Rect AtOrigin(const Rect& rect) {
    return {0, 0, rect.width, rect.height};
}

TemporaryImage ImageFor(const Rect& viewport, int depthBits) {
    return {static_cast<int>(viewport.width), static_cast<int>(viewport.height), depthBits};
}

Ref<Material> SkyOf(const Camera& camera) {
    const Ref<Skybox> own = camera.GetComponent<Skybox>();
    // The camera's own skybox counts only while it is enabled and has a material. Otherwise the
    // one from the settings is used.
    return own && own->IsEnabled() && own->material ? own->material : RenderSettings::Current().skybox;
}

// Skybox is included: the colour lies under the sky, and shows when there is none.
bool ClearsColor(const Camera& camera) {
    return camera.clearMode != ClearMode::Depth && camera.clearMode != ClearMode::Nothing;
}

/// Fills `image` with what `output` shows in the viewport.
void CopyBackground(const RenderTexture& output, const Rect& viewport, RenderTexture& image) {
    DrawContext::Current().SetTarget(image, AtOrigin(viewport));
    // The size and the corner are given as parts of the output: a viewport 100 wide at x 100, in
    // an output 200 wide, has 0.5 for both.
    CopyToViewport(output, {viewport.Size() / output.Size(), viewport.Min() / output.Size()});
}

}  // namespace

void CameraPass::Draw(Camera& camera, RenderTexture& output) {
    GlDevice::Get();  // Without a device, fail before any callback has run.
    // Tested after Prepare, since a callback may also destroy the output.
    const Ref<RenderTexture> held = &output;
    const Rect viewport = camera.PixelRect();
    CameraPass pass(camera);
    // Prepare comes first in the condition, so the callbacks run even for an empty viewport.
    if (pass.Prepare(true) && held && viewport.width > 0 && viewport.height > 0)
        pass.DrawInto(output, viewport);
}

void CameraPass::Look(Camera& camera) {
    CameraPass pass(camera);
    // DrawScene raises postRender in a drawing pass. Here nothing is drawn, so it is raised
    // directly.
    if (pass.Prepare(false)) Raise(Camera::postRender, pass.camera_);
}

bool CameraPass::IsInside() {
    return Workspace::entered > 0;
}

// If Enter throws, the destructor does not run, and the context of the outer pass stays untouched.
CameraPass::CameraPass(Camera& camera) : camera_(&camera), work_(Workspace::Enter(camera)) {
    DrawContext::Current() = {.camera = camera_};
}

CameraPass::~CameraPass() {
    work_.Leave();
}

/// False when a callback has destroyed the camera.
bool CameraPass::Prepare(bool drawing) {
    Raise(Camera::preCull, camera_);
    if (!camera_) return false;
    // Culls after preCull, so that changes a callback makes to the camera still count.
    work_.list.Cull(*camera_);
    if (drawing) work_.list.Announce();
    if (camera_) Raise(Camera::preRender, camera_);
    return bool(camera_);
}

void CameraPass::DrawInto(RenderTexture& output, const Rect& viewport) {
    // Asks for the matrices only now, so those set in the callbacks are used.
    DrawContext::Current().SetView(camera_->WorldToCamera(), camera_->Projection());
    FindImageSteps();
    work_.list.Sort(*camera_);
    DrawDepthTextures(viewport);
    if (work_.imageSteps.empty()) return DrawScene(output, viewport);

    const TemporaryImage scene = ImageFor(viewport, kDepthBits);
    Graphics::SetTarget(*scene);
    Graphics::Clear(std::nullopt, true);
    // A camera that keeps the colour draws over what the output already shows, so the separate
    // image must start with that.
    if (!ClearsColor(*camera_)) CopyBackground(output, viewport, *scene);
    // The image is only as large as the viewport, so drawing starts at its corner and not at the
    // viewport's place in the output.
    DrawScene(*scene, AtOrigin(viewport));
    RunImageSteps(*scene, output, viewport);
}

void CameraPass::DrawDepthTextures(const Rect& viewport) {
    DrawContext& context = DrawContext::Current();
    const auto begin = [&](TemporaryImage& image, const std::optional<Color>& background) {
        image = ImageFor(viewport, kDepthBits);
        image->filter = FilterMode::Point;
        Graphics::SetTarget(*image);
        Graphics::Clear(background, true);
    };
    if (context.wantsDepthTexture || Has(camera_->depthTextureMode, DepthTextureMode::Depth)) {
        // In their own shaders, so that what is cut out or moved there is so here.
        begin(depth_, std::nullopt);
        work_.list.DrawOpaque(nullptr, {.colorWrite = false});
        // Set once the picture is complete, so the context does not offer it to the shaders that
        // are still drawing it.
        context.depthTexture = depth_.Get();
    }
    if (Has(camera_->depthTextureMode, DepthTextureMode::DepthNormals)) {
        begin(depthNormals_, Color{0.5f, 0.5f, 1, 1});
        work_.list.DrawOpaque(StockMaterial("Hidden/DepthNormals").GetShader().Get());
        context.depthNormalsTexture = depthNormals_.Get();
    }
}

void CameraPass::DrawScene(RenderTexture& target, const Rect& viewport) {
    DrawContext::Current().SetTarget(target, viewport);
    ClearBackground();

    const Ref<Shader> replacement = camera_->replacementShader ? camera_->replacementShader : nullptr;
    work_.list.DrawOpaque(replacement.Get());
    // A replacement shader leaves out the projectors. They come after the opaque objects, and
    // before the transparent ones are drawn over both.
    for (std::size_t i = 0; !replacement && i < Projector::All().size(); ++i) {
        const Projector& projector = *Projector::All()[i];
        if (Layers::Mask(projector.Owner().Layer()) & camera_->cullingMask)
            work_.list.DrawProjection(projector);
    }
    work_.list.DrawTransparent(replacement.Get(), camera_.Get());
    // Only in the main camera's pass, so other cameras do not repeat them.
    if (camera_ == Camera::Main()) Gizmos::Draw();
    // With image steps this comes before them, while the picture is still in the separate image.
    if (camera_) Raise(Camera::postRender, camera_);
}

void CameraPass::ClearBackground() {
    if (camera_->clearMode == ClearMode::Nothing) return;
    // The depth is cleared in each mode that gets here, the colour in all but Depth.
    Graphics::Clear(ClearsColor(*camera_) ? std::optional(camera_->backgroundColor) : std::nullopt, true);
    if (camera_->clearMode != ClearMode::Skybox) return;
    if (const Ref<Material> sky = SkyOf(*camera_)) FillViewport(*sky);
}

void CameraPass::FindImageSteps() {
    for (const Ref<Component>& component : camera_->Owner().Components()) {
        const Ref<Behaviour> step = component.As<Behaviour>();
        // Keeps the order of the components, which is the order in which the steps work on the
        // picture.
        if (step && step->IsRunning() && step->HasStep(Step::Image)) work_.imageSteps.push_back(step);
    }
}

void CameraPass::RunImageSteps(RenderTexture& scene, RenderTexture& output, const Rect& viewport) {
    DrawContext::Current().sceneImage = &scene;
    // Equal sizes mean that the viewport is the whole output, so the last step can write there
    // without a further copy.
    const bool fillsOutput = viewport.Size() == output.Size();
    TemporaryImage latest;
    for (const Ref<Behaviour>& step : work_.imageSteps) {
        RenderTexture& source = latest.Get() ? *latest : scene;
        const bool isDirect = fillsOutput && step == work_.imageSteps.back();
        // Each step reads the result of the one before. With three steps and a full viewport:
        // scene to a first image, that to a second, and that to the output.
        TemporaryImage next = isDirect ? TemporaryImage() : ImageFor(viewport, 0);
        RenderTexture& destination = isDirect ? output : *next;
        // A step that an earlier one has stopped, or that fails, is replaced by a plain copy, so
        // the chain still carries the picture on.
        if (!step->IsRunning() || !RunLogged([&] { step->RunImageStep(source, destination); })) {
            Graphics::Blit(source, destination);
        }
        // Gives up the previous source only here, after the step has read it.
        latest = std::move(next);
    }
    if (fillsOutput) return;
    DrawContext::Current().SetTarget(output, viewport);
    // DrawInto comes here with at least one step, and none wrote directly to the output, so
    // `latest` holds an image.
    CopyToViewport(*latest);
}

Ref<Camera> Camera::Current() {
    // The context belongs to the innermost pass, so after a nested one ends this is the outer
    // camera again.
    return DrawContext::Current().camera;
}

}  // namespace Telvar::engine
