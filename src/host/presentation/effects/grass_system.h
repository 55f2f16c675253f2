#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace Telvar {

/// Makes grass sway when a tracked node comes near it, by pulsing "_Intensity" of the grass object's own
/// material. Afterwards the object shares a material again: the first that was registered under that name.
class GrassSystem final : public RefCounted {
public:
    static GrassSystem& GetInstance() { return Immortal<GrassSystem>(); }  ///< The one grass system.

    /// The node that sets grass swaying as it comes near.
    void SetMoveNode(Ref<engine::Transform> node) { move_node = std::move(node); }

    /// While tracking is off no sway begins.
    void SetTargetMoveStatus(bool tracking) { is_target_move = tracking; }

    /// Registers the object, and every active one below it, as grass.
    void SetLayer(engine::SceneObject& parent);

    /// Forgets all grass, and leaves its materials as they are.
    void ClearAll();

    /// Sways the grass for `tick` seconds; the host calls it every frame while `UseGrassEffect` is set.
    void Update(float tick);

private:
    struct GrassItem {
        Ref<engine::SceneObject> obj;
        float init_freq;         ///< The least strength of its sway.
        float run_time = 0;      ///< What is left of its sway.
        bool hasSwayed = false;  ///< And has not been given its shared material back.
    };

    void Register(engine::SceneObject& object);
    static void Sway(GrassItem& item, float tick);
    void ComeToRest(GrassItem& item) const;

    std::unordered_map<std::string, Ref<engine::Material>> common_mat_list;  ///< By name.
    std::vector<GrassItem> elements_list;
    Ref<engine::Transform> move_node;
    bool is_target_move = true;
};

}  // namespace Telvar
