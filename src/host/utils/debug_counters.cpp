/*
 * Runs the debug components: a frame rate display, a particle counter with a label that follows
 * its object, and a button that opens the log viewer. The engine drives them through their start
 * and frame steps, and their references may be unset or gone, so these are tested at each use. The
 * constants below register the types and are not used otherwise.
 */
#include "host/utils/debug_counters.h"

#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "host/core/game_world.h"

namespace Telvar {

using namespace engine;

namespace {

const RegisterComponent<Fps> kFpsRegistration;
const RegisterComponent<ParticleDebug> kParticleDebugRegistration;
// Registered under the name that scenes use, which is not the name of the class.
const RegisterComponent<LogButton> kLogButtonRegistration("Log");
const RegisterComponent<TestScript> kTestScriptRegistration;
const RegisterComponent<TextCheck> kTextCheckRegistration;

}  // namespace

// Frame rate

void Fps::Describe(Fields<Fps>& fields) {
    fields.Add("f_UpdateInterval", &Fps::f_UpdateInterval)
        .Add("f_LastInterval", &Fps::f_LastInterval)
        .Add("i_Frames", &Fps::i_Frames)
        .Add("f_Fps", &Fps::f_Fps)
        .Add("fps_txt", &Fps::fps_txt)
        .Add("manual_fps", &Fps::manual_fps)
        .Add("manual_fps_txt", &Fps::manual_fps_txt);
}

Routine Fps::CountAtEndOfFrame() {
    // FrameStep starts this routine once a frame, and the wait puts the counting after the frame's
    // other work.
    co_await EndOfFrame();
    CountFrame();
}

void Fps::CountFrame() {
    ++i_Frames;
    const float now = Time::RealTime();
    // Windows close only at the end of a frame, so they run somewhat longer than the interval.
    if (!(now > f_LastInterval + f_UpdateInterval)) return;
    // Divides by the time that really passed, not by the interval: 31 frames in 0.52 seconds give
    // 59.6, shown as 59. It has to come before the two resets below, which overwrite its inputs.
    f_Fps = static_cast<float>(i_Frames) / (now - f_LastInterval);
    i_Frames = 0;
    f_LastInterval = now;
    ShowRates();
}

void Fps::ShowRates() {
    if (fps_txt) fps_txt->SetText(std::to_string(Truncate(f_Fps)));
    if (manual_fps && manual_fps_txt) manual_fps_txt->SetText(ToText(manual_fps->sleepRatio) + "%");
}

// Particle counter

void ParticleDebug::Describe(Fields<ParticleDebug>& fields) {
    fields.Add("_count", &ParticleDebug::_count)
        .Add("m_text", &ParticleDebug::m_text)
        .Add("m_particleSystems", &ParticleDebug::m_particleSystems);
}

void ParticleDebug::StartStep() {
    // Collected once, so systems added under the object later are not counted.
    m_particleSystems = Owner().GetComponentsInChildren<ParticleSystem>();
}

void ParticleDebug::FrameStep() {
    PlaceLabel();
    _count = 0;
    for (const Ref<ParticleSystem>& system : m_particleSystems) {
        // A system destroyed since the start step stays in the list and is passed over.
        if (system) _count += system->ParticleCount();
    }
    if (m_text) m_text->SetText(std::to_string(_count));
}

void ParticleDebug::PlaceLabel() {
    Transform* parent = m_text ? m_text->GetTransform().Parent() : nullptr;
    const Ref<Camera> camera = Camera::Main();
    const Ref<GameWorld> world = GameWorld::Instance();
    // Without a label, its parent or either camera, only the placing is left out; the counting
    // goes on.
    if (!parent || !camera || !world || !world->uiCamera) return;

    Vector3 onScreen = camera->WorldToScreenPoint(GetTransform().Position());
    // Drops the depth seen by the main camera, which means nothing to the UI camera.
    onScreen.z = 0;
    const Vector3 local = parent->InverseTransformPoint(world->uiCamera->ScreenToWorldPoint(onScreen));
    // A position that is not finite leaves the label where it was.
    if (IsFinite(local)) m_text->GetTransform().SetLocalPosition({local.x, local.y, 0});
}

void ParticleDebug::DestroyLabel() {
    // Destroys the label's whole object, not just its text. Disabling and destruction both come
    // here, so the second call may find it gone. Enabling the counter again does not bring it
    // back.
    if (m_text) Destroy(&m_text->Owner());
}

// Log button

void LogButton::Describe(Fields<LogButton>& fields) {
    fields.Add("reporter", &LogButton::reporter).Add("button", &LogButton::button);
}

void LogButton::StartStep() {
    if (button && button->onClick) button->onClick->AddListener({this, &LogButton::OpenViewer});
}

void LogButton::OpenViewer() {
    // Tested at the click rather than at the start, so the viewer may be set later or be gone by
    // then.
    if (reporter) reporter->Show();
}

// Placeholders

void TestScript::Describe(Fields<TestScript>& fields) {
    fields.Add("ref1", &TestScript::ref1)
        .Add("ref2", &TestScript::ref2)
        .Add("ref3", &TestScript::ref3)
        .Add("col1", &TestScript::col1)
        .Add("rigid", &TestScript::rigid)
        .Add("bounds", &TestScript::bounds)
        .Add("quat", &TestScript::quat);
}

}  // namespace Telvar
