/*
 * Provides a component that makes the order of engine calls visible as text. The overridden steps
 * and both messages end in Note, which extends one trace for all probes and then calls onStep.
 * TakeTrace hands that text over and empties it, so a test calls it between stages to look at each
 * one alone. The described fields give scene files and clones values, references and nested
 * settings to carry over.
 */
#pragma once

#include <functional>

#include "engine/scene/component_type.h"
#include "engine/scene/scene_object.h"

namespace Telvar::test {

/// Writes down its steps, and lets a test act inside them.
class Probe : public engine::Behaviour {
public:
    struct Setting {
        static void Describe(engine::Fields<Setting>& fields) {
            fields.Add("weight", &Setting::weight).Add("target", &Setting::target);
        }
        float weight = 0;
        Ref<engine::SceneObject> target;
    };

    static void Describe(engine::Fields<Probe>& fields) {
        fields.Add("count", &Probe::count)
            .Add("other", &Probe::other)
            .Add("settings", &Probe::settings)
            .Add("numbers", &Probe::numbers)
            .Message("Ring", &Probe::Ring)
            .Message("Say", &Probe::Note);
    }

    static std::string TakeTrace() { return std::exchange(trace_, ""); }

    int count = 0;
    Ref<Probe> other;
    std::vector<Setting> settings;
    Ref<List<int>> numbers;
    // Shared by all probes, so a function that concerns one of them has to check which it was
    // given.
    static inline std::function<void(Probe&, std::string_view step)> onStep;

private:
    void Ring() { Note("ring"); }
    void Note(const std::string& step) {
        // Written before onStep runs, so a step that throws or sets off others still stands in the
        // trace ahead of what it caused.
        trace_ += Name() + ":" + step + " ";
        if (onStep) onStep(*this, step);
    }

    void CreationStep() override { Note("create"); }
    void EnableStep() override { Note("enable"); }
    void StartStep() override { Note("start"); }
    void PhysicsStep() override { Note("physics"); }
    void FrameStep() override { Note("frame"); }
    void LateStep() override { Note("late"); }
    void PauseStep(bool paused) override { Note(paused ? "pause" : "resume"); }
    void DisableStep() override { Note("disable"); }
    void DestructionStep() override { Note("destroy"); }

    static inline std::string trace_;
};

// Being inline makes this one object for the whole program, however many tests include the header;
// a plain const would register Probe once in each.
inline const engine::RegisterComponent<Probe> kProbeRegistration;

// Under an active parent, or none, the create and enable steps have already run when this returns.
inline Ref<Probe> NewProbe(std::string name, engine::SceneObject* parent = nullptr) {
    return engine::SceneObject::Create(std::move(name), parent)->AddComponent<Probe>();
}

}  // namespace Telvar::test
