/*
 * Tests the on-screen debugging components: the frame rate counter, the log button and the
 * particle counter. The first test builds its objects in code and drives them with chosen frame
 * lengths. The others load them from prefab text through Load(), so they also check that object
 * references in a prefab end up at the right objects and components. Frames must run between a
 * change and its check, since the components work in their frame steps.
 */
#include "host/utils/debug_counters.h"

#include "engine/physics/collider.h"
#include "engine/scene/tree_builder.h"
#include "support/ui_test.h"

namespace Telvar::test {
namespace {

using namespace engine;

using FpsTest = EngineTest;

TEST_F(FpsTest, CountsTheFramesOfWindowsOfRealTime) {
    struct Window {
        double step;
        int frames;
        std::string_view fps, sleep;
        bool withLimiter = true;
    };
    // One counter goes through the rows in turn, so a window can span two of them. After 60 frames
    // of 0.008 s only 0.48 s have passed and the old texts stay; the frame of 0.04 s then closes
    // the window with 61 / 0.52 = 117.3. In the last row 4 / 0.6 = 6.67 shows as 6, so the rate is
    // cut, not rounded.
    const Window windows[] = {
        {0.125, 4, "-", "-"},      // A window that has lasted exactly its length is still open.
        {0.125, 1, "8", "12.5%"},  // 5 frames in 0.625 s, counted from the start.
        {0.008, 60, "8", "12.5%"},      {0.04, 1, "117", "12.5%"},  // 61 frames in 0.52 s.
        {0.15, 4, "6", "12.5%", false},  // Without the frame limiter, only the rate.
    };

    Time::SetStep(0.125);
    const Ref<SceneObject> panel = SceneObject::Create("panel");
    const auto counter = panel->AddComponent<Fps>();
    counter->fps_txt = SceneObject::Create("fps", panel.Get())->AddComponent<ui::Text>();
    counter->manual_fps_txt = SceneObject::Create("sleep", panel.Get())->AddComponent<ui::Text>();
    // The dash marks a text that the counter has not written yet.
    counter->fps_txt->SetText("-");
    counter->manual_fps_txt->SetText("-");
    const auto limiter = panel->AddComponent<ManualFps>();
    limiter->sleepRatio = 12.5f;

    for (const auto& [step, frames, fps, sleep, withLimiter] : windows) {
        // Without a limiter the counter leaves the sleep text alone, so the last row still finds
        // the old value there.
        counter->manual_fps = withLimiter ? limiter : nullptr;
        Time::SetStep(step);
        RunFrames(frames);
        EXPECT_EQ(counter->fps_txt->GetText(), fps) << step;
        EXPECT_EQ(counter->manual_fps_txt->GetText(), sleep) << step;
    }
}

class DebugCounters : public UiTest {
protected:
    // Reads the prefab as a template and returns a copy of it under the parent.
    static Ref<SceneObject> Load(std::string_view prefab, SceneObject* parent) {
        const auto original = TreeBuilder::ReadTemplate(JsonNode::Parse(prefab, "debug.prefab"), nullptr);
        const auto copy = original->CloneUnder(parent);
        // With the template gone, a reference that cloning left pointing into it would be dead
        // when a test looks at it.
        DestroyNow(original);
        return copy;
    }
};

TEST_F(DebugCounters, APrefabCarriesThemAndItsButtonOpensTheLog) {
    Start();
    // References are written as paths that start at the prefab's root, so "debug" is the panel
    // itself. For col1 and rigid the path names an object, and the field receives the fitting
    // component of it. The three numbers of quat are Euler angles in degrees.
    const Ref<SceneObject> panel = Load(R"({"name": "debug", "layer": "UI",
        "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
          {"type": "LogViewer", "capacity": 20},
          {"type": "Log", "reporter": {"object": "debug"}, "button": {"object": "debug/open"}},
          {"type": "BoxCollider"}, {"type": "RigidBody"},
          {"type": "TestScript", "ref1": {"object": "debug"}, "ref2": {"object": "debug/open"}, "ref3": null,
           "col1": {"object": "debug"}, "rigid": {"object": "debug"},
           "bounds": {"center": [1, 2, 3], "extents": [4, 5, 6]}, "quat": [0, 90, 0]},
          {"type": "TextCheck"}],
        "children": [{"name": "open", "layer": "UI", "components": [
          {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "anchoredPosition": [50, 30],
           "sizeDelta": [80, 40]},
          {"type": "Image"}, {"type": "Button"}]}]})",
                                        SceneObject::Find("UI/Canvas").Get());

    const auto references = panel->GetComponent<TestScript>();
    ASSERT_TRUE(references && panel->GetComponent<TextCheck>());
    EXPECT_EQ(references->ref1, panel);
    EXPECT_EQ(references->ref2->Name(), "open");
    EXPECT_FALSE(references->ref3);
    EXPECT_EQ(references->col1, panel->GetComponent<BoxCollider>());
    EXPECT_EQ(references->rigid, panel->GetComponent<RigidBody>());
    EXPECT_EQ(references->bounds, (Bounds{{1, 2, 3}, {4, 5, 6}}));
    EXPECT_THAT(ToEuler(references->quat), IsNear(Vector3(0, 90, 0)));

    const auto viewer = panel->GetComponent<services::LogViewer>();
    // Logged while the viewer is still hidden, because it has to collect lines before anyone opens
    // it.
    Log::Warning("a line for the viewer");
    EXPECT_FALSE(viewer->IsShown());
    RunFrames();  // Lays the button out.
    // The panel fills the canvas and the button is anchored to its lower left corner at 50, 30, so
    // the click hits it.
    Click(50, 30);
    EXPECT_TRUE(viewer->IsShown());
    EXPECT_EQ(viewer->Lines().back().text, "a line for the viewer");
}

// The burst of 7 on the effect and of 3 on its child add up to 10. The inactive child with 5 is
// left out, and rates of 0 keep the sum from changing with time.
TEST_F(DebugCounters, TheParticleCounterFloatsOverItsEffectAndGoesWithIt) {
    Start();
    const Ref<SceneObject> effect = Load(R"({"name": "sparks", "position": [1.5, 0.5, 0],
        "components": [{"type": "ParticleDebug", "m_text": {"object": "sparks/label"}},
                       {"type": "ParticleSystem", "burst": 7, "rate": 0, "startSpeed": 0}],
        "children": [
          {"name": "more", "components": [{"type": "ParticleSystem", "burst": 3, "rate": 0}]},
          {"name": "off", "active": false, "components": [{"type": "ParticleSystem", "burst": 5}]},
          {"name": "label", "components": [{"type": "RectTransform", "sizeDelta": [40, 20]}, {"type": "Text"}]}]})",
                                         nullptr);
    const Ref<SceneObject> label = effect->FindChild("label");
    // From here on the label is no child of the effect, so the counter has to reach it through
    // m_text alone, both to place it and to remove it.
    label->GetTransform().SetParent(&SceneObject::Find("UI/Canvas")->GetTransform());
    // A counter with no particle systems below it must show 0 rather than leave its text empty.
    const Ref<SceneObject> empty = Load(R"({"name": "empty", "components": [
        {"type": "ParticleDebug", "m_text": {"object": "empty/label"}}],
        "children": [{"name": "label", "components": [{"type": "Text"}]}]})",
                                        nullptr);
    RunFrames(2);

    const auto counter = effect->GetComponent<ParticleDebug>();
    EXPECT_EQ(counter->m_particleSystems.size(), 2u);
    EXPECT_EQ(counter->m_text->GetText(), "10");
    EXPECT_EQ(empty->GetComponent<ParticleDebug>()->m_text->GetText(), "0");

    const Ref<GameWorld> world = GameWorld::Instance();
    // The effect is seen by the main camera and the label by the UI camera, so the two can be
    // compared only as screen points. Their depths differ in meaning and are replaced by 0.
    const Vector3 wanted = Camera::Main()->WorldToScreenPoint(effect->GetTransform().Position());
    const Vector3 shown = world->uiCamera->WorldToScreenPoint(label->GetTransform().Position());
    EXPECT_THAT(Vector3(shown.x, shown.y, 0), IsNear(Vector3(wanted.x, wanted.y, 0)));
    // The label has to stay in the plane of the canvas.
    EXPECT_EQ(label->GetTransform().LocalPosition().z, 0);

    // Switching the counter off is enough to remove the label, though the effect lives on. The
    // frame gives the removal time to happen.
    counter->SetEnabled(false);
    RunFrames();
    EXPECT_FALSE(label);
}

}  // namespace
}  // namespace Telvar::test
