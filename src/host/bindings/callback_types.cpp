#include "host/bindings/callback_types.h"

#include "base/text.h"
#include "engine/audio/audio_clip.h"
#include "engine/device/device.h"
#include "engine/render/camera.h"
#include "engine/scene/log_events.h"
#include "engine/scene/scene_manager.h"
#include "engine/tween/value_tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "host/core/lua_behaviours.h"
#include "host/platform/sdk_interface.h"
#include "host/presentation/actor_attribute.h"
#include "host/resources/auto_update_packager.h"
#include "host/ui/my_button.h"
#include "host/ui/text_stacks.h"
#include "host/ui/ui_wrap_content.h"
#include "host/world/pk_area_info.h"
#include "script/invoke.h"
#include "script/typed_bridge.h"
#include "services/cutscene/sequencer.h"
#include "services/runtime/process.h"
#include "services/voice/notifications.h"
#include "services/webview/web_view.h"

namespace Telvar {
namespace {

using namespace engine;
using services::WebView;
using VoiceEvents = services::voice::Notifications;

template <class D>
CallbackType Row(int place, std::string_view scope, std::string_view name) {
    return {place,
            scope,
            name,
            script::DelegateTypeOf<D>(),
            &script::CreateBridged<D>,
            script::CallbackKinds<typename D::Signature>::kSignature};
}

}  // namespace

std::string CallbackType::FlattenedName() const {
    return Replace(scope, ".", "_") + "_" + std::string(name);
}

std::span<const CallbackType> CallbackTypes() {
    // clang-format off
    static const CallbackType kRows[] = {
        Row<Action<>>(1, "Runtime", "Action"),
        Row<Callback<>>(2, "Engine.Events", "Callback"),
        Row<Predicate<int>>(3, "Runtime", "Predicate_int"),
        Row<Action<int>>(4, "Runtime", "Action_int"),
        Row<Comparison<int>>(5, "Runtime", "Comparison_int"),
        Row<Func<int, int>>(6, "Runtime", "Func_int_int"),
        Row<Action<float, float>>(7, "Runtime", "Action_float_float"),
        Row<SDKInterface::EventCallBack>(8, "SDKInterface", "EventCallBack"),
        Row<Action<Ref<ui::PointerEventData>>>(9, "Runtime", "Action_Engine_EventSystem_PointerEventData"),
        Row<Callback<bool, Vector2, Vector3>>(10, "Engine.Events", "Callback_bool_Vector2_Vector3"),
        Row<Callback<Ref<Array<Vector3>>>>(11, "Engine.Events", "Callback_Vector3s"),
        Row<Getter<float>>(12, "Motion.Tweens.Core", "Getter_float"),
        Row<Setter<float>>(13, "Motion.Tweens.Core", "Setter_float"),
        Row<Getter<double>>(14, "Motion.Tweens.Core", "Getter_double"),
        Row<Setter<double>>(15, "Motion.Tweens.Core", "Setter_double"),
        Row<Getter<int>>(16, "Motion.Tweens.Core", "Getter_int"),
        Row<Setter<int>>(17, "Motion.Tweens.Core", "Setter_int"),
        Row<Getter<std::uint32_t>>(18, "Motion.Tweens.Core", "Getter_uint"),
        Row<Setter<std::uint32_t>>(19, "Motion.Tweens.Core", "Setter_uint"),
        Row<Getter<std::int64_t>>(20, "Motion.Tweens.Core", "Getter_long"),
        Row<Setter<std::int64_t>>(21, "Motion.Tweens.Core", "Setter_long"),
        Row<Getter<std::uint64_t>>(22, "Motion.Tweens.Core", "Getter_ulong"),
        Row<Setter<std::uint64_t>>(23, "Motion.Tweens.Core", "Setter_ulong"),
        Row<Getter<OptionalText>>(24, "Motion.Tweens.Core", "Getter_string"),
        Row<Setter<OptionalText>>(25, "Motion.Tweens.Core", "Setter_string"),
        Row<Getter<Vector2>>(26, "Motion.Tweens.Core", "Getter_Vector2"),
        Row<Setter<Vector2>>(27, "Motion.Tweens.Core", "Setter_Vector2"),
        Row<Getter<Vector3>>(28, "Motion.Tweens.Core", "Getter_Vector3"),
        Row<Setter<Vector3>>(29, "Motion.Tweens.Core", "Setter_Vector3"),
        Row<Getter<Vector4>>(30, "Motion.Tweens.Core", "Getter_Vector4"),
        Row<Setter<Vector4>>(31, "Motion.Tweens.Core", "Setter_Vector4"),
        Row<Getter<Quaternion>>(32, "Motion.Tweens.Core", "Getter_Quaternion"),
        Row<Setter<Quaternion>>(33, "Motion.Tweens.Core", "Setter_Quaternion"),
        Row<Getter<Color>>(34, "Motion.Tweens.Core", "Getter_Color"),
        Row<Setter<Color>>(35, "Motion.Tweens.Core", "Setter_Color"),
        Row<Getter<Rect>>(36, "Motion.Tweens.Core", "Getter_Engine_Rect"),
        Row<Setter<Rect>>(37, "Motion.Tweens.Core", "Setter_Engine_Rect"),
        Row<Getter<Ref<RectOffset>>>(38, "Motion.Tweens.Core", "Getter_Engine_RectOffset"),
        Row<Setter<Ref<RectOffset>>>(39, "Motion.Tweens.Core", "Setter_Engine_RectOffset"),
        Row<Camera::StageCallback>(40, "Engine.Camera", "StageCallback"),
        Row<AdvertisingIdentifierCallback>(41, "Engine.Application", "AdvertisingIdentifierCallback"),
        Row<LowMemoryCallback>(42, "Engine.Application", "LowMemoryCallback"),
        Row<LogCallback>(43, "Engine.Application", "LogCallback"),
        Row<Action<bool>>(44, "Runtime", "Action_bool"),
        Row<Func<bool>>(45, "Runtime", "Func_bool"),
        Row<AudioClip::SampleReader>(46, "Engine.AudioClip", "SampleReader"),
        Row<AudioClip::PositionSetter>(47, "Engine.AudioClip", "PositionSetter"),
        Row<Action<Ref<AsyncOperation>>>(48, "Runtime", "Action_Engine_AsyncOperation"),
        Row<Callback<bool>>(49, "Engine.Events", "Callback_bool"),
        Row<Callback<Scene, LoadMode>>(50, "Engine.Events", "Callback_Engine_Scenes_Scene_Engine_Scenes_LoadMode"),
        Row<Callback<Scene>>(51, "Engine.Events", "Callback_Engine_Scenes_Scene"),
        Row<Callback<Scene, Scene>>(52, "Engine.Events", "Callback_Engine_Scenes_Scene_Engine_Scenes_Scene"),
        Row<ActorAttribute::Refill>(53, "Runtime", "Action_ActorAttribute"),
        Row<RectTransform::ReapplyCallback>(54, "Engine.RectTransform", "ReapplyCallback"),
        Row<Canvas::WillRenderCallback>(55, "Engine.Canvas", "WillRenderCallback"),
        Row<Callback<Vector2>>(56, "Engine.Events", "Callback_Vector2"),
        Row<ui::InputField::ValidateInput>(57, "Engine.UI.InputField", "ValidateInput"),
        Row<Callback<OptionalText>>(58, "Engine.Events", "Callback_string"),
        Row<Func<float, Ref<ui::Element>>>(59, "Runtime", "Func_Engine_EventSystem_Element_float"),
        Row<services::Process::DataReceivedHandler>(60, "Runtime.Diagnostics", "DataReceivedHandler"),
        Row<services::EventHandler>(61, "Runtime", "EventHandler"),
        Row<Callback<Ref<ui::EventData>>>(62, "Engine.Events", "Callback_Engine_EventSystem_EventData"),
        Row<AutoUpdatePackager::callbackFun>(63, "Telvar.AutoUpdatePackager", "callbackFun"),
        Row<UIWrapContent::OnInitializeItem>(64, "Telvar.UIWrapContent", "OnInitializeItem"),
        Row<UIWrapAutoContent::OnInitializeItem>(65, "Telvar.UIWrapAutoContent", "OnInitializeItem"),
        Row<MyButton::PointerAction>(66, "Engine.Events", "Callback_Engine_EventSystem_PointerEventData"),
        Row<MyButton::FollowCheck>(67, "Telvar.MyButton", "FollowCheck"),
        Row<Action<OptionalText>>(68, "Runtime", "Action_string"),
        Row<Action<Ref<SceneObject>, Variant>>(69, "Runtime", "Action_Engine_SceneObject_object"),
        Row<Action<Ref<Transform>>>(70, "Runtime", "Action_Engine_Transform"),
        Row<Action<Variant, Variant>>(71, "Runtime", "Action_object_object"),
        Row<Predicate<Vector3>>(72, "Runtime", "Predicate_Vector3"),
        Row<Action<Vector3>>(73, "Runtime", "Action_Vector3"),
        Row<Comparison<Vector3>>(74, "Runtime", "Comparison_Vector3"),
        Row<Predicate<Ref<ui::PointerEventData>>>(75, "Runtime", "Predicate_Engine_EventSystem_PointerEventData"),
        Row<Comparison<Ref<ui::PointerEventData>>>(76, "Runtime", "Comparison_Engine_EventSystem_PointerEventData"),
        Row<Predicate<Ref<PKAreaInfo::PKAreaUnit>>>(77, "Runtime", "Predicate_PKAreaInfo_PKAreaUnit"),
        Row<Action<Ref<PKAreaInfo::PKAreaUnit>>>(78, "Runtime", "Action_PKAreaInfo_PKAreaUnit"),
        Row<Comparison<Ref<PKAreaInfo::PKAreaUnit>>>(79, "Runtime", "Comparison_PKAreaInfo_PKAreaUnit"),
        Row<Action<Ref<Array<std::uint8_t>>, OptionalText, Variant>>(80, "Runtime", "Action_bytes_string_object"),
        Row<DynamicLuaBehaviour::LuaFuncType>(81, "DynamicLuaBehaviour", "LuaFuncType"),
        Row<services::Sequencer::PlaybackCallback>(82, "Cutscene.Sequencer", "PlaybackCallback"),
        Row<services::Sequencer::UpdateCallback>(83, "Cutscene.Sequencer", "UpdateCallback"),
        Row<TweenCallback>(84, "Motion.Tweens", "TweenCallback"),
        Row<VoiceEvents::RoomJoined>(85, "Voice.Notifications", "RoomJoined"),
        Row<VoiceEvents::MemberVoice>(86, "Voice.Notifications", "MemberVoice"),
        Row<VoiceEvents::RoomMemberVoice>(87, "Voice.Notifications", "RoomMemberVoice"),
        Row<VoiceEvents::RoleChanged>(88, "Voice.Notifications", "RoleChanged"),
        Row<VoiceEvents::StatusUpdated>(89, "Voice.Notifications", "StatusUpdated"),
        Row<VoiceEvents::RoomLeft>(90, "Voice.Notifications", "RoomLeft"),
        Row<VoiceEvents::MessageKeyApplied>(91, "Voice.Notifications", "MessageKeyApplied"),
        Row<VoiceEvents::FileUploaded>(92, "Voice.Notifications", "FileUploaded"),
        Row<VoiceEvents::FileDownloaded>(93, "Voice.Notifications", "FileDownloaded"),
        Row<VoiceEvents::FilePlayed>(94, "Voice.Notifications", "FilePlayed"),
        Row<VoiceEvents::SpeechTranscribed>(95, "Voice.Notifications", "SpeechTranscribed"),
        Row<VoiceEvents::StreamTranscribed>(96, "Voice.Notifications", "StreamTranscribed"),
        Row<VoiceEvents::EventOccurred>(97, "Voice.Notifications", "EventOccurred"),
        Row<VoiceEvents::MuteSwitchRead>(98, "Voice.Notifications", "MuteSwitchRead"),
        Row<VoiceEvents::PlayerReported>(99, "Voice.Notifications", "PlayerReported"),
        Row<VoiceEvents::FileIndexed>(100, "Voice.Notifications", "FileIndexed"),
        Row<VoiceEvents::RoomMemberChanged>(101, "Voice.Notifications", "RoomMemberChanged"),
        Row<VoiceEvents::SpeechTranslated>(102, "Voice.Notifications", "SpeechTranslated"),
        Row<VoiceEvents::TextSpoken>(103, "Voice.Notifications", "TextSpoken"),
        Row<VoiceEvents::TextStreamed>(104, "Voice.Notifications", "TextStreamed"),
        Row<VoiceEvents::RstsCompleted>(105, "Voice.Notifications", "RstsCompleted"),
        Row<VoiceEvents::TranslationEnabled>(106, "Voice.Notifications", "TranslationEnabled"),
        Row<VoiceEvents::RoomTextTranslated>(107, "Voice.Notifications", "RoomTextTranslated"),
        Row<VoiceEvents::UserInfoQueried>(108, "Voice.Notifications", "UserInfoQueried"),
        Row<VoiceEvents::WxMemberVoice>(109, "Voice.Notifications", "WxMemberVoice"),
        Row<VoiceEvents::WxMembersQueried>(110, "Voice.Notifications", "WxMembersQueried"),
        Row<VoiceEvents::UserInfoUpdated>(111, "Voice.Notifications", "UserInfoUpdated"),
        Row<VoiceEvents::MicrophoneHeard>(112, "Voice.Notifications", "MicrophoneHeard"),
        Row<VoiceEvents::MagicVoiceSwitched>(113, "Voice.Notifications", "MagicVoiceSwitched"),
        Row<WebView::PageStarted>(114, "WebView", "PageStarted"),
        Row<WebView::PageFinished>(115, "WebView", "PageFinished"),
        Row<WebView::PageError>(116, "WebView", "PageError"),
        Row<WebView::MessageReceived>(117, "WebView", "MessageReceived"),
        Row<WebView::ShouldClose>(118, "WebView", "ShouldClose"),
        Row<WebView::KeyReceived>(119, "WebView", "KeyReceived"),
        Row<WebView::OrientationChanged>(120, "WebView", "OrientationChanged"),
        Row<WebView::ContentProcessTerminated>(121, "WebView", "ContentProcessTerminated"),
        Row<WebView::ResultCallback>(122, "Runtime", "Action_WebViewResult"),
    };
    // clang-format on
    return kRows;
}

}  // namespace Telvar
