#pragma once

#include <optional>

#include "engine/ui/canvas.h"
#include "engine/ui/mask.h"

// What lets particle effects live inside the UI.

namespace Telvar {

/// A mask that clips the particle systems below it too: in every frame their shared materials get its
/// rectangle as "_ClipRange", the lower left and upper right corners in fractions of the screen.
class CustomMask final : public engine::ui::Mask {
public:
    static void Describe(engine::Fields<CustomMask>& fields);

    bool isClip3D = true;

    /// These widen the range: `topBorder` downward, and `bottomBorder` upward.
    int leftBorder = 0, topBorder = 0, rightBorder = 0, bottomBorder = 0;

private:
    void StartStep() override { ClipParticles(); }
    void FrameStep() override { ClipParticles(); }
    void Release() override { canvas_ = nullptr; }

    void ClipParticles();
    std::optional<Vector4> ClipRange();

    Ref<engine::Canvas> canvas_;
};

/// Sorts the renderers on and below its object just above their canvas.
class UIParticalOrder final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<UIParticalOrder>& fields);

    /// How far above their canvas the renderers sort, 1 by default. Setting it sorts them again at once.
    int DeltaOrder() const { return _deltaOrder; }
    void SetDeltaOrder(int deltaOrder);

private:
    void StartStep() override { SetDeltaOrder(_deltaOrder); }

    int _deltaOrder = 1;
};

}  // namespace Telvar
