#pragma once

#include <string_view>

#include "base/maths.h"

namespace Telvar::engine {

/// Lines for level designers. On the editor platforms, every running behaviour that takes the message
/// "OnDrawGizmos" gets it once a frame, and the main camera shows what it draws.
class Gizmos {
public:
    static constexpr std::string_view kMessage = "OnDrawGizmos";

    /// For that message's receivers; at other times these do nothing.
    static void DrawLine(const Vector3& from, const Vector3& to, const Color& color = kWhite);
    static void DrawBox(const Bounds& box, const Color& color = kWhite);
    static void DrawSphere(const Vector3& center, float radius, const Color& color = kWhite);

    /// For the renderer: gathers this frame's lines, and draws them in the current context.
    static void Collect();
    static void Draw();
};

}  // namespace Telvar::engine
