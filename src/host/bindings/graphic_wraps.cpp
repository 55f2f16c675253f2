#include "engine/ui/image.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/mask.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/text.h"
#include "host/bindings/ui_members.h"
#include "host/bindings/ui_wraps.h"

namespace Telvar {

using namespace engine;
using namespace engine::ui;

namespace {

template <class T>
auto LayoutSettings(script::State& state) {
    return SettingsOf<&T::SetLayoutDirty>(state.Class<T, Element>());
}

template <class T>
auto GroupSettings(script::State& state) {
    return LayoutSettings<T>(state).template Add<&T::padding>("padding").template Add<&T::alignment>(
        "alignment");
}

/// The least or the preferred size that the layout wishes for the rectangle along one axis.
template <Axis kAxis, float SizeWish::*kNumber>
float WishOf(const RectTransform& rectangle) {
    return LayoutUtility::WishOf(rectangle, kAxis).*kNumber;
}

}  // namespace

void Engine_UI_GraphicWrap::Register(script::State& state) {
    state.Class<Graphic, Element>()
        .Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("material", &Graphic::GetMaterial, &Graphic::SetMaterial)
        .Property("mainTexture", &Graphic::MainTexture)
        .Property("rectTransform", &Graphic::Rectangle)
        .Property("tint", &Graphic::Tint)
        .Variable("takesPointer", &Graphic::takesPointer)
        .StaticProperty("defaultMaterial", &Graphic::DefaultMaterial)
        .Method("FadeTint", &Graphic::FadeTint)
        .Method("SetVerticesDirty", &Graphic::SetVerticesDirty)
        .Method("SetLayoutDirty", &Graphic::SetLayoutDirty)
        .Method("SetMaterialDirty", &Graphic::SetMaterialDirty)
        .Event("verticesDirtied", &Graphic::verticesDirtied)
        .Event("layoutDirtied", &Graphic::layoutDirtied)
        .Event("materialDirtied", &Graphic::materialDirtied);
}

void Engine_UI_MaskableGraphicWrap::Register(script::State& state) {
    state.Class<MaskableGraphic, Graphic>().Property("maskable", &MaskableGraphic::IsMaskable,
                                                     &MaskableGraphic::SetMaskable);
}

void Engine_UI_ImageWrap::Register(script::State& state) {
    state.Class<Image, MaskableGraphic>()
        .Property("sprite", &Image::GetSprite, &Image::SetSprite)
        .Property("mode", &Image::Mode, &Image::SetMode)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Property("fillReversed", &Image::IsFillReversed, &Image::SetFillReversed)
        .Property("keepAspect", &Image::KeepsAspect, &Image::SetKeepAspect)
        .Method("TakePictureSize", &Image::TakePictureSize);
}

void Engine_UI_ImageModeWrap::Register(script::State& state) {
    using enum ImageMode;
    state.Enum<ImageMode>()
        .Value("Simple", Simple)
        .Value("Sliced", Sliced)
        .Value("Tiled", Tiled)
        .Value("FillHorizontal", FillHorizontal)
        .Value("FillVertical", FillVertical)
        .Value("FillRadial", FillRadial);
}

void Engine_UI_RawImageWrap::Register(script::State& state) {
    state.Class<RawImage, MaskableGraphic>()
        .Property("texture", &RawImage::MainTexture, &RawImage::SetTexture)
        .Property("uvRect", &RawImage::UvRect, &RawImage::SetUvRect)
        .Method("TakePictureSize", &RawImage::TakePictureSize);
}

void Engine_UI_TextWrap::Register(script::State& state) {
    state.Class<Text, MaskableGraphic>()
        .Property("text", &Text::GetText, &Text::SetText)
        .Property("font", &Text::GetFont, &Text::SetFont)
        .Property("fontSize", &Text::FontSize, &Text::SetFontSize)
        .Property("fontStyle", &Text::GetFontStyle, &Text::SetFontStyle)
        .Property("lineSpacing", &Text::LineSpacing, &Text::SetLineSpacing)
        .Property("alignment", &Text::Alignment, &Text::SetAlignment)
        .Property("wrap", &Text::Wraps, &Text::SetWrap)
        .Property("truncate", &Text::Truncates, &Text::SetTruncate);
}

void Engine_UI_MaskWrap::Register(script::State& state) {
    state.Class<Mask, Element>().Property("showGraphic", &Mask::ShowsGraphic, &Mask::SetShowGraphic);
}

void Engine_UI_VertexStreamWrap::Register(script::State& state) {
    state.Class<VertexStream>()
        .Constructor<>()
        .Property("vertexCount", &VertexStream::VertexCount)
        .Property("indexCount", &VertexStream::IndexCount)
        .Method("GetVertex",
                [](VertexStream& self, int index) {
                    const Vertex& vertex = self.At(index);
                    return std::tuple(vertex.position, vertex.color, vertex.uv);
                })
        .Method("AddVertex",
                [](VertexStream& self, Vector3 position, Color color, Vector2 uv) {
                    self.AddVertex({position, color, uv});
                })
        .Method("AddTriangle", &VertexStream::AddTriangle)
        .Method("AddQuad",
                [](VertexStream& self, const Rect& area, Color color) { self.AddQuad(area, color); })
        .Method("GetTriangles",
                [](const VertexStream& self) {
                    const auto triangles = MakeRef<List<Vertex>>();
                    self.GetTriangles(triangles->items);
                    return triangles;
                })
        .Method("SetTriangles", [](VertexStream& self, List<Vertex>& list) { self.SetTriangles(list.items); })
        .Method("Clear", &VertexStream::Clear);
}

void Engine_UI_MeshEffectWrap::Register(script::State& state) {
    state.Class<MeshEffect, Element>().Method("ModifyMesh", &MeshEffect::ModifyMesh);
}

void Engine_UI_ShadowWrap::Register(script::State& state) {
    SettingsOf<&Shadow::SetVerticesDirty>(state.Class<Shadow, MeshEffect>())
        .Add<&Shadow::effectColor>("effectColor")
        .Add<&Shadow::effectDistance>("effectDistance")
        .Add<&Shadow::useGraphicAlpha>("useGraphicAlpha");
}

void UIEffects_GradientWrap::Register(script::State& state) {
    SettingsOf<&Gradient::SetVerticesDirty>(state.Class<Gradient, MeshEffect>())
        .Add<&Gradient::startColor>("startColor")
        .Add<&Gradient::endColor>("endColor")
        .Add<&Gradient::horizontal>("horizontal");
}

void Engine_UI_LayoutElementWrap::Register(script::State& state) {
    LayoutSettings<LayoutElement>(state)
        .Add<&LayoutElement::minWidth>("minWidth")
        .Add<&LayoutElement::preferredWidth>("preferredWidth")
        .Add<&LayoutElement::flexibleWidth>("flexibleWidth")
        .Add<&LayoutElement::minHeight>("minHeight")
        .Add<&LayoutElement::preferredHeight>("preferredHeight")
        .Add<&LayoutElement::flexibleHeight>("flexibleHeight")
        .Add<&LayoutElement::ignoreLayout>("ignoreLayout");
}

void Engine_UI_LayoutUtilityWrap::Register(script::State& state) {
    state.StaticClass("LayoutUtility")
        .Static("GetMinWidth", &WishOf<kHorizontal, &SizeWish::min>)
        .Static("GetPreferredWidth", &WishOf<kHorizontal, &SizeWish::preferred>)
        .Static("GetMinHeight", &WishOf<kVertical, &SizeWish::min>)
        .Static("GetPreferredHeight", &WishOf<kVertical, &SizeWish::preferred>)
        .Static("GetProperty", &LayoutUtility::GetProperty)
        .Static("Apply", &LayoutUtility::Apply);
}

void Engine_UI_SizeFitterWrap::Register(script::State& state) {
    LayoutSettings<SizeFitter>(state)
        .Add<&SizeFitter::fitWidth>("fitWidth")
        .Add<&SizeFitter::fitHeight>("fitHeight");
}

void Engine_UI_StackLayoutWrap::Register(script::State& state) {
    GroupSettings<StackLayout>(state)
        .Add<&StackLayout::vertical>("vertical")
        .Add<&StackLayout::spacing>("spacing")
        .Add<&StackLayout::controlWidth>("controlWidth")
        .Add<&StackLayout::controlHeight>("controlHeight")
        .Add<&StackLayout::expandWidth>("expandWidth")
        .Add<&StackLayout::expandHeight>("expandHeight");
}

void Engine_UI_GridLayoutWrap::Register(script::State& state) {
    GroupSettings<GridLayout>(state)
        .Add<&GridLayout::cellSize>("cellSize")
        .Add<&GridLayout::spacing>("spacing")
        .Add<&GridLayout::columns>("columns");
}

}  // namespace Telvar
