/*
 * Draws a mirrored picture of the scene for a water surface just before a camera draws that
 * surface. The message handler reads from the shared material whether it wants a reflection, then
 * has the picture drawn or drops the texture. Drawing lends the viewer's settings and matrices to
 * a disabled second camera, made on first use, reflects them in the object's plane and renders
 * into the material's texture. A flag shared by all instances keeps one such drawing from starting
 * another.
 */
#include "host/presentation/effects/water_effect.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_access.hpp>
#include <glm/matrix.hpp>

#include "base/log.h"
#include "base/scope.h"
#include "engine/render/camera_pass.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/scene/component_type.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene_object.h"

namespace Telvar {
namespace {

using namespace engine;

const RegisterComponent<WaterEffect> kRegistration;

/// The normal and then the offset, so that the plane's product with a point is its height above it.
Vector4 PlaneThrough(const Vector3& point, const Vector3& normal) {
    return {normal, -glm::dot(normal, point)};
}

// Moves a point back by twice its height along the normal, which must have unit length. With water
// at y = 2 the plane is (0, 1, 0, -2); the point (0, 5, 0) has height 3, so it loses 6 and lands
// at y = -1.
Matrix4 CalculateReflectionMatrix(const Vector4& plane) {
    return Matrix4(1) - 2.0f * glm::outerProduct(Vector4(Vector3(plane), 0), plane);
}

Vector4 CameraSpacePlane(const Camera& camera, const Vector3& point, const Vector3& normal) {
    const Matrix4 view = camera.WorldToCamera();
    return PlaneThrough(MultiplyPoint(view, point), Normalized(MultiplyVector(view, normal)));
}

/// The projection with `clip` as its near plane, and its far plane tilted so that the whole view stays in.
Matrix4 CalculateObliqueMatrix(const Matrix4& projection, const Vector4& clip) {
    const Vector4 farCorner = glm::inverse(projection) * Vector4(glm::sign(Vector2(clip)), 1, 1);
    // Rows 2 and 3 now add up to a multiple of `clip`, so depth is -w on that plane, which is the
    // near limit. Row 3 gives 1 at the far corner, and the factor makes row 2 give 1 there too, so
    // the corner lies exactly on the far limit.
    return glm::row(projection, 2, clip * (2 / glm::dot(clip, farCorner)) - glm::row(projection, 3));
}

void CopyCamera(const Camera& source, Camera& destination) {
    const Ref<Skybox> sky = destination.GetComponent<Skybox>();
    if (sky && source.clearMode == ClearMode::Skybox) {
        const Ref<Skybox> original = source.GetComponent<Skybox>();
        sky->material = original ? original->material : nullptr;
        sky->SetEnabled(bool(sky->material));
    }
    static_cast<Lens&>(destination) = source;
    destination.clearMode = source.clearMode;
    destination.backgroundColor = source.backgroundColor;
    destination.SetAspect(source.Aspect());
    destination.depthTextureMode = DepthTextureMode::None;
}

}  // namespace

void WaterEffect::Describe(Fields<WaterEffect>& fields) {
    fields.Add("reflectionTextureSize", &WaterEffect::reflectionTextureSize)
        .Add("ReflectionMask", &WaterEffect::ReflectionMask)
        .Add("lightSource", &WaterEffect::lightSource)
        .Message(std::string(Renderer::kWillRender), &WaterEffect::OnWillRender);
}

void WaterEffect::OnWillRender() {
    const Ref<Camera> viewer = Camera::Current();
    const Ref<Material> material = mRen ? mRen->SharedMaterial() : nullptr;
    if (!viewer || !material) return;

    const bool needsDepth = material->GetFloat("_isSurportDepthEffect") > 0;
    material->SetVector("_selfLight", lightSource ? Vector4(lightSource->Forward(), 1) : Vector4());
    is_real = material->GetVector("_effectMode").x > 2;
    if (!is_real) {
        if (needsDepth) viewer->depthTextureMode = viewer->depthTextureMode | DepthTextureMode::Depth;
        return;
    }
    // Mirroring water leaves the camera's own mode as it is.
    if (needsDepth) CameraPass::RequestDepthTexture();
    // Tested before the choice below, so that a water met during another's drawing neither renders
    // nor loses its texture. Two waters in view of each other would otherwise recurse without end.
    if (mIsRendering) return;
    IsRunning() && mRen->IsEnabled() ? RenderReflection(*viewer, *material) : Clear();
}

void WaterEffect::RenderReflection(const Camera& viewer, Material& material) {
    const ScopedValue rendering(mIsRendering, true);
    const Ref<Camera> mirror = GetReflectionCamera(viewer, material, reflectionTextureSize);
    CopyCamera(viewer, *mirror);

    const Vector3 point = GetTransform().Position(), normal = GetTransform().Up();
    const Matrix4 reflection = CalculateReflectionMatrix(PlaneThrough(point, normal));
    // A world point is reflected first and then seen through the viewer's matrix. This comes
    // before the projection, whose clip plane is measured in the mirror's camera space.
    mirror->SetWorldToCamera(viewer.WorldToCamera() * reflection);
    mirror->SetProjection(
        CalculateObliqueMatrix(viewer.Projection(), CameraSpacePlane(*mirror, point, normal)));
    mirror->cullingMask = ReflectionMask & ~Layers::Mask(Layers::kWater);
    mirror->target = mTex;

    const Vector3 eye = viewer.GetTransform().Position(), angles = viewer.GetTransform().EulerAngles();
    mirror->GetTransform().SetPosition(MultiplyPoint(reflection, eye));
    mirror->GetTransform().SetEulerAngles({0, angles.y, angles.z});
    // A reflection reverses the winding of triangles, so without this the front faces would be
    // culled.
    const ScopedValue mirrored(Graphics::invertCulling, true);
    mirror->Render();
    if (mirror) mirror->GetTransform().SetPosition(eye);
}

Ref<Camera> WaterEffect::GetReflectionCamera(const Camera& viewer, Material& material, int size) {
    if (!mTex || mTexSize != size) {
        Clear();
        mTex = MakeRef<RenderTexture>(size, size, 16);
        mTex->SetName(fmt::format("_Reflection{}", InstanceId()));
        mTexSize = size;
    }
    if (!reflect_camera) {
        const Ref<SceneObject> object = SceneObject::Create(
            fmt::format("Mirror Refl Camera id{} for {}", InstanceId(), viewer.InstanceId()));
        object->GetTransform().SetPosition(GetTransform().Position());
        object->GetTransform().SetRotation(GetTransform().Rotation());
        object->AddComponent<Skybox>();
        reflect_camera = object->AddComponent<Camera>();
        // Disabled, so that it draws when RenderReflection calls Render and not as a camera of the
        // scene.
        reflect_camera->SetEnabled(false);
    }
    // Set on each call, because waters that share the material each put their own texture there
    // before being drawn.
    if (material.HasProperty("_ReflectionTex")) material.SetTexture("_ReflectionTex", mTex);
    return reflect_camera;
}

void WaterEffect::Clear() {
    // mTex is emptied first, so the next GetReflectionCamera makes a new texture whatever mTexSize
    // still says.
    DestroyNow(std::exchange(mTex, nullptr));
}

void WaterEffect::DisableStep() {
    Clear();
    if (reflect_camera) DestroyNow(&reflect_camera->Owner());
}

}  // namespace Telvar
