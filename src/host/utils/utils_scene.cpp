#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "host/ui/text_mesh_effects.h"
#include "host/utils/utils.h"

namespace Telvar {

using namespace engine;

void Utils::ChangeTextSpacing(SceneObject& root, float spacing) {
    for (const Ref<TextSpacing>& effect : root.GetComponentsInChildren<TextSpacing>()) {
        effect->_textSpacing = spacing;
        if (effect) effect->SetVerticesDirty();
    }
}

void Utils::ChangeTextBoldToNormal(SceneObject& root) {
    using enum FontStyle;
    for (const Ref<ui::Text>& text : root.GetComponentsInChildren<ui::Text>()) {
        if (text && text->GetFontStyle() == Bold) text->SetFontStyle(Normal);
        if (text && text->GetFontStyle() == BoldAndItalic) text->SetFontStyle(Italic);
    }
}

void Utils::ChangeTextSize(SceneObject& root, int delta) {
    for (const Ref<ui::Text>& text : root.GetComponentsInChildren<ui::Text>()) {
        if (text) text->SetFontSize(Truncate(static_cast<double>(text->FontSize()) + delta));
    }
}

void Utils::InitTransform(const Ref<SceneObject>& object, Transform* parent, bool active) {
    if (!object) return;
    object->GetTransform().SetParent(parent);
    if (!object) return;  // Its new parent may have woken a script.

    Transform& transform = object->GetTransform();
    transform.SetLocalScale(Vector3(1));
    transform.SetLocalRotation({});
    transform.SetLocalPosition({});
    object->SetActive(active);
}

void Utils::ClearTransform(const Ref<SceneObject>& object) {
    InitTransform(object, nullptr, true);
}

}  // namespace Telvar
