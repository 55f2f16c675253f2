/*
 * Render textures, and a pool that lends them out for short use. GetTemporary takes a matching
 * texture from the pool or makes one, ReleaseTemporary puts it back with the frame number, and a
 * step in the Present phase destroys what has lain unused too long. The `onLoan_` flag ties the
 * two calls together: it is set on lending and must be set on return.
 */
#include "engine/render/render_texture.h"

#include <algorithm>

#include "base/error.h"
#include "base/log.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/time.h"

namespace Telvar::engine {
namespace {

struct Pool {
    static constexpr int kIdleFrames = 15;

    struct Entry {
        Ref<RenderTexture> texture;
        int returnedInFrame;
    };

    Pool() {
        // The callback keeps `this`, so the pool must stay where it is for as long as the frame
        // loop may call it.
        FrameLoop::Join(Phase::Present, [this] { DestroyIdle(); });
    }

    void DestroyIdle() {
        for (const Entry& entry : free) {
            // One returned in frame 100 is still there in frame 115 and goes in frame 116.
            if (Time::FrameCount() - entry.returnedInFrame > kIdleFrames) DestroyNow(entry.texture);
        }
        std::erase_if(free, [](const Entry& entry) { return !entry.texture; });
    }

    std::vector<Entry> free;
};

int PossibleSide(int side) {
    return std::clamp(side, 1, Texture::kMaxSide);
}

}  // namespace

RenderTexture::RenderTexture(int width, int height, int depthBits, RenderTextureFormat format)
    : depthBits_(std::max(depthBits, 0)), format_(format) {
    SetSize(PossibleSide(width), PossibleSide(height));
    if (width != Width() || height != Height()) {
        Log::Error("a render texture cannot measure {} x {}: it gets {} x {}", width, height, Width(),
                   Height());
    }
    wrap = TextureWrap::Clamp;
}

Ref<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depthBits,
                                               RenderTextureFormat format) {
    // Clamped before the search, so that a side of 0 finds a pooled texture of side 1, and the
    // constructor has nothing to log.
    width = PossibleSide(width);
    height = PossibleSide(height);
    auto& free = Immortal<Pool>().free;
    const auto match = std::ranges::find_if(free, [&](const Pool::Entry& entry) {
        const RenderTexture& held = *entry.texture;
        return held.IsAlive() && held.Width() == width && held.Height() == height &&
               held.depthBits_ == depthBits && held.format_ == format;
    });

    Ref<RenderTexture> texture;
    if (match == free.end()) {
        texture = MakeRef<RenderTexture>(width, height, depthBits, format);
    } else {
        texture = std::move(match->texture);
        free.erase(match);
    }
    texture->onLoan_ = true;
    // The last borrower may have changed these; the pixels are left as they were.
    texture->filter = FilterMode::Bilinear;
    texture->wrap = TextureWrap::Clamp;
    return texture;
}

void RenderTexture::ReleaseTemporary(RenderTexture& texture) {
    // Testing and clearing in one step makes a second release throw, where it would otherwise put
    // the texture in the pool twice and lend it to two borrowers.
    if (!std::exchange(texture.onLoan_, false)) {
        throw ArgumentError("render texture \"{}\" is not a temporary one in use", texture.Name());
    }
    Immortal<Pool>().free.push_back({&texture, Time::FrameCount()});
}

TemporaryImage::~TemporaryImage() {
    // A script may have got hold of it and given it back already.
    if (texture_) RunLogged([this] { RenderTexture::ReleaseTemporary(*texture_); });
}

}  // namespace Telvar::engine
