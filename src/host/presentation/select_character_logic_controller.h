#pragma once

#include <string>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "engine/scene/scene_object.h"

namespace Telvar {

/// Drives a character-select scene. The character under the pointer is enlarged; pressing on it flies the
/// camera in front of it over a second, then shows the back and enter buttons and the selection effect at
/// its feet. The back button flies the camera back, and browsing resumes.
///
/// The scene has objects named "back" and "enter", each with a UI button, and one named "select_effect";
/// the characters carry colliders that the pointer's ray can hit. Entering is the game's own: its script
/// listens to the enter button too, and finds the chosen character under the selection effect.
class SelectCharacterLogicController : public engine::Behaviour {
public:
    Ref<engine::SceneObject> backui, enterui;
    float camera_moveEffect_cur_t = 0;    ///< Seconds into the current flight.
    float camera_moveEffect_total_t = 1;  ///< The flight's length.
    bool is_camera_effect_begin = false;  ///< Flying, or resting at a character.
    bool is_select_object = false;        ///< Toggled on each frame that the button is held over a character.
    Vector3 cameraOrginPos;               ///< Where the camera was before it flew in.
    Vector3 selectObjectPos;              ///< In front of the chosen character.
    bool is_camera_move_dir = false;      ///< The flight goes back to cameraOrginPos.
    Ref<engine::SceneObject> MainCamera;
    Ref<engine::Camera> cameraComponent;          ///< MainCamera's, from the start step.
    Ref<engine::SceneObject> orginSelect_Object;  ///< Under the pointer, or the chosen one.
    Ref<engine::SceneObject> select_object_node;  ///< The selection effect.

    static constexpr float kHoverScale = 1.2f;
    static constexpr float kEffectScale = 0.3f;

    /// Starts a flight of a second. Going in, it first takes the camera's place and the place in front of
    /// the character: 3 along its forward direction and 1 up. Throws StateError when there is no camera, or
    /// no character to fly to.
    void cameraEffect();

    /// The back button's action: hides the buttons and flies the camera back.
    void OnReturnCamera();

    /// Places the camera at `ratio` of the way from cameraOrginPos to selectObjectPos, limited to 0 to 1.
    void cameraMoveEffectUpdate(float ratio);

    /// Puts the camera back at cameraOrginPos at once and ends the flight.
    void cameraEffectReset();

    /// The enter button's action, which leaves entering to the game's script.
    void OnEnterGame() {}

    static void Describe(engine::Fields<SelectCharacterLogicController>& fields);

private:
    /// Finds the buttons and the selection effect, and hides them. What is missing is reported as one
    /// StateError after the rest is done, and the steps then go without it.
    void StartStep() override;
    /// Hover and press, while browsing.
    void LateStep() override;
    /// Flies, then keeps the buttons and the effect shown while the camera rests.
    void PhysicsStep() override;

    Ref<engine::SceneObject> PointedCharacter() const;
    void HoverOver(const Ref<engine::SceneObject>& character);
    void PressOnHovered();
    void RestAtCharacter();
    Ref<engine::SceneObject> ListenedButton(const char* name,
                                            void (SelectCharacterLogicController::*action)(),
                                            std::vector<std::string>& missing);
};

}  // namespace Telvar
