#pragma once

#include "host/bindings/wrap.h"

// The engine's UI framework.

namespace Telvar {

TELVAR_WRAP(Engine_RectTransform);
TELVAR_WRAP(Engine_RectUtility);
TELVAR_WRAP(Engine_Canvas);
TELVAR_WRAP(Engine_CanvasMode);
TELVAR_WRAP(Engine_CanvasGroup);
TELVAR_WRAP(Engine_Sprite);
TELVAR_WRAP(Engine_Font);
TELVAR_WRAP(Engine_FontStyle);
TELVAR_WRAP(Engine_TextAlignment);
TELVAR_WRAP(Engine_TextMesh);

TELVAR_WRAP(Engine_UI_Graphic);
TELVAR_WRAP(Engine_UI_MaskableGraphic);
TELVAR_WRAP(Engine_UI_Image);
TELVAR_WRAP(Engine_UI_ImageMode);
TELVAR_WRAP(Engine_UI_RawImage);
TELVAR_WRAP(Engine_UI_Text);
TELVAR_WRAP(Engine_UI_Mask);
TELVAR_WRAP(Engine_UI_VertexStream);
TELVAR_WRAP(Engine_UI_MeshEffect);
TELVAR_WRAP(Engine_UI_Shadow);
TELVAR_WRAP(Engine_UI_CanvasScaler);
TELVAR_WRAP(Engine_UI_GraphicRaycaster);
TELVAR_WRAP(Engine_UI_Selectable);
TELVAR_WRAP(Engine_UI_Button);
TELVAR_WRAP(Engine_UI_Toggle);
TELVAR_WRAP(Engine_UI_ToggleGroup);
TELVAR_WRAP(Engine_UI_Slider);
TELVAR_WRAP(Engine_UI_ScrollBar);
TELVAR_WRAP(Engine_UI_ScrollView);
TELVAR_WRAP(Engine_UI_InputField);
TELVAR_WRAP(Engine_UI_LayoutElement);
TELVAR_WRAP(Engine_UI_LayoutUtility);
TELVAR_WRAP(Engine_UI_SizeFitter);
TELVAR_WRAP(Engine_UI_StackLayout);
TELVAR_WRAP(Engine_UI_GridLayout);

TELVAR_WRAP(Engine_UI_Toggle_Transition);
TELVAR_WRAP(Engine_UI_Toggle_ChangeEvent);

TELVAR_WRAP(Engine_UI_ScrollView_ScrollEvent);

TELVAR_WRAP(Engine_UI_InputField_ContentType);
TELVAR_WRAP(Engine_UI_InputField_LineType);
TELVAR_WRAP(Engine_UI_InputField_ChangeEvent);
TELVAR_WRAP(Engine_UI_InputField_SubmitEvent);

TELVAR_WRAP(Engine_EventSystem_Element);
TELVAR_WRAP(Engine_EventSystem_EventSystem);
TELVAR_WRAP(Engine_EventSystem_EventKind);
TELVAR_WRAP(Engine_EventSystem_EventData);
TELVAR_WRAP(Engine_EventSystem_MoveEventData);
TELVAR_WRAP(Engine_EventSystem_PointerEventData);
TELVAR_WRAP(Engine_EventSystem_PointerButton);
TELVAR_WRAP(Engine_EventSystem_PointerHit);
TELVAR_WRAP(Engine_EventSystem_Raycaster);
TELVAR_WRAP(Engine_EventSystem_ColliderRaycaster);
TELVAR_WRAP(Engine_EventSystem_InputModule);
TELVAR_WRAP(Engine_EventSystem_EventTrigger);
TELVAR_WRAP(Engine_EventSystem_TriggerEntry);

TELVAR_WRAP(Engine_Events_EventBase);
TELVAR_WRAP(Engine_Events_Event);
TELVAR_WRAP(Engine_Events_NumberEvent);
TELVAR_WRAP(Engine_Events_TriggerEvent);

TELVAR_WRAP(UIEffects_Gradient);

}  // namespace Telvar
