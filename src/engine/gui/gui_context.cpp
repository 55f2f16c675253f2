/*
 * Runs an ImGui frame inside the engine's frame and turns its result into one mesh and a list of
 * batches. The first control calls Open, which rebuilds the font if need be, feeds the input and
 * begins a window over the whole screen. The Gui phase calls Close, which ends the ImGui frame and
 * collects its draw lists, and Draw then submits the batches. Glyphs are rendered by the engine's
 * Font and painted into ImGui's atlas, whose texture the material carries.
 */
#include "engine/gui/gui_context.h"

#include <imgui.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "base/text.h"
#include "engine/device/device.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/render/mesh_draft.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"
#include "engine/ui/font.h"

namespace Telvar::engine {
namespace {

// The baseline lies 11 pixels below the top of a line, so a glyph that rises 9 above it starts at
// 11 - 9 = 2.
constexpr int kFontSize = 12, kLineHeight = 14, kBaseline = 11;

// clang-format off
constexpr std::pair<ImGuiKey, Key> kKeys[] = {
    {ImGuiKey_Tab, Key::Tab}, {ImGuiKey_Enter, Key::Enter}, {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_LeftArrow, Key::Left}, {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_Home, Key::Home}, {ImGuiKey_End, Key::End},
    {ImGuiKey_Backspace, Key::Backspace}, {ImGuiKey_Delete, Key::Delete}, {ImGuiKey_Space, Key::Space},
    {ImGuiKey_A, KeyOf('a')}, {ImGuiKey_C, KeyOf('c')}, {ImGuiKey_V, KeyOf('v')},
    {ImGuiKey_X, KeyOf('x')}, {ImGuiKey_Y, KeyOf('y')}, {ImGuiKey_Z, KeyOf('z')},
};
// clang-format on

const char* ClipboardText(void*) {
    // ImGui reads the pointer after this function has returned, so the text needs a home that
    // outlives the call. The local type keeps that string apart from other immortal ones.
    struct Pasted : std::string {};
    return Immortal<Pasted>().assign(Device::ClipboardText()).c_str();
}

void FeedInput(ImGuiIO& io) {
    // A key pressed and released within one frame is no longer held, and without the second test
    // ImGui would miss it.
    const auto isDown = [](Key key) { return Input::IsKeyHeld(key) || Input::WasKeyPressed(key); };
    io.DisplaySize = {Screen::Size().x, Screen::Size().y};
    // ImGui demands a time step above zero.
    io.DeltaTime = std::max(Time::UnscaledDeltaTime(), 1e-4f);
    // ImGui counts rows from the top: on a screen 720 high, a pointer at 700 becomes 20.
    io.MousePos = {Input::PointerPosition().x, io.DisplaySize.y - Input::PointerPosition().y};
    io.MouseDown[0] = Input::IsButtonHeld();
    io.KeyCtrl = isDown(Key::Control);
    io.KeyShift = isDown(Key::Shift);
    // The engine's key number is the index here, and KeyMap, filled in the constructor, tells
    // ImGui which index plays which role. A key added to the table needs a value below the size of
    // KeysDown.
    for (const auto& [role, key] : kKeys) io.KeysDown[static_cast<int>(key)] = isDown(key);
    io.AddInputCharactersUTF8(Input::TypedText().c_str());
}

struct PlacedGlyph {
    int place;  ///< Among the atlas's own rectangles.
    GlyphPicture picture;
};

PlacedGlyph AddGlyph(ImFontAtlas& atlas, char32_t character) {
    Font& font = Font::Default();
    GlyphPicture picture = font.Render(character, kFontSize, FontStyle::Normal);
    const ImVec2 offset(static_cast<float>(picture.left), static_cast<float>(kBaseline - picture.top));
    // The extra column and row separate neighbouring glyphs. They also give a picture of 0 by 0 a
    // rectangle, since ImGui accepts no empty one.
    const int place = atlas.AddCustomRectFontGlyph(
        atlas.Fonts[0], static_cast<ImWchar>(character), picture.width + 1, picture.height + 1,
        std::round(font.Advance(character, FontStyle::Normal) * kFontSize), offset);
    return {place, std::move(picture)};
}

Ref<Texture2D> Paint(ImFontAtlas& atlas, const std::vector<PlacedGlyph>& glyphs) {
    unsigned char* coverage = nullptr;
    int width = 0, height = 0;
    // This call builds the atlas, and only then do the reserved rectangles have positions. It has
    // to come after the last AddGlyph and before the copying.
    atlas.GetTexDataAsAlpha8(&coverage, &width, &height);
    for (const auto& [place, picture] : glyphs) {
        const ImFontAtlasCustomRect& rect = *atlas.GetCustomRectByIndex(place);
        for (int row = 0; row < picture.height; ++row) {
            std::copy_n(picture.coverage.begin() + row * picture.width, picture.width,
                        coverage + (rect.Y + row) * width + rect.X);
        }
    }
    const auto texture = MakeRef<Texture2D>(width, height);
    // The order of the pixels is kept, so CollectBatches can pass on ImGui's texture coordinates
    // unchanged.
    for (Color32& pixel : texture->Pixels()) pixel.a = *coverage++;
    texture->Apply();
    return texture;
}

}  // namespace

GuiContext::GuiContext() : material_(MakeRef<Material>(Shader::Find("Hidden/Gui"))) {
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = io.LogFilename = nullptr;
    // This promises that drawing honours VtxOffset, as CollectBatches does. ImGui may then put
    // more than 65,536 vertices into a list with 16-bit indices.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    io.GetClipboardTextFn = ClipboardText;
    io.SetClipboardTextFn = [](void*, const char* text) { Device::SetClipboardText(text); };
    for (const auto& [role, key] : kKeys) io.KeyMap[role] = static_cast<int>(key);

    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.FrameBorderSize = 1;
    style.FrameRounding = 3;
    style.Colors[ImGuiCol_Button].w = 0.8f;
    style.Colors[ImGuiCol_FrameBg] = {0.12f, 0.14f, 0.18f, 0.9f};
    // Printable ASCII is there from the start, so only other characters ever make the font stale
    // again.
    for (char32_t character = ' '; character <= '~'; ++character) glyphs_.insert(character);
    FrameLoop::Join(Phase::Gui, [this] { Close(); });
}

void GuiContext::NeedGlyphs(std::string_view text) {
    for (const char32_t character : ToUtf32(text)) {
        // ImGui cannot address characters above its maximum, so asking for them must not cause a
        // rebuild.
        if (character > 0x7F && character <= IM_UNICODE_CODEPOINT_MAX)
            fontIsStale_ |= glyphs_.insert(character).second;
    }
}

// The library's own font is only the frame for the glyphs of the engine's, which has Chinese.
void GuiContext::BuildFont() {
    // ImGui keeps the pointer to these ranges, so the array has to be static. It holds pairs of
    // first and last character, ended by 0.
    static constexpr ImWchar kOnlySpace[] = {' ', ' ', 0};
    ImFontConfig config;
    config.SizePixels = kLineHeight;
    config.GlyphRanges = kOnlySpace;
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // This drops the old font with its rectangles, so every known glyph is added again below.
    atlas.Clear();
    atlas.AddFontDefault(&config);

    std::vector<PlacedGlyph> placed;
    for (const char32_t character : glyphs_) placed.push_back(AddGlyph(atlas, character));
    material_->SetMainTexture(Paint(atlas, placed));
}

void GuiContext::Open() {
    if (open_) return;
    // ImGui locks the atlas during a frame, so the font is rebuilt before NewFrame. The input
    // comes before it too, because NewFrame evaluates it.
    if (std::exchange(fontIsStale_, false)) BuildFont();
    FeedInput(ImGui::GetIO());
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse);
    open_ = true;
}

void GuiContext::Close() {
    // This comes before the early return: a frame without controls has to hide the drawer, or the
    // last mesh would stay visible.
    SetShown(open_);
    if (!std::exchange(open_, false)) return;
    ImGui::End();
    ImGui::Render();
    CollectBatches();
}

void GuiContext::CollectBatches() {
    const ImDrawData& frame = *ImGui::GetDrawData();
    const float top = frame.DisplaySize.y;
    MeshDraft& draft = MeshDraft::Scratch();
    batches_.clear();
    for (const ImDrawList* list : std::span(frame.CmdLists, frame.CmdListsCount)) {
        const int firstVertex = draft.VertexCount();
        for (const ImDrawVert& vertex : list->VtxBuffer) {
            const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex.col);
            draft.AddVertex({vertex.pos.x, top - vertex.pos.y, 0}, {vertex.uv.x, vertex.uv.y},
                            {color.x, color.y, color.z, color.w});
        }
        for (const ImDrawCmd& command : list->CmdBuffer) {
            const ImVec4& clip = command.ClipRect;
            // ImGui's clip holds left, top, right and bottom. On a screen 720 high, rows 10 to 110
            // become a rectangle that starts at 720 - 110 = 610 and is 100 high.
            batches_.push_back({static_cast<int>(draft.triangles.size()),
                                static_cast<int>(command.ElemCount),
                                {clip.x, top - clip.w, clip.z - clip.x, clip.w - clip.y}});
            for (const ImDrawIdx index :
                 std::span(list->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                // All lists share one mesh. If 100 vertices came before this list, its index 5
                // with an offset of 0 becomes 105.
                draft.triangles.push_back(firstVertex + static_cast<int>(command.VtxOffset) + index);
            }
        }
    }
    draft.Fill(*mesh_);
}

std::optional<DrawOrder> GuiContext::OrderOverScreen() const {
    return DrawOrder{INT_MAX, INT_MAX};
}

void GuiContext::Draw(const Camera*) {
    // The order of the batches is ImGui's own and has to be kept, since later ones cover earlier
    // ones.
    for (const Batch& batch : batches_) {
        Graphics::DrawMesh(
            *mesh_, {}, *material_,
            {.firstIndex = batch.firstIndex, .indexCount = batch.indexCount, .scissor = batch.scissor});
    }
}

}  // namespace Telvar::engine
