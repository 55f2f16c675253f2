#pragma once

#include "engine/render/camera.h"
#include "engine/render/graphics.h"

namespace Telvar::engine {

/// What shaders know of the view: the block "View" of stock/shaders/prelude.glsl, member for member.
struct ViewUniforms {
    Matrix4 view;
    Matrix4 projection;
    Matrix4 inverseProjection;
    Vector4 cameraPosition;
    Vector4 clipRange;
    Vector4 ambientLight;
    Vector4 lightDirection;
    Vector4 lightColor;
    Vector4 fogColor;
    Vector4 fog;
    Vector4 viewport;
    Vector4 time;
};

/// Where draws go, and from where they are seen. Whoever draws inside another's drawing restores it.
struct DrawContext {
    static DrawContext& Current() { return Immortal<DrawContext>(); }

    void SetTarget(RenderTexture& target, const Rect& pixels);

    /// Takes the scene's light and fog as they are now.
    void SetView(const Matrix4& worldToCamera, const Matrix4& projection);

    Ref<RenderTexture> color, depth;
    Rect viewport;
    Matrix4 worldToClip;
    ViewUniforms uniforms;

    Ref<Camera> camera;
    Ref<RenderTexture> sceneImage;  ///< What the camera drew, during its image steps.
    Ref<RenderTexture> depthTexture, depthNormalsTexture;
    bool wantsDepthTexture = false;  ///< Even if the camera's mode has none.
};

/// Everything about one draw that is not in the context.
struct DrawCall {
    const Mesh& mesh;
    const Matrix4& toWorld;
    const Material& material;
    DrawOptions options;

    int firstSubMesh = 0;
    int subMeshCount = 0;            ///< 0: the indices that `options` names.
    const Shader* shader = nullptr;  ///< In place of the material's.
    bool mirrored = false;
    bool fillsViewport = false;  ///< The mesh is in clip space, and neither depth nor faces count.
    bool asLines = false;        ///< Each two vertices are a line.

    const Texture* lightmap = nullptr;
    Vector4 lightmapTiling{1, 1, 0, 0};
    const Matrix4* projector = nullptr;
    std::span<const Vector2> taps;  ///< In pixels of the main texture.
};

/// A material of the renderer's own that shows a stock shader.
Material& StockMaterial(std::string_view shader);

/// Covers the viewport with the material's passes.
void FillViewport(const Material& material, const DrawOptions& options = {},
                  std::span<const Vector2> taps = {});

/// Covers the viewport with a picture, or with the part that a scale and an offset choose.
void CopyToViewport(const Texture& source, const Vector4& tiling = {1, 1, 0, 0});

}  // namespace Telvar::engine
