#pragma once

#include <unordered_map>
#include <vector>

#include "engine/scene/scene_object.h"

namespace Telvar {

struct ViewCullInfo {
    Ref<engine::SceneObject> obj;
    float view_distance = 0;  ///< Below 0 for no limit.
};

/// Switches registered objects off while they are outside a wide cone before the viewer, or too far away.
class ViewCullSystem final : public RefCounted {
public:
    static ViewCullSystem& GetInstance() { return Immortal<ViewCullSystem>(); }  ///< The one system.

    /// Starts afresh.
    void init();

    /// The cone reaches 15 degrees beyond half of `fov`.
    void SetViewPosInfo(const Vector3& pos, const Vector3& dir, float fov);

    /// An object that is registered already gets the new distance.
    void AddElement(engine::SceneObject& obj, float maxDistance);
    /// Unregisters the object, and leaves it switched on or off as it is.
    void RemoveElement(const Ref<engine::SceneObject>& obj);
    void RemoveAllElement();  ///< Unregisters all, and leaves each as it is.

    /// Switches all of them on.
    void Reset();

    /// Every 10th call decides anew, for all but those that ObjectCullSystem hides.
    void update();

private:
    friend ViewCullSystem& Immortal<ViewCullSystem>();
    ViewCullSystem() { init(); }

    /// Switches each object to what `wanted` answers for it.
    template <class Wanted>
    void SwitchAll(const Wanted& wanted);
    void CloseGaps();

    static constexpr int interval_update_count = 10;

    std::vector<ViewCullInfo> elements_list;  ///< In the order of registration. Removal leaves a gap.
    std::unordered_map<Ref<engine::SceneObject>, std::size_t, RefHash> places_;
    Vector3 sourcePos;
    Vector3 lookDir;
    float sourceFov = 30;  ///< Half the cone's angle.
    int interval_update_cur_count = 0;
};

}  // namespace Telvar
