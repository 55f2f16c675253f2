/*
 * Registers the canvas side of the user interface with scripts: rect transforms, canvases and
 * their groups, sprites, fonts, text meshes and the canvas scaler, with the enums they use.
 * Members whose change has to go with a redraw or a new layout are added through SettingsOf, which
 * is given the class's Refresh; the others are plain variables, or properties with their own
 * getters and setters. Lambdas adapt engine calls whose arguments or results would not suit a
 * script, such as an axis, a fixed set of corners or three-dimensional bounds.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_utility.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_mesh.h"
#include "host/bindings/ui_members.h"
#include "host/bindings/ui_wraps.h"

namespace Telvar {

using namespace engine;

void Engine_RectTransformWrap::Register(script::State& state) {
    // SetWidth and SetHeight fix the axis of SetLength, so scripts need not pass one. The rect has
    // no setter; a script changes it through the anchors, offsets, sizeDelta or these two.
    state.Class<RectTransform, Transform>()
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta)
        .Property("offsetMin", &RectTransform::OffsetMin, &RectTransform::SetOffsetMin)
        .Property("offsetMax", &RectTransform::OffsetMax, &RectTransform::SetOffsetMax)
        .Property("rect", &RectTransform::LocalRect)
        .Method("SetWidth", [](RectTransform& self, float width) { self.SetLength(kHorizontal, width); })
        .Method("SetHeight", [](RectTransform& self, float height) { self.SetLength(kVertical, height); })
        .Method("GetWorldCorners",
                [](const RectTransform& self) {
                    // Kept in a local so that begin and end belong to the same object. Calling
                    // WorldCorners() once for each could pair iterators of two separate results.
                    const auto corners = self.WorldCorners();
                    return std::vector(corners.begin(), corners.end());
                })
        .Event("reapplyDrivenProperties", &RectTransform::reapplyDrivenProperties);
}

void Engine_RectUtilityWrap::Register(script::State& state) {
    state.StaticClass("RectUtility")
        .Static("WorldToScreen", &RectUtility::WorldToScreen)
        .Static("ScreenToLocal", &RectUtility::ScreenToLocal)
        .Static("ContainsScreenPoint", &RectUtility::ContainsScreenPoint)
        .Static("PixelAdjustedRect", &RectUtility::PixelAdjustedRect)
        .Static("EnclosingRect", [](const Transform& root) {
            // Flattens the bounds to x and y and drops the depth: a minimum of (-10, 5, 0) and a
            // size of (20, 30, 1) give a Rect of -10, 5, 20, 30.
            const Bounds bounds = RectUtility::EnclosingBounds(root);
            return Rect{bounds.Min().x, bounds.Min().y, bounds.Size().x, bounds.Size().y};
        });
}

void Engine_CanvasWrap::Register(script::State& state) {
    // The class and its ordinary members are built first, as the argument; the Add calls then work
    // on what SettingsOf answers. Root() gives a const Canvas, and the cast takes that off so that
    // a script can change the root as it can any other canvas.
    SettingsOf<&Canvas::Refresh>(
        state.Class<Canvas, Behaviour>()
            .Static("ForceUpdate", &Canvas::ForceUpdate)
            .Event("willRender", &Canvas::willRender)
            .Property("scaleFactor", &Canvas::ScaleFactor)
            /// The outermost canvas above it, or itself.
            .Property("root", [](Canvas& self) { return const_cast<Canvas*>(&self.Root()); }))
        .Add<&Canvas::mode>("mode")
        .Add<&Canvas::camera>("camera")
        .Add<&Canvas::cameraDistance>("cameraDistance")
        .Add<&Canvas::fitCamera>("fitCamera")
        .Add<&Canvas::pixelPerfect>("pixelPerfect")
        .Add<&Canvas::ownSorting>("ownSorting")
        .Add<&Canvas::sortingOrder>("sortingOrder")
        .Add<&Canvas::sortingLayerName>("sortingLayerName");
}

void Engine_CanvasModeWrap::Register(script::State& state) {
    using enum CanvasMode;
    // Inside this function Camera means the enumerator, which hides the class engine::Camera that
    // the using directive brings in. The using enum has to stay within the function for that
    // reason.
    state.Enum<CanvasMode>().Value("Overlay", Overlay).Value("Camera", Camera).Value("World", World);
}

void Engine_CanvasGroupWrap::Register(script::State& state) {
    // Three of these go through setters, while takesPointer is a bare field that scripts write
    // directly.
    state.Class<CanvasGroup, Behaviour>()
        .Property("alpha", &CanvasGroup::Alpha, &CanvasGroup::SetAlpha)
        .Property("interactable", &CanvasGroup::IsInteractable, &CanvasGroup::SetInteractable)
        .Property("independent", &CanvasGroup::IsIndependent, &CanvasGroup::SetIndependent)
        .Variable("takesPointer", &CanvasGroup::takesPointer);
}

void Engine_SpriteWrap::Register(script::State& state) {
    // The two defaults belong to the last two parameters, so a script may pass the texture alone:
    // the area is then an empty optional and the border a default Vector4. The properties have no
    // setters, so another area or border takes another sprite.
    state.Class<Sprite, Object>()
        .Constructor<Ref<Texture>, std::optional<Rect>, Vector4>({Variant(), Vector4()})
        .Property("texture", &Sprite::GetTexture)
        .Property("rect", &Sprite::Area)
        .Property("border", &Sprite::Border);
}

void Engine_FontWrap::Register(script::State& state) {
    // No constructor is registered here; default is the font that scripts can get from this table.
    state.Class<Font, Object>()
        .StaticProperty("default", &Font::Default)
        .Property("lineHeight", &Font::LineHeight);
}

void Engine_FontStyleWrap::Register(script::State& state) {
    using enum FontStyle;
    state.Enum<FontStyle>()
        .Value("Normal", Normal)
        .Value("Bold", Bold)
        .Value("Italic", Italic)
        .Value("BoldAndItalic", BoldAndItalic);
}

void Engine_TextAlignmentWrap::Register(script::State& state) {
    using enum TextAlignment;
    state.Enum<TextAlignment>()
        .Value("UpperLeft", UpperLeft)
        .Value("UpperCenter", UpperCenter)
        .Value("UpperRight", UpperRight)
        .Value("MiddleLeft", MiddleLeft)
        .Value("MiddleCenter", MiddleCenter)
        .Value("MiddleRight", MiddleRight)
        .Value("LowerLeft", LowerLeft)
        .Value("LowerCenter", LowerCenter)
        .Value("LowerRight", LowerRight);
}

void Engine_TextMeshWrap::Register(script::State& state) {
    SettingsOf<&TextMesh::Refresh>(state.Class<TextMesh, Renderer>())
        .Add<&TextMesh::text>("text")
        .Add<&TextMesh::font>("font")
        .Add<&TextMesh::fontSize>("fontSize")
        .Add<&TextMesh::worldSize>("worldSize")
        .Add<&TextMesh::alignment>("alignment")
        .Add<&TextMesh::color>("color");
}

void Engine_UI_CanvasScalerWrap::Register(script::State& state) {
    using ui::CanvasScaler;
    // All four fields go through SettingsOf, so none can be written from a script without Refresh
    // being involved.
    SettingsOf<&CanvasScaler::Refresh>(state.Class<CanvasScaler, ui::Element>())
        .Add<&CanvasScaler::scaleFactor>("scaleFactor")
        .Add<&CanvasScaler::scaleWithScreen>("scaleWithScreen")
        .Add<&CanvasScaler::referenceResolution>("referenceResolution")
        .Add<&CanvasScaler::match>("match");
}

}  // namespace Telvar
