#pragma once

#include "engine/render/texture.h"

namespace Telvar::engine {

/// Every device has both. A single-channel texture reads as (r, 0, 0, 1).
enum class RenderTextureFormat { Rgba, SingleChannel };

/// A texture to draw into. Its pixels live on the device: see Graphics::ReadPixels.
class RenderTexture : public Texture {
public:
    /// Any depth bits above 0 give it a depth and stencil buffer. A size that no texture can have is
    /// logged, and the nearest possible one taken.
    RenderTexture(int width, int height, int depthBits = 0,
                  RenderTextureFormat format = RenderTextureFormat::Rgba);

    /// One from the pool, with whatever it last held. Those that lie unused for some frames are destroyed.
    /// Sides below 1 count as 1, as a quarter of a tiny image would have.
    static Ref<RenderTexture> GetTemporary(int width, int height, int depthBits = 0,
                                           RenderTextureFormat format = RenderTextureFormat::Rgba);

    /// Throws ArgumentError for a texture that is not on loan from the pool.
    static void ReleaseTemporary(RenderTexture& texture);

    /// Bits of its depth buffer, as asked for, below 0 counting as 0; 0 for none.
    int DepthBits() const { return depthBits_; }
    RenderTextureFormat Format() const { return format_; }

private:
    int depthBits_;
    RenderTextureFormat format_;
    bool onLoan_ = false;
};

/// A temporary render texture that goes back to the pool when the scope ends.
class TemporaryImage {
public:
    TemporaryImage() = default;
    TemporaryImage(int width, int height, int depthBits = 0)
        : texture_(RenderTexture::GetTemporary(width, height, depthBits)) {}
    TemporaryImage(TemporaryImage&&) = default;
    TemporaryImage& operator=(TemporaryImage other) noexcept {
        std::swap(texture_, other.texture_);
        return *this;
    }
    ~TemporaryImage();

    RenderTexture& operator*() const { return *texture_; }
    RenderTexture* operator->() const { return &*texture_; }
    RenderTexture* Get() const { return texture_.Get(); }

private:
    Ref<RenderTexture> texture_;
};

}  // namespace Telvar::engine
