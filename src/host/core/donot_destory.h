#pragma once

#include "engine/scene/behaviour.h"

namespace Telvar {

/// Keeps its scene object across scene loads. A second one on the same object destroys itself.
class DonotDestory : public engine::Behaviour {
private:
    void CreationStep() override;
};

}  // namespace Telvar
