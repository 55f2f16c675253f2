/*
 * Registers the lighting components and keeps track of which lights and projectors are running.
 * Both enter a shared list in EnableStep and leave it in DisableStep; Light::Main and
 * Projector::All read those lists. A SceneLighting instead copies its settings over
 * RenderSettings::Current when created, and puts the defaults back when destroyed, unless a later
 * one has taken over.
 */
#include "engine/render/lighting.h"

#include <algorithm>

#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"

namespace Telvar::engine {
namespace {

struct Lights : std::vector<Light*> {};
struct Projectors : std::vector<Projector*> {};

/// How a scene file states its render settings. They hold from its creation until its scene goes.
class SceneLighting final : public Behaviour, private RenderSettings {
public:
    static void Describe(Fields<SceneLighting>& fields) {
        Add(fields, "ambientLight", &RenderSettings::ambientLight);
        Add(fields, "fog", &RenderSettings::fog);
        Add(fields, "fogColor", &RenderSettings::fogColor);
        Add(fields, "fogMode", &RenderSettings::fogMode);
        Add(fields, "fogStart", &RenderSettings::fogStart);
        Add(fields, "fogEnd", &RenderSettings::fogEnd);
        Add(fields, "fogDensity", &RenderSettings::fogDensity);
        Add(fields, "skybox", &RenderSettings::skybox);
    }

private:
    template <class V>
    static void Add(Fields<SceneLighting>& fields, const char* name, V RenderSettings::*member) {
        // The base is private, so only code inside this class may turn its member pointers into
        // the SceneLighting ones that Fields takes.
        fields.Add(name, static_cast<V SceneLighting::*>(member));
    }

    void CreationStep() override {
        // Copies the whole RenderSettings part, also what Describe leaves out. The lightmaps are
        // replaced by an empty list too, so they must be filled after this step.
        Current() = *this;
        inForce_ = this;
    }

    void DestructionStep() override {
        // When B is created before A is destroyed, A must not wipe B's settings. Once B goes, the
        // defaults return, not A's settings.
        if (inForce_ != this) return;
        Current() = {};
        inForce_ = nullptr;
    }

    static inline const SceneLighting* inForce_ = nullptr;
};

const RegisterComponent<Light> kLightRegistration;
const RegisterComponent<Skybox> kSkyboxRegistration;
const RegisterComponent<Projector> kProjectorRegistration;
const RegisterComponent<SceneLighting> kSceneLightingRegistration;

}  // namespace

void Light::Describe(Fields<Light>& fields) {
    fields.Add("color", &Light::color).Add("intensity", &Light::intensity);
}

const Light* Light::Main() {
    const Lights& lights = Immortal<Lights>();
    // Among equally strong lights, the one enabled first wins, since max_element gives the first
    // maximum.
    return lights.empty() ? nullptr : *std::ranges::max_element(lights, {}, &Light::intensity);
}

void Light::EnableStep() {
    Immortal<Lights>().push_back(this);
}

void Light::DisableStep() {
    std::erase(Immortal<Lights>(), this);
}

void Skybox::Describe(Fields<Skybox>& fields) {
    fields.Add("material", &Skybox::material);
}

void Projector::Describe(Fields<Projector>& fields) {
    DescribeLens(fields)
        .Add("material", &Projector::material)
        .Add("aspect", &Projector::aspect)
        .Add("ignoredLayers", &Projector::ignoredLayers);
}

// Gives the live list, so a projector must not be enabled or disabled while a caller walks it.
const std::vector<Projector*>& Projector::All() {
    return Immortal<Projectors>();
}

Matrix4 Projector::WorldToClip() const {
    return ProjectionFor(aspect) * ViewFrom(GetTransform());
}

void Projector::EnableStep() {
    Immortal<Projectors>().push_back(this);
}

void Projector::DisableStep() {
    std::erase(Immortal<Projectors>(), this);
}

}  // namespace Telvar::engine
