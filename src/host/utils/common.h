#pragma once

#include <string>

#include "base/bytes.h"
#include "base/delegate.h"
#include "base/ref.h"
#include "base/text.h"
#include "engine/scene/scene_object.h"

namespace Telvar {

/// The scripts' toolbox. Its members are defined by topic, in common_*.cpp.
class Common : public RefCounted {
public:
    // Text and bytes.

    /// Decodes UTF-8; what is not valid becomes U+FFFD.
    static std::string ByteToString(const Bytes& data);

    // UI elements.

    /// Activates the object, and the ancestors that keep it inactive, for a moment, so that its components
    /// run their creation steps. The two switches turn off all of this, and the part about ancestors.
    static void CheckActive(Ref<engine::SceneObject> object);
    static inline bool IsCheckActive = true;
    static inline bool IsCheckActiveInHierarchy = true;

    /// Hears of each button whose release or click has reached the scripts.
    static inline Action<Ref<engine::Transform>> CheckSmartGuide;

    /// Bottom left, top left, top right, bottom right. Both throw InvalidCastError for a plain transform.
    static std::vector<Vector3> GetWorldCorners(const engine::Transform& transform);
    static Vector3 GetCenter(const engine::Transform& transform, bool bIsTop);

    // Logging and probes.

    /// Hooks that check nothing.
    static void Assert(bool /*isTrue*/) {}
    static void Assert(bool /*isTrue*/, const OptionalText& /*message*/) {}
};

}  // namespace Telvar
