#pragma once

#include <cstdint>

namespace Telvar::engine {

enum class Compare : std::uint8_t { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class Cull : std::uint8_t { Off, Back, Front };
enum class StencilOperation : std::uint8_t { Keep, Zero, Replace, Increment, Decrement, Invert };

enum class BlendFactor : std::uint8_t {
    Zero,
    One,
    SrcColor,
    OneMinusSrcColor,
    SrcAlpha,
    OneMinusSrcAlpha,
    DstColor,
    OneMinusDstColor,
    DstAlpha,
    OneMinusDstAlpha,
};

/// A pixel is drawn when `reference` compares so with what the stencil buffer holds.
struct StencilState {
    Compare compare = Compare::Always;
    std::uint8_t reference = 0;
    StencilOperation onPass = StencilOperation::Keep;
    std::uint8_t readMask = 255;
    std::uint8_t writeMask = 255;

    bool operator==(const StencilState&) const = default;
};

/// How one pass's pixels meet those that are already there.
struct RenderState {
    BlendFactor source = BlendFactor::One;
    BlendFactor destination = BlendFactor::Zero;
    Cull cull = Cull::Back;
    Compare depthTest = Compare::LessEqual;
    bool depthWrite = true;
    bool colorWrite = true;
    float depthOffset = 0;  ///< Below 0 pulls toward the camera.
    StencilState stencil;

    bool operator==(const RenderState&) const = default;
};

/// Lower queues are drawn first: up to kLastOpaque from near to far, the rest from far to near.
struct RenderQueue {
    static constexpr int kBackground = 1000, kOpaque = 2000, kCutout = 2450, kLastOpaque = 2500,
                         kTransparent = 3000, kOverlay = 4000;
};

}  // namespace Telvar::engine
