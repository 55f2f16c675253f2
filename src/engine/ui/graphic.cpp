/*
 * Keeps the mesh, tint and material of a drawn element and reports changes to them. The
 * Set...Dirty methods only mark and notify; the mesh is built when BuiltMesh is next called, by
 * BuildMesh and then by the effects on the same object. The tint stays outside the mesh, so a fade
 * never causes a rebuild.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/fields.h"
#include "engine/scene/time.h"
#include "engine/ui/rebuild.h"

namespace Telvar::engine::ui {

void Graphic::Describe(Fields<Graphic>& fields) {
    fields.Add("color", &Graphic::color_)
        .Add("takesPointer", &Graphic::takesPointer)
        .Add("material", &Graphic::material_);
}

void Graphic::SetMaterial(const Ref<Material>& material) {
    if (std::exchange(material_, material) != material) SetMaterialDirty();
}

Ref<Material> Graphic::DefaultMaterial() {
    struct Held : Ref<Material> {};
    Ref<Material>& material = Immortal<Held>();
    if (!material) material = MakeRef<Material>(Shader::Find("UI/Default"));
    return material;
}

void Graphic::FadeTint(const Color& tint, float realSeconds) {
    if (fade_) fade_->Stop();
    // Kept apart from the tint shown, so that DisableStep can jump to where an unfinished fade was
    // going.
    wantedTint_ = tint;
    if (realSeconds > 0 && tint != tint_ && IsRunning() && Owner().IsActiveInHierarchy()) {
        fade_ = StartRoutine(Fade(realSeconds));
    } else {
        SetTint(tint);
    }
}

Routine Graphic::Fade(float seconds) {
    const Color from = tint_;
    // The first step counts the current frame. At 0.1 seconds a frame, a fade of 0.4 shows 0.25 of
    // the way at once, then 0.5 and 0.75, and the line after the loop sets the exact end.
    for (float time = Time::UnscaledDeltaTime(); time < seconds; time += Time::UnscaledDeltaTime()) {
        SetTint(Lerp(from, wantedTint_, time / seconds));
        co_await NextFrame();
    }
    SetTint(wantedTint_);
}

void Graphic::SetTint(const Color& tint) {
    if (std::exchange(tint_, tint) != tint) RectTransform::MarkChanged(Owner());
}

const VertexStream& Graphic::BuiltMesh(float pixelScale) {
    // The exchange must come first, so that the flag is cleared even when a new scale alone would
    // force the rebuild.
    if (!std::exchange(meshDirty_, false) && pixelScale == pixelScale_) return mesh_;
    pixelScale_ = pixelScale;
    ++rebuildCounts.meshes;
    mesh_.Clear();
    BuildMesh(mesh_);
    for (const Ref<Component>& component : Owner().Components()) {
        if (auto* effect = dynamic_cast<MeshEffect*>(component.Get()))
            RunLogged([&] { effect->ModifyMesh(mesh_); });
    }
    return mesh_;
}

void Graphic::BuildMesh(VertexStream& stream) {
    stream.AddQuad(Rectangle().LocalRect(), color_);
}

void Graphic::SetVerticesDirty() {
    // Set even while the graphic is not running, so that a change made then still reaches the next
    // build.
    meshDirty_ = true;
    if (!IsRunning()) return;
    RectTransform::MarkChanged(Owner());
    Raise(verticesDirtied);
}

void Graphic::SetLayoutDirty() {
    if (!IsRunning()) return;
    RequestLayout(Owner());
    Raise(layoutDirtied);
}

void Graphic::SetMaterialDirty() {
    if (!IsRunning()) return;
    RectTransform::MarkChanged(Owner());
    Raise(materialDirtied);
}

void Graphic::SetAllDirty() {
    SetVerticesDirty();
    SetLayoutDirty();
    SetMaterialDirty();
}

void Graphic::DisableStep() {
    // Zero seconds stops a running fade and sets its final colour. The calls below go straight to
    // the canvas and the layout, since the Set...Dirty methods do nothing when the graphic is not
    // running.
    FadeTint(wantedTint_, 0);
    RectTransform::MarkChanged(Owner());
    RequestLayout(Owner());
}

void Graphic::Release() {
    // Listeners may hold references that lead back to this object; dropping them breaks such a
    // circle.
    verticesDirtied = layoutDirtied = materialDirtied = nullptr;
    fade_ = nullptr;
}

void MaskableGraphic::Describe(Fields<MaskableGraphic>& fields) {
    fields.Inherit<Graphic>().Add("maskable", &MaskableGraphic::maskable_);
}

void MeshEffect::SetVerticesDirty() {
    if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->SetVerticesDirty();
}

}  // namespace Telvar::engine::ui
