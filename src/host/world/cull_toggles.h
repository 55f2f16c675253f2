#pragma once

#include "engine/scene/behaviour.h"

// Components that register objects for culling when they are created. The "layer" toggles register all that
// is drawn at and below their object, except what has a ViewCullToggle of its own.

namespace Telvar {

class ViewCullToggle final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ViewCullToggle>& fields);

    float MaxViewCullDist = 100;

private:
    void CreationStep() override;
};

class ViewLayerCullToggle final : public engine::Behaviour {
public:
    static void Describe(engine::Fields<ViewLayerCullToggle>& fields);

    float MaxViewCullDist = 100;

private:
    void CreationStep() override;
};

class ObjectCullToggle final : public engine::Behaviour {
private:
    void CreationStep() override;
};

class ObjectLayerCullToggle final : public engine::Behaviour {
private:
    void CreationStep() override;
};

}  // namespace Telvar
