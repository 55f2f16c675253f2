#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "base/text.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/transform.h"

namespace Telvar {

/// Stretches bones toward a target for a while, so that an animation made for one distance reaches another.
/// The stretches outlast scenes. One instance applies them all, after the animation has posed the bones.
class ScaleManager : public engine::Behaviour {
public:
    /// A stretch keeps it, so later changes of the time and the distance take effect.
    struct AnimScaleParam : RefCounted {
        std::uint16_t lastTime = 0;  ///< Milliseconds of real time.
        OptionalText scaleTrans;     ///< The bones whose local z is multiplied, separated by ";".
        OptionalText rotateTran;     ///< A bone that looks at the target.
        float animOriginOffset = 0;  ///< The distance that the animation was made for.
    };

    /// Both give the id of the stretch, from 1 on. Bones that are not found below `releaser` are skipped.
    static std::uint32_t AddItem(const Ref<engine::Transform>& releaser, const Ref<engine::Transform>& target,
                                 AnimScaleParam& param);
    static std::uint32_t AddItem(const Ref<engine::Transform>& releaser, const Vector3& target,
                                 AnimScaleParam& param);

    /// Ends a stretch, if it is there, and turns its look-at bone back.
    static void RemoveItem(std::uint32_t id);

private:
    struct ScaleItem {
        /// False once it has expired.
        bool Update(double now);
        void Measure();
        void OnRemove() const;

        std::uint32_t mID = 0;
        float mLastScale = 1;
        double mStartTime = 0;
        Ref<AnimScaleParam> mParam;
        std::vector<Ref<engine::Transform>> mLstScaleTran;
        Ref<engine::Transform> mRotateTran;
        Ref<engine::Transform> mReleaseTran;
        Ref<engine::Transform> mTargetTran;
        Vector3 mTargetPos;  ///< The fixed point, or where the target was last seen.
    };

    static std::uint32_t Add(ScaleItem item);
    static auto& mScaleItemDict() { return Immortal<std::map<std::uint32_t, ScaleItem>>(); }

    void StartStep() override { removeKeys.reserve(10); }
    void LateStep() override;

    static inline std::uint32_t sid = 0;  ///< The last id handed out.
    std::vector<std::uint32_t> removeKeys;
};

}  // namespace Telvar
