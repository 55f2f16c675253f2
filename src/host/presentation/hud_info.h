#pragma once

#include "engine/scene/behaviour.h"
#include "engine/ui/image.h"
#include "engine/ui/mesh_effects.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Telvar {

/// The parts of a head-up display, which its template names for the scripts.
class HudInfo : public engine::Behaviour {
public:
    /// Nodes of the display, which its template sets and the scripts read.
    Ref<engine::Transform> node_show, node_info, node_hp, node_name, node_guild, node_title, node_autofight,
        node_follow, node_flytext, node_talk;
    Ref<engine::ui::Slider> slider_hp;  ///< The bar of hit points.
    /// The texts of the name, the guild and the title.
    Ref<engine::ui::Text> text_name, text_guild, text_title;
    Ref<engine::ui::Shadow> shadow_name, shadow_guild, shadow_title;  ///< The shadow effects of those texts.
    Ref<engine::ui::Image> image_camp;                                ///< The image of the camp.

    /// Calls `visit(name, member)` for each of the above.
    template <class Visit>
    static void ForEachPart(Visit visit) {
        visit("node_show", &HudInfo::node_show);
        visit("node_info", &HudInfo::node_info);
        visit("node_hp", &HudInfo::node_hp);
        visit("node_name", &HudInfo::node_name);
        visit("node_guild", &HudInfo::node_guild);
        visit("node_title", &HudInfo::node_title);
        visit("node_autofight", &HudInfo::node_autofight);
        visit("node_follow", &HudInfo::node_follow);
        visit("node_flytext", &HudInfo::node_flytext);
        visit("node_talk", &HudInfo::node_talk);
        visit("slider_hp", &HudInfo::slider_hp);
        visit("text_name", &HudInfo::text_name);
        visit("text_guild", &HudInfo::text_guild);
        visit("text_title", &HudInfo::text_title);
        visit("shadow_name", &HudInfo::shadow_name);
        visit("shadow_guild", &HudInfo::shadow_guild);
        visit("shadow_title", &HudInfo::shadow_title);
        visit("image_camp", &HudInfo::image_camp);
    }

    static void Describe(engine::Fields<HudInfo>& fields);
};

}  // namespace Telvar
