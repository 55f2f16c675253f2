/*
 * Runs a character-select scene as a small state machine over two flags, one for a flight or rest
 * in progress and one for its direction. While the first is off, the late step picks the character
 * under the pointer and may start a flight. While it is on, browsing is suspended, so the chosen
 * character stays fixed, and the physics step moves the camera and then holds the resting state.
 * The back button sets the direction flag and reuses the same flight, after which browsing starts
 * again.
 */
#include "host/presentation/select_character_logic_controller.h"

#include <fmt/ranges.h>

#include <algorithm>

#include "base/error.h"
#include "engine/device/input.h"
#include "engine/physics/physics.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "engine/ui/selectable.h"

namespace Telvar {

using namespace engine;

namespace {

const RegisterComponent<SelectCharacterLogicController> kRegistration;

// Accepts an empty reference, since the scene objects may be absent and the steps still run after
// StartStep has thrown.
void Show(const Ref<SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void SelectCharacterLogicController::Describe(Fields<SelectCharacterLogicController>& fields) {
    using Self = SelectCharacterLogicController;
    fields.Add("backui", &Self::backui)
        .Add("enterui", &Self::enterui)
        .Add("camera_moveEffect_cur_t", &Self::camera_moveEffect_cur_t)
        .Add("camera_moveEffect_total_t", &Self::camera_moveEffect_total_t)
        .Add("is_camera_effect_begin", &Self::is_camera_effect_begin)
        .Add("is_select_object", &Self::is_select_object)
        .Add("cameraOrginPos", &Self::cameraOrginPos)
        .Add("selectObjectPos", &Self::selectObjectPos)
        .Add("is_camera_move_dir", &Self::is_camera_move_dir)
        .Add("MainCamera", &Self::MainCamera)
        .Add("cameraComponent", &Self::cameraComponent)
        .Add("orginSelect_Object", &Self::orginSelect_Object)
        .Add("select_object_node", &Self::select_object_node);
}

void SelectCharacterLogicController::StartStep() {
    if (MainCamera) cameraComponent = MainCamera->GetComponent<Camera>();
    std::vector<std::string> missing;
    backui = ListenedButton("back", &SelectCharacterLogicController::OnReturnCamera, missing);
    enterui = ListenedButton("enter", &SelectCharacterLogicController::OnEnterGame, missing);
    Show(backui, false);
    Show(enterui, false);

    select_object_node = SceneObject::Find("select_effect");
    if (!select_object_node) missing.emplace_back("an object \"select_effect\"");
    Show(select_object_node, false);
    // Thrown last, so that whatever was found is already hidden and listened to, and one message
    // names everything that is absent.
    if (!missing.empty())
        throw StateError("the character select lacks {}", fmt::format("{}", fmt::join(missing, ", ")));
}

Ref<SceneObject> SelectCharacterLogicController::ListenedButton(
    const char* name, void (SelectCharacterLogicController::*action)(), std::vector<std::string>& missing) {
    const Ref<SceneObject> object = SceneObject::Find(name);
    const Ref<ui::Button> button = object ? object->GetComponent<ui::Button>() : nullptr;
    if (button) {
        button->onClick->AddListener({this, action});
    } else {
        missing.push_back(fmt::format("a button \"{}\"", name));
    }
    // Returned even when it has no button, so that the caller can still hide it.
    return object;
}

void SelectCharacterLogicController::LateStep() {
    if (is_camera_effect_begin) return;
    // Hovering is settled before the press, so a press applies to the character under the pointer
    // in this very frame.
    HoverOver(PointedCharacter());
    if (orginSelect_Object) {
        orginSelect_Object->GetTransform().SetLocalScale(Vector3(kHoverScale));
    } else {
        Show(select_object_node, false);
    }
    PressOnHovered();
}

Ref<SceneObject> SelectCharacterLogicController::PointedCharacter() const {
    if (!cameraComponent) return nullptr;
    const auto hit = Physics::Raycast(cameraComponent->ScreenPointToRay(Input::PointerPosition()));
    return hit ? Ref<SceneObject>(&hit->collider->Owner()) : nullptr;
}

void SelectCharacterLogicController::HoverOver(const Ref<SceneObject>& character) {
    // A character destroyed meanwhile tests false, and has no scale left to restore.
    if (orginSelect_Object && orginSelect_Object != character)
        orginSelect_Object->GetTransform().SetLocalScale(Vector3(1));
    orginSelect_Object = character;
}

void SelectCharacterLogicController::PressOnHovered() {
    if (!orginSelect_Object || !Input::IsButtonHeld(0)) {
        is_select_object = false;
        return;
    }
    // The first held frame turns this true and starts the flight, which suspends browsing. It is
    // still true after the return, so a button held over a character on the first browsing frame
    // turns it false and starts nothing; a second held frame would fly again.
    is_select_object = !is_select_object;
    if (is_select_object) cameraEffect();
}

void SelectCharacterLogicController::cameraEffect() {
    if (!MainCamera) throw StateError("the character select has no camera to fly");
    // Both ends are taken only on the way in; the way back retraces them, even if the character
    // has gone. A character at the origin with forward (0, 0, 1) and up (0, 1, 0) puts the camera
    // at (0, 1, 3).
    if (!is_camera_move_dir) {
        if (!orginSelect_Object) throw StateError("the character select has no character to fly to");
        const Transform& character = orginSelect_Object->GetTransform();
        cameraOrginPos = MainCamera->GetTransform().Position();
        selectObjectPos = character.Position() + character.Forward() * 3.0f + character.Up();
    }
    is_camera_effect_begin = true;
    camera_moveEffect_cur_t = 0;
    camera_moveEffect_total_t = 1;
}

void SelectCharacterLogicController::OnReturnCamera() {
    Show(backui, false);
    Show(enterui, false);
    // Must be set before cameraEffect, which would otherwise take the camera's present place as
    // the one to return to.
    is_camera_move_dir = true;
    cameraEffect();
}

void SelectCharacterLogicController::cameraMoveEffectUpdate(float ratio) {
    ratio = ratio > 0 ? std::min(ratio, 1.0f) : 0.0f;  // Also takes a NaN to the start.
    if (MainCamera) MainCamera->GetTransform().SetPosition(Lerp(cameraOrginPos, selectObjectPos, ratio));
}

// Leaves the buttons and the selection effect as they are; just the camera and the two flight
// flags change.
void SelectCharacterLogicController::cameraEffectReset() {
    if (MainCamera) MainCamera->GetTransform().SetPosition(cameraOrginPos);
    is_camera_effect_begin = false;
    is_camera_move_dir = false;
}

void SelectCharacterLogicController::PhysicsStep() {
    if (!is_camera_effect_begin) return;
    if (camera_moveEffect_cur_t < camera_moveEffect_total_t) {
        camera_moveEffect_cur_t += Time::FixedDeltaTime();
        const float ratio = camera_moveEffect_cur_t / camera_moveEffect_total_t;
        // The way back runs the ratio downward: a quarter into the flight, the camera is at 0.75
        // of the way to the character. The last step may overshoot 1, which cameraMoveEffectUpdate
        // limits.
        cameraMoveEffectUpdate(is_camera_move_dir ? 1 - ratio : ratio);
    } else if (is_camera_move_dir) {
        is_camera_effect_begin = false;
        is_camera_move_dir = false;
    } else {
        // is_camera_effect_begin stays true here, so this runs on each physics step and browsing
        // stays suspended until the flight back ends or cameraEffectReset is called.
        RestAtCharacter();
    }
}

// Repeated while the camera rests, so the effect follows a character that moves, and buttons
// hidden by something else are shown again.
void SelectCharacterLogicController::RestAtCharacter() {
    Show(backui, true);
    Show(enterui, true);
    if (!select_object_node) return;
    // Without its character, the effect would mark an empty place.
    if (!orginSelect_Object) return Show(select_object_node, false);
    Transform& effect = select_object_node->GetTransform();
    effect.SetPosition(orginSelect_Object->GetTransform().Position());
    effect.SetLocalScale(Vector3(kEffectScale));
    select_object_node->SetActive(true);
}

}  // namespace Telvar
