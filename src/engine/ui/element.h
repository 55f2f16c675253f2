#pragma once

#include <optional>

#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/rect_transform.h"

namespace Telvar::engine::ui {

/// What an element asks of a layout along one axis. A number below 0 leaves the matter to others.
struct SizeWish {
    /// The least size that a layout gives it; below 0 for no wish.
    float min = -1;
    /// The size that it asks a layout for; below 0 for no wish.
    float preferred = -1;
    float flexible = -1;  ///< Its weight when spare room is shared out.
};

/// The base of the UI's components. Its scene object gets a rectangle transform.
class Element : public Behaviour {
public:
    /// The rectangle on its object.
    RectTransform& Rectangle() const { return RectTransform::Require(GetTransform()); }

    /// Its rectangle has another size or pivot. This comes with the frame's UI rebuild.
    virtual void RectResized() {}

    /// None for an element that takes no part in layout. Of an object's wishes, those of the highest
    /// priority count, and of equals the largest.
    virtual std::optional<SizeWish> Wish(Axis /*axis*/) const { return std::nullopt; }
    virtual int LayoutPriority() const { return 0; }

protected:
    void Attached() override { Owner().AddComponent<RectTransform>(); }
};

/// The object's first running behaviour of that type, or null.
template <class T>
T* FindRunning(const SceneObject& object) {
    for (const Ref<Component>& component : object.Components()) {
        T* found = dynamic_cast<T*>(component.Get());
        if (found && found->IsRunning()) return found;
    }
    return nullptr;
}

}  // namespace Telvar::engine::ui
