#pragma once

#include "engine/ui/canvas_batch.h"

namespace Telvar::engine {

/// Where a canvas draws.
enum class CanvasMode {
    Overlay,  ///< Over the screen, after all cameras.
    Camera,   ///< Fills its camera's view. Without a camera it is an overlay.
    World,    ///< Stands in the scene, for every camera that sees its layer.
};

/// Draws the graphics on and below its object, parents first, and builds its batches again only when one of
/// them has changed.
///
/// The topmost canvas, the root, sets the mode and the scale. One below it hides its part of the tree while
/// it is disabled, and with `ownSorting` draws that part by itself, outside the masks above.
class Canvas final : public ui::Element, private CustomDrawer {
public:
    static void Describe(Fields<Canvas>& fields);

    /// The running ones.
    static const std::vector<Canvas*>& All();

    /// The frame's UI rebuild, now: fits the canvases, applies the layouts and builds the meshes.
    static void ForceUpdate();

    using WillRenderCallback = Delegate<void(), struct WillRenderTag>;
    static inline WillRenderCallback willRender;  ///< Begins every rebuild.

    CanvasMode mode = CanvasMode::Overlay;  ///< Where it draws.
    Ref<Camera> camera;                     ///< The camera whose view it fills, in the Camera mode.
    float cameraDistance = 100;             ///< How far in front of its camera it stands, in the Camera mode.
    bool fitCamera = false;    ///< Sizes an orthographic camera so that the canvas has a world scale of 1.
    bool pixelPerfect = true;  ///< Each graphic begins at a whole pixel.
    /// Whether it sorts its graphics by its own order and layer, rather than its parent canvas's.
    bool ownSorting = false;
    /// Higher orders are drawn over lower ones in the same layer.
    int sortingOrder = 0;
    /// The sorting layer it is drawn in, by name.
    std::string sortingLayerName = "Default";

    /// Call this after writing one of its fields.
    void Refresh();

    const Canvas& Root() const;

    /// The canvas that draws this one's graphics, and whose sorting therefore counts.
    const Canvas& Sorter() const;

    /// The root's camera; none for an overlay.
    Ref<Camera> ViewCamera() const;

    /// Pixels for one unit.
    float ScaleFactor() const { return Root().scaleFactor_; }

    /// A root's grid of pixels; none unless it is pixel-perfect and on the screen.
    std::optional<ui::PixelGrid> Grid() const;

    /// As of the latest rebuild. Empty unless it is its own Sorter.
    const ui::CanvasBatch& Batch() const { return batch_; }

private:
    void EnableStep() override;
    void DisableStep() override;

    std::optional<DrawOrder> OrderIn(const Camera& viewer) const override;
    std::optional<DrawOrder> OrderOverScreen() const override;
    void Draw(const Camera* viewer) override { batch_.Draw(viewer != nullptr); }

    Canvas* Above() const;
    void Fit();
    void Rebatch();

    float scaleFactor_ = 1;
    std::optional<ui::Surroundings> batchedIn_;
    ui::CanvasBatch batch_;
};

namespace ui {

/// Chooses the scale factor of the root canvas on its object.
class CanvasScaler final : public Element {
public:
    static void Describe(Fields<CanvasScaler>& fields);

    /// Screen pixels to one unit of the canvas, when it does not scale with the screen; kept between 0.01 and
    /// 1000.
    float scaleFactor = 1;
    bool scaleWithScreen = false;  ///< The reference resolution counts, and not `scaleFactor`.
    /// The screen size, in pixels, that the layout was made for.
    Vector2 referenceResolution{1136, 640};
    float match = 0;  ///< 0 keeps the reference width, 1 its height.

    float FactorFor(Vector2 pixels) const;

    /// Call this after writing one of its fields.
    void Refresh();

private:
    void EnableStep() override { Refresh(); }
};

}  // namespace ui
}  // namespace Telvar::engine
