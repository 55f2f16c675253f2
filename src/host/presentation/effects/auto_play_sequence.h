#pragma once

#include <string_view>

#include "services/cutscene/sequencer.h"

namespace Telvar {

/// Starts a cutscene once, as soon as `delay` has passed and there is one.
class AutoPlaySequence final : public engine::Behaviour {
public:
    Ref<engine::SceneObject> sequenceObj;  ///< At the start, its sequencer becomes `sequence`.
    Ref<services::Sequencer> sequence;     ///< The cutscene that it plays from the start.
    float delay = 1;                       ///< The game seconds before it plays.

    static void Describe(engine::Fields<AutoPlaySequence>& fields);

    /// Clones the template at that path, and plays its cutscene in the next frame step. Throws ArgumentError
    /// when there is no such template.
    void CreateGameObject(std::string_view path);

private:
    void StartStep() override;
    void FrameStep() override;

    float currentTime = 0;
    bool hasPlayed = false;
};

}  // namespace Telvar
