#pragma once

#include <optional>
#include <vector>

#include "base/delegate.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader.h"
#include "engine/scene/behaviour.h"

namespace Telvar::engine {

/// What a camera does with its viewport before it draws. Without a skybox, Skybox is SolidColor.
enum class ClearMode { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

/// The pictures of its opaque objects that a camera makes first, for shaders to read.
enum class DepthTextureMode { None = 0, Depth = 1, DepthNormals = 2, Both = 3 };

constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<int>(a) | static_cast<int>(b));
}

/// The view matrix of an eye at that transform: it ignores scale, and looks down -z.
Matrix4 ViewFrom(const Transform& eye);

/// How a camera or a projector sees.
struct Lens {
    /// A parallel projection, `orthographicSize` high, rather than a perspective one.
    bool orthographic = false;
    float orthographicSize = 5;  ///< Half the height.
    float fieldOfView = 60;      ///< Vertical.
    /// The distance of the near plane: nothing nearer is drawn.
    float nearClip = 0.3f;
    /// The distance of the far plane: nothing farther is drawn.
    float farClip = 1000;

    Matrix4 ProjectionFor(float aspect) const;

    template <class Fields>
    static Fields& DescribeLens(Fields& fields) {
        return fields.Add("orthographic", &Lens::orthographic)
            .Add("orthographicSize", &Lens::orthographicSize)
            .Add("fieldOfView", &Lens::fieldOfView)
            .Add("nearClip", &Lens::nearClip)
            .Add("farClip", &Lens::farClip);
    }
};

/// Draws the scene, forward, in every frame in which it is enabled and active. The image steps of the
/// behaviours beside it then work on the picture, in the order of the components.
class Camera final : public Behaviour, public Lens {
public:
    using StageCallback = Delegate<void(Ref<Camera>), struct CameraStageTag>;

    static void Describe(Fields<Camera>& fields);

    /// The first running camera that is tagged "MainCamera".
    static Ref<Camera> Main();

    /// The one that is drawing now.
    static Ref<Camera> Current();

    /// The running cameras, in the order in which they were enabled.
    static const std::vector<Camera*>& All();

    /// Draws now, enabled or not. Throws StateError when it is already drawing, or there is no device.
    void Render();

    /// Its viewport in the pixels of its target or of the screen.
    Rect PixelRect() const;

    /// Each of these three follows the camera until it is set, and again once it is set to none.
    float Aspect() const;
    Matrix4 WorldToCamera() const;
    Matrix4 Projection() const;
    void SetAspect(std::optional<float> aspect) { aspect_ = aspect; }
    void SetWorldToCamera(const std::optional<Matrix4>& matrix) { worldToCamera_ = matrix; }
    void SetProjection(const std::optional<Matrix4>& matrix) { projection_ = matrix; }

    /// Screen points are pixels, and viewport points run from 0 to 1, both from the bottom left. Their z is
    /// the distance in front of the camera.
    Vector3 WorldToViewportPoint(const Vector3& point) const;
    /// From the world to screen pixels.
    Vector3 WorldToScreenPoint(const Vector3& point) const;
    /// From the viewport, z in front of the camera, to the world.
    Vector3 ViewportToWorldPoint(const Vector3& point) const;
    /// From screen pixels, z in front of the camera, to the world.
    Vector3 ScreenToWorldPoint(const Vector3& point) const;
    /// From screen pixels to the viewport.
    Vector3 ScreenToViewportPoint(const Vector3& point) const;
    /// From the viewport to screen pixels.
    Vector3 ViewportToScreenPoint(const Vector3& point) const;

    /// From the near plane.
    Ray ViewportPointToRay(const Vector2& point) const;
    /// The ray through a point of the screen, in pixels.
    Ray ScreenPointToRay(const Vector2& point) const;

    /// What it does with its viewport before it draws.
    ClearMode clearMode = ClearMode::Skybox;
    /// What the viewport is cleared to with ClearMode.SolidColor.
    Color backgroundColor{0.19f, 0.3f, 0.47f, 1};
    /// The layers that it draws: bit n for layer n.
    int cullingMask = -1;
    float order = 0;  ///< Lower ones draw first, and those with a target before all that draw to the screen.
    /// The part of its target or of the screen that it draws to, from 0 to 1 from the bottom left.
    Rect viewport{0, 0, 1, 1};
    Ref<RenderTexture> target;  ///< None for the screen.
    /// The pictures of its opaque objects that it makes first, for shaders to read.
    DepthTextureMode depthTextureMode = DepthTextureMode::None;
    Ref<Shader> replacementShader;  ///< Draws every renderer, with the properties of its own material.

    /// Of every camera that draws.
    static inline StageCallback preCull, preRender, postRender;

private:
    void EnableStep() override;
    void DisableStep() override;

    std::optional<float> aspect_;
    std::optional<Matrix4> worldToCamera_;
    std::optional<Matrix4> projection_;
};

}  // namespace Telvar::engine
