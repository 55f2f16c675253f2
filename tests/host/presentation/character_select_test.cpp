/*
 * Drives the character selection screen with injected pointer input and checks hovering, the
 * camera's flight to a pressed character and back, and what happens when objects are absent or
 * destroyed. The fixture clones a stage out of JSON, and its helpers turn a character's place into
 * a pixel and put the pointer there. MoveTo, Hold and Release each run a frame, which counts
 * towards a flight that is under way. At a quarter second a step a flight takes four frames, so
 * the tests can name the camera's place after each.
 */
#include "base/error.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/scene/tree_builder.h"
#include "engine/ui/selectable.h"
#include "host/presentation/select_character_logic_controller.h"
#include "support/engine_test.h"

namespace Telvar::test {
namespace {

using namespace engine;
using testing::HasSubstr;

// Three characters face the camera, 2 apart; a frame is one physics step of a quarter second.
constexpr const char* kStage = R"({"name": "stage", "children": [
    {"name": "eye", "position": [0, 1, -10], "components": [{"type": "Camera", "fieldOfView": 60}]},
    {"name": "left", "position": [-2, 0, 0], "rotation": [0, 180, 0],
     "components": [{"type": "BoxCollider", "center": [0, 1, 0], "size": [1, 2, 1]}]},
    {"name": "middle", "position": [0, 0, 0], "rotation": [0, 180, 0],
     "components": [{"type": "BoxCollider", "center": [0, 1, 0], "size": [1, 2, 1]}]},
    {"name": "right", "position": [2, 0, 0], "rotation": [0, 180, 0],
     "components": [{"type": "BoxCollider", "center": [0, 1, 0], "size": [1, 2, 1]}]},
    {"name": "back", "components": [{"type": "Button"}]},
    {"name": "enter", "components": [{"type": "Button"}]},
    {"name": "select_effect", "position": [0, 5, 0]},
    {"name": "chooser", "components": [
        {"type": "SelectCharacterLogicController", "MainCamera": {"object": "stage/eye"}}]}]})";

constexpr float kQuarter = 0.25f;
// Repeats the position of "eye" in kStage; the two must change together, since the flights are
// measured from here.
const Vector3 kCameraStart{0, 1, -10};

class CharacterSelect : public EngineTest {
protected:
    CharacterSelect() {
        Time::SetStep(kQuarter);
        Time::SetFixedDeltaTime(kQuarter);
        Screen::SetResolution(160, 120);
        // The pointer starts off the screen, so no character is enlarged before a test moves it.
        Input::InjectMove({-1, -1});
    }

    /// Places the stage, with some of its objects left out, and runs its start step.
    void Place(std::initializer_list<const char*> leftOut = {}) {
        const auto original = TreeBuilder::ReadTemplate(JsonNode::Parse(kStage, "stage.prefab"), nullptr);
        // Taken out of the template before it is cloned, so the controller starts without them.
        for (const char* name : leftOut) DestroyNow(original->FindChild(name));
        stage = original->CloneUnder(nullptr);
        DestroyNow(original);
        controller = stage->FindChild("chooser")->GetComponent<SelectCharacterLogicController>();
        RunFrames();
    }

    Ref<SceneObject> Part(const char* name) const { return stage->FindChild(name); }
    Transform& Eye() const { return Part("eye")->GetTransform(); }
    float ScaleOf(const char* name) const { return Part(name)->GetTransform().LocalScale().x; }
    bool Shown(const char* name) const { return Part(name)->IsActive(); }

    /// The scales of the three characters.
    std::vector<float> Scales() const { return {ScaleOf("left"), ScaleOf("middle"), ScaleOf("right")}; }

    /// Where the camera shows the middle of a character.
    Vector2 PointAt(const char* name) const {
        // The colliders are 2 high with their centre 1 above the object's position, so a ray
        // through this pixel meets the middle of the box.
        const Vector3 centre = Part(name)->GetTransform().Position() + Vector3(0, 1, 0);
        const Vector3 pixel = Part("eye")->GetComponent<Camera>()->WorldToScreenPoint(centre);
        return {pixel.x, pixel.y};
    }

    void MoveTo(const char* name) const {
        Input::InjectMove(PointAt(name));
        RunFrames();
    }

    void Hold(const char* name) const {
        Input::InjectPress(PointAt(name));
        RunFrames();
    }

    static void Release() {
        // Lets go where the pointer already is, so that the release is not a move as well.
        Input::InjectRelease(Input::PointerPosition());
        RunFrames();
    }

    // Calls the handlers directly, so the pointer stays where it was and no frame passes.
    void ClickBack() const { Part("back")->GetComponent<ui::Button>()->onClick->Invoke(); }

    Ref<SceneObject> stage;
    Ref<SelectCharacterLogicController> controller;
};

TEST_F(CharacterSelect, HoveringEnlargesOnlyTheCharacterUnderThePointer) {
    Place();
    EXPECT_FALSE(Shown("back") || Shown("enter") || Shown("select_effect"));

    MoveTo("left");
    EXPECT_THAT(Scales(), testing::ElementsAre(1.2f, 1, 1));
    MoveTo("right");  // From one to another in a single frame.
    EXPECT_THAT(Scales(), testing::ElementsAre(1, 1, 1.2f));
    EXPECT_EQ(controller->orginSelect_Object, Part("right"));

    // The start step has hidden the effect; it is shown by hand to prove that leaving the
    // characters hides it.
    Part("select_effect")->SetActive(true);
    Input::InjectMove({80, 115});  // Above them all.
    RunFrames();
    EXPECT_THAT(Scales(), testing::ElementsAre(1, 1, 1));
    EXPECT_FALSE(controller->orginSelect_Object);
    EXPECT_FALSE(Shown("select_effect"));
}

TEST_F(CharacterSelect, AHeldPressFliesInOnceAndTheBackButtonFliesBack) {
    Place();
    // Taken before the flight, which changes where the camera shows things. The pixel is on the
    // left character again once the camera is back.
    const Vector2 left = PointAt("left");
    MoveTo("middle");
    Hold("middle");
    const Vector3 end{0, 1, -3};  // 3 in front of the character, and 1 up.
    EXPECT_THAT(controller->selectObjectPos, IsNear(end));

    // The flight takes four steps; the buttons and the effect come on the step after.
    for (const float ratio : {0.25f, 0.5f, 0.75f, 1.0f}) {
        // From z = -10 to -3 the way is 7 long, so the steps end at -8.25, -6.5, -4.75 and -3. The
        // frame of the press sets the goal and does not move the camera yet.
        RunFrames();
        EXPECT_THAT(Eye().Position(), IsNear(Lerp(kCameraStart, end, ratio))) << ratio;
        EXPECT_FALSE(Shown("back") || Shown("enter") || Shown("select_effect")) << ratio;
    }
    RunFrames();
    EXPECT_TRUE(Shown("back") && Shown("enter") && Shown("select_effect"));
    const Transform& effect = Part("select_effect")->GetTransform();
    EXPECT_THAT(effect.Position(), IsNear(Part("middle")->GetTransform().Position()));
    EXPECT_THAT(effect.LocalScale(), IsNear(Vector3(0.3f)));

    // Still held, and moved to another character while resting: no second flight, no hover.
    Input::InjectMove(left);
    RunFrames(3);
    Release();
    EXPECT_THAT(Scales(), testing::ElementsAre(1, 1.2f, 1));
    EXPECT_THAT(Eye().Position(), IsNear(end));
    EXPECT_THAT(controller->cameraOrginPos, IsNear(kCameraStart));

    ClickBack();
    // The buttons vanish in the click itself, before a frame has run.
    EXPECT_FALSE(Shown("back") || Shown("enter"));
    RunFrames(2);
    EXPECT_THAT(Eye().Position(), IsNear(Lerp(kCameraStart, end, 0.5f)));
    EXPECT_THAT(Scales(), testing::ElementsAre(1, 1.2f, 1));  // The pointer is on the left one all along.
    RunFrames(2);
    EXPECT_THAT(Eye().Position(), IsNear(kCameraStart));
    // The flag outlives the arrival by one frame, and hovering waits for the step that clears it.
    EXPECT_TRUE(controller->is_camera_effect_begin);
    RunFrames();  // Browsing again.
    EXPECT_FALSE(controller->is_camera_effect_begin || controller->is_camera_move_dir);
    EXPECT_THAT(Scales(), testing::ElementsAre(1.2f, 1, 1));
}

TEST_F(CharacterSelect, TheCameraStaysBetweenItsTwoPlaces) {
    Place();
    controller->cameraOrginPos = {0, 0, 0};
    controller->selectObjectPos = {4, 0, 0};
    // Half of the way to x = 4 is 2. A ratio above 1 ends at the far place; one below 0, or not a
    // number, ends at the near one.
    for (const auto& [ratio, x] : {std::pair{0.5f, 2.0f}, {2.0f, 4.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}}) {
        controller->cameraMoveEffectUpdate(ratio);
        EXPECT_THAT(Eye().Position(), IsNear(Vector3(x, 0, 0))) << ratio;
    }

    // Set by hand, so that the reset has something to clear.
    controller->is_camera_effect_begin = controller->is_camera_move_dir = true;
    controller->cameraEffectReset();
    EXPECT_THAT(Eye().Position(), IsNear(Vector3(0, 0, 0)));
    EXPECT_FALSE(controller->is_camera_effect_begin || controller->is_camera_move_dir);
}

TEST_F(CharacterSelect, AnIncompleteSceneIsReportedAndTheRestStillWorks) {
    Place({"back", "select_effect"});
    const std::string errors = TakeErrors();
    EXPECT_THAT(errors, HasSubstr("\"back\""));
    EXPECT_THAT(errors, HasSubstr("\"select_effect\""));
    EXPECT_THAT(errors, testing::Not(HasSubstr("\"enter\"")));
    EXPECT_FALSE(Shown("enter"));

    // A press needs no hover before it. The release frame is the first flight step, so of the five
    // frames after it three finish the flight and the next shows the button that is left.
    Hold("left");
    Release();
    RunFrames(5);
    EXPECT_THAT(Eye().Position(), IsNear(Vector3(-2, 1, -3)));
    EXPECT_TRUE(Shown("enter"));
}

TEST_F(CharacterSelect, CharactersAndTheCameraMayGoInMidPlay) {
    Place();
    MoveTo("left");
    // Destroyed while it is the hovered one, so its scale can no longer be put back.
    DestroyNow(Part("left"));
    MoveTo("middle");  // Hovering goes on from the lost one.
    EXPECT_FLOAT_EQ(ScaleOf("middle"), 1.2f);

    Hold("middle");
    Release();
    RunFrames(5);
    EXPECT_TRUE(Shown("select_effect"));
    DestroyNow(Part("middle"));  // While the camera rests at it.
    RunFrames();
    // The effect goes with the lost character, but the back button has to stay, or the camera
    // could not be sent home.
    EXPECT_TRUE(Shown("back"));
    EXPECT_FALSE(Shown("select_effect"));

    ClickBack();
    // Four steps fly back and the fifth starts browsing again.
    RunFrames(5);
    EXPECT_THAT(Eye().Position(), IsNear(kCameraStart));
    MoveTo("right");
    EXPECT_FLOAT_EQ(ScaleOf("right"), 1.2f);

    Hold("right");
    Release();
    DestroyNow(Part("eye"));  // In mid-flight.
    // The flight runs out in time even without a camera, so the button still comes up. These
    // frames report no error, whereas a direct call of cameraEffect() throws.
    RunFrames(8);
    EXPECT_TRUE(Shown("enter"));
    EXPECT_THROW(controller->cameraEffect(), StateError);
    EXPECT_EQ(TakeErrors(), "");
}

}  // namespace
}  // namespace Telvar::test
