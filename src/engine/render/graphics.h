#pragma once

#include <optional>
#include <span>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace Telvar::engine {

class Camera;

/// What one draw does differently from its mesh and its material.
struct DrawOptions {
    int pass = -1;  ///< Below 0: all of them.

    /// A stretch of the mesh's indices, counted through all its sub-meshes. A count below 0: to the end.
    int firstIndex = 0;
    int indexCount = -1;

    const Texture* mainTexture = nullptr;
    std::optional<Rect> scissor;  ///< In the pixels of the target, from its bottom left.
    std::optional<StencilState> stencil;
    std::optional<Compare> depthTest;
    bool colorWrite = true;
};

/// Drawing at once: from an image step, a CustomDrawer or a camera's stage callback, or into a render
/// texture at any time. All of it starts the device, and throws StateError when there is none.
class Graphics {
public:
    /// Whether there is a device. This tries to start it.
    static bool IsAvailable();

    /// Draws go to all of `color` from now on, tested against the depth buffer of `depth`, which has the
    /// same size. Within an image step, the source's depth is always that of the scene.
    static void SetTarget(RenderTexture& color) { SetTarget(color, color); }
    static void SetTarget(RenderTexture& color, RenderTexture& depth);

    /// The viewport of the target. Clearing depth clears the stencil too.
    static void Clear(const std::optional<Color>& color, bool depth);

    /// A camera sets its own, which hold during its image steps too.
    static void SetView(const Matrix4& worldToCamera, const Matrix4& projection);

    /// For views in a mirror: swaps front and back faces.
    static inline bool invertCulling = false;

    static void DrawMesh(const Mesh& mesh, const Matrix4& toWorld, const Material& material,
                         const DrawOptions& options = {});

    /// Fills `destination`, which becomes the target, with a copy of `source`, or with what the material's
    /// passes make of it as their "_MainTex". Depth plays no part.
    static void Blit(const Texture& source, RenderTexture& destination);
    static void Blit(const Texture& source, RenderTexture& destination, const Material& material,
                     int pass = -1);

    /// As Blit, and the shader's vTaps are shifted by up to four offsets, in pixels of the source.
    static void BlitMultiTap(const Texture& source, RenderTexture& destination, const Material& material,
                             std::span<const Vector2> offsets);

    /// Copies as much as fits, from bottom left to bottom left, and applies it.
    static void ReadPixels(RenderTexture& source, Texture2D& destination);

    /// Draws all cameras and what lies over the screen as things stand now, headless or not.
    static Ref<Texture2D> CaptureScreen();

    /// How many draws the device has been given so far.
    static int DrawCount();
};

/// Where something stands among the transparent renderers of a camera.
struct DrawOrder {
    int sortingLayer = 0;  ///< See SortingLayerValue.
    int sortingOrder = 0;
    float distance = 0;  ///< From the camera.
};

/// Something that draws itself with Graphics::DrawMesh, in cameras or over the screen, while it is shown.
/// It is asked only when there is drawing to do, maybe several times in a frame, and must call no script.
class CustomDrawer {
public:
    CustomDrawer(const CustomDrawer&) = delete;
    CustomDrawer& operator=(const CustomDrawer&) = delete;

    static const std::vector<CustomDrawer*>& Shown();
    void SetShown(bool shown);

    /// None when that camera does not draw it.
    virtual std::optional<DrawOrder> OrderIn(const Camera&) const { return std::nullopt; }

    /// None when it is not drawn over the screen, after all cameras.
    virtual std::optional<DrawOrder> OrderOverScreen() const { return std::nullopt; }

    /// The target and the view are the camera's. Over the screen there is no camera, and x and y of the
    /// world are pixels from the bottom left. The stencil buffer is for the drawer to clean up.
    virtual void Draw(const Camera* camera) = 0;

protected:
    CustomDrawer() = default;
    virtual ~CustomDrawer() { SetShown(false); }

private:
    bool shown_ = false;
};

}  // namespace Telvar::engine
