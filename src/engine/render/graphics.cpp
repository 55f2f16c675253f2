/*
 * Carries out immediate drawing by changing the current DrawContext's target and view and handing
 * clears, draws and reads to the one GlDevice. A blit makes its destination the target, fills the
 * viewport and leaves that target in place for later draws. Custom drawers are kept in one shared
 * list, which they join and leave through SetShown.
 */
#include "engine/render/graphics.h"

#include "base/error.h"
#include "engine/render/frame_drawing.h"
#include "engine/render/gl_device.h"

namespace Telvar::engine {
namespace {

// A type of its own, since Immortal is asked for by type alone.
struct ShownDrawers : std::vector<CustomDrawer*> {};

void BlitThrough(const Texture& source, RenderTexture& destination, const Material& material, int pass,
                 std::span<const Vector2> taps) {
    // A draw cannot read its own target; the device would bind the absent texture instead. The
    // source is copied first, and the copy lives until the inner call returns, which goes no
    // deeper because its source is now another texture.
    if (&source == &destination) {
        const TemporaryImage copy(source.Width(), source.Height());
        Graphics::Blit(source, *copy);
        return BlitThrough(*copy, destination, material, pass, taps);
    }
    Graphics::SetTarget(destination);
    FillViewport(material, {.pass = pass, .mainTexture = &source}, taps);
}

}  // namespace

bool Graphics::IsAvailable() {
    try {
        // A failed start arrives as StateError and becomes false; other errors pass through.
        GlDevice::Get();
        return true;
    } catch (const StateError&) {
        return false;
    }
}

void Graphics::SetTarget(RenderTexture& color, RenderTexture& depth) {
    DrawContext& context = DrawContext::Current();
    context.SetTarget(color, {0, 0, color.Size().x, color.Size().y});
    // Only the first image step's source is the picture that the scene was drawn into.
    const bool lacksDepth = &depth != &color && depth.DepthBits() == 0;
    // A texture given as its own depth is never replaced, even without depth bits.
    context.depth = lacksDepth && context.sceneImage ? context.sceneImage : &depth;
}

void Graphics::Clear(const std::optional<Color>& color, bool depth) {
    GlDevice::Get().Clear(color, depth);
}

void Graphics::SetView(const Matrix4& worldToCamera, const Matrix4& projection) {
    DrawContext::Current().SetView(worldToCamera, projection);
}

void Graphics::DrawMesh(const Mesh& mesh, const Matrix4& toWorld, const Material& material,
                        const DrawOptions& options) {
    GlDevice::Get().Draw({mesh, toWorld, material, options});
}

void Graphics::Blit(const Texture& source, RenderTexture& destination) {
    SetTarget(destination);
    // Copying a texture onto itself draws nothing, but it still becomes the target.
    if (&source != &destination) CopyToViewport(source);
}

void Graphics::Blit(const Texture& source, RenderTexture& destination, const Material& material, int pass) {
    BlitThrough(source, destination, material, pass, {});
}

void Graphics::BlitMultiTap(const Texture& source, RenderTexture& destination, const Material& material,
                            std::span<const Vector2> offsets) {
    BlitThrough(source, destination, material, -1, offsets);
}

void Graphics::ReadPixels(RenderTexture& source, Texture2D& destination) {
    // Must precede the read, which copies the pixels as they stand.
    FrameDrawing::CatchUp(source);
    GlDevice::Get().Read(source, destination);
}

Ref<Texture2D> Graphics::CaptureScreen() {
    const Ref<RenderTexture> screen = FrameDrawing::DrawScreen();
    const auto picture = MakeRef<Texture2D>(screen->Width(), screen->Height(), TextureFormat::Rgb);
    GlDevice::Get().Read(*screen, *picture);
    return picture;
}

int Graphics::DrawCount() {
    return GlDevice::Get().DrawCount();
}

const std::vector<CustomDrawer*>& CustomDrawer::Shown() {
    return Immortal<ShownDrawers>();
}

void CustomDrawer::SetShown(bool shown) {
    // Repeated calls do nothing, so a drawer is listed at most once.
    if (std::exchange(shown_, shown) == shown) return;
    if (shown) {
        FrameDrawing::Start();
        // Changes the vector that Shown returns, so no drawer may be shown or hidden while a loop
        // runs over it.
        Immortal<ShownDrawers>().push_back(this);
    } else {
        std::erase(Immortal<ShownDrawers>(), this);
    }
}

}  // namespace Telvar::engine
