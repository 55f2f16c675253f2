#pragma once

#include <set>
#include <string_view>
#include <vector>

#include "engine/render/graphics.h"

namespace Telvar::engine {

/// Joins Dear ImGui to the engine: it feeds it the input, keeps its font and draws its lists. Nothing of it
/// exists until the first control is asked for.
class GuiContext final : public CustomDrawer {
public:
    static GuiContext& Instance() { return Immortal<GuiContext>(); }
    GuiContext();

    /// Begins this frame's GUI, unless it has begun. The frame's GUI phase ends it.
    void Open();

    /// The font holds ASCII and the characters that have been shown. New ones appear in the next frame.
    void NeedGlyphs(std::string_view text);

private:
    struct Batch {
        int firstIndex;
        int indexCount;
        Rect scissor;
    };

    void Close();
    void BuildFont();
    void CollectBatches();

    std::optional<DrawOrder> OrderOverScreen() const override;
    void Draw(const Camera* camera) override;

    bool open_ = false;
    std::set<char32_t> glyphs_;
    bool fontIsStale_ = true;
    Ref<Material> material_;
    Ref<Mesh> mesh_ = MakeRef<Mesh>();
    std::vector<Batch> batches_;
};

}  // namespace Telvar::engine
