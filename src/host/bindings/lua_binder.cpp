#include "host/bindings/lua_binder.h"

#include <algorithm>
#include <vector>

#include "base/log.h"
#include "base/numbers.h"
#include "engine/animation/clip_animation.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_texture.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/time.h"
#include "host/bindings/actor_wraps.h"
#include "host/bindings/animation_wraps.h"
#include "host/bindings/audio_wraps.h"
#include "host/bindings/callback_types.h"
#include "host/bindings/character_wraps.h"
#include "host/bindings/core_wraps.h"
#include "host/bindings/device_wraps.h"
#include "host/bindings/effect_wraps.h"
#include "host/bindings/file_wraps.h"
#include "host/bindings/patch_wraps.h"
#include "host/bindings/physics_wraps.h"
#include "host/bindings/platform_wraps.h"
#include "host/bindings/render_wraps.h"
#include "host/bindings/resource_wraps.h"
#include "host/bindings/runtime_wraps.h"
#include "host/bindings/scene_wraps.h"
#include "host/bindings/script_wraps.h"
#include "host/bindings/service_wraps.h"
#include "host/bindings/tween_wraps.h"
#include "host/bindings/ui_toolkit_wraps.h"
#include "host/bindings/ui_wraps.h"
#include "host/bindings/utils_wraps.h"
#include "host/bindings/web_wraps.h"
#include "host/bindings/widget_wraps.h"
#include "host/bindings/world_wraps.h"
#include "script/binding.h"
#include "script/collector.h"

namespace Telvar {
namespace {

using Registration = void (*)(script::State&);

/// A namespace, or a class with nested types or callback types, which comes after that class.
struct Scope {
    std::string_view path;
    std::vector<Registration> types;
};

struct FirstUseClass {
    const Type& type;
    const char* name;
    Registration registration;
};

// clang-format off
std::vector<Scope> Scopes() {
    return {
        {"", {
            ScriptLogWrap::Register,
            TypewriterEffectWrap::Register,
            FitContentSizeWrap::Register,
            ActorAttributeWrap::Register,
            ScaleManagerWrap::Register,
            LinkedEffectControlWrap::Register,
            BlurPostWrap::Register,
            UILanguageWrap::Register,
            MyTextWrap::Register,
            MyGraphicRaycasterWrap::Register,
            CommonWrap::Register,
            MathUtilityWrap::Register,
            ResourceMgrWrap::Register,
            uActorWrap::Register,
            SkinnedMeshBoneWrap::Register,
            SkinnedMeshHelperWrap::Register,
            SceneLogicWrap::Register,
            uMapWrap::Register,
            MapInfoWrap::Register,
            PKAreaInfoWrap::Register,
            DynamicLuaBehaviourWrap::Register,
            UIFollowModelWrap::Register,
            FollowModelWrap::Register,
            HudInfoWrap::Register,
            CameraPathCtrlWrap::Register,
            ViewCullSystemWrap::Register,
            ObjectCullSystemWrap::Register,
            UpdateRotationWrap::Register,
            TurbulencePostWrap::Register,
            ScreenWaterWrap::Register,
            LightEffectPostWrap::Register,
            LightWeatherEffectWrap::Register,
            LooperWrap::Register,
            GrayPostWrap::Register,
            BloomPostWrap::Register,
            DepthofFieldPostWrap::Register,
            GrassSystemWrap::Register,
            SDKInterfaceWrap::Register,
            ObjectFactoryWrap::Register,
            uPreLoadAssetWrap::Register,
            uLoadAssetDefineWrap::Register,
            ManualFpsWrap::Register,
            WipeGlassWrap::Register,
            TweenSettingsWrap::Register,
            TweenPositionWrap::Register,
            TweenRotateWrap::Register,
            TweenScaleWrap::Register,
            TweenAlphaWrap::Register,
            Outline8Wrap::Register,
            TextSpacingWrap::Register,
            DonotDestoryWrap::Register,
            WinInterfaceWrap::Register,
            WebViewWrap::Register,
            WebViewEdgeWrap::Register,
            ManagerWrap::Register,
            BaseWrap::Register,
            ModifiedShadowWrap::Register,
        }},
        {"Script", {
            Script_InjectionStationWrap::Register,
            Script_InjectionTypeWrap::Register,
        }},
        {"Motion.Tweens", {
            Motion_Tweens_TweeningWrap::Register,
            Motion_Tweens_TweenWrap::Register,
            Motion_Tweens_SequenceWrap::Register,
            Motion_Tweens_TweenerWrap::Register,
            Motion_Tweens_LoopTypeWrap::Register,
            Motion_Tweens_PathModeWrap::Register,
            Motion_Tweens_PathTypeWrap::Register,
            Motion_Tweens_RotateModeWrap::Register,
            Motion_Tweens_ShortcutsWrap::Register,
            Motion_Tweens_UiShortcutsWrap::Register,
            Motion_Tweens_SettingsWrap::Register,
            Motion_Tweens_ControlsWrap::Register,
            Motion_Tweens_AxisConstraintWrap::Register,
            Motion_Tweens_EaseWrap::Register,
        }},
        {"Motion.Tweens.Core"},
        {"Engine", {
            // Scene objects and components
            Engine_ObjectWrap::Register,
            Engine_SceneObjectWrap::Register,
            Engine_ComponentWrap::Register,
            Engine_BehaviourWrap::Register,
            Engine_TransformWrap::Register,
            Engine_SpaceWrap::Register,
            Engine_LayersWrap::Register,
            // Rendering, cameras and lights
            Engine_CameraWrap::Register,
            Engine_ClearModeWrap::Register,
            Engine_LightWrap::Register,
            Engine_ProjectorWrap::Register,
            Engine_RenderSettingsWrap::Register,
            Engine_FogModeWrap::Register,
            Engine_ShaderWrap::Register,
            Engine_MaterialWrap::Register,
            Engine_TextureWrap::Register,
            Engine_Texture2DWrap::Register,
            Engine_MeshWrap::Register,
            Engine_MeshFilterWrap::Register,
            Engine_RendererWrap::Register,
            Engine_SkinnedMeshRendererWrap::Register,
            Engine_LineRendererWrap::Register,
            Engine_BoundsWrap::Register,
            Engine_RayWrap::Register,
            // Audio
            Engine_AudioClipWrap::Register,
            Engine_AudioSourceWrap::Register,
            Engine_AudioListenerWrap::Register,
            Engine_AudioMixerWrap::Register,
            // Animation
            Engine_CurveWrap::Register,
            Engine_CurveKeyWrap::Register,
            Engine_WrapModeWrap::Register,
            Engine_AnimationEventWrap::Register,
            Engine_AnimatorWrap::Register,
            Engine_AnimatorStateInfoWrap::Register,
            Engine_AnimatorControllerWrap::Register,
            Engine_OverrideControllerWrap::Register,
            Engine_AnimatorParameterWrap::Register,
            Engine_ParameterKindWrap::Register,
            // Physics
            Engine_PhysicsWrap::Register,
            Engine_RaycastHitWrap::Register,
            // Particles
            Engine_ParticleSystemWrap::Register,
            Engine_ParticleRendererWrap::Register,
            // Application, time, screen, input and device
            Engine_ApplicationWrap::Register,
            Engine_PlatformWrap::Register,
            Engine_AsyncOperationWrap::Register,
            Engine_TimeWrap::Register,
            Engine_RandomWrap::Register,
            Engine_ScreenWrap::Register,
            Engine_OrientationWrap::Register,
            Engine_InputWrap::Register,
            Engine_KeyWrap::Register,
            Engine_GyroscopeWrap::Register,
            Engine_DeviceWrap::Register,
            Engine_ReachabilityWrap::Register,
            // Assets, web requests, the preference store and the log
            Engine_AssetRequestWrap::Register,
            Engine_TextAssetWrap::Register,
            Engine_ResourcesWrap::Register,
            Engine_WebRequestWrap::Register,
            Engine_WebFormWrap::Register,
            Engine_PreferencesWrap::Register,
            Engine_LogTypeWrap::Register,
            // Text, rectangles and canvas
            Engine_RectWrap::Register,
            Engine_RectOffsetWrap::Register,
            Engine_RectTransformWrap::Register,
            Engine_RectUtilityWrap::Register,
            Engine_CanvasWrap::Register,
            Engine_CanvasModeWrap::Register,
            Engine_CanvasGroupWrap::Register,
            Engine_SpriteWrap::Register,
            Engine_FontWrap::Register,
            Engine_FontStyleWrap::Register,
            Engine_TextAlignmentWrap::Register,
            Engine_TextMeshWrap::Register,
        }},
        {"Engine.UI", {
            Engine_UI_GraphicWrap::Register,
            Engine_UI_MaskableGraphicWrap::Register,
            Engine_UI_ImageWrap::Register,
            Engine_UI_ImageModeWrap::Register,
            Engine_UI_RawImageWrap::Register,
            Engine_UI_TextWrap::Register,
            Engine_UI_MaskWrap::Register,
            Engine_UI_VertexStreamWrap::Register,
            Engine_UI_MeshEffectWrap::Register,
            Engine_UI_ShadowWrap::Register,
            Engine_UI_CanvasScalerWrap::Register,
            Engine_UI_GraphicRaycasterWrap::Register,
            Engine_UI_SelectableWrap::Register,
            Engine_UI_ButtonWrap::Register,
            Engine_UI_ToggleWrap::Register,
            Engine_UI_ToggleGroupWrap::Register,
            Engine_UI_SliderWrap::Register,
            Engine_UI_ScrollBarWrap::Register,
            Engine_UI_ScrollViewWrap::Register,
            Engine_UI_InputFieldWrap::Register,
            Engine_UI_LayoutElementWrap::Register,
            Engine_UI_LayoutUtilityWrap::Register,
            Engine_UI_SizeFitterWrap::Register,
            Engine_UI_StackLayoutWrap::Register,
            Engine_UI_GridLayoutWrap::Register,
        }},
        {"Engine.UI.Toggle", {
            Engine_UI_Toggle_TransitionWrap::Register,
            Engine_UI_Toggle_ChangeEventWrap::Register,
        }},
        {"Engine.UI.ScrollView", {
            Engine_UI_ScrollView_ScrollEventWrap::Register,
        }},
        {"Engine.UI.InputField", {
            Engine_UI_InputField_ContentTypeWrap::Register,
            Engine_UI_InputField_LineTypeWrap::Register,
            Engine_UI_InputField_ChangeEventWrap::Register,
            Engine_UI_InputField_SubmitEventWrap::Register,
        }},
        {"Engine.Scenes", {
            Engine_Scenes_SceneManagerWrap::Register,
            Engine_Scenes_SceneWrap::Register,
        }},
        {"Engine.Rendering", {
            Engine_Rendering_DepthTextureModeWrap::Register,
        }},
        {"Engine.EventSystem", {
            Engine_EventSystem_ElementWrap::Register,
            Engine_EventSystem_EventSystemWrap::Register,
            Engine_EventSystem_EventKindWrap::Register,
            Engine_EventSystem_EventDataWrap::Register,
            Engine_EventSystem_MoveEventDataWrap::Register,
            Engine_EventSystem_PointerEventDataWrap::Register,
            Engine_EventSystem_PointerButtonWrap::Register,
            Engine_EventSystem_PointerHitWrap::Register,
            Engine_EventSystem_RaycasterWrap::Register,
            Engine_EventSystem_ColliderRaycasterWrap::Register,
            Engine_EventSystem_InputModuleWrap::Register,
            Engine_EventSystem_EventTriggerWrap::Register,
            Engine_EventSystem_TriggerEntryWrap::Register,
        }},
        {"Engine.Profiling", {
            Engine_Profiling_ProfilerWrap::Register,
        }},
        {"Engine.Events", {
            Engine_Events_EventBaseWrap::Register,
            Engine_Events_EventWrap::Register,
            Engine_Events_NumberEventWrap::Register,
            Engine_Events_TriggerEventWrap::Register,
        }},
        {"Engine.Camera"},
        {"Engine.Application"},
        {"Engine.AudioClip"},
        {"Engine.RectTransform"},
        {"Engine.Canvas"},
        {"ScaleManager", {
            ScaleManager_AnimScaleParamWrap::Register,
        }},
        {"Framework", {
            Framework_ByteBufferWrap::Register,
        }},
        {"Telvar", {
            Telvar_PlayerPrefsWrap::Register,
            Telvar_WinProcessInfoWrap::Register,
            Telvar_ProcessModulesInfoWrap::Register,
            Telvar_Md5AsyncWrap::Register,
            Telvar_GameWorldWrap::Register,
            Telvar_GameConstWrap::Register,
            Telvar_LuaHelperWrap::Register,
            Telvar_LuaBehaviourWrap::Register,
            Telvar_GameObjectManagerWrap::Register,
            Telvar_EventTriggerListenerWrap::Register,
            Telvar_UtilsWrap::Register,
            Telvar_LuaFileWrap::Register,
            Telvar_UpdateErrorCodeWrap::Register,
            Telvar_AutoUpdatePackagerWrap::Register,
            Telvar_VoiceManagerWrap::Register,
            Telvar_XxteaCipherWrap::Register,
            Telvar_UIWrapContentWrap::Register,
            Telvar_UIWrapAutoContentWrap::Register,
            Telvar_UIWrapCaculateHeightWrap::Register,
            Telvar_UIWrapUpdatePosWrap::Register,
            Telvar_MyButtonWrap::Register,
            Telvar_AssetBundleLoaderWrap::Register,
            Telvar_MyInputModuleWrap::Register,
            Telvar_UIParticalOrderWrap::Register,
            Telvar_FileUtilsWrap::Register,
            Telvar_FileUtilsWin32Wrap::Register,
            Telvar_FileUtilsMacWrap::Register,
            Telvar_FileUtilsIOSWrap::Register,
            Telvar_FileUtilsAndroidWrap::Register,
            Telvar_UIWrapAutoAligningWrap::Register,
            Telvar_UIGroupMenuWrap::Register,
            Telvar_SpriteAnimationWrap::Register,
            Telvar_AutoPlaySequenceWrap::Register,
            Telvar_GameObjectUtilWrap::Register,
            Telvar_TransfromUtilWrap::Register,
            Telvar_QRCodeUtilsWrap::Register,
            Telvar_LanMgrWrap::Register,
            Telvar_ButtonRectWrap::Register,
            Telvar_Base_ztWrap::Register,
        }},
        {"Telvar.UIWrapAutoAligning", {
            Telvar_UIWrapAutoAligning_eDirectionWrap::Register,
        }},
        {"Telvar.AutoUpdatePackager"},
        {"Telvar.UIWrapContent"},
        {"Telvar.UIWrapAutoContent"},
        {"Telvar.MyButton"},
        {"Runtime", {
            Runtime_TimeSpanWrap::Register,
            Runtime_ConvertWrap::Register,
            Runtime_GarbageCollectorWrap::Register,
            Runtime_SharedObjectWrap::Register,
        }},
        {"Runtime.Files", {
            Runtime_Files_FileWrap::Register,
            Runtime_Files_DirectoryWrap::Register,
        }},
        {"Runtime.Diagnostics", {
            Runtime_Diagnostics_StopwatchWrap::Register,
            Runtime_Diagnostics_ProcessWrap::Register,
        }},
        {"Runtime.Collections.Typed", {
            Runtime_Collections_Typed_List_intWrap::Register,
            Runtime_Collections_Typed_List_Vector3Wrap::Register,
            Runtime_Collections_Typed_List_Engine_EventSystem_PointerEventDataWrap::Register,
            Runtime_Collections_Typed_List_PKAreaInfo_PKAreaUnitWrap::Register,
        }},
        {"Runtime.Components", {
            Runtime_Components_ComponentWrap::Register,
        }},
        {"PKAreaInfo", {
            PKAreaInfo_PKAreaUnitWrap::Register,
        }},
        {"Cutscene", {
            Cutscene_SequencerWrap::Register,
        }},
        {"Cutscene.Sequencer"},
        {"Voice", {
            Voice_EngineWrap::Register,
            Voice_CompletionCodeWrap::Register,
            Voice_ErrorCodeWrap::Register,
            Voice_RoleWrap::Register,
            Voice_ModeWrap::Register,
            Voice_ExtensionWrap::Register,
            Voice_NotificationsWrap::Register,
        }},
        {"Voice.Notifications"},
        {"UIEffects", {
            UIEffects_GradientWrap::Register,
        }},
        {"SDKInterface"},
        {"DynamicLuaBehaviour"},
        {"WebView"},
    };
}

/// Engine classes that most games never touch, kept out of the start-up cost.
std::vector<FirstUseClass> FirstUseClasses() {
    return {
        {TypeOf<engine::MeshRenderer>(), "MeshRenderer", Engine_MeshRendererWrap::Register},
        {TypeOf<engine::BoxCollider>(), "BoxCollider", Engine_BoxColliderWrap::Register},
        {TypeOf<engine::MeshCollider>(), "MeshCollider", Engine_MeshColliderWrap::Register},
        {TypeOf<engine::SphereCollider>(), "SphereCollider", Engine_SphereColliderWrap::Register},
        {TypeOf<engine::CharacterController>(), "CharacterController", Engine_CharacterControllerWrap::Register},
        {TypeOf<engine::CapsuleCollider>(), "CapsuleCollider", Engine_CapsuleColliderWrap::Register},
        {TypeOf<engine::ClipAnimation>(), "ClipAnimation", Engine_ClipAnimationWrap::Register},
        {TypeOf<engine::AnimationClip>(), "AnimationClip", Engine_AnimationClipWrap::Register},
        {TypeOf<engine::AnimationState>(), "AnimationState", Engine_AnimationStateWrap::Register},
        {TypeOf<engine::BlendWeights>(), "BlendWeights", Engine_BlendWeightsWrap::Register},
        {TypeOf<engine::RenderTexture>(), "RenderTexture", Engine_RenderTextureWrap::Register},
        {TypeOf<engine::RigidBody>(), "RigidBody", Engine_RigidBodyWrap::Register},
    };
}
// clang-format on

/// First its types, then its delegate constructors.
void Fill(script::State& state, const Scope& scope) {
    if (scope.types.empty() && std::ranges::count(CallbackTypes(), scope.path, &CallbackType::scope) == 0)
        return;
    state.OpenNamespace(scope.path);
    for (const Registration registration : scope.types) registration(state);
    for (const CallbackType& row : CallbackTypes()) {
        if (row.scope == scope.path) script::RegisterDelegateConstructor(state, row.name, row.type);
    }
    state.CloseNamespace();
}

}  // namespace

void LuaBinder::Bind(script::State& state) {
    const float start = engine::Time::RealTime();
    const script::CollectorPause filling(state);
    state.OpenNamespace("");
    for (const Scope& scope : Scopes()) Fill(state, scope);
    state.CloseNamespace();
    for (const auto& [type, name, registration] : FirstUseClasses()) {
        state.AddFirstUse(type, "Engine", name, registration);
    }
    Log::Info("Register lua type cost time: {}", ToText(engine::Time::RealTime() - start));
}

}  // namespace Telvar
