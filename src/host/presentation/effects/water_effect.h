#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace Telvar {

/// Makes the renderer beside it a mirror. Whenever a camera is about to draw it, the scene is first drawn
/// mirrored in the plane through the object, and given to its shared material as "_ReflectionTex".
///
/// The material says what it needs: a reflection with an "_effectMode" above 2, and the camera's depth
/// texture with an "_isSurportDepthEffect" above 0.
class WaterEffect final : public engine::Behaviour {
public:
    int reflectionTextureSize = 512;
    int ReflectionMask = 0;              ///< The layers that are mirrored. The water's layer never is.
    Ref<engine::Transform> lightSource;  ///< The material gets its direction as "_selfLight".

    static void Describe(engine::Fields<WaterEffect>& fields);

    /// Whether the material wanted a reflection when it was last drawn.
    bool IsReal() const { return is_real; }

private:
    void CreationStep() override { mRen = GetComponent<engine::Renderer>(); }
    void DisableStep() override;
    void OnWillRender();

    void RenderReflection(const engine::Camera& viewer, engine::Material& material);
    Ref<engine::Camera> GetReflectionCamera(const engine::Camera& viewer, engine::Material& material,
                                            int size);
    void Clear();

    /// One for all waters: one that is seen in another's reflection keeps the picture that it has.
    static inline bool mIsRendering = false;

    Ref<engine::RenderTexture> mTex;
    int mTexSize = 0;
    Ref<engine::Renderer> mRen;
    Ref<engine::Camera> reflect_camera;
    bool is_real = true;
};

}  // namespace Telvar
