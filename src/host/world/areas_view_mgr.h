#pragma once

#include <vector>

#include "engine/render/lighting.h"

namespace Telvar {

/// A sphere in which the fog has another colour, with a ring around it in which that colour fades out.
class AreaViewItem final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<AreaViewItem>& fields);

    /// Its weight at a position: 1 within the sphere, falling to 0 across the ring, and -1 beyond.
    float OnTargetChangePos(const Vector3& position) const;
    Color Merge(float weight, const Color& color) const;

    /// Entering sets the scene's fog switch and recolours the lights. Leaving restores nothing.
    void OnEnter();
    void OnLeave() { inRange_ = false; }
    bool InRange() const { return inRange_; }

    float fRadius = 0;
    float fMergeRadius = 0;  ///< The ring's outer radius.
    bool changeLight = false;
    std::vector<Ref<engine::Light>> directLight;
    Color lightColor;
    bool openFog = false;
    Color fogColor;
    float fogStart = 0, fogEnd = 0;  ///< Scenes may state these, but they have no effect.

private:
    void CreationStep() override;
    void DrawGizmos();

    bool inRange_ = false;
};

/// Blends the scene's fog colour from the zones around the main camera, and enters one of them at a time.
/// The first zone of a scene creates it. A default zone, with the fog of that moment, covers everything.
class AreasViewMgr final : public engine::Behaviour {
public:
    static Ref<AreasViewMgr> Instance() { return Immortal<Ref<AreasViewMgr>>(); }

    void AddItem(AreaViewItem& zone) { mAreaViewItems.emplace_back(&zone); }
    void OnTargetChangePos(const Vector3& position);

private:
    void CreationStep() override;
    void LateStep() override;
    void Release() override;

    void CreateDefault();
    void MakeCurrent(const Ref<AreaViewItem>& zone);

    std::vector<Ref<AreaViewItem>> mAreaViewItems;  ///< The default zone first.
    Ref<AreaViewItem> mDefaultViewItem;
    Ref<AreaViewItem> mNowInViewItem;
    Vector3 mPos;
};

}  // namespace Telvar
