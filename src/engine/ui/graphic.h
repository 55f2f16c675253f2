#pragma once

#include "engine/render/material.h"
#include "engine/scene/event.h"
#include "engine/ui/element.h"
#include "engine/ui/vertex_stream.h"

namespace Telvar::engine::ui {

/// What a canvas draws: a mesh that fills the rectangle, built again only after it was set dirty.
class Graphic : public Element {
public:
    static void Describe(Fields<Graphic>& fields);

    /// The colour that its mesh is drawn in, before the tint.
    const Color& GetColor() const { return color_; }
    void SetColor(const Color& color) { Change(color_, color); }

    /// Multiplies the finished mesh, which is how a selectable shows its state.
    const Color& Tint() const { return tint_; }
    /// Moves the tint to that colour over so many real seconds.
    void FadeTint(const Color& tint, float realSeconds);

    /// Whether the pointer can hit it.
    bool takesPointer = true;

    /// Without one, it is drawn with the default material, which all graphics share.
    const Ref<Material>& GetMaterial() const { return material_; }
    void SetMaterial(const Ref<Material>& material);
    /// The material that graphics without one share.
    static Ref<Material> DefaultMaterial();

    /// Takes the place of the material's own, if there is one.
    virtual Ref<Texture> MainTexture() const { return nullptr; }
    virtual bool IsMaskable() const { return false; }

    /// After the mesh effects on its object, whose errors are logged. The scale is pixels for one unit.
    const VertexStream& BuiltMesh(float pixelScale = 1);

    /// Each tells its listeners, while the graphic is running.
    void SetVerticesDirty();
    /// Tells the layout that its size may have changed.
    void SetLayoutDirty();
    /// Tells it to take up its material again.
    void SetMaterialDirty();
    /// Called by the three Set...Dirty.
    Callback<> verticesDirtied, layoutDirtied, materialDirtied;

    void RectResized() override { SetVerticesDirty(); }

protected:
    /// Adds to an empty stream. It calls no script.
    virtual void BuildMesh(VertexStream& stream);

    float PixelScale() const { return pixelScale_; }

    /// Writes a setting that the mesh depends on; the second, one that the wishes depend on as well.
    template <class T>
    void Change(T& setting, const T& value) {
        if (std::exchange(setting, value) != value) SetVerticesDirty();
    }
    template <class T>
    void ChangeLayout(T& setting, const T& value) {
        if (std::exchange(setting, value) != value) SetAllDirty();
    }
    void SetAllDirty();

    void EnableStep() override { SetAllDirty(); }
    void DisableStep() override;
    void Release() override;

private:
    void SetTint(const Color& tint);
    Routine Fade(float seconds);

    Color color_ = kWhite;
    Color tint_ = kWhite;
    Color wantedTint_ = kWhite;
    Ref<RunningRoutine> fade_;
    Ref<Material> material_;
    VertexStream mesh_;
    float pixelScale_ = 1;
    bool meshDirty_ = true;
};

/// A graphic that can stay out of the masks above it.
class MaskableGraphic : public Graphic {
public:
    static void Describe(Fields<MaskableGraphic>& fields);

    /// Whether masks above it clip it.
    bool IsMaskable() const final { return maskable_; }
    void SetMaskable(bool maskable) { Change(maskable_, maskable); }

private:
    bool maskable_ = true;
};

/// Changes the mesh of the graphic on its object. Several apply in the order of the components.
class MeshEffect : public Element {
public:
    /// Does nothing unless the effect is running. It calls no script.
    virtual void ModifyMesh(VertexStream& stream) = 0;

    /// Call this after writing one of its fields.
    void SetVerticesDirty();

protected:
    void EnableStep() override { SetVerticesDirty(); }
    void DisableStep() override { SetVerticesDirty(); }
};

}  // namespace Telvar::engine::ui
