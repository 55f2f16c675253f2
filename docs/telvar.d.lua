---@meta
-- What scripts see of the host, written by `make docs`.

---@class Vector2
---@field x number
---@field y number
---@field magnitude number @read-only; The length.
---@field normalized Vector2 @read-only; Of length 1 in the same direction; zero for a vector too short to have one.
---@field sqrMagnitude number @read-only; The length, squared.
---@field down Vector2 @read-only; a new value each time
---@field left Vector2 @read-only; a new value each time
---@field one Vector2 @read-only; a new value each time
---@field right Vector2 @read-only; a new value each time
---@field up Vector2 @read-only; a new value each time
---@field zero Vector2 @read-only; a new value each time
---@operator add(Vector2): Vector2
---@operator div(number): Vector2
---@operator mul(number): Vector2
---@operator sub(Vector2): Vector2
---@operator unm: Vector2
Vector2 = {}
---@class Vector3
---@field x number
---@field y number
---@field z number
---@field magnitude number @read-only; The length.
---@field normalized Vector3 @read-only; Of length 1 in the same direction; zero for a vector too short to have one.
---@field sqrMagnitude number @read-only; The length, squared.
---@field back Vector3 @read-only; a new value each time
---@field down Vector3 @read-only; a new value each time
---@field forward Vector3 @read-only; a new value each time
---@field left Vector3 @read-only; a new value each time
---@field one Vector3 @read-only; a new value each time
---@field right Vector3 @read-only; a new value each time
---@field up Vector3 @read-only; a new value each time
---@field zero Vector3 @read-only; a new value each time
---@operator add(Vector3): Vector3
---@operator div(number): Vector3
---@operator mul(number): Vector3
---@operator sub(Vector3): Vector3
---@operator unm: Vector3
Vector3 = {}
---@class Vector4
---@field x number
---@field y number
---@field z number
---@field w number
---@field magnitude number @read-only; The length.
---@field normalized Vector4 @read-only; Of length 1 in the same direction; zero for a vector too short to have one.
---@field sqrMagnitude number @read-only; The length, squared.
---@field one Vector4 @read-only; a new value each time
---@field zero Vector4 @read-only; a new value each time
---@operator add(Vector4): Vector4
---@operator div(number): Vector4
---@operator mul(number): Vector4
---@operator sub(Vector4): Vector4
---@operator unm: Vector4
Vector4 = {}
---@class Quaternion
---@field x number
---@field y number
---@field z number
---@field w number
---@field eulerAngles Vector3 @read-only
---@field identity Quaternion @read-only; a new value each time
---@operator add(Quaternion): Quaternion
---@operator div(number): Quaternion
---@operator mul(Quaternion): Quaternion
---@operator mul(Vector3): Vector3
---@operator sub(Quaternion): Quaternion
---@operator unm: Quaternion
Quaternion = {}
---@class Color
---@field r number
---@field g number
---@field b number
---@field a number
---@field black Color @read-only; a new value each time
---@field blue Color @read-only; a new value each time
---@field clear Color @read-only; a new value each time
---@field gray Color @read-only; a new value each time
---@field green Color @read-only; a new value each time
---@field red Color @read-only; a new value each time
---@field white Color @read-only; a new value each time
---@field yellow Color @read-only; a new value each time
---@operator add(Color): Color
---@operator div(number): Color
---@operator mul(number): Color
---@operator sub(Color): Color
---@operator unm: Color
Color = {}

---@alias class table @a class table, such as Engine.UI.Image
---@class Object @an object of the host
---@class Enum @a value of an enumeration; :ToInt() gives its number
---@field ToInt fun(self: Enum): number
---@class Delegate @a callback; + and - add and remove functions
---@operator add(function|Delegate): Delegate
---@operator sub(function|Delegate): Delegate
---@alias Runtime.Action fun()
---@alias Engine.Events.Callback fun()
---@alias Runtime.Predicate_int fun(value: number): boolean
---@alias Runtime.Action_int fun(value: number)
---@alias Runtime.Comparison_int fun(first: number, second: number): number
---@alias Runtime.Func_int_int fun(value: number): number
---@alias Runtime.Action_float_float fun(first: number, second: number)
---@alias SDKInterface.EventCallBack fun(text: string)
---@alias Runtime.Action_Engine_EventSystem_PointerEventData fun(pointerEventData: Engine.EventSystem.PointerEventData)
---@alias Engine.Events.Callback_bool_Vector2_Vector3 fun(flag: boolean, vector2: Vector2, vector3: Vector3)
---@alias Engine.Events.Callback_Vector3s fun(vectors: Array<Vector3>)
---@alias Motion.Tweens.Core.Getter_float fun(): number
---@alias Motion.Tweens.Core.Setter_float fun(value: number)
---@alias Motion.Tweens.Core.Getter_double fun(): number
---@alias Motion.Tweens.Core.Setter_double fun(value: number)
---@alias Motion.Tweens.Core.Getter_int fun(): number
---@alias Motion.Tweens.Core.Setter_int fun(value: number)
---@alias Motion.Tweens.Core.Getter_uint fun(): number
---@alias Motion.Tweens.Core.Setter_uint fun(value: number)
---@alias Motion.Tweens.Core.Getter_long fun(): int64
---@alias Motion.Tweens.Core.Setter_long fun(value: int64)
---@alias Motion.Tweens.Core.Getter_ulong fun(): uint64
---@alias Motion.Tweens.Core.Setter_ulong fun(value: uint64)
---@alias Motion.Tweens.Core.Getter_string fun(): string
---@alias Motion.Tweens.Core.Setter_string fun(text: string)
---@alias Motion.Tweens.Core.Getter_Vector2 fun(): Vector2
---@alias Motion.Tweens.Core.Setter_Vector2 fun(vector2: Vector2)
---@alias Motion.Tweens.Core.Getter_Vector3 fun(): Vector3
---@alias Motion.Tweens.Core.Setter_Vector3 fun(vector3: Vector3)
---@alias Motion.Tweens.Core.Getter_Vector4 fun(): Vector4
---@alias Motion.Tweens.Core.Setter_Vector4 fun(vector4: Vector4)
---@alias Motion.Tweens.Core.Getter_Quaternion fun(): Quaternion
---@alias Motion.Tweens.Core.Setter_Quaternion fun(quaternion: Quaternion)
---@alias Motion.Tweens.Core.Getter_Color fun(): Color
---@alias Motion.Tweens.Core.Setter_Color fun(color: Color)
---@alias Motion.Tweens.Core.Getter_Engine_Rect fun(): Engine.Rect
---@alias Motion.Tweens.Core.Setter_Engine_Rect fun(rect: Engine.Rect)
---@alias Motion.Tweens.Core.Getter_Engine_RectOffset fun(): Engine.RectOffset
---@alias Motion.Tweens.Core.Setter_Engine_RectOffset fun(rectOffset: Engine.RectOffset)
---@alias Engine.Camera.StageCallback fun(camera: Engine.Camera)
---@alias Engine.Application.AdvertisingIdentifierCallback fun(identifier: string, trackingEnabled: boolean, errorMessage: string)
---@alias Engine.Application.LowMemoryCallback fun()
---@alias Engine.Application.LogCallback fun(message: string, stackTrace: string, logType: Engine.LogType)
---@alias Runtime.Action_bool fun(flag: boolean)
---@alias Runtime.Func_bool fun(): boolean
---@alias Engine.AudioClip.SampleReader fun(samples: Array<number>)
---@alias Engine.AudioClip.PositionSetter fun(value: number)
---@alias Runtime.Action_Engine_AsyncOperation fun(asyncOperation: Engine.AsyncOperation)
---@alias Engine.Events.Callback_bool fun(flag: boolean)
---@alias Engine.Events.Callback_Engine_Scenes_Scene_Engine_Scenes_LoadMode fun(scene: Engine.Scenes.Scene, mode: Enum)
---@alias Engine.Events.Callback_Engine_Scenes_Scene fun(scene: Engine.Scenes.Scene)
---@alias Engine.Events.Callback_Engine_Scenes_Scene_Engine_Scenes_Scene fun(scene1: Engine.Scenes.Scene, scene2: Engine.Scenes.Scene)
---@alias Runtime.Action_ActorAttribute fun(actorAttribute: ActorAttribute)
---@alias Engine.RectTransform.ReapplyCallback fun(rectTransform: Engine.RectTransform)
---@alias Engine.Canvas.WillRenderCallback fun()
---@alias Engine.Events.Callback_Vector2 fun(vector2: Vector2)
---@alias Engine.UI.InputField.ValidateInput fun(text: string, charIndex: number, addedChar: number): number
---@alias Engine.Events.Callback_string fun(text: string)
---@alias Runtime.Func_Engine_EventSystem_Element_float fun(element: Engine.EventSystem.Element): number
---@alias Runtime.Diagnostics.DataReceivedHandler fun(value: any, receivedLine: ReceivedLine)
---@alias Runtime.EventHandler fun(value: any, eventArguments: EventArguments)
---@alias Engine.Events.Callback_Engine_EventSystem_EventData fun(eventData: Engine.EventSystem.EventData)
---@alias Telvar.AutoUpdatePackager.callbackFun fun(text: string)
---@alias Telvar.UIWrapContent.OnInitializeItem fun(item: Engine.SceneObject, wrapIndex: number, realIndex: number, updateFlags: number)
---@alias Telvar.UIWrapAutoContent.OnInitializeItem fun(item: Engine.SceneObject, wrapIndex: number, realIndex: number, updateFlags: number)
---@alias Engine.Events.Callback_Engine_EventSystem_PointerEventData fun(pointerEventData: Engine.EventSystem.PointerEventData)
---@alias Telvar.MyButton.FollowCheck fun(pointerEventData: Engine.EventSystem.PointerEventData): number
---@alias Runtime.Action_string fun(text: string)
---@alias Runtime.Action_Engine_SceneObject_object fun(sceneObject: Engine.SceneObject, value: any)
---@alias Runtime.Action_Engine_Transform fun(transform: Engine.Transform)
---@alias Runtime.Action_object_object fun(first: any, second: any)
---@alias Runtime.Predicate_Vector3 fun(vector3: Vector3): boolean
---@alias Runtime.Action_Vector3 fun(vector3: Vector3)
---@alias Runtime.Comparison_Vector3 fun(vector31: Vector3, vector32: Vector3): number
---@alias Runtime.Predicate_Engine_EventSystem_PointerEventData fun(pointerEventData: Engine.EventSystem.PointerEventData): boolean
---@alias Runtime.Comparison_Engine_EventSystem_PointerEventData fun(pointerEventData1: Engine.EventSystem.PointerEventData, pointerEventData2: Engine.EventSystem.PointerEventData): number
---@alias Runtime.Predicate_PKAreaInfo_PKAreaUnit fun(pKAreaUnit: PKAreaInfo.PKAreaUnit): boolean
---@alias Runtime.Action_PKAreaInfo_PKAreaUnit fun(pKAreaUnit: PKAreaInfo.PKAreaUnit)
---@alias Runtime.Comparison_PKAreaInfo_PKAreaUnit fun(pKAreaUnit1: PKAreaInfo.PKAreaUnit, pKAreaUnit2: PKAreaInfo.PKAreaUnit): number
---@alias Runtime.Action_bytes_string_object fun(bytes: Array<number>, fileName: string, arg: any)
---@alias DynamicLuaBehaviour.LuaFuncType fun()
---@alias Cutscene.Sequencer.PlaybackCallback fun(sequencer: Cutscene.Sequencer)
---@alias Cutscene.Sequencer.UpdateCallback fun(sequencer: Cutscene.Sequencer, value: number)
---@alias Motion.Tweens.TweenCallback fun()
---@alias Voice.Notifications.RoomJoined fun(completionCode: Voice.CompletionCode, text: string, value: number)
---@alias Voice.Notifications.MemberVoice fun(members: Array<number>, count: number)
---@alias Voice.Notifications.RoomMemberVoice fun(roomName: string, member: number, status: number)
---@alias Voice.Notifications.RoleChanged fun(completionCode: Voice.CompletionCode, roomName: string, memberID: number, role: number)
---@alias Voice.Notifications.StatusUpdated fun(completionCode: Voice.CompletionCode, text: string, value: number)
---@alias Voice.Notifications.RoomLeft fun(completionCode: Voice.CompletionCode, text: string, value: number)
---@alias Voice.Notifications.MessageKeyApplied fun(completionCode: Voice.CompletionCode)
---@alias Voice.Notifications.FileUploaded fun(completionCode: Voice.CompletionCode, filePath: string, fileID: string)
---@alias Voice.Notifications.FileDownloaded fun(completionCode: Voice.CompletionCode, filePath: string, fileID: string)
---@alias Voice.Notifications.FilePlayed fun(completionCode: Voice.CompletionCode, text: string)
---@alias Voice.Notifications.SpeechTranscribed fun(completionCode: Voice.CompletionCode, fileID: string, result: string)
---@alias Voice.Notifications.StreamTranscribed fun(completionCode: Voice.CompletionCode, error: number, result: string, voicePath: string)
---@alias Voice.Notifications.EventOccurred fun(eventCode: Enum, info: string)
---@alias Voice.Notifications.MuteSwitchRead fun(value: number)
---@alias Voice.Notifications.PlayerReported fun(completionCode: Voice.CompletionCode, text: string)
---@alias Voice.Notifications.FileIndexed fun(completionCode: Voice.CompletionCode, text: string, value: number)
---@alias Voice.Notifications.RoomMemberChanged fun(completionCode: Voice.CompletionCode, roomName: string, memberID: number, openID: string)
---@alias Voice.Notifications.SpeechTranslated fun(completionCode: Voice.CompletionCode, srcText: string, targetText: string, targetFileID: string, srcFileDuration: number)
---@alias Voice.Notifications.TextSpoken fun(completionCode: Voice.CompletionCode, text: string, lang: Enum, fileID: string)
---@alias Voice.Notifications.TextStreamed fun(completionCode: Voice.CompletionCode, text: string, value: number)
---@alias Voice.Notifications.RstsCompleted fun(completionCode: Voice.CompletionCode, srcLang: Enum, targetLang: Enum, srcText: string, targetText: string, targetFileID: string, srcFileDuration: number)
---@alias Voice.Notifications.TranslationEnabled fun(completionCode: Voice.CompletionCode, roomName: string, transType: Enum)
---@alias Voice.Notifications.RoomTextTranslated fun(roomName: string, memberID: number, sessionID: string, seq: number, text: string)
---@alias Voice.Notifications.UserInfoQueried fun(completionCode: Voice.CompletionCode, text: string, object: Object)
---@alias Voice.Notifications.WxMemberVoice fun(roomName: string, members: Array<number>, count: number)
---@alias Voice.Notifications.WxMembersQueried fun(completionCode: Voice.CompletionCode, roomName: string, members: Array<Object>)
---@alias Voice.Notifications.UserInfoUpdated fun(completionCode: Voice.CompletionCode, text: string, value: number)
---@alias Voice.Notifications.MicrophoneHeard fun(value: number)
---@alias Voice.Notifications.MagicVoiceSwitched fun(completionCode: Voice.CompletionCode, roomName: string, magicType: string, enable: boolean)
---@alias WebView.PageStarted fun(webView: WebView, text: string)
---@alias WebView.PageFinished fun(webView: WebView, value: number, text: string)
---@alias WebView.PageError fun(webView: WebView, value: number, text: string)
---@alias WebView.MessageReceived fun(webView: WebView, webViewMessage: WebViewMessage)
---@alias WebView.ShouldClose fun(webView: WebView): boolean
---@alias WebView.KeyReceived fun(webView: WebView, value: number)
---@alias WebView.OrientationChanged fun(webView: WebView, orientation: Engine.Orientation)
---@alias WebView.ContentProcessTerminated fun(webView: WebView)
---@alias Runtime.Action_WebViewResult fun(webViewResult: WebViewResult)

---@class Array<T>
---@field [integer] T @from 0 to Count - 1
---@field Count number @read-only; How many items it holds.
local Array = {}
---@return T[]
function Array:ToTable() end

---@class List<T> : Array<T>
local List = {}
---@param item T
function List:Add(item) end
--- Takes out every item.
function List:Clear() end
---@param index number
---@param item T
function List:Insert(index, item) end
--- Takes out the item at the index, moving the later items down.
---@param index number
function List:RemoveAt(index) end

---@class Dictionary
---@field Count number @read-only; How many keys it holds.
---@field Keys Array<string> @read-only; Sorted.
local Dictionary = {}
--- As Set, but a key that is there already is an ArgumentError.
---@param key string
---@param value any
function Dictionary:Add(key, value) end
--- Removes every key.
function Dictionary:Clear() end
--- Whether the key is there.
---@param key string
---@return boolean
function Dictionary:ContainsKey(key) end
--- None for a key that is not there.
---@param key string
---@return any
function Dictionary:Get(key) end
--- False when the key was not there.
---@param key string
---@return boolean
function Dictionary:Remove(key) end
--- Puts the value under the key, in place of any that was there.
---@param key string
---@param value any
function Dictionary:Set(key, value) end

---@class ByteArray
---@field data number[]|Array<number> @The bytes, first to last.
local ByteArray = {}

---@class ObjectFlags
---@field Count number @read-only; How many objects have a flag.
---@field Keys Array<Engine.SceneObject> @read-only; Oldest object first.
local ObjectFlags = {}
--- As Set; an object with a flag is an ArgumentError.
---@param key Engine.SceneObject
---@param flag boolean
function ObjectFlags:Add(key, flag) end
--- Forgets all flags.
function ObjectFlags:Clear() end
--- Whether the object has a flag.
---@param key Engine.SceneObject
---@return boolean
function ObjectFlags:ContainsKey(key) end
--- The object's flag; none when it has none.
---@param key Engine.SceneObject
---@return boolean
function ObjectFlags:Get(key) end
--- Whether the object had a flag, which it has no longer.
---@param key Engine.SceneObject
---@return boolean
function ObjectFlags:Remove(key) end
--- Gives the object the flag, in place of the one that it had.
---@param key Engine.SceneObject
---@param flag boolean
function ObjectFlags:Set(key, flag) end

---@class WebViewMessage
---@field arguments Dictionary @read-only; The decoded query, name to value; of a name given twice, the last value.
---@field path string @read-only; These are the whole address as the page sent it, the part before "://", and the decoded path.
---@field rawMessage string @read-only; These are the whole address as the page sent it, the part before "://", and the decoded path.
---@field scheme string @read-only; These are the whole address as the page sent it, the part before "://", and the decoded path.
local WebViewMessage = {}

---@class WebViewResult
---@field data string @read-only; These are the identifier that the script was added under, its code and what it gave back.
---@field identifier string @read-only; These are the identifier that the script was added under, its code and what it gave back.
---@field resultCode string @read-only; These are the identifier that the script was added under, its code and what it gave back.
local WebViewResult = {}

---@class ReceivedLine : EventArguments
---@field line string @read-only; Without its end.
local ReceivedLine = {}

---@class EventArguments
local EventArguments = {}

---@class int64
int64 = {}
--- Whether the two are one.
---@param b int64
---@return boolean
function int64:Equals(b) end
--- The integer of a number.
---@param value int64
---@return int64
function int64.New(value) end
--- Its nearest number.
---@return number
function int64:ToNumber() end

---@class uint64
uint64 = {}
--- Whether the two are one.
---@param b uint64
---@return boolean
function uint64:Equals(b) end
--- The integer of a number.
---@param value uint64
---@return uint64
function uint64.New(value) end
--- Its nearest number.
---@return number
function uint64:ToNumber() end
--- The rotation of Euler angles in degrees, about z, then x, then y.
---@param x number
---@param y number
---@param z number
---@return Quaternion
function Quaternion.Euler(x, y, z) end
--- Each angle in 0..360.
---@param rotation Quaternion
---@return Vector3
function Quaternion.ToEulerAngles(rotation) end
--- A turn of `degrees` about `axis`.
---@param degrees number
---@param axis Vector3
---@return Quaternion
function Quaternion.AngleAxis(degrees, axis) end
--- Turns +z to `forward`, and +y as near to `up` as it can. The identity for a zero `forward`.
---@param forward Vector3
---@param up? Vector3
---@return Quaternion
function Quaternion.LookRotation(forward, up) end
--- The shortest turn from one direction to another.
---@param from Vector3
---@param to Vector3
---@return Quaternion
function Quaternion.FromToRotation(from, to) end
--- Along the shorter arc; `t` is clamped to 0..1.
---@param from Quaternion
---@param to Quaternion
---@param t number
---@return Quaternion
function Quaternion.Slerp(from, to, t) end

---@class ScriptLog
---@field enabled boolean @Whether log lines are written at all.
ScriptLog = {}
--- Writes the line as an error, to stderr.
---@param line string
function ScriptLog.Error(line) end
--- Writes the line as information, to stdout.
---@param line string
function ScriptLog.Info(line) end
--- Writes the line as a warning, to stderr.
---@param line string
function ScriptLog.Warning(line) end

---@class TypewriterEffect : Engine.Behaviour
---@field callback function @write-only; Makes the function, or nil, `cs_callback`, and releases the one before.
---@field charsPerSecond number @At least 1 from the start step on.
---@field cs_callback Engine.Events.Callback|Delegate @Comes just before that.
---@field myEvent Engine.Events.Event @Fires once the whole text is back. The start step makes one.
TypewriterEffect = {}
--- Releases every script function that the component holds, and forgets them.
function TypewriterEffect:DisposeLuaFunction() end
--- Calls `cs_callback`, if it is set.
function TypewriterEffect:OnCallback() end
--- Reveals the text that the component has now.
function TypewriterEffect:OnStart() end

---@class FitContentSize : Engine.Behaviour
---@field content Engine.RectTransform @What it fits; without one it changes nothing.
---@field fitHeight number @The height that was last fitted.
---@field fitWidth number @The width that was last fitted.
---@field offsetHeight number @Both are added to the fitted size: to its width, and to its height.
---@field offsetWidth number @Both are added to the fitted size: to its width, and to its height.
---@field useUpdate boolean @In every frame.
FitContentSize = {}
--- Fits once at the end of the frame.
function FitContentSize:OnEnable() end
--- Fits once, at once.
function FitContentSize:Resize() end
--- Makes the fitted size the layout element's preferred size, when there is a layout element.
function FitContentSize:SetLayoutElement() end

---@class ActorAttribute : Engine.Behaviour
---@field dictValue Dictionary @The actor's named values, emptied every frame.
---@field getLuaActorData Runtime.Action_ActorAttribute|Delegate @Called with each mirror, once a frame.
---@field oid string @The name that its object had when it was enabled.
ActorAttribute = {}
--- Records a delayed message of that type.
---@param type number
function ActorAttribute:AddDelayMsg(type) end
--- Records a damage to the actor: who attacked, with which skill, in which event.
---@param attackOID string
---@param skillID number
---@param eventID number
function ActorAttribute:AddSelfDamages(attackOID, skillID, eventID) end

---@class ScaleManager : Engine.Behaviour
ScaleManager = {}
--- Both give the id of the stretch, from 1 on. Bones that are not found below `releaser` are skipped.
---@param releaser Engine.Transform
---@param target Engine.Transform
---@param param ScaleManager.AnimScaleParam
---@return number
---@overload fun(releaser: Engine.Transform, target: Vector3, param: ScaleManager.AnimScaleParam): number
function ScaleManager.AddItem(releaser, target, param) end
--- Ends a stretch, if it is there, and turns its look-at bone back.
---@param id number
function ScaleManager.RemoveItem(id) end

---@class LinkedEffectControl : Engine.Behaviour
---@field releaser Engine.Transform @Where the lines begin.
---@field target Engine.Transform @Where the lines end.
LinkedEffectControl = {}

---@class BlurPost : Engine.Behaviour
---@field BlurCount number @Truncated, it is also the number of passes.
---@field BlurRatio number @Each pass spreads by this times BlurCount, in pixels of the copy.
---@field material Engine.Material @read-only; Lasts until the effect is disabled.
---@field shader Engine.Shader @The four-tap blur shader.
BlurPost = {}

---@class UILanguage : Engine.Behaviour
---@field TextID string @The key of the text, for the scripts; empty by default.
UILanguage = {}

---@class MyText : Engine.UI.Text
---@field OnTextChange function @write-only; Makes the function, or nil, `cs_OnTextChange`, and releases the one before.
---@field cs_OnTextChange Runtime.Action_string|Delegate @Is given each text that is assigned.
---@field text string @Shows the text, and then hands it to `cs_OnTextChange`, also when it is the same.
MyText = {}
--- Releases every script function that the component holds, and forgets them.
function MyText:DisposeLuaFunction() end

---@class MyGraphicRaycaster : Engine.UI.GraphicRaycaster
---@field eventCamera Engine.Camera @read-only; Always `uiCamera`.
---@field uiCamera Engine.Camera @The camera by which it casts its rays.
MyGraphicRaycaster = {}

---@class Common
---@field CheckSmartGuide Runtime.Action_Engine_Transform|Delegate @Hears of each button whose release or click has reached the scripts.
---@field IsCheckActive boolean @Whether CheckActive does anything.
---@field IsCheckActiveInHierarchy boolean @Whether CheckActive also wakes the inactive ancestors.
---@field create_cb Runtime.Action_Engine_SceneObject_object|Delegate @Is given each instance that CreateEffObj makes, with its argument.
Common = {}
--- The materials with `material` added at the end.
---@param materials Engine.Material[]|Array<Engine.Material>
---@param material Engine.Material
---@return Array<Engine.Material>
function Common.AddMaterial(materials, material) end
--- 0 to 180.
---@param from Vector2
---@param to Vector2
---@return number
function Common.Angle2(from, to) end
--- Switches the ambient light of the first renderer, if it has the shader "Custom/Charater/Liuguang".
---@param root Engine.Transform
---@param value number
function Common.ApplyAmbientLight(root, value) end
--- Both are empty for any other kind of controller.
---@param controller Engine.AnimatorController
---@return Engine.OverrideController
function Common.AsOverrideController(controller) end
--- These are hooks that show and check nothing.
---@param isTrue boolean
---@overload fun(isTrue: boolean, message: string)
function Common.Assert(isTrue) end
--- Decodes UTF-8; what is not valid becomes U+FFFD.
---@param data number[]|Array<number>
---@return string
function Common.ByteToString(data) end
--- Has the camera draw a picture of that size, and saves it as a JPEG in the persistent folder "DCIM".
---@param camera Engine.Camera
---@param width number
---@param height number
---@param fileName string
---@return Engine.RenderTexture
function Common.CaptureCameraTexture(camera, width, height, fileName) end
--- Degrees as a signed byte, in which 127 is half a turn. At most one whole turn is taken off.
---@param angle number
---@return number
function Common.ChangeAngle(angle) end
--- Activates the object, and the ancestors that keep it inactive, for a moment, so that its components run their creation steps. The two switches turn off all of this, and the part about ancestors.
---@param object Engine.SceneObject
function Common.CheckActive(object) end
--- Destroys the character's trails at once; for none, everybody's.
---@param character Engine.SceneObject
function Common.ClearAnimControl(character) end
--- Forgets the key's tracks, or all tracks when there is no key or it is unknown.
---@param key string
function Common.ClearAnimData(key) end
--- Both destroy the children at the end of the frame. The first ignores a missing parent.
---@param parent Engine.Transform
function Common.ClearChild(parent) end
--- "nil", with a log line, for an id whose time no code can hold. The base is clamped to 2..34.
---@param id string
---@param base number
---@return string
function Common.ConvertDecStringToHEXString(id, base) end
--- "null", with a log line, for a value that is too large to be a code.
---@param code string
---@param base number
---@return string
function Common.ConvertHEXStringToDecString(code, base) end
--- Saves a texture asset as the JPEG `folder` + `fileName`, unless that exists. 1 when the file is there afterwards, otherwise 0.
---@param source string
---@param folder string
---@param fileName string
---@return number
function Common.CopyTexture(source, folder, fileName) end
--- Through ObjectFactory, which hands the instance and the argument to `create_cb`.
---@param archive string
---@param argument any
function Common.CreateEffObj(archive, argument) end
--- An empty list of vectors.
---@return Runtime.Collections.Typed.List_Vector3
function Common.CreateVector3List() end
--- Gives the instance back to ObjectFactory, which pools it or destroys it.
---@param archive string
---@param instance Engine.SceneObject
function Common.DestroyEffObj(archive, instance) end
--- Rewinds the tweens of the object's transform.
---@param object Engine.SceneObject
function Common.DoRewind(object) end
--- Has the image show the text's QR code, with a pixel for each unit of its rectangle.
---@param text string
---@param image Engine.UI.RawImage
function Common.EncodeToTexture(text, image) end
--- The height of the walkable terrain there; -10001 where there is none.
---@param x number
---@param z number
---@return number
function Common.FastRaycast(x, z) end
--- Lays out a script error, which may end in a traceback, for a report.
---@param error string
---@return string
function Common.FormatException(error) end
--- The middle of the top edge with `bIsTop`, otherwise of the whole rectangle.
---@param transform Engine.Transform
---@param bIsTop boolean
---@return Vector3
function Common.GetCenter(transform, bIsTop) end
--- How often the scripts' memory has been collected since the first call.
---@return number
function Common.GetGCCount() end
--- Through FileUtils. It holds no data when the file cannot be read.
---@param path string
---@return ByteArray
function Common.GetProtoBytes(path) end
--- Of the first unit.
---@param text string
---@return number
function Common.GetStringUnicodeValue(text) end
--- The length in UTF-16 code units.
---@param text string
---@return number
function Common.GetWordNum(text) end
--- Bottom left, top left, top right, bottom right. Both throw InvalidCastError for a plain transform.
---@param transform Engine.Transform
---@return Array<Vector3>
function Common.GetWorldCorners(transform) end
--- Lights the rim of the first skinned mesh under the character in `GameWorld.Instance.hitColor` for `GameWorld.hitDuration` seconds of game time; `hit` false puts it out at once. Without a skinned mesh it does nothing.
---@param character Engine.SceneObject
---@param hit boolean
function Common.HitSupport(character, hit) end
--- Both give the nearest match that begins at `start`, or after and before it respectively; -1 without one.
---@param text string
---@param match string
---@param start number
---@return number
function Common.IndexOfString(text, match, start) end
--- See CameraShakeV2.
---@param duration number
---@param forward number
---@param isDouble boolean
---@param level number
---@param rate number
---@param size number
function Common.InitCameraShake(duration, forward, isDouble, level, rate, size) end
--- A transform is not its own ancestor.
---@param ancestor Engine.Transform
---@param transform Engine.Transform
---@return boolean
function Common.IsAncestor(ancestor, transform) end
--- These compare a's length with a distance, or with another vector's length. Lengths are equal when their squares are within 0.01.
---@param a Vector3
---@param b Vector3
---@return boolean
---@overload fun(a: Vector3, b: number): boolean
function Common.IsEqual(a, b) end
--- Whether the animator's controller has a parameter of that name.
---@param animator Engine.Animator
---@param name string
---@return boolean
function Common.IsExistParameter(animator, name) end
--- Whether the animator's controller has a state of that name.
---@param animator Engine.Animator
---@param name string
---@return boolean
function Common.IsExistState(animator, name) end
--- These compare a's length with a distance, or with another vector's length. Lengths are equal when their squares are within 0.01.
---@param a Vector3
---@param b Vector3
---@return boolean
---@overload fun(a: Vector3, b: number): boolean
function Common.IsGreater(a, b) end
--- These compare a's length with a distance, or with another vector's length. Lengths are equal when their squares are within 0.01.
---@param a Vector3
---@param b number
---@return boolean
function Common.IsGreaterOrEqual(a, b) end
--- These compare a's length with a distance, or with another vector's length. Lengths are equal when their squares are within 0.01.
---@param a Vector3
---@param b Vector3
---@return boolean
---@overload fun(a: Vector3, b: number): boolean
function Common.IsLess(a, b) end
--- These compare a's length with a distance, or with another vector's length. Lengths are equal when their squares are within 0.01.
---@param a Vector3
---@param b number
---@return boolean
function Common.IsLessOrEqual(a, b) end
--- Also true for a destroyed engine object.
---@param value any
---@return boolean
function Common.IsNull(value) end
--- Within 0.1 along each axis.
---@param a Vector3
---@param b Vector3
---@return boolean
function Common.IsPositionEqual(a, b) end
--- Not within 0.1 along some axis.
---@param a Vector3
---@param b Vector3
---@return boolean
function Common.IsPositionNotEqual(a, b) end
--- Both give the nearest match that begins at `start`, or after and before it respectively; -1 without one.
---@param text string
---@param match string
---@param start number
---@return number
function Common.LastIndexOfString(text, match, start) end
--- See WeaponAnimManager.
---@param playPath string
---@param key string
function Common.LoadWeaponAnimData(playPath, key) end
--- These are hooks that show and check nothing.
---@param text string
function Common.Log(text) end
--- Both add the value under `key`. A key that is there already is an ArgumentError.
---@param dict Dictionary
---@param key string
---@param other Dictionary
function Common.LuaDictAddDict(dict, key, other) end
--- Both add the value under `key`. A key that is there already is an ArgumentError.
---@param dict Dictionary
---@param key string
---@param text string
function Common.LuaDictAddString(dict, key, text) end
--- These are hooks that show and check nothing.
---@param text string
function Common.MessageBox(text) end
--- The scripts' toolbox. Its members are defined by topic, in common_*.cpp.
---@return Common
function Common.New() end
--- An empty dictionary.
---@return Dictionary
function Common.NewDict() end
--- Both are empty for any other kind of controller.
---@param controller Engine.AnimatorController
---@param name string
---@return Engine.AnimationClip
function Common.OverrideControllerGetClip(controller, name) end
--- Has this animator alone play its override controller's clip "base_" + `name` in place of `source`.
---@param animator Engine.Animator
---@param source string
---@param name string
---@return boolean
function Common.OvervideAnimation(animator, source, name) end
--- Starts the key's tracks on the character at their own speed; an unknown key does nothing.
---@param character Engine.SceneObject
---@param key string
function Common.PlayAnim(character, key) end
--- `immediately` skips to where the playback ends. An unknown state is an ArgumentError.
---@param animation Engine.ClipAnimation
---@param state string
---@param immediately boolean
function Common.PlayAnimationForward(animation, state, immediately) end
--- Plays the state backwards from its end; `immediately` skips to its start. An unknown state is an ArgumentError.
---@param animation Engine.ClipAnimation
---@param state string
---@param immediately boolean
function Common.PlayAnimationRewind(animation, state, immediately) end
--- Does nothing without a path.
---@param path string
---@param controlMode number
---@param scalingMode number
---@param background Color
function Common.PlayMovie(path, controlMode, scalingMode, background) end
--- Logs the text in red.
---@param text string
function Common.PrintColor(text) end
--- A hit without a collider for a miss.
---@param position Vector3
---@param direction Vector3
---@param distance number
---@param layerMask number
---@return Engine.RaycastHit
function Common.Raycast(position, direction, distance, layerMask) end
--- Every hit within `distance` of the ray from the camera through that point of the screen.
---@param camera Engine.Camera
---@param screenPosition Vector3
---@param distance number
---@param layerMask number
---@return Array<Engine.RaycastHit>
function Common.RaycastAll(camera, screenPosition, distance, layerMask) end
--- See utils/recursive_find.h.
---@param root Engine.Transform
---@param name string
---@return Engine.Transform
function Common.RecursiveFind(root, name) end
--- Puts the object and all below it on the layer.
---@param root Engine.Transform
---@param layer number
function Common.RecursiveSetLayer(root, layer) end
--- Both destroy the children at the end of the frame. The first ignores a missing parent.
---@param parent Engine.Transform
function Common.RemoveAllChild(parent) end
--- Without `count` units from `start`.
---@param text string
---@param start number
---@param count number
---@return string
function Common.RemoveIndexString(text, start, count) end
--- The materials without the last one; none stay none.
---@param materials Engine.Material[]|Array<Engine.Material>
---@return Array<Engine.Material>
function Common.RemoveMaterial(materials) end
--- Both put `target` in place of `source`. The second replaces the first occurrence, `times` times over; 0 means all, as in the first.
---@param text string
---@param source string
---@param target string
---@return string
function Common.ReplaceString(text, source, target) end
--- Both put `target` in place of `source`. The second replaces the first occurrence, `times` times over; 0 means all, as in the first.
---@param text string
---@param source string
---@param target string
---@param times number
---@return string
function Common.ReplaceStringTimes(text, source, target, times) end
--- Scales the character's trails alike along all three axes, until the next PlayAnim.
---@param character Engine.SceneObject
---@param scale number
function Common.SetAnimScale(character, scale) end
--- Whether the text begins with the prefix.
---@param text string
---@param prefix string
---@return boolean
function Common.StartWith(text, prefix) end
--- The text's UTF-8 bytes.
---@param text string
---@return Array<number>
function Common.StringToByte(text) end
--- `length` units from `start`.
---@param text string
---@param start number
---@param length number
---@return string
function Common.Substring(text, start, length) end
--- Logs "text = " and the text.
---@param text string
function Common.TestLua(text) end
--- `fallback` for a text that is missing, or no number of that type.
---@param text string
---@param fallback number
---@return number
function Common.ToByte(text, fallback) end
--- `fallback` for a text that is missing, or no number of that type.
---@param text string
---@param fallback number
---@return number
function Common.ToDouble(text, fallback) end
--- `fallback` for a text that is missing, or no number of that type.
---@param text string
---@param fallback number
---@return number
function Common.ToFloat(text, fallback) end
--- `fallback` for a text that is missing, or no number of that type.
---@param text string
---@param fallback number
---@return number
---@overload fun(value: Enum): number
function Common.ToInt(text, fallback) end
--- `fallback` for a text that is missing, or no number of that type.
---@param text string
---@param fallback number
---@return number
function Common.ToSByte(text, fallback) end
--- `fallback` for a text that is missing, or no number of that type.
---@param text string
---@param fallback number
---@return number
function Common.ToShort(text, fallback) end
--- `fallback` for a text that is missing, or no number of that type.
---@param text string
---@param fallback number
---@return number
function Common.ToUInt(text, fallback) end
--- `fallback` for a text that is missing, or no number of that type.
---@param text string
---@param fallback number
---@return number
function Common.ToUShort(text, fallback) end
--- `kind` is Position, Rotation, Scale, Alpha or Color, and then From or To; `values` is up to four numbers with commas between. Empty without values, for another kind, or when the object has nothing to tween.
---@param object Engine.SceneObject
---@param kind string
---@param delay number
---@param duration number
---@param values string
---@return Motion.Tweens.Tweener
function Common.UITween(object, kind, delay, duration, values) end
--- Has the device vibrate.
function Common.Vibrate() end
--- Writes the text as the whole file, beside it first and then in its place.
---@param path string
---@param text string
function Common.WriteFile(path, text) end

---@class MathUtility
MathUtility = {}
--- The same, for a cylinder about the hitter.
---@param hitter Engine.Transform
---@param f_radiu number
---@param f_height number
---@param target Engine.Transform
---@param bound Vector3
---@return boolean
function MathUtility.CollisionCylinder(hitter, f_radiu, f_height, target, bound) end
--- Whether the two are in reach, and `forward` is within `angle` degrees of the way from the target to c1.
---@param c1 Vector3
---@param targetPos Vector3
---@param targetRadius number
---@param forward Vector3
---@param radius number
---@param angle number
---@return boolean
function MathUtility.CollisionFan(c1, targetPos, targetRadius, forward, radius, angle) end
--- The same for two transforms. The offset is in the world's axes.
---@param hitter Engine.Transform
---@param hitdef Vector3
---@param offset Vector3
---@param target Engine.Transform
---@param bound Vector3
---@return boolean
---@overload fun(hitter: Engine.Transform, hitdef: Vector3, target: Engine.Transform, bound: Vector3): boolean
function MathUtility.CollisionRectangle(hitter, hitdef, offset, target, bound) end
--- The cross product of two vectors of the plane.
---@param x0 number
---@param y0 number
---@param x1 number
---@param y1 number
---@return number
function MathUtility.CrossProduct(x0, y0, x1, y1) end
--- The attackee reaches its whole z size to each side, and its whole x size ahead and behind.
---@param HitDefPos Vector3
---@param HitDefOrientation number
---@param HitRadius number
---@param HitDefHeight number
---@param AttackeePos Vector3
---@param AttackeeOrientation number
---@param AttackeeBounding Vector3
---@return boolean
function MathUtility.CylinderHitDefineCollision(HitDefPos, HitDefOrientation, HitRadius, HitDefHeight, AttackeePos, AttackeeOrientation, AttackeeBounding) end
--- How far apart the two are, seen from above.
---@param a Vector3
---@param b Vector3
---@return number
---@overload fun(a: Vector3, x: number, z: number): number
function MathUtility.DistanceXZ(a, b) end
--- The dot product of two vectors of the plane.
---@param x1 number
---@param z1 number
---@param x2 number
---@param z2 number
---@return number
function MathUtility.DotXZ(x1, z1, x2, z2) end
--- Its angles are degrees, from the hitter's forward toward its right.
---@param HitDefPos Vector3
---@param HitDefOrientation number
---@param HitRadius number
---@param HitDefHeight number
---@param StartAngle number
---@param EndAngle number
---@param AttackeePos Vector3
---@param AttackeeOrientation number
---@param AttackeeBounding Vector3
---@return boolean
function MathUtility.FanDefineCollision(HitDefPos, HitDefOrientation, HitRadius, HitDefHeight, StartAngle, EndAngle, AttackeePos, AttackeeOrientation, AttackeeBounding) end
--- Geometry on the ground, for deciding whom an attack hits. Game rules are tuned to these tests exactly as they are, oddities included.  A hit area and an attackee each stand on their position, and must overlap in height; touching counts. Orientations are yaws in radians. Sizes are x across, y up and z along.
---@return MathUtility
function MathUtility.New() end
--- Both rectangles are centred on their positions. Ones that only touch miss.
---@param HitDefPos Vector3
---@param HitDefOrientation number
---@param HitDef Vector3
---@param AttackeePos Vector3
---@param AttackeeOrientation number
---@param AttackeeBounding Vector3
---@return boolean
function MathUtility.RectangleHitDefineCollision(HitDefPos, HitDefOrientation, HitDef, AttackeePos, AttackeeOrientation, AttackeeBounding) end
--- For these two the attackee is round, with the smaller of its x and z sizes as its radius.
---@param HitDefPos Vector3
---@param HitDefOrientation number
---@param HitInnerRadius number
---@param HitDefHeight number
---@param HitOutRadius number
---@param AttackeePos Vector3
---@param AttackeeOrientation number
---@param AttackeeBounding Vector3
---@return boolean
function MathUtility.RingHitDefineCollision(HitDefPos, HitDefOrientation, HitInnerRadius, HitDefHeight, HitOutRadius, AttackeePos, AttackeeOrientation, AttackeeBounding) end
--- The same for an offset (x, y), given back.
---@param point Vector2
---@param angle number
---@return Vector2
---@overload fun(x: number, z: number, angle: number): number, number
function MathUtility.Rotate(point, angle) end

---@class ResourceMgr
---@field Instance ResourceMgr @read-only; The manager that the host uses.
---@field taskCount number @read-only; The archives in the queue, dependencies included.
ResourceMgr = {}
--- Throws ArgumentError when the cache is on and the archive is not loaded.
---@param key string
---@param assetName string
---@param asset Engine.Object
---@param unload boolean
---@return boolean
function ResourceMgr:AddCacheObjectAndUnloadAsset(key, assetName, asset, unload) end
--- Archives whose key begins so are resident: only UnloadAll and its like take them.
---@param prefix string
function ResourceMgr:AddMemRes(prefix) end
--- Pins the archive; false when it is not loaded, or pinned already.
---@param key string
---@return boolean
function ResourceMgr:AddSaveRes(key) end
--- Pins the archive and its dependencies.
---@param archive string
---@param filter string
---@return boolean
function ResourceMgr:AddSaveResAndDepend(archive, filter) end
--- Loaded, with all its dependencies.
---@param key string
---@return boolean
function ResourceMgr:CheckIsDoneAll(key) end
--- Forgets every cached asset.
function ResourceMgr:ClearCacheObjects() end
--- Unpins every archive.
function ResourceMgr:ClearSaveRes() end
--- The loaded archive of that key; none when it is not loaded.
---@param key string
---@return Object
function ResourceMgr:FindAssetBundle(key) end
--- The cached asset; none when it is not cached.
---@param key string
---@param assetName string
---@return Engine.Object
function ResourceMgr:GetCacheObject(key, assetName) end
--- The archive's dependencies; none without a manifest.
---@param key string
---@return Array<string>
function ResourceMgr:GetDependFileArray(key) end
--- Empty without a manifest. The list lasts until the next restart.
---@param key string
---@return List<string>
function ResourceMgr:GetDependFileList(key) end
--- Always empty.
---@return string
function ResourceMgr:GetLogInfo() end
--- From an archive that is loaded already.
---@generic T
---@param key string
---@param assetName string
---@param type T
---@return T
function ResourceMgr:GetObject(key, assetName, type) end
--- As GetObject, in the background.
---@param key string
---@param assetName string
---@param type class
---@return Engine.AssetRequest
function ResourceMgr:GetObjectAsync(key, assetName, type) end
--- Forgets everything, and loads the manifest.
function ResourceMgr:Init() end
--- Whether the archive depends on the other.
---@param key string
---@param dependency string
---@return boolean
function ResourceMgr:IsDependFile(key, dependency) end
--- Whether the archive is loaded.
---@param key string
---@return boolean
function ResourceMgr:IsExist(key) end
--- Calls back exactly once, with the asset or none, unless a restart comes first. A cached asset is delivered before this returns.
---@param archive string
---@param assetName string
---@param type class
---@param callback Runtime.Action_object_object|Delegate
---@param luaFun fun(asset: Engine.Object?, arg: any)
---@param arg any
---@param flag? boolean
function ResourceMgr.Load(archive, assetName, type, callback, luaFun, arg, flag) end
--- Loads the asset and its archive's dependencies at once, blocking; none when that fails.
---@generic T
---@param archive string
---@param assetName string
---@param type T
---@param flag? boolean
---@return T
function ResourceMgr.LoadImme(archive, assetName, type, flag) end
--- A manager of its own; the host uses Instance.
---@return ResourceMgr
function ResourceMgr.New() end
--- Registers an opened archive. One that comes second for its key is closed.
---@param key string
---@param archive Engine.Object
---@param main boolean
function ResourceMgr:OnLoadABFinish(key, archive, main) end
--- Forgets the cached assets of the archive.
---@param key string
function ResourceMgr:RemoveCacheObject(key) end
--- Sets every loaded archive's count back to 1.
function ResourceMgr:ResetFileRefCount() end
--- Drops all requests uncalled, unloads every archive and loads the manifest again. Pins and resident prefixes stay.
function ResourceMgr:Restart() end
--- Also frees all assets that nothing refers to.
---@param clearCache boolean
function ResourceMgr:UnloadAll(clearCache) end
--- Leaves an atlas or a resident archive. `withShared`: such dependencies go too, with fonts and shaders.
---@param record Object
---@param withDependencies boolean
---@param withShared boolean
function ResourceMgr:UnloadAssetBundle(record, withDependencies, withShared) end
--- The archive and its dependencies, but no font, shader or resident archive, and nothing that `fileFilter` is or needs.
---@param archive string
---@param fileFilter string
---@param bClearRefCache boolean
function ResourceMgr:UnloadResAndDepend(archive, fileFilter, bClearRefCache) end
--- The frame step. Queued requests are called back from here, and their errors leave through here.
function ResourceMgr:Update() end
--- Counts one more script use of the archive, or one fewer, never below 1; false when it is not loaded.
---@param key string
---@param add boolean
---@return boolean
function ResourceMgr:UpdateFileRefCount(key, add) end
--- As UpdateFileRefCount, for the archive and its dependencies.
---@param archive string
---@param filter string
---@param add boolean
---@return boolean
function ResourceMgr:UpdateRefCountAndDepend(archive, filter, add) end
--- Logs the cached assets of each archive.
function ResourceMgr:printLog() end

---@class uActor
uActor = {}
--- The actor's marker disc of that index, on the floor under (x, z) and coloured 0xRRGGBB, with each channel from 0 to 255 as it stands. It is made when there is none; then calls with a size of 0 remove it, and others recolour it and move it to the new place. The marker of index 0 follows the owner, under which it keeps (x, z) as an offset, and is made only while the owner lives. It goes with the owner, and the actor keeps that index, unused, until DestroyActor.
---@param id string
---@param owner Engine.Transform
---@param index number
---@param x number
---@param z number
---@param color number
---@param size number
function uActor.DebugMesh(id, owner, index, x, z, color, size) end
--- Destroys the actor's markers and forgets the actor.
---@param id string
function uActor.DestroyActor(id) end
--- Seconds of game time; see LightningBolt.
---@param start Vector3
---@param end_ Vector3
---@param color Color
---@param duration number
function uActor.DrawLine(start, end_, color, duration) end
--- What scripts draw to see what the game logic works out: area shapes and lines that go after a while, and marker discs that stay, kept by actor id and index. Everything hangs under the debug view root. Its members are all static; an object of it, which scripts may make, holds nothing.
---@return uActor
function uActor.New() end
--- A shape on the floor under (x, z): type 1 a fan, 2 a disc, 3 a box (see ShowBoxSupport). `dir` is in 127ths of a half turn, so that 127 faces 180 degrees.
---@param type number
---@param x number
---@param z number
---@param dir number
---@param duration number
---@param angle number
---@param angle2 number
function uActor.ShowBox(type, x, z, dir, duration, angle, angle2) end
--- Blocks the main thread; a negative time counts as none.
---@param milliseconds number
function uActor.Sleep(milliseconds) end

---@class SkinnedMeshBone : Engine.Behaviour
---@field bones string[]|List<string> @The names, as the template gives them.
SkinnedMeshBone = {}

---@class SkinnedMeshHelper
SkinnedMeshHelper = {}
--- Gives `target` the mesh and the material of `res`, and the bones that `resBones` names as a SkinnedMeshBone does. A bone that is not found keeps its place with the root bone in it, and is warned of once; a missing root bone is an ArgumentError that leaves the target as it was. Always true.
---@param target Engine.SkinnedMeshRenderer
---@param res Engine.SkinnedMeshRenderer
---@param resBones string[]|Array<string>
---@param targetModelRoot Engine.Transform
---@return boolean
---@overload fun(target: Engine.SkinnedMeshRenderer, res: Engine.SkinnedMeshRenderer, targetModelRoot: Engine.Transform): boolean
function SkinnedMeshHelper.ChangeMesh(target, res, resBones, targetModelRoot) end
--- Adds the transforms at and below `tran` by name. Of equal names the first stays: depth first, parents before children.
---@param tran Engine.Transform
---@param dic Dictionary
function SkinnedMeshHelper.FillTrans(tran, dic) end
--- Puts a skinned part onto a character, by binding it to the character's bones of the same names.
---@return SkinnedMeshHelper
function SkinnedMeshHelper.New() end

---@class SceneLogic : Engine.Behaviour
---@field Instance SceneLogic @read-only; The one created last.
SceneLogic = {}
--- The action runs after every scene load from now on, until another takes its place.
---@param action Runtime.Action|Delegate
function SceneLogic:RegisterLoadFinishAction(action) end

---@class uMap
---@field lastMapID number @For the scripts.
---@field mapName string @The name of the map whose files LoadMapPathing reads.
uMap = {}
--- Adding a door opens it.
---@param id number
function uMap.AddDoor(id) end
--- As CanMove2.
---@param x number
---@param z number
---@return number
---@overload fun(pos: Vector3): boolean
function uMap.CanMove(x, z) end
--- 1 for walkable.
---@param x number
---@param z number
---@return number
function uMap.CanMove2(x, z) end
--- Closes every door.
function uMap.ClearDoor() end
--- On the highest collider of the terrain layer there; at height 0 without one.
---@param x number
---@param z number
---@return Vector3
function uMap.GetFloorPosition(x, z) end
--- None while no map is loaded.
---@return MapInfo
function uMap.GetMapInfo() end
--- Loads the files of `mapName`, unless a map with an id other than 0 is loaded. A failure is logged.
---@param id number
function uMap.LoadMapPathing(id) end
--- None for a missing file.
---@param fileName string
---@return PKAreaInfo
function uMap.LoadPKAreaInfo(fileName) end
--- Where one can walk on the current map. Queries ignore heights, and see the doors that are open now.
---@return uMap
function uMap.New() end
--- Points of height 0 from the start to the end; none without a map, or a way.
---@param start Vector3
---@param end_ Vector3
---@return Runtime.Collections.Typed.List_Vector3
function uMap.Pathing(start, end_) end
--- Also closes all doors.
function uMap.ReleaseMapPathing() end
--- Closes the door.
---@param id number
function uMap.RemoveDoor(id) end
--- 1 when the straight line arrives, else 0; and how far it gets.
---@param from Vector3
---@param to Vector3
---@return number, number, number
function uMap.mapLineMove(from, to) end

---@class MapInfo
---@field GirdX number @read-only; A cell's size along x, in centimetres.
---@field GirdY number @read-only; A cell's size along z, in centimetres.
---@field Height number @read-only; The number of lines of cells.
---@field OffsetX number @read-only; Where the map's first cell begins, along x.
---@field OffsetY number @read-only; The y of the map's corner.
---@field OffsetZ number @read-only; Where the map's first cell begins, along z.
---@field Width number @read-only; The number of cells in a line.
MapInfo = {}
--- A header of those numbers: the map's corner, its cell size in centimetres, and its size in cells.
---@param ox number
---@param oy number
---@param oz number
---@param gx number
---@param gy number
---@param height number
---@param width number
---@return MapInfo
function MapInfo.New(ox, oy, oz, gx, gy, height, width) end

---@class PKAreaInfo
---@field _lstAreas PKAreaInfo.PKAreaUnit[]|Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit @The same list as `lstAreas`.
---@field eAreaFlag number @For the scripts; the file does not set it.
---@field eAreasFlag number @The flag of the areas: the file's first line.
---@field lstAreas Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit @read-only; The rectangles, as the file lists them.
---@field nSceneID number @For the scripts, as is the next.
PKAreaInfo = {}
--- The parts of a scene in which players may fight each other.
---@return PKAreaInfo
function PKAreaInfo.New() end

---@class DynamicLuaBehaviour : Engine.Behaviour
---@field usingFixedUpdate boolean @These switch on the calls of "Update", "FixedUpdate" and "LateUpdate": the three events of every frame also need their switch. Each is off until it is set.
---@field usingLateUpdate boolean @These switch on the calls of "Update", "FixedUpdate" and "LateUpdate": the three events of every frame also need their switch. Each is off until it is set.
---@field usingUpdate boolean @These switch on the calls of "Update", "FixedUpdate" and "LateUpdate": the three events of every frame also need their switch. Each is off until it is set.
DynamicLuaBehaviour = {}
--- Replaces an earlier callback for that event.
---@param name string
---@param func DynamicLuaBehaviour.LuaFuncType|Delegate
function DynamicLuaBehaviour:RegisterEvent(name, func) end

---@class UIFollowModel : Engine.Behaviour
---@field isForbitUpdate boolean @Leaves it to the scripts to call UpdatePosition.
---@field mCacheCamera Engine.Camera @None for the main camera.
---@field offset Vector3 @From the target, in the world.
---@field target Engine.Transform @What to follow; none means nothing moves.
UIFollowModel = {}
--- The late frame step: moves it over its target, unless the scripts call UpdatePosition themselves.
function UIFollowModel:LateUpdate() end
--- Does nothing before the start step.
function UIFollowModel:UpdatePosition() end

---@class FollowModel : Engine.Behaviour
---@field isForbitUpdate boolean @Leaves it to the scripts to call UpdatePosition.
---@field mCacheCamera Engine.Camera @None for the main camera.
---@field offset Vector3 @From the target, in the world.
---@field target Engine.Transform @What to follow; none means nothing moves.
FollowModel = {}
--- The late frame step: moves it over its target, unless the scripts call UpdatePosition themselves.
function FollowModel:LateUpdate() end
--- Does nothing before the start step.
function FollowModel:UpdatePosition() end

---@class HudInfo : Engine.Behaviour
---@field image_camp Engine.UI.Image @The image of the camp.
---@field node_autofight Engine.Transform @Nodes of the display, which its template sets and the scripts read.
---@field node_flytext Engine.Transform @Nodes of the display, which its template sets and the scripts read.
---@field node_follow Engine.Transform @Nodes of the display, which its template sets and the scripts read.
---@field node_guild Engine.Transform @Nodes of the display, which its template sets and the scripts read.
---@field node_hp Engine.Transform @Nodes of the display, which its template sets and the scripts read.
---@field node_info Engine.Transform @Nodes of the display, which its template sets and the scripts read.
---@field node_name Engine.Transform @Nodes of the display, which its template sets and the scripts read.
---@field node_show Engine.Transform @Nodes of the display, which its template sets and the scripts read.
---@field node_talk Engine.Transform @Nodes of the display, which its template sets and the scripts read.
---@field node_title Engine.Transform @Nodes of the display, which its template sets and the scripts read.
---@field shadow_guild Engine.UI.Shadow @The shadow effects of those texts.
---@field shadow_name Engine.UI.Shadow @The shadow effects of those texts.
---@field shadow_title Engine.UI.Shadow @The shadow effects of those texts.
---@field slider_hp Engine.UI.Slider @The bar of hit points.
---@field text_guild Engine.UI.Text @The texts of the name, the guild and the title.
---@field text_name Engine.UI.Text @The texts of the name, the guild and the title.
---@field text_title Engine.UI.Text @The texts of the name, the guild and the title.
HudInfo = {}

---@class CameraPathCtrl : Engine.Behaviour
---@field aniCamera Engine.Transform @The camera that the flight moves.
---@field isStartPlay boolean @From PlayAni until the end function has returned.
---@field lookTarget Engine.Transform @For a path that looks at a target.
---@field pathAnimator Engine.SceneObject @Carries the path and its animator.
---@field totalPlayingTime number @The game time of all its frames, flying or not.
CameraPathCtrl = {}
--- Switches the five functions of SetLuaFunc on or off, in the same order.
---@param s boolean
---@param p boolean
---@param e boolean
---@param c boolean
---@param f boolean
function CameraPathCtrl:IsCallLuaFunc(s, p, e, c, f) end
--- Calls the end function. `isStartPlay` stays set only when that has started another flight.
function CameraPathCtrl:OnAnimationFinished() end
--- Does nothing.
function CameraPathCtrl:OnAnimationLooped() end
--- Does nothing.
function CameraPathCtrl:OnAnimationPaused() end
--- Logs that the flight has turned into the other direction.
function CameraPathCtrl:OnAnimationPingPonged() end
--- Calls the start function.
function CameraPathCtrl:OnAnimationStarted() end
--- Does nothing.
function CameraPathCtrl:OnAnimationStopped() end
--- Calls the function of the points with `totalPlayingTime`, whichever point it is.
---@param number number
function CameraPathCtrl:OnPointReachedByNumber(number) end
--- Throws StateError without a path and its animator.
function CameraPathCtrl:PlayAni() end
--- Sets `lookTarget`; only a path that looks at a target uses it.
---@param target Engine.Transform
function CameraPathCtrl:SetLookTarget(target) end
--- For the start, each point, the end, and two for every frame. All but `s` and `e` are given `totalPlayingTime`. A function is called only while its switch is on.
---@param s fun()
---@param p fun(totalPlayingTime: number)
---@param e fun()
---@param c fun(totalPlayingTime: number)
---@param f fun(totalPlayingTime: number)
function CameraPathCtrl:SetLuaFunc(s, p, e, c, f) end
--- Sets `pathAnimator` and `aniCamera` for the next PlayAni.
---@param path Engine.SceneObject
---@param cam Engine.Transform
function CameraPathCtrl:SetPathCam(path, cam) end
--- Adds the frame's game time to `totalPlayingTime`, and calls the two functions of every frame with it.
function CameraPathCtrl:Update() end

---@class ViewCullSystem
ViewCullSystem = {}
--- An object that is registered already gets the new distance.
---@param obj Engine.SceneObject
---@param maxDistance number
function ViewCullSystem:AddElement(obj, maxDistance) end
--- The one system.
---@return ViewCullSystem
function ViewCullSystem.GetInstance() end
--- Unregisters all, and leaves each as it is.
function ViewCullSystem:RemoveAllElement() end
--- Unregisters the object, and leaves it switched on or off as it is.
---@param obj Engine.SceneObject
function ViewCullSystem:RemoveElement(obj) end
--- Switches all of them on.
function ViewCullSystem:Reset() end
--- The cone reaches 15 degrees beyond half of `fov`.
---@param pos Vector3
---@param dir Vector3
---@param fov number
function ViewCullSystem:SetViewPosInfo(pos, dir, fov) end
--- Starts afresh.
function ViewCullSystem:init() end
--- Every 10th call decides anew, for all but those that ObjectCullSystem hides.
function ViewCullSystem:update() end

---@class ObjectCullSystem
---@field nodisplay_list ObjectFlags @Those that the last thinning hid, which view culling leaves alone. Never empty as a Ref.
ObjectCullSystem = {}
--- Lists the object at the end, unless it is listed.
---@param obj Engine.SceneObject
function ObjectCullSystem:AddElement(obj) end
--- Empties the list, and forgets which objects it hid; it shows none of them again.
function ObjectCullSystem:ClearElements() end
--- The one system.
---@return ObjectCullSystem
function ObjectCullSystem.GetInstance() end
--- Takes the object off the list, if it is on.
---@param obj Engine.SceneObject
function ObjectCullSystem:RemoveElement(obj) end
--- Shows every n-th object and hides the rest, where n is 1 / ratio cut to a whole number.
---@param ratio number
function ObjectCullSystem:SetVisibleRatio(ratio) end
--- Nearest to the world's origin first.
function ObjectCullSystem:SortList() end
--- Starts afresh.
function ObjectCullSystem:init() end

---@class UpdateRotation : Engine.Behaviour
---@field rotation Vector3 @Euler angles.
UpdateRotation = {}

---@class TurbulencePost : Engine.Behaviour
---@field MaskCenter Vector2 @The rectangle's centre, given as "_RangePosX" and "_RangePosY".
---@field MaskSize Vector2 @The rectangle's size, given as "_RangeWidth" and "_RangeHeight".
---@field MoveForce number @Given to `shader` as "_MoveForce".
---@field MoveSpeed number @Given to `shader` as "_MoveSpeed".
---@field ScaleForce number @Given to `shader` as "_NoiseScale".
---@field is_local boolean @Only within the rectangle.
---@field material Engine.Material @read-only; Lasts as long as the effect.
---@field noiseTex Engine.Texture @Given to `shader` as "_NoiseMap".
---@field shader Engine.Shader @The distorting shader.
TurbulencePost = {}

---@class ScreenWater : Engine.Behaviour
---@field Intens number @These are given to `shaderRGB` with every picture, as "_Splat", "_Flow", "_Water", "_Speed" and "_Intens" in this order.
---@field Speed number @These are given to `shaderRGB` with every picture, as "_Splat", "_Flow", "_Water", "_Speed" and "_Intens" in this order.
---@field WaterFlows Engine.Texture @These are given to `shaderRGB` with every picture, as "_Splat", "_Flow", "_Water", "_Speed" and "_Intens" in this order.
---@field WaterMask Engine.Texture @These are given to `shaderRGB` with every picture, as "_Splat", "_Flow", "_Water", "_Speed" and "_Intens" in this order.
---@field WetScreen Engine.Texture @These are given to `shaderRGB` with every picture, as "_Splat", "_Flow", "_Water", "_Speed" and "_Intens" in this order.
---@field shaderRGB Engine.Shader @The water shader.
ScreenWater = {}

---@class LightEffectPost : Engine.Behaviour
---@field is_Effect boolean @A flash is on.
---@field lightColor Color @Its alpha is the strength.
---@field lightInfo Vector4 @The light's direction. The effect keeps w at 1 during a flash, else 0.
---@field shader Engine.Shader @The lighting shader.
LightEffectPost = {}

---@class LightWeatherEffect : Engine.Behaviour
---@field interval_time Vector2 @The seconds between series: x, as it was at the start, or from x to y.
---@field is_Curve boolean @Follows `lightCurve` rather than pulsing, while there is one.
---@field is_random boolean @Each interval is drawn at random between x and y.
---@field lightCurve Engine.Curve @The strength over time. There is a flash while it is above 0.1.
---@field lightEffectCount number @A series has one pulse more than this.
---@field lightEffectIntevalPower number @The seconds of a pulse, and of the dark before it.
LightWeatherEffect = {}

---@class Looper : Engine.Behaviour
Looper = {}
--- Releases the beats and detaches the state.
function Looper:Stop() end

---@class GrayPost : Engine.Behaviour
---@field GrayRatio number @0 leaves the colours as they are.
---@field material Engine.Material @read-only; Lasts until the effect is disabled.
---@field shader Engine.Shader @The gray shader; without one the picture stays as it is.
GrayPost = {}

---@class BloomPost : Engine.Behaviour
---@field BloomRatio number @Given to the combining shader as "_bloomRatio".
---@field baseintensity number @Given to the combining shader as "_baseintensity".
---@field bloomhighshader Engine.Shader @Combines the picture with its blurred copy.
---@field bloomintensity number @Given to the combining shader as "_bloomintensity".
---@field blurOffset Vector4 @Given to the blurring shader as "_BlurOffsets".
---@field highBlurOffset Vector4 @Given to the combining shader as "_BlurOffsets".
---@field s_blurshader Engine.Shader @Blurs the half-size copy.
BloomPost = {}

---@class DepthofFieldPost : Engine.Behaviour
---@field BlurCount number @Truncated, it is also the number of passes.
---@field BlurRatio number @Each pass spreads by this times BlurCount, in pixels of the copy.
---@field DepthFar number @Given to `shader` as "_DepthFar" in every frame.
---@field DepthNear number @Given to `shader` as "_DepthNear" in every frame.
---@field DepthRatio number @Given to `shader` as "_DepthRatio" with every picture.
---@field OpenDepthMaxDistance number @Kept for the scripts, which decide when to enable the effect.
---@field blurShader Engine.Shader @Counts only at the start.
---@field isDisplayDepth number @Given to `shader` as "_isDisplayDepth" in every frame.
---@field material Engine.Material @read-only; Of `shader`. Lasts until the effect is disabled.
---@field shader Engine.Shader @Combines the picture with its blurred copy.
DepthofFieldPost = {}

---@class GrassSystem
GrassSystem = {}
--- Forgets all grass, and leaves its materials as they are.
function GrassSystem:ClearAll() end
--- The one grass system.
---@return GrassSystem
function GrassSystem.GetInstance() end
--- Registers the object, and every active one below it, as grass.
---@param parent Engine.SceneObject
function GrassSystem:SetLayer(parent) end
--- The node that sets grass swaying as it comes near.
---@param node Engine.Transform
function GrassSystem:SetMoveNode(node) end
--- While tracking is off no sway begins.
---@param tracking boolean
function GrassSystem:SetTargetMoveStatus(tracking) end
--- Sways the grass for `tick` seconds; the host calls it every frame while `UseGrassEffect` is set.
---@param tick number
function GrassSystem:Update(tick) end

---@class SDKInterface : Engine.Behaviour
---@field Instance SDKInterface @read-only; The facade that was created last; empty before the first.
---@field k5 string @Kept for the scripts, and empty: the private key that it was a piece of is a setting.
SDKInterface = {}
--- As SendHttpLog, on the facade that was created last.
---@param url string
function SDKInterface.AddHttpLog(url) end
--- False when the name is taken; the first entry stays.
---@param funcName string
---@param callback SDKInterface.EventCallBack|Delegate
---@return boolean
function SDKInterface:AddLuaCallBack(funcName, callback) end
--- Delivers "name|payload". Any other message, and an unknown name, is logged.
---@param param string
function SDKInterface:CallluaCallBack(param) end
--- Has the platform change the account.
function SDKInterface.ChangeAccount() end
--- For a restart: empties the table, and has the download kit begin a new generation.
function SDKInterface:ClearAll() end
--- Puts the text on the clipboard.
---@param str string
function SDKInterface.Copy2Clipboard(str) end
--- The memory that the device has free, as iOS tells it; 0 elsewhere.
---@return number
function SDKInterface.GetAvailableMemory() end
--- The channel that the game was distributed through.
---@return number
function SDKInterface.GetCpsChannel() end
--- The battery's charge, as the platform tells it.
---@return number
function SDKInterface.GetDeviceBattery() end
--- "did", "name", "screen", "model", "os", "net", "mac", "op", "imei" or "loc".
---@param infoType string
---@return string
function SDKInterface.GetDeviceInfo(infoType) end
--- Whether the process is 64-bit.
---@return boolean
function SDKInterface.GetIsArm64() end
--- The channel through which the player logged in.
---@return string
function SDKInterface.GetLoginChannel() end
--- The screen's brightness.
---@return number
function SDKInterface.GetScreenBrightness() end
--- The memory that the game uses, as iOS tells it; 0 elsewhere.
---@return number
function SDKInterface.GetUsedMemory() end
--- The account that the platform has logged in.
---@return string
function SDKInterface.GetUserAccount() end
--- The channel of the platform's service kit.
---@return string
function SDKInterface.GetVestoSDKChannel() end
--- Whether the screen sets its own brightness.
---@return boolean
function SDKInterface.IsAutoBrightness() end
--- Ends what StartSendLog began.
function SDKInterface:OnDestory() end
--- Logs the message.
---@param msg string
function SDKInterface:PLog(msg) end
--- Tells the platform that the player logged in.
---@param uid string
function SDKInterface.PostInfoVestoLogin(uid) end
--- Tells the platform that the player registered.
---@param uid string
function SDKInterface.PostInfoVestoRegister(uid) end
--- Has the platform take a payment for the order, both as JSON.
---@param orderInfoJson string
---@param roleInfoJson string
function SDKInterface.Purchase(orderInfoJson, roleInfoJson) end
--- Has the platform check the payments that are still open.
function SDKInterface.PurchaseVerify() end
--- Removes the entry of that name, if there is one.
---@param funcName string
function SDKInterface:RemoveLuaCallBack(funcName) end
--- The address has a query already; "&lid=" and a running number are added to it, before a fragment. An address that could never be sent is refused with a warning: one without a host, or longer than 8192 bytes.
---@param url string
function SDKInterface:SendHttpLog(url) end
--- One tick of the sender, and a timer for it. Each call adds a timer.
function SDKInterface:SendLog() end
--- A failure with more than this many waiting drops them all, and queues a notice for the log address.
---@param loglimit number
function SDKInterface:SetLogLimit(loglimit) end
--- Where the notice of dropped records goes; none is the empty text.
---@param url string
function SDKInterface:SetLogURL(url) end
--- Sets the screen's brightness.
---@param brightness number
function SDKInterface.SetScreenBrightness(brightness) end
--- Lets the screen set its own brightness.
function SDKInterface.StartAutoBrightness() end
--- Ticks the sender after `time` seconds and then every `repeatRate`, until the facade ends.
---@param time number
---@param repeatRate number
function SDKInterface:StartSendLog(time, repeatRate) end
--- Stops the screen setting its own brightness.
function SDKInterface.StopAutoBrightness() end
--- Tells the platform of the role, as JSON; `bcreate` when it was just created.
---@param roleInfoJson string
---@param bcreate boolean
function SDKInterface.SubmitUserInfoData(roleInfoJson, bcreate) end
--- As GetVestoSDKChannel.
---@return string
function SDKInterface.VestoSDKChannel() end
--- Hands the platform a request of its own, as JSON.
---@param sjson string
function SDKInterface.advanceFeatures(sjson) end
--- Has the platform log the player in, with its parameters as JSON.
---@param sJson string
function SDKInterface.doLogin(sJson) end
--- Has the platform log the player out.
function SDKInterface.doLogout() end
--- Has the platform end the game.
function SDKInterface.exit() end
--- The text on the clipboard.
---@return string
function SDKInterface.getClipboardText() end
--- Whether the platform can change the account.
---@return boolean
function SDKInterface.hasChangeAccount() end
--- Whether the platform can log out.
---@return boolean
function SDKInterface.hasLogout() end
--- Whether an application of that package is installed: 1 or 0.
---@param packageName string
---@return number
function SDKInterface.isInstalledPackage(packageName) end
--- Whether the player lets the game notify.
---@return boolean
function SDKInterface.isNotificationOpen() end
--- Has the platform open a web page, described as JSON.
---@param sjson string
function SDKInterface.openWebPage(sjson) end
--- Schedules a notification, described as JSON.
---@param sParamJson string
---@return boolean
function SDKInterface.registNotification(sParamJson) end
--- Whether the platform can share through that channel.
---@param channel string
---@return boolean
function SDKInterface.shareCheckCondition(channel) end
--- Shares a piece of music, described as JSON.
---@param sParamJson string
---@return boolean
function SDKInterface.shareSendMusic(sParamJson) end
--- Shares a picture, described as JSON.
---@param sParamJson string
---@return boolean
function SDKInterface.shareSendPhoto(sParamJson) end
--- Shares a video, described as JSON.
---@param sParamJson string
---@return boolean
function SDKInterface.shareSendVideo(sParamJson) end
--- Shares a web page, described as JSON.
---@param sParamJson string
---@return boolean
function SDKInterface.shareSendWebpage(sParamJson) end
--- Sets sharing up, with its parameters as JSON.
---@param sParamJson string
---@return boolean
function SDKInterface.shareSetup(sParamJson) end
--- Has the platform show a message with a title.
---@param sTitle string
---@param sMsg string
function SDKInterface.shareShowAlert(sTitle, sMsg) end
--- Has the platform ask the player whether to leave the game.
function SDKInterface.showExitView() end

---@class ObjectFactory
---@field Instance ObjectFactory @read-only; The program's pool.
ObjectFactory = {}
--- Calls back at once when the path is pooled, later when it must be loaded, and never when that fails.
---@param path string
---@param createFunction Runtime.Action_Engine_SceneObject_object|Delegate
---@param arg any
function ObjectFactory:CreateObject(path, createFunction, arg) end
--- Destroys every pooled instance, lent out or not, and forgets every path.
function ObjectFactory:DestroyAll() end
--- Takes the instance into the pool, or else destroys it.
---@param path string
---@param instance Engine.SceneObject
function ObjectFactory:DestroyObject(path, instance) end
--- Makes the scene objects that idle instances wait under, unless they are there.
function ObjectFactory:Init() end
--- An empty pool of its own; the program uses Instance.
---@return ObjectFactory
function ObjectFactory.New() end
--- As DestroyAll.
function ObjectFactory:Restart() end
--- Once a minute, shrinks each effect's list to what was needed lately.
function ObjectFactory:Update() end

---@class uPreLoadAsset
---@field funCheckPreLoadAssets Runtime.Action|Delegate @What CheckPreLoadAssets calls; none at first.
uPreLoadAsset = {}
--- Adds the archive to the map's list; without `mayUnload` it is also kept.
---@param archive string
---@param mayUnload boolean
---@return boolean
function uPreLoadAsset.AddMapLoadAssetFileName(archive, mayUnload) end
--- Without `mayUnload` the archive is also kept, with its dependencies.
---@param archive string
---@param mayUnload boolean
---@return boolean
function uPreLoadAsset.AddPreLoadAssetFileName(archive, mayUnload) end
--- Dependencies are looked up under the name as it is given.
---@param archive string
function uPreLoadAsset.AddSaveLoadAssetFileAndDepend(archive) end
--- Keeps the archive, by its lower-cased name.
---@param archive string
---@return boolean
function uPreLoadAsset.AddSaveLoadAssetFileName(archive) end
--- Calls `funCheckPreLoadAssets`, if set.
function uPreLoadAsset.CheckPreLoadAssets() end
--- Empties all lists, and lets go of the preloaded assets.
function uPreLoadAsset.ClearAssetFileList() end
--- Only kept for the scripts.
---@return List<string>
function uPreLoadAsset.GetMapLoadAssets() end
--- Loads the archives of the preload list from the first, each once the load queue is empty, and holds what they give; a run that is going starts again. It runs on the scene's `SceneLogic`.
function uPreLoadAsset.StartPreLoadAssets() end
--- Stops the preloading where it is.
function uPreLoadAsset.StopPreLoadAssets() end

---@class uLoadAssetDefine
---@field ASSETBUNDLE_EXT string @Kept for the scripts.
---@field BUNDLE_EXIST_TIME number @An archive unused for longer is idle.
---@field CALL_UnloadUnused boolean @Allows the sweep of unreferenced assets.
---@field CHECK_MAIN_UNLOAD boolean @Only main archives idle out, with their dependencies.
---@field CHECK_UNLOAD_TIME number @Seconds between idle checks; below 0, never.
---@field CREATE_AB_ASYNC boolean @Both say whether archives are opened, and assets loaded, without blocking; false has the queue's pass block on that work.
---@field IS_LOADING_SCENE boolean @Nothing queued advances, and nothing idles out.
---@field LOAD_ASSET_ASYNC boolean @Both say whether archives are opened, and assets loaded, without blocking; false has the queue's pass block on that work.
---@field LOAD_CACHE_ASSET boolean @Whether loaded assets are kept, so that a second load of the same asset answers at once.
---@field LOAD_CHECK_EXIST boolean @Whether the file system is asked for an archive before it is opened.
---@field LOAD_CHECK_EXIST_ASYNC boolean @The same, before an archive is opened without blocking.
---@field LOAD_FINISH_UNLOAD boolean @An archive goes as soon as its load is done.
---@field LOG_INSTANTIATE_TIME number @Milliseconds.
---@field LOG_LOAD_LEVEL number @What the load log writes besides failures: 1 little, 2 also the slow loads' times, 3 also traces.
---@field LOG_LOAD_TIME number @Milliseconds.
---@field MAX_AB_TASK number @Archives being opened at once.
---@field MAX_ASSET_TASK number @Assets being loaded at once.
---@field UNLOADUNUSED_VALUE number @The unloads that a sweep waits for.
uLoadAssetDefine = {}

---@class ManualFps : Engine.Behaviour
---@field IsDebug boolean @Measures `sleepRatio`.
---@field fps number @0 or less: never sleep.
---@field intervalT number @Both in milliseconds: even frames that are over budget sleep for `sleepTotal`, once in every `intervalT` of work.
---@field sleepRatio number @With IsDebug: the percentage of a frame that is spent asleep.
---@field sleepTotal number @Both in milliseconds: even frames that are over budget sleep for `sleepTotal`, once in every `intervalT` of work.
ManualFps = {}
--- Restarts the clock and sets `sleepRatio` and the counts of work back to 0.
function ManualFps:ReStart() end

---@class WipeGlass : Engine.Behaviour
---@field brushSize number @A radius, in pixels of the picture.
---@field fadePercent number @The share wiped at which it fades out.
---@field fadeTime number @The seconds that fading out takes.
---@field percent number @The share of the visible pixels that has been wiped.
---@field sourceTex Engine.Texture2D @The start step makes the copy that is wiped.
WipeGlass = {}
--- The function to call once it has faded out.
---@param onFinish Runtime.Action
function WipeGlass:RegisterCallback(onFinish) end

---@class TweenSettings
TweenSettings = {}
--- Looks ahead without rolling, until it is given another update callback. The integers are the numbers of a PathType, a PathMode and an Ease.
---@param trans Engine.Transform
---@param path Vector3[]|Array<Vector3>
---@param duration number
---@param pathtype number
---@param pathmode number
---@param lookat number
---@param easetype number
---@return Motion.Tweens.Tweener
function TweenSettings.DoPath(trans, path, duration, pathtype, pathmode, lookat, easetype) end
--- The seconds played over all loops.
---@param tween Motion.Tweens.Tween
---@return number
function TweenSettings.GetProgress(tween) end
--- Whether it has reached its end.
---@param tween Motion.Tweens.Tween
---@return boolean
function TweenSettings.IsComplete(tween) end
--- Whether it is playing now.
---@param tween Motion.Tweens.Tween
---@return boolean
function TweenSettings.IsPlaying(tween) end
--- Ends it for good.
---@param tween Motion.Tweens.Tween
function TweenSettings.Kill(tween) end
--- The scripts' door to tweens. A missing or killed tween is ignored.
---@return TweenSettings
function TweenSettings.New() end
--- Calls the function once, when it ends.
---@param tween Motion.Tweens.Tween
---@param callback Motion.Tweens.TweenCallback
function TweenSettings.OnComplete(tween, callback) end
--- Calls the callback when it ends.
---@param tween Motion.Tweens.Tween
---@param callback Motion.Tweens.TweenCallback|Delegate
function TweenSettings.OnComplete_cs(tween, callback) end
--- The functions for the start and the completion are called once, and then released.
---@param tween Motion.Tweens.Tween
---@param callback Motion.Tweens.TweenCallback
function TweenSettings.OnStart(tween, callback) end
--- Calls the callback when it starts.
---@param tween Motion.Tweens.Tween
---@param callback Motion.Tweens.TweenCallback|Delegate
function TweenSettings.OnStart_cs(tween, callback) end
--- Calls the function in every frame in which it moves.
---@param tween Motion.Tweens.Tween
---@param callback Motion.Tweens.TweenCallback
function TweenSettings.OnUpdate(tween, callback) end
--- Calls the callback in every frame in which it moves.
---@param tween Motion.Tweens.Tween
---@param callback Motion.Tweens.TweenCallback|Delegate
function TweenSettings.OnUpdate_cs(tween, callback) end
--- Stops it where it is.
---@param tween Motion.Tweens.Tween
function TweenSettings.Pause(tween) end
--- Plays back towards its start.
---@param tween Motion.Tweens.Tween
function TweenSettings.PlayBackwards(tween) end
--- From the start again, with its delay when `includeDelay` is true.
---@param tween Motion.Tweens.Tween
---@param includeDelay boolean
function TweenSettings.Restart(tween, includeDelay) end
--- Back to its start, with its delay, and paused.
---@param tween Motion.Tweens.Tween
function TweenSettings.Rewind(tween) end
--- Seconds to wait before it starts.
---@param tween Motion.Tweens.Tween
---@param delay number
function TweenSettings.SetDelay(tween, delay) end
--- Sets the easing of the tween, given as an ease or its number.
---@param tween Motion.Tweens.Tween
---@param ease any
function TweenSettings.SetEase(tween, ease) end
--- Sets the loops of the tween and how they repeat, given as a loop type or its number.
---@param tween Motion.Tweens.Tween
---@param loops number
---@param type? any
function TweenSettings.SetLoops(tween, loops, type) end
--- The seconds played over all loops.
---@param tween Motion.Tweens.Tween
---@param progress number
function TweenSettings.SetProgress(tween, progress) end
--- Gives the setter numbers from `start` to `end` over `time` seconds.
---@param setter Motion.Tweens.Core.Setter_float|Delegate
---@param start number
---@param end_ number
---@param time number
---@return Motion.Tweens.Tweener
function TweenSettings.ToFloat(setter, start, end_, time) end
--- Runs on when the material is gone.
---@param material Engine.Material
---@param propertyName string
---@param start number
---@param end_ number
---@param time number
---@return Motion.Tweens.Tweener
function TweenSettings.ToFloatMaterial(material, propertyName, start, end_, time) end
--- A countdown: shows the value rounded up, and nothing from 0.01 down. Runs on when the text is gone.
---@param text Engine.UI.Text
---@param start number
---@param end_ number
---@param time number
---@return Motion.Tweens.Tweener
function TweenSettings.ToFloatText(text, start, end_, time) end
--- Runs in unscaled time, so that it can bring the game to a standstill and out of one.
---@param start number
---@param end_ number
---@param time number
---@return Motion.Tweens.Tweener
function TweenSettings.ToFloatTimeScale(start, end_, time) end
--- Gives the setter whole numbers from `start` to `end` over `time` seconds.
---@param setter Motion.Tweens.Core.Setter_int|Delegate
---@param start number
---@param end_ number
---@param time number
---@return Motion.Tweens.Tweener
function TweenSettings.ToInt(setter, start, end_, time) end

---@class TweenPosition : Engine.Behaviour
---@field delay number @The seconds before the tween starts.
---@field dulation number @The seconds of one loop.
---@field ease any @The easing of the tween.
---@field end Vector3 @Where the tween goes.
---@field loopType any @How the loops repeat.
---@field loops number @The number of loops.
---@field start Vector3 @Set at once when the tween is built again.
TweenPosition = {}
--- Holds the tween where it is, if there is one.
function TweenPosition:Pause() end
--- Goes on with the tween, if there is one.
function TweenPosition:Play() end
--- Jumps to `start`, and builds the tween anew from the fields.
function TweenPosition:Restart() end

---@class TweenRotate : Engine.Behaviour
---@field delay number @The seconds before the tween starts.
---@field dulation number @The seconds of one loop.
---@field ease any @The easing of the tween.
---@field end Vector3 @Where the tween goes.
---@field loopType any @How the loops repeat.
---@field loops number @The number of loops.
---@field start Vector3 @Set at once when the tween is built again.
TweenRotate = {}
--- Holds the tween where it is, if there is one.
function TweenRotate:Pause() end
--- Goes on with the tween, if there is one.
function TweenRotate:Play() end
--- Jumps to `start`, and builds the tween anew from the fields.
function TweenRotate:Restart() end

---@class TweenScale : Engine.Behaviour
---@field delay number @The seconds before the tween starts.
---@field dulation number @The seconds of one loop.
---@field ease any @The easing of the tween.
---@field end Vector3 @Where the tween goes.
---@field loopType any @How the loops repeat.
---@field loops number @The number of loops.
---@field start Vector3 @Set at once when the tween is built again.
TweenScale = {}
--- Holds the tween where it is, if there is one.
function TweenScale:Pause() end
--- Goes on with the tween, if there is one.
function TweenScale:Play() end
--- Jumps to `start`, and builds the tween anew from the fields.
function TweenScale:Restart() end

---@class TweenAlpha : Engine.Behaviour
---@field delay number @The seconds before the tween starts.
---@field dulation number @The seconds of one loop.
---@field ease any @The easing of the tween.
---@field end number @Where the tween goes.
---@field loopType any @How the loops repeat.
---@field loops number @The number of loops.
---@field start number @Set at once when the tween is built again.
TweenAlpha = {}
--- Holds the tween where it is, if there is one.
function TweenAlpha:Pause() end
--- Goes on with the tween, if there is one.
function TweenAlpha:Play() end
--- Jumps to `start`, and builds the tween anew from the fields.
function TweenAlpha:Restart() end

---@class Outline8 : ModifiedShadow
---@field _textSpacing number @The space added between letters.
Outline8 = {}
--- Changes the vertices of the list in place, as the effect does to a mesh's triangles.
---@param list List
function Outline8:ModifyVertices(list) end

---@class TextSpacing : Engine.UI.MeshEffect
---@field _textSpacing number @The space added between letters.
TextSpacing = {}
--- Spaces the letters of the text's mesh.
---@param stream Engine.UI.VertexStream
function TextSpacing:ModifyMesh(stream) end

---@class DonotDestory : Engine.Behaviour
DonotDestory = {}

---@class WinInterface
---@field Instance WinInterface @read-only; The one object, made on first use.
---@field channelList string[]|Array<string> @The login channels to choose from; empty until scripts fill it.
---@field defaultChannel string @The login channel that the object starts with.
---@field exeName string @The executable's name. Its data folder is this + "_Data".
---@field forceSingleInstance boolean @These are settings for the scripts: the most game processes at once, and whether only one may run. This player enforces neither.
---@field gameName string @The window's title: the game's setting "gameName", or empty.
---@field loginChannel string @The login channel that the platform facade reports.
---@field mostProcessCount number @These are settings for the scripts: the most game processes at once, and whether only one may run. This player enforces neither.
---@field secretKey string @Kept for the scripts. It is the default DES key until they set another.
WinInterface = {}
--- Each does nothing, and gives false, an empty text or a new empty list: scripts call these on the desktop, but this player has no window shell, channel menu, embedded browser or process list behind them.
function WinInterface:CloseBrowser() end
--- Each does nothing, and gives false, an empty text or a new empty list: scripts call these on the desktop, but this player has no window shell, channel menu, embedded browser or process list behind them.
---@return List<Telvar.WinProcessInfo>
function WinInterface:GetAllProcess() end
--- Each does nothing, and gives false, an empty text or a new empty list: scripts call these on the desktop, but this player has no window shell, channel menu, embedded browser or process list behind them.
---@return List<string>
function WinInterface:GetAllWindowTitle() end
--- "did", "name", "screen", "model", "os", "net" or "mac"; any other key gives the empty text.
---@param infoType string
---@return string
function WinInterface:GetDeviceInfo(infoType) end
--- Each does nothing, and gives false, an empty text or a new empty list: scripts call these on the desktop, but this player has no window shell, channel menu, embedded browser or process list behind them.
---@return boolean
function WinInterface:GetIsZoomed() end
--- Each does nothing, and gives false, an empty text or a new empty list: scripts call these on the desktop, but this player has no window shell, channel menu, embedded browser or process list behind them.
---@return string
function WinInterface:GetWindowPtr() end
--- Each does nothing, and gives false, an empty text or a new empty list: scripts call these on the desktop, but this player has no window shell, channel menu, embedded browser or process list behind them.
function WinInterface:InitWindow() end
--- Each does nothing, and gives false, an empty text or a new empty list: scripts call these on the desktop, but this player has no window shell, channel menu, embedded browser or process list behind them.
---@return boolean
function WinInterface:IsBrowserOpen() end
--- Each does nothing, and gives false, an empty text or a new empty list: scripts call these on the desktop, but this player has no window shell, channel menu, embedded browser or process list behind them.
function WinInterface:OnApplicationQuit() end
--- Each does nothing, and gives false, an empty text or a new empty list: scripts call these on the desktop, but this player has no window shell, channel menu, embedded browser or process list behind them.
---@param showTypeStr string
---@param url string
---@param title string
---@param redirectCallback Runtime.Action_string|Delegate
---@param closeCallback Runtime.Action|Delegate
---@param browserWidth number
---@param browserHeight number
function WinInterface:OpenBrowser(showTypeStr, url, title, redirectCallback, closeCallback, browserWidth, browserHeight) end
--- Each does nothing, and gives false, an empty text or a new empty list: scripts call these on the desktop, but this player has no window shell, channel menu, embedded browser or process list behind them.
---@param path string
function WinInterface:ParseData(path) end
--- Each does nothing, and gives false, an empty text or a new empty list: scripts call these on the desktop, but this player has no window shell, channel menu, embedded browser or process list behind them.
---@param functionName string
---@param func Runtime.Action_string|Delegate
function WinInterface:RegisterFunction(functionName, func) end
--- Each does nothing, and gives false, an empty text or a new empty list: scripts call these on the desktop, but this player has no window shell, channel menu, embedded browser or process list behind them.
function WinInterface:SendGetIconMessage() end
--- Each does nothing, and gives false, an empty text or a new empty list: scripts call these on the desktop, but this player has no window shell, channel menu, embedded browser or process list behind them.
---@param profilePath string
function WinInterface:SetSettings(profilePath) end
--- Each does nothing, and gives false, an empty text or a new empty list: scripts call these on the desktop, but this player has no window shell, channel menu, embedded browser or process list behind them.
---@param zoom number
function WinInterface:SetZoom(zoom) end
--- Each does nothing, and gives false, an empty text or a new empty list: scripts call these on the desktop, but this player has no window shell, channel menu, embedded browser or process list behind them.
function WinInterface:ShowUpdateFailedTip() end
--- Each does nothing, and gives false, an empty text or a new empty list: scripts call these on the desktop, but this player has no window shell, channel menu, embedded browser or process list behind them.
---@param selectIndex number
---@return boolean
function WinInterface:SwitchLoginChannel(selectIndex) end
--- The chosen entry of `channelList`.
---@return number
function WinInterface:getCurrentSelectChannelIndex() end

---@class WebView : Engine.Behaviour
---@field contentProcessTerminated WebView.ContentProcessTerminated|Delegate @There is no such process here to end.
---@field currentFrame Engine.Rect @read-only; Where it is on its way.
---@field frame Engine.Rect @Its place on the screen when it is shown, in pixels.
---@field isLoading boolean @read-only; Whether a load is going on.
---@field isShown boolean @read-only; These take real time while the view is running. A movement that another one cuts short completes too.
---@field keyReceived WebView.KeyReceived|Delegate @While it is shown.
---@field messageReceived WebView.MessageReceived|Delegate @Called with each address of `messageScheme` that is loaded.
---@field messageScheme string @Loading an address of this scheme gives a message instead of a page.
---@field orientationChanged WebView.OrientationChanged|Delegate @Called when the screen turns.
---@field pageError WebView.PageError|Delegate @Called when a page cannot be loaded, with the code and what went wrong.
---@field pageFinished WebView.PageFinished|Delegate @Also for a status such as 404.
---@field pageStarted WebView.PageStarted|Delegate @Called when a page begins to load, with its address.
---@field shouldClose WebView.ShouldClose|Delegate @Asked whether the view may close; false keeps it.
---@field url string @read-only; The address that was loaded last.
---@field BrokenAnswer number @constant
---@field NoAnswer number @constant
WebView = {}
--- Answers `done`, in a later frame, that no page script runs here.
---@param identifier string
---@param code string
---@param done? Runtime.Action_WebViewResult|Delegate
function WebView:AddScript(identifier, code, done) end
--- These take real time while the view is running. A movement that another one cuts short completes too.
---@param target Engine.Rect
---@param seconds number
---@param done? Runtime.Action|Delegate
function WebView:AnimateTo(target, seconds, done) end
--- What the Escape key does while it is shown: destroys it, unless `shouldClose` answers false.
function WebView:Close() end
--- As AddScript, without an identifier.
---@param code string
---@param done? Runtime.Action_WebViewResult|Delegate
function WebView:EvaluateScript(code, done) end
--- The text of the latest page that finished.
---@param done Runtime.Action_string|Delegate
function WebView:GetContent(done) end
--- These take real time while the view is running. A movement that another one cuts short completes too.
---@param to? WebViewEdge
---@param seconds? number
---@param done? Runtime.Action|Delegate
function WebView:Hide(to, seconds, done) end
--- A load that is replaced or stopped reports nothing more.
---@param url string
function WebView:Load(url) end
--- Loads the address again.
function WebView:Reload() end
--- These take real time while the view is running. A movement that another one cuts short completes too.
---@param from? WebViewEdge
---@param seconds? number
---@param done? Runtime.Action|Delegate
function WebView:Show(from, seconds, done) end
--- Stops the load that is going on.
function WebView:Stop() end

---@class WebViewEdge
---@field Bottom WebViewEdge @read-only; The side of the screen at which a web view slides in or out.
---@field Left WebViewEdge @read-only; The side of the screen at which a web view slides in or out.
---@field None WebViewEdge @read-only; The side of the screen at which a web view slides in or out.
---@field Right WebViewEdge @read-only; The side of the screen at which a web view slides in or out.
---@field Top WebViewEdge @read-only; The side of the screen at which a web view slides in or out.
WebViewEdge = {}
--- The value that has that number.
---@param number number
---@return WebViewEdge
function WebViewEdge.IntToEnum(number) end

---@class Manager : Base
Manager = {}

---@class Base : Engine.Behaviour
Base = {}

---@class ModifiedShadow : Engine.UI.Shadow
ModifiedShadow = {}
--- Hands the mesh's triangles to ModifyVertices while it is enabled, and takes them back.
---@param stream Engine.UI.VertexStream
function ModifiedShadow:ModifyMesh(stream) end
--- Changes the vertices of the list in place, as the effect does to a mesh's triangles.
---@param list List
function ModifiedShadow:ModifyVertices(list) end
Script = {}

---@class Script.InjectionStation
Script.InjectionStation = {}
--- Throws ArgumentError: the host has no injection points.
---@param method string
---@param injectionType Script.InjectionType
---@param body fun(...)
function Script.InjectionStation.Inject(method, injectionType, body) end
--- How a method is injected: always None here.
---@param method string
---@return Script.InjectionType
function Script.InjectionStation.TypeAt(method) end

---@class Script.InjectionType
---@field After Script.InjectionType @read-only; Runs after the method.
---@field Before Script.InjectionType @read-only; Runs before the method.
---@field None Script.InjectionType @read-only; Nothing is injected.
---@field Replace Script.InjectionType @read-only; Runs in place of the method.
Script.InjectionType = {}
--- The value that has that number.
---@param number number
---@return Script.InjectionType
function Script.InjectionType.IntToEnum(number) end
Motion = {}
Motion.Tweens = {}

---@class Motion.Tweens.Tweening
Motion.Tweens.Tweening = {}
--- These give the active tweens that are no part of a sequence: all, or those with that target.
---@return Array<Motion.Tweens.Tween>
function Motion.Tweens.Tweening.All() end
--- From a start that is given, not read.
---@param set Motion.Tweens.Core.Setter_float|Delegate
---@param start number
---@param end_ number
---@param duration number
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweening.Between(set, start, end_, duration) end
--- Ends the tweens of the target for good, completing them first when `complete` is true.
---@param target Object
---@param complete? boolean
function Motion.Tweens.Tweening.Kill(target, complete) end
--- Ends every active tween for good, completing them first when `complete` is true.
---@param complete? boolean
function Motion.Tweens.Tweening.KillAll(complete) end
--- These give the active tweens that are no part of a sequence: all, or those with that target.
---@param target Object
---@return Array<Motion.Tweens.Tween>
function Motion.Tweens.Tweening.Of(target) end
--- Swings out by `direction` and back, `vibrato` half swings a second, dying away. `elasticity`, from 0 to 1, is how far it swings to the other side.
---@param get Motion.Tweens.Core.Getter_Vector3|Delegate
---@param set Motion.Tweens.Core.Setter_Vector3|Delegate
---@param direction Vector3
---@param duration number
---@param vibrato? number
---@param elasticity? number
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweening.Punch(get, set, direction, duration, vibrato, elasticity) end
--- Rewinds and pauses the tweens of the target, to before their delay unless `includeDelay` is false.
---@param target Object
---@param includeDelay? boolean
function Motion.Tweens.Tweening.Rewind(target, includeDelay) end
--- A new, empty sequence, which plays from now on like every tween.
---@return Motion.Tweens.Sequence
function Motion.Tweens.Tweening.Sequence() end
--- Jolts at random by up to `strength`, `vibrato` times a second, dying away.
---@param get Motion.Tweens.Core.Getter_Vector3|Delegate
---@param set Motion.Tweens.Core.Setter_Vector3|Delegate
---@param strength Vector3
---@param duration number
---@param vibrato? number
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweening.Shake(get, set, strength, duration, vibrato) end
--- A rotation, by its Euler angles.
---@param get Motion.Tweens.Core.Getter_float|Delegate
---@param set Motion.Tweens.Core.Setter_float|Delegate
---@param degrees number
---@param duration number
---@return Motion.Tweens.Tweener
---@overload fun(get: Motion.Tweens.Core.Getter_double|Delegate, set: Motion.Tweens.Core.Setter_double|Delegate, degrees: number, duration: number): Motion.Tweens.Tweener
---@overload fun(get: Motion.Tweens.Core.Getter_int|Delegate, set: Motion.Tweens.Core.Setter_int|Delegate, degrees: number, duration: number): Motion.Tweens.Tweener
---@overload fun(get: Motion.Tweens.Core.Getter_uint|Delegate, set: Motion.Tweens.Core.Setter_uint|Delegate, degrees: number, duration: number): Motion.Tweens.Tweener
---@overload fun(get: Motion.Tweens.Core.Getter_long|Delegate, set: Motion.Tweens.Core.Setter_long|Delegate, degrees: int64, duration: number): Motion.Tweens.Tweener
---@overload fun(get: Motion.Tweens.Core.Getter_ulong|Delegate, set: Motion.Tweens.Core.Setter_ulong|Delegate, degrees: uint64, duration: number): Motion.Tweens.Tweener
---@overload fun(get: Motion.Tweens.Core.Getter_string|Delegate, set: Motion.Tweens.Core.Setter_string|Delegate, degrees: string, duration: number): Motion.Tweens.Tweener
---@overload fun(get: Motion.Tweens.Core.Getter_Vector2|Delegate, set: Motion.Tweens.Core.Setter_Vector2|Delegate, degrees: Vector2, duration: number): Motion.Tweens.Tweener
---@overload fun(get: Motion.Tweens.Core.Getter_Vector3|Delegate, set: Motion.Tweens.Core.Setter_Vector3|Delegate, degrees: Vector3, duration: number): Motion.Tweens.Tweener
---@overload fun(get: Motion.Tweens.Core.Getter_Vector4|Delegate, set: Motion.Tweens.Core.Setter_Vector4|Delegate, degrees: Vector4, duration: number): Motion.Tweens.Tweener
---@overload fun(get: Motion.Tweens.Core.Getter_Quaternion|Delegate, set: Motion.Tweens.Core.Setter_Quaternion|Delegate, degrees: Quaternion, duration: number): Motion.Tweens.Tweener
---@overload fun(get: Motion.Tweens.Core.Getter_Color|Delegate, set: Motion.Tweens.Core.Setter_Color|Delegate, degrees: Color, duration: number): Motion.Tweens.Tweener
---@overload fun(get: Motion.Tweens.Core.Getter_Engine_Rect|Delegate, set: Motion.Tweens.Core.Setter_Engine_Rect|Delegate, degrees: Engine.Rect, duration: number): Motion.Tweens.Tweener
---@overload fun(get: Motion.Tweens.Core.Getter_Engine_RectOffset|Delegate, set: Motion.Tweens.Core.Setter_Engine_RectOffset|Delegate, degrees: Engine.RectOffset, duration: number): Motion.Tweens.Tweener
---@overload fun(get: Motion.Tweens.Core.Getter_Quaternion|Delegate, set: Motion.Tweens.Core.Setter_Quaternion|Delegate, degrees: Vector3, duration: number): Motion.Tweens.Tweener
function Motion.Tweens.Tweening.To(get, set, degrees, duration) end
--- These change one component, and leave the others to whoever else writes them.
---@param get Motion.Tweens.Core.Getter_Color|Delegate
---@param set Motion.Tweens.Core.Setter_Color|Delegate
---@param end_ number
---@param duration number
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweening.ToAlpha(get, set, end_, duration) end
--- A rotation, by its Euler angles.
---@param get Motion.Tweens.Core.Getter_Quaternion|Delegate
---@param set Motion.Tweens.Core.Setter_Quaternion|Delegate
---@param degrees Vector3
---@param duration number
---@param mode? Motion.Tweens.RotateMode
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweening.ToAngles(get, set, degrees, duration, mode) end
--- To each of the values in turn, each in its own time. The two lists have one length, above 0.
---@param get Motion.Tweens.Core.Getter_Vector3|Delegate
---@param set Motion.Tweens.Core.Setter_Vector3|Delegate
---@param ends Vector3[]|Array<Vector3>
---@param durations number[]|Array<number>
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweening.ToArray(get, set, ends, durations) end
--- These change one component, and leave the others to whoever else writes them.
---@param get Motion.Tweens.Core.Getter_Vector3|Delegate
---@param set Motion.Tweens.Core.Setter_Vector3|Delegate
---@param end_ number
---@param duration number
---@param axis? Motion.Tweens.AxisConstraint
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweening.ToAxis(get, set, end_, duration, axis) end

---@class Motion.Tweens.Tween
---@field duration number @read-only; Of one loop.
---@field fullPosition number @The seconds played over all loops. Setting it skips the delay.
---@field target Object @read-only; What it belongs to, as set; a shortcut's is the object that it changes.
Motion.Tweens.Tween = {}
--- An endless tween plays on.
function Motion.Tweens.Tween:Complete() end
--- The loops played to their end so far.
---@return number
function Motion.Tweens.Tween:CompletedLoops() end
--- False once it has been killed.
---@return boolean
function Motion.Tweens.Tween:IsActive() end
--- Whether it plays towards its start.
---@return boolean
function Motion.Tweens.Tween:IsBackwards() end
--- Whether it has reached its end.
---@return boolean
function Motion.Tweens.Tween:IsComplete() end
--- Whether it is playing now.
---@return boolean
function Motion.Tweens.Tween:IsPlaying() end
--- Ends it for good, completing it first when `complete` is true.
---@param complete? boolean
function Motion.Tweens.Tween:Kill(complete) end
--- Called when it ends.
---@param callback Motion.Tweens.TweenCallback|Delegate
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:OnComplete(callback) end
--- Called when it is killed.
---@param callback Motion.Tweens.TweenCallback|Delegate
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:OnKill(callback) end
--- Called when it is paused.
---@param callback Motion.Tweens.TweenCallback|Delegate
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:OnPause(callback) end
--- Called when it starts playing, and whenever it resumes.
---@param callback Motion.Tweens.TweenCallback|Delegate
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:OnPlay(callback) end
--- Called when it is rewound.
---@param callback Motion.Tweens.TweenCallback|Delegate
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:OnRewind(callback) end
--- Each replaces the one before. Start comes once, after the delay; play then and on every resumption.
---@param callback Motion.Tweens.TweenCallback|Delegate
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:OnStart(callback) end
--- Called at the end of each loop.
---@param callback Motion.Tweens.TweenCallback|Delegate
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:OnStepComplete(callback) end
--- Called in every frame in which it moves.
---@param callback Motion.Tweens.TweenCallback|Delegate
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:OnUpdate(callback) end
--- Stops it where it is; Play goes on from there.
function Motion.Tweens.Tween:Pause() end
--- A part of a sequence is the sequence's to control: for it, all of these but Kill throw StateError. Play goes on from where it is, in the direction that it has.
function Motion.Tweens.Tween:Play() end
--- Plays back towards its start.
function Motion.Tweens.Tween:PlayBackwards() end
--- Plays on towards its end.
function Motion.Tweens.Tween:PlayForward() end
--- From the start again, with its delay unless `includeDelay` is false.
---@param includeDelay? boolean
function Motion.Tweens.Tween:Restart(includeDelay) end
--- And pauses.
---@param includeDelay? boolean
function Motion.Tweens.Tween:Rewind(includeDelay) end
--- Off keeps a completed tween, so that it can be restarted or played backwards.
---@param autoKill? boolean
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:SetAutoKill(autoKill) end
--- Seconds to wait before it starts.
---@param seconds number
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:SetDelay(seconds) end
--- How its progress is shaped over each loop.
---@param ease Motion.Tweens.Ease
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:SetEase(ease) end
--- 0 counts as 1; fewer never end.
---@param loops number
---@param type? Motion.Tweens.LoopType
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:SetLoops(loops, type) end
--- What it belongs to, which `Tweening.Of`, `Tweening.Kill` and `Tweening.Rewind` act on all the tweens of. A shortcut's target is the object that it changes.
---@param target Object
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:SetTarget(target) end
--- On ignores the time scale.
---@param unscaled? boolean
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:SetUnscaledTime(unscaled) end

---@class Motion.Tweens.Sequence : Motion.Tweens.Tween
Motion.Tweens.Sequence = {}
--- After all that it holds.
---@param part Motion.Tweens.Tween
---@return Motion.Tweens.Sequence
function Motion.Tweens.Sequence:Append(part) end
--- These are called when the sequence passes them going forward.
---@param callback Motion.Tweens.TweenCallback|Delegate
---@return Motion.Tweens.Sequence
function Motion.Tweens.Sequence:AppendCallback(callback) end
--- A pause after all that it holds.
---@param seconds number
---@return Motion.Tweens.Sequence
function Motion.Tweens.Sequence:AppendInterval(seconds) end
--- At that many seconds from its start, beside whatever is there.
---@param time number
---@param part Motion.Tweens.Tween
---@return Motion.Tweens.Sequence
function Motion.Tweens.Sequence:Insert(time, part) end
--- These are called when the sequence passes them going forward.
---@param time number
---@param callback Motion.Tweens.TweenCallback|Delegate
---@return Motion.Tweens.Sequence
function Motion.Tweens.Sequence:InsertCallback(time, callback) end
--- Beside what was appended last.
---@param part Motion.Tweens.Tween
---@return Motion.Tweens.Sequence
function Motion.Tweens.Sequence:Join(part) end
--- Before all that it holds, which moves them later.
---@param part Motion.Tweens.Tween
---@return Motion.Tweens.Sequence
function Motion.Tweens.Sequence:Prepend(part) end
--- These are called when the sequence passes them going forward.
---@param callback Motion.Tweens.TweenCallback|Delegate
---@return Motion.Tweens.Sequence
function Motion.Tweens.Sequence:PrependCallback(callback) end
--- A pause before all that it holds.
---@param seconds number
---@return Motion.Tweens.Sequence
function Motion.Tweens.Sequence:PrependInterval(seconds) end

---@class Motion.Tweens.Tweener : Motion.Tweens.Tween
Motion.Tweens.Tweener = {}
--- Jumps to the end now, and then goes to the value that it found. Throws StateError unless this is a tween between two values that has not started.
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweener:From() end
--- Turns the transform to the place that lies this part of the path's length ahead; an error for a tween that follows no path.
---@param part number
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweener:SetLookAhead(part) end
--- The end counts from the start. Too late once the start has been read.
---@param relative? boolean
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweener:SetRelative(relative) end

---@class Motion.Tweens.LoopType
---@field Incremental Motion.Tweens.LoopType @read-only; Each loop goes on from where the last one ended.
---@field Restart Motion.Tweens.LoopType @read-only; Every loop starts again from the beginning.
---@field Yoyo Motion.Tweens.LoopType @read-only; Every other loop runs backwards.
Motion.Tweens.LoopType = {}
--- The value that has that number.
---@param number number
---@return Motion.Tweens.LoopType
function Motion.Tweens.LoopType.IntToEnum(number) end

---@class Motion.Tweens.PathMode
---@field Full3D Motion.Tweens.PathMode @read-only; Its z axis along the path.
---@field Ignore Motion.Tweens.PathMode @read-only; Not at all.
---@field SideScroller2D Motion.Tweens.PathMode @read-only; Likewise, but turned over when it goes left, so that it stays upright.
---@field TopDown2D Motion.Tweens.PathMode @read-only; About z, its x axis along the path.
Motion.Tweens.PathMode = {}
--- The value that has that number.
---@param number number
---@return Motion.Tweens.PathMode
function Motion.Tweens.PathMode.IntToEnum(number) end

---@class Motion.Tweens.PathType
---@field CatmullRom Motion.Tweens.PathType @read-only; How a path goes through its points: in straight lines, or in a smooth curve.
---@field Linear Motion.Tweens.PathType @read-only; How a path goes through its points: in straight lines, or in a smooth curve.
Motion.Tweens.PathType = {}
--- The value that has that number.
---@param number number
---@return Motion.Tweens.PathType
function Motion.Tweens.PathType.IntToEnum(number) end

---@class Motion.Tweens.RotateMode
---@field Fast Motion.Tweens.RotateMode @read-only; Each angle takes the shorter way.
---@field Unbounded Motion.Tweens.RotateMode @read-only; The angles as they are given: 720 is two turns.
Motion.Tweens.RotateMode = {}
--- The value that has that number.
---@param number number
---@return Motion.Tweens.RotateMode
function Motion.Tweens.RotateMode.IntToEnum(number) end

---@class Motion.Tweens.Shortcuts
Motion.Tweens.Shortcuts = {}
--- Moves the transform to a position in its parent over `duration` seconds; `snapping` keeps it on whole units.
---@param transform Engine.Transform
---@param end_ Vector3
---@param duration number
---@param snapping? boolean
---@return Motion.Tweens.Tweener
function Motion.Tweens.Shortcuts.LocalMove(transform, end_, duration, snapping) end
--- Turns the transform to angles in its parent, in degrees, over `duration` seconds.
---@param transform Engine.Transform
---@param degrees Vector3
---@param duration number
---@param mode? Motion.Tweens.RotateMode
---@return Motion.Tweens.Tweener
function Motion.Tweens.Shortcuts.LocalRotate(transform, degrees, duration, mode) end
--- Moves the transform to a world position over `duration` seconds; `snapping` keeps it on whole units.
---@param transform Engine.Transform
---@param end_ Vector3
---@param duration number
---@param snapping? boolean
---@return Motion.Tweens.Tweener
function Motion.Tweens.Shortcuts.Move(transform, end_, duration, snapping) end
--- A curve is made of `resolution` straight pieces from one point to the next. No point at all, or one that is not finite, is an ArgumentError.
---@param transform Engine.Transform
---@param points Vector3[]|Array<Vector3>
---@param duration number
---@param type? Motion.Tweens.PathType
---@param mode? Motion.Tweens.PathMode
---@param resolution? number
---@return Motion.Tweens.Tweener
function Motion.Tweens.Shortcuts.Path(transform, points, duration, type, mode, resolution) end
--- Turns the transform to world angles, in degrees, over `duration` seconds.
---@param transform Engine.Transform
---@param degrees Vector3
---@param duration number
---@param mode? Motion.Tweens.RotateMode
---@return Motion.Tweens.Tweener
function Motion.Tweens.Shortcuts.Rotate(transform, degrees, duration, mode) end
--- Scales the transform to `end`, in its parent, over `duration` seconds.
---@param transform Engine.Transform
---@param end_ Vector3
---@param duration number
---@return Motion.Tweens.Tweener
---@overload fun(transform: Engine.Transform, end_: number, duration: number): Motion.Tweens.Tweener
function Motion.Tweens.Shortcuts.Scale(transform, end_, duration) end

---@class Motion.Tweens.UiShortcuts
Motion.Tweens.UiShortcuts = {}
--- Moves the rectangle's anchored position to `end` over `duration` seconds; `snapping` keeps it on whole units.
---@param transform Engine.RectTransform
---@param end_ Vector2
---@param duration number
---@param snapping? boolean
---@return Motion.Tweens.Tweener
function Motion.Tweens.UiShortcuts.AnchoredMove(transform, end_, duration, snapping) end
--- Its colour's alpha alone.
---@param graphic Engine.CanvasGroup
---@param alpha number
---@param duration number
---@return Motion.Tweens.Tweener
---@overload fun(graphic: Engine.UI.Graphic, alpha: number, duration: number): Motion.Tweens.Tweener
function Motion.Tweens.UiShortcuts.Fade(graphic, alpha, duration) end
--- Changes the graphic's colour to `end` over `duration` seconds.
---@param graphic Engine.UI.Graphic
---@param end_ Color
---@param duration number
---@return Motion.Tweens.Tweener
function Motion.Tweens.UiShortcuts.Recolor(graphic, end_, duration) end

---@class Motion.Tweens.Settings
Motion.Tweens.Settings = {}
--- Called when it ends.
---@param tween Motion.Tweens.Tween
---@param callback Motion.Tweens.TweenCallback|Delegate
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.OnComplete(tween, callback) end
--- Called when it is killed.
---@param tween Motion.Tweens.Tween
---@param callback Motion.Tweens.TweenCallback|Delegate
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.OnKill(tween, callback) end
--- Called when it is paused.
---@param tween Motion.Tweens.Tween
---@param callback Motion.Tweens.TweenCallback|Delegate
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.OnPause(tween, callback) end
--- Called when it starts playing, and whenever it resumes.
---@param tween Motion.Tweens.Tween
---@param callback Motion.Tweens.TweenCallback|Delegate
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.OnPlay(tween, callback) end
--- Called when it is rewound.
---@param tween Motion.Tweens.Tween
---@param callback Motion.Tweens.TweenCallback|Delegate
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.OnRewind(tween, callback) end
--- Each replaces the one before. Start comes once, after the delay; play then and on every resumption.
---@param tween Motion.Tweens.Tween
---@param callback Motion.Tweens.TweenCallback|Delegate
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.OnStart(tween, callback) end
--- Called at the end of each loop.
---@param tween Motion.Tweens.Tween
---@param callback Motion.Tweens.TweenCallback|Delegate
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.OnStepComplete(tween, callback) end
--- Called in every frame in which it moves.
---@param tween Motion.Tweens.Tween
---@param callback Motion.Tweens.TweenCallback|Delegate
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.OnUpdate(tween, callback) end
--- Off keeps a completed tween, so that it can be restarted or played backwards.
---@param tween Motion.Tweens.Tween
---@param autoKill? boolean
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.SetAutoKill(tween, autoKill) end
--- Seconds to wait before it starts.
---@param tween Motion.Tweens.Tween
---@param seconds number
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.SetDelay(tween, seconds) end
--- How its progress is shaped over each loop.
---@param tween Motion.Tweens.Tween
---@param ease Motion.Tweens.Ease
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.SetEase(tween, ease) end
--- 0 counts as 1; fewer never end.
---@param tween Motion.Tweens.Tween
---@param loops number
---@param type? Motion.Tweens.LoopType
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.SetLoops(tween, loops, type) end
--- What it belongs to, which `Tweening.Of`, `Tweening.Kill` and `Tweening.Rewind` act on all the tweens of. A shortcut's target is the object that it changes.
---@param tween Motion.Tweens.Tween
---@param target Object
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.SetTarget(tween, target) end
--- On ignores the time scale.
---@param tween Motion.Tweens.Tween
---@param unscaled? boolean
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.SetUnscaledTime(tween, unscaled) end

---@class Motion.Tweens.Controls
Motion.Tweens.Controls = {}
--- An endless tween plays on.
---@param tween Motion.Tweens.Tween
function Motion.Tweens.Controls.Complete(tween) end
--- The loops played to their end so far.
---@param tween Motion.Tweens.Tween
---@return number
function Motion.Tweens.Controls.CompletedLoops(tween) end
--- False once it has been killed.
---@param tween Motion.Tweens.Tween
---@return boolean
function Motion.Tweens.Controls.IsActive(tween) end
--- Whether it plays towards its start.
---@param tween Motion.Tweens.Tween
---@return boolean
function Motion.Tweens.Controls.IsBackwards(tween) end
--- Whether it has reached its end.
---@param tween Motion.Tweens.Tween
---@return boolean
function Motion.Tweens.Controls.IsComplete(tween) end
--- Whether it is playing now.
---@param tween Motion.Tweens.Tween
---@return boolean
function Motion.Tweens.Controls.IsPlaying(tween) end
--- Ends it for good, completing it first when `complete` is true.
---@param tween Motion.Tweens.Tween
---@param complete? boolean
function Motion.Tweens.Controls.Kill(tween, complete) end
--- Stops it where it is; Play goes on from there.
---@param tween Motion.Tweens.Tween
function Motion.Tweens.Controls.Pause(tween) end
--- A part of a sequence is the sequence's to control: for it, all of these but Kill throw StateError. Play goes on from where it is, in the direction that it has.
---@param tween Motion.Tweens.Tween
function Motion.Tweens.Controls.Play(tween) end
--- Plays back towards its start.
---@param tween Motion.Tweens.Tween
function Motion.Tweens.Controls.PlayBackwards(tween) end
--- Plays on towards its end.
---@param tween Motion.Tweens.Tween
function Motion.Tweens.Controls.PlayForward(tween) end
--- From the start again, with its delay unless `includeDelay` is false.
---@param tween Motion.Tweens.Tween
---@param includeDelay? boolean
function Motion.Tweens.Controls.Restart(tween, includeDelay) end
--- And pauses.
---@param tween Motion.Tweens.Tween
---@param includeDelay? boolean
function Motion.Tweens.Controls.Rewind(tween, includeDelay) end

---@class Motion.Tweens.AxisConstraint
---@field X Motion.Tweens.AxisConstraint @read-only; The one axis that a tween may change.
---@field Y Motion.Tweens.AxisConstraint @read-only; The one axis that a tween may change.
---@field Z Motion.Tweens.AxisConstraint @read-only; The one axis that a tween may change.
Motion.Tweens.AxisConstraint = {}
--- The value that has that number.
---@param number number
---@return Motion.Tweens.AxisConstraint
function Motion.Tweens.AxisConstraint.IntToEnum(number) end

---@class Motion.Tweens.Ease
---@field Flash Motion.Tweens.Ease @read-only; There, back and there again.
---@field InBack Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InBounce Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InCirc Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InCubic Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InElastic Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InExpo Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InFlash Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InOutBack Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InOutBounce Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InOutCirc Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InOutCubic Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InOutElastic Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InOutExpo Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InOutFlash Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InOutQuad Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InOutQuart Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InOutQuint Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InOutSine Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InQuad Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InQuart Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InQuint Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field InSine Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field Linear Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field OutBack Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field OutBounce Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field OutCirc Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field OutCubic Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field OutElastic Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field OutExpo Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field OutFlash Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field OutQuad Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field OutQuart Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field OutQuint Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field OutSine Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
---@field Unset Motion.Tweens.Ease @read-only; Scripts and scenes know these by number. Unset, like any number beyond the list, is OutQuad.
Motion.Tweens.Ease = {}
--- The value that has that number.
---@param number number
---@return Motion.Tweens.Ease
function Motion.Tweens.Ease.IntToEnum(number) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.TweenCallback|nil
---@param self? table
---@return Delegate
function Motion.Tweens.TweenCallback(func, self) end
Motion.Tweens.Core = {}
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Getter_float|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Getter_float(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Setter_float|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Setter_float(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Getter_double|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Getter_double(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Setter_double|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Setter_double(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Getter_int|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Getter_int(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Setter_int|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Setter_int(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Getter_uint|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Getter_uint(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Setter_uint|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Setter_uint(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Getter_long|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Getter_long(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Setter_long|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Setter_long(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Getter_ulong|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Getter_ulong(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Setter_ulong|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Setter_ulong(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Getter_string|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Getter_string(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Setter_string|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Setter_string(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Getter_Vector2|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Getter_Vector2(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Setter_Vector2|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Setter_Vector2(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Getter_Vector3|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Getter_Vector3(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Setter_Vector3|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Setter_Vector3(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Getter_Vector4|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Getter_Vector4(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Setter_Vector4|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Setter_Vector4(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Getter_Quaternion|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Getter_Quaternion(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Setter_Quaternion|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Setter_Quaternion(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Getter_Color|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Getter_Color(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Setter_Color|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Setter_Color(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Getter_Engine_Rect|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Getter_Engine_Rect(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Setter_Engine_Rect|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Setter_Engine_Rect(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Getter_Engine_RectOffset|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Getter_Engine_RectOffset(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Motion.Tweens.Core.Setter_Engine_RectOffset|nil
---@param self? table
---@return Delegate
function Motion.Tweens.Core.Setter_Engine_RectOffset(func, self) end
Engine = {}

---@class Engine.Object
---@field instanceId number @read-only; Unique in the process.
---@field name string @What it is called; a scene object's name is the last part of its path.
Engine.Object = {}
--- A copy, named like the original with "(Clone)" appended. For a component, its whole scene object is copied and the copy's component returned.
---@param original Engine.Object
---@return Engine.Object
---@overload fun(original: Engine.SceneObject, parent: Engine.Transform, keepWorldPose?: boolean): Engine.SceneObject
---@overload fun(sceneObject: Engine.SceneObject, position: Vector3, rotation: Quaternion): Engine.SceneObject
function Engine.Object.Clone(original) end
--- Destroys the object at the end of this frame, or of the first one `delay` seconds of game time from now. Both forms ignore a missing or dead object.
---@param object Engine.Object
---@param delay? number
function Engine.Object.Destroy(object, delay) end
--- Destroys at once, not at the end of the frame. A missing object is ignored.
---@param object Engine.Object
function Engine.Object.DestroyNow(object) end
--- Whether the object is there and not destroyed.
---@param object Engine.Object
---@return boolean
function Engine.Object.IsAlive(object) end

---@class Engine.SceneObject : Engine.Object
---@field active boolean @Its own switch. It is active in the hierarchy when it is in a scene and no switch above it is off.
---@field activeInHierarchy boolean @read-only; Whether it takes part in the frame: active, in a scene, and under active parents.
---@field layer number @Its layer, 0 to 31, which cameras' culling masks and ray casts test.
---@field scene Engine.Scenes.Scene @read-only; The scene that it is in.
---@field tag string @Free text that scripts and scenes may use to find it.
---@field transform Engine.Transform @read-only; The object's place, turn and scale. Throws once the object is destroyed.
Engine.SceneObject = {}
--- A type derived from Transform takes the place of the object's plain transform, which is destroyed.
---@generic T : Engine.Component
---@param type T
---@return T
function Engine.SceneObject:AddComponent(type) end
--- A new object that draws a shape named by its text.
---@param shape string
---@return Engine.SceneObject
function Engine.SceneObject.CreatePrimitive(shape) end
--- The first active object with that name, or at that path of names. The path may begin anywhere, unless it begins with "/".
---@param path string
---@return Engine.SceneObject
function Engine.SceneObject.Find(path) end
--- Every active object with that tag.
---@param tag string
---@return Array<Engine.SceneObject>
function Engine.SceneObject.FindAllWithTag(tag) end
--- On all active objects.
---@generic T : Engine.Component
---@param type T
---@return Array<T>
function Engine.SceneObject.FindComponents(type) end
--- The first active object with that tag.
---@param tag string
---@return Engine.SceneObject
function Engine.SceneObject.FindWithTag(tag) end
--- The first component of that type on the same scene object.
---@generic T : Engine.Component
---@param type T
---@return T
function Engine.SceneObject:GetComponent(type) end
--- These look at the object itself too, whether or not it is active.
---@generic T : Engine.Component
---@param type T
---@param all? boolean
---@return T
function Engine.SceneObject:GetComponentInChildren(type, all) end
--- These look at the object itself too, whether or not it is active.
---@generic T : Engine.Component
---@param type T
---@return T
function Engine.SceneObject:GetComponentInParent(type) end
--- Every component of the class on the object, in their order.
---@generic T : Engine.Component
---@param type T
---@return Array<T>
function Engine.SceneObject:GetComponents(type) end
--- These look at the object itself too, whether or not it is active.
---@generic T : Engine.Component
---@param type T
---@param all? boolean
---@return Array<T>
function Engine.SceneObject:GetComponentsInChildren(type, all) end
--- No scene load will destroy the tree that it is part of.
function Engine.SceneObject:KeepAcrossLoads() end
--- A new root of the active scene, or a child at its parent's origin.
---@param name? string
---@return Engine.SceneObject
function Engine.SceneObject.New(name) end
--- Calls, with `argument`, the message of that name on each component whose class takes it: a method of at most one argument that a class lets be called by its name, as a `SceneMapLoader`'s "StartProcess". False when none takes it, or the object is inactive. A receiver's error reaches the caller.
---@param name string
---@param argument? any
---@return boolean
function Engine.SceneObject:SendMessage(name, argument) end
--- Turns its own switch on or off.
---@param active boolean
function Engine.SceneObject:SetActive(active) end

---@class Engine.Component : Engine.Object
---@field sceneObject Engine.SceneObject @read-only; These throw NullReferenceError once the component has been destroyed.
---@field tag string @Free text that scripts and scenes may use to find it.
---@field transform Engine.Transform @read-only; These throw NullReferenceError once the component has been destroyed.
Engine.Component = {}
--- The first component of that type on the same scene object.
---@generic T : Engine.Component
---@param type T
---@return T
function Engine.Component:GetComponent(type) end
--- These look at the object itself too, whether or not it is active.
---@generic T : Engine.Component
---@param type T
---@param all? boolean
---@return T
function Engine.Component:GetComponentInChildren(type, all) end
--- These look at the object itself too, whether or not it is active.
---@generic T : Engine.Component
---@param type T
---@return T
function Engine.Component:GetComponentInParent(type) end
--- Every component of the class on the object, in their order.
---@generic T : Engine.Component
---@param type T
---@return Array<T>
function Engine.Component:GetComponents(type) end
--- These look at the object itself too, whether or not it is active.
---@generic T : Engine.Component
---@param type T
---@param all? boolean
---@return Array<T>
function Engine.Component:GetComponentsInChildren(type, all) end
--- Calls, with `argument`, the message of that name on each component whose class takes it: a method of at most one argument that a class lets be called by its name, as a `SceneMapLoader`'s "StartProcess". False when none takes it, or the object is inactive. A receiver's error reaches the caller.
---@param name string
---@param argument? any
---@return boolean
function Engine.Component:SendMessage(name, argument) end

---@class Engine.Behaviour : Engine.Component
---@field enabled boolean @Its own switch: its steps run only while it is on and its object is active.
---@field running boolean @read-only; Enabled, on an active scene object: between EnableStep and DisableStep.
Engine.Behaviour = {}
--- Sends this behaviour a message that its class takes, as `SendMessage` does, after `delay` seconds of game time, and then every `interval` if that is above 0, at most once a frame. Only destruction stops these unasked. A message that its class does not take is an ArgumentError.
---@param message string
---@param delay number
---@param interval? number
function Engine.Behaviour:CallLater(message, delay, interval) end
--- Cancels the CallLater calls of the message that are still due.
---@overload fun(message: string)
function Engine.Behaviour:CancelCalls() end
--- Whether a CallLater of the message is still due.
---@param message string
---@return boolean
function Engine.Behaviour:HasPendingCall(message) end
--- Stops every routine that it started.
function Engine.Behaviour:StopAllRoutines() end

---@class Engine.Transform : Engine.Component
---@field childCount number @read-only; How many children it has, active or not.
---@field eulerAngles Vector3 @The rotation in the world, in Euler degrees applied z, x, y.
---@field forward Vector3 @The world direction of the transform's +z; setting it turns the transform to face there.
---@field localEulerAngles Vector3 @The local rotation in Euler degrees, applied z, x, y.
---@field localPosition Vector3 @Relative to the parent; in the world at the root.
---@field localRotation Quaternion @Relative to the parent's rotation.
---@field localScale Vector3 @Relative to the parent's scale.
---@field lossyScale Vector3 @read-only; The scale in the world, as far as one vector can tell it.
---@field parent Engine.Transform @`parent` is the transform above it, nil at the root. Setting it, or `SetParent(parent, keepWorldPose)`, makes it the parent's last child, or with nil a root of its scene. Keeping the world pose, the default and what setting `parent` does, leaves it where it is in the world: its local position, rotation and scale change to make up for the new parent's. With `keepWorldPose` false it keeps its local ones, and so takes up its place relative to the new parent, as a new UI element usually should. A parent that lies within it or is being destroyed is an ArgumentError, and so is a move into or out of a template.
---@field position Vector3 @In the world.
---@field right Vector3 @read-only; The world direction of the transform's +x.
---@field root Engine.Transform @read-only; The topmost transform above it; itself at the root.
---@field rotation Quaternion @In the world.
---@field siblingIndex number @Its place among the children of its parent, from 0. Set, the object moves to that place; a place past either end moves it to that end.
---@field up Vector3 @read-only; The world direction of the transform's +y.
Engine.Transform = {}
--- A descendant by its path of names, active or not.
---@param path string
---@return Engine.Transform
function Engine.Transform:Find(path) end
--- The child at that place, from 0; an ArgumentError for a place that it lacks.
---@param index number
---@return Engine.Transform
function Engine.Transform:GetChild(index) end
--- A direction of the world in the transform's space, rotated only.
---@param direction Vector3
---@return Vector3
function Engine.Transform:InverseTransformDirection(direction) end
--- From the world to the transform's space.
---@param point Vector3
---@return Vector3
function Engine.Transform:InverseTransformPoint(point) end
--- True for the transform itself too.
---@param ancestor Engine.Transform
---@return boolean
function Engine.Transform:IsChildOf(ancestor) end
--- Does nothing when the target is where the transform is.
---@param target Vector3
---@param up? Vector3
function Engine.Transform:LookAt(target, up) end
--- Turns by Euler degrees about the transform's own axes (Space.Self) or the world's.
---@param eulerDegrees Vector3
---@param space? Engine.Space
function Engine.Transform:Rotate(eulerDegrees, space) end
--- Turns position and rotation about the axis through `point` in the world.
---@param point Vector3
---@param axis Vector3
---@param degrees number
function Engine.Transform:RotateAround(point, axis, degrees) end
--- `parent` is the transform above it, nil at the root. Setting it, or `SetParent(parent, keepWorldPose)`, makes it the parent's last child, or with nil a root of its scene. Keeping the world pose, the default and what setting `parent` does, leaves it where it is in the world: its local position, rotation and scale change to make up for the new parent's. With `keepWorldPose` false it keeps its local ones, and so takes up its place relative to the new parent, as a new UI element usually should. A parent that lies within it or is being destroyed is an ArgumentError, and so is a move into or out of a template.
---@param parent Engine.Transform
---@param keepWorldPose? boolean
function Engine.Transform:SetParent(parent, keepWorldPose) end
--- A direction of the transform's space in the world, rotated only.
---@param direction Vector3
---@return Vector3
function Engine.Transform:TransformDirection(direction) end
--- From the transform's space to the world.
---@param point Vector3
---@return Vector3
function Engine.Transform:TransformPoint(point) end
--- Moves by the offset, along the transform's own axes (Space.Self) or the world's.
---@param offset Vector3
---@param space? Engine.Space
function Engine.Transform:Translate(offset, space) end

---@class Engine.Space
---@field Self Engine.Space @read-only; Whether a move or a turn is along the world's axes or the transform's own.
---@field World Engine.Space @read-only; Whether a move or a turn is along the world's axes or the transform's own.
Engine.Space = {}
--- The value that has that number.
---@param number number
---@return Engine.Space
function Engine.Space.IntToEnum(number) end

---@class Engine.Layers
Engine.Layers = {}
--- -1 when no layer has that name.
---@param name string
---@return number
function Engine.Layers.Find(name) end
--- 0 for a number that is no layer.
---@param layer number
---@return number
---@overload fun(layer: string[]|Array<string>): number
function Engine.Layers.Mask(layer) end
--- The name of a layer by number; throws ArgumentError for a number that is no layer.
---@param layer number
---@return string
function Engine.Layers.Name(layer) end

---@class Engine.Camera : Engine.Behaviour
---@field all Array<Engine.Camera> @read-only; The running cameras, in the order in which they were enabled.
---@field aspect number @Each of these three follows the camera until it is set, and again once it is set to none.
---@field backgroundColor Color @What the viewport is cleared to with ClearMode.SolidColor.
---@field clearMode Engine.ClearMode @What it does with its viewport before it draws.
---@field cullingMask number @The layers that it draws: bit n for layer n.
---@field current Engine.Camera @read-only; The one that is drawing now.
---@field depthTextureMode Engine.Rendering.DepthTextureMode @The pictures of its opaque objects that it makes first, for shaders to read.
---@field farClip number @The distance of the far plane: nothing farther is drawn.
---@field fieldOfView number @Vertical.
---@field main Engine.Camera @read-only; The first running camera that is tagged "MainCamera".
---@field nearClip number @The distance of the near plane: nothing nearer is drawn.
---@field order number @Lower ones draw first, and those with a target before all that draw to the screen.
---@field orthographic boolean @A parallel projection, `orthographicSize` high, rather than a perspective one.
---@field orthographicSize number @Half the height.
---@field pixelRect Engine.Rect @read-only; Its viewport in the pixels of its target or of the screen.
---@field postRender Engine.Camera.StageCallback|Delegate @Of every camera that draws.
---@field preCull Engine.Camera.StageCallback|Delegate @Of every camera that draws.
---@field preRender Engine.Camera.StageCallback|Delegate @Of every camera that draws.
---@field replacementShader Engine.Shader @Draws every renderer, with the properties of its own material.
---@field target Engine.RenderTexture @None for the screen.
---@field viewport Engine.Rect @The part of its target or of the screen that it draws to, from 0 to 1 from the bottom left.
Engine.Camera = {}
--- Draws now, enabled or not. Throws StateError when it is already drawing, or there is no device.
function Engine.Camera:Render() end
--- The ray through a point of the screen, in pixels.
---@param point Vector2
---@return Engine.Ray
function Engine.Camera:ScreenPointToRay(point) end
--- From screen pixels to the viewport.
---@param point Vector3
---@return Vector3
function Engine.Camera:ScreenToViewportPoint(point) end
--- From screen pixels, z in front of the camera, to the world.
---@param point Vector3
---@return Vector3
function Engine.Camera:ScreenToWorldPoint(point) end
--- From the near plane.
---@param point Vector2
---@return Engine.Ray
function Engine.Camera:ViewportPointToRay(point) end
--- From the viewport to screen pixels.
---@param point Vector3
---@return Vector3
function Engine.Camera:ViewportToScreenPoint(point) end
--- From the viewport, z in front of the camera, to the world.
---@param point Vector3
---@return Vector3
function Engine.Camera:ViewportToWorldPoint(point) end
--- From the world to screen pixels.
---@param point Vector3
---@return Vector3
function Engine.Camera:WorldToScreenPoint(point) end
--- Screen points are pixels, and viewport points run from 0 to 1, both from the bottom left. Their z is the distance in front of the camera.
---@param point Vector3
---@return Vector3
function Engine.Camera:WorldToViewportPoint(point) end

---@class Engine.ClearMode
---@field Depth Engine.ClearMode @read-only; What a camera does with its viewport before it draws. Without a skybox, Skybox is SolidColor.
---@field Nothing Engine.ClearMode @read-only; What a camera does with its viewport before it draws. Without a skybox, Skybox is SolidColor.
---@field Skybox Engine.ClearMode @read-only; What a camera does with its viewport before it draws. Without a skybox, Skybox is SolidColor.
---@field SolidColor Engine.ClearMode @read-only; What a camera does with its viewport before it draws. Without a skybox, Skybox is SolidColor.
Engine.ClearMode = {}
--- The value that has that number.
---@param number number
---@return Engine.ClearMode
function Engine.ClearMode.IntToEnum(number) end

---@class Engine.Light : Engine.Behaviour
---@field color Color @The colour of its light.
---@field intensity number @How bright it is; 1 gives its colour as it is.
Engine.Light = {}

---@class Engine.Projector : Engine.Behaviour
---@field aspect number @Width over height of its frustum.
---@field farClip number @The distance of the far plane: nothing farther is drawn.
---@field fieldOfView number @Vertical.
---@field ignoredLayers number @A mask.
---@field material Engine.Material @Shared.
---@field nearClip number @The distance of the near plane: nothing nearer is drawn.
---@field orthographic boolean @A parallel projection, `orthographicSize` high, rather than a perspective one.
---@field orthographicSize number @Half the height.
Engine.Projector = {}

---@class Engine.RenderSettings
---@field ambientLight Color @The light that reaches every surface from all around.
---@field fog boolean @Whether the scene draws with fog.
---@field fogColor Color @What the fog turns far things into.
---@field fogDensity number @How thick exponential fog is, for each unit.
---@field fogEnd number @Where linear fog hides everything, in units from the camera.
---@field fogMode Engine.FogMode @How the fog thickens with the distance.
---@field fogStart number @Where linear fog begins, in units from the camera.
---@field skybox Engine.Material @What cameras that clear to the sky draw behind the scene.
Engine.RenderSettings = {}

---@class Engine.FogMode
---@field Exponential Engine.FogMode @read-only; How fog thickens with the distance: linearly from fogStart to fogEnd, or exponentially by fogDensity.
---@field ExponentialSquared Engine.FogMode @read-only; How fog thickens with the distance: linearly from fogStart to fogEnd, or exponentially by fogDensity.
---@field Linear Engine.FogMode @read-only; How fog thickens with the distance: linearly from fogStart to fogEnd, or exponentially by fogDensity.
Engine.FogMode = {}
--- The value that has that number.
---@param number number
---@return Engine.FogMode
function Engine.FogMode.IntToEnum(number) end

---@class Engine.Shader : Engine.Object
---@field isSupported boolean @read-only; Whether the device compiles it. This starts the device.
---@field queue number @read-only; The render queue of its materials: lower ones are drawn first, and those past the opaque ones as transparent.
Engine.Shader = {}
--- The latest living shader of that name, else the built-in resource in kBuiltinFolder, else none.
---@param name string
---@return Engine.Shader
function Engine.Shader.Find(name) end

---@class Engine.Material : Engine.Object
---@field color Color @The colour of the main colour property.
---@field mainTexture Engine.Texture @The texture of the main texture property.
---@field queue number @The shader's, unless one has been set. Below 0 goes back to the shader's.
---@field shader Engine.Shader @Without a living shader a material draws magenta.
Engine.Material = {}
--- A property's value as a colour.
---@param name string
---@return Color
function Engine.Material:GetColor(name) end
--- A property's value as a number: the first of its four.
---@param name string
---@return number
function Engine.Material:GetFloat(name) end
--- The texture that a property holds; none when it holds none.
---@param name string
---@return Engine.Texture
function Engine.Material:GetTexture(name) end
--- A property's four numbers.
---@param name string
---@return Vector4
function Engine.Material:GetVector(name) end
--- Whether the shader declares it.
---@param name string
---@return boolean
function Engine.Material:HasProperty(name) end
--- One that draws with the shader.
---@param shader Engine.Shader
---@return Engine.Material
---@overload fun(original: Engine.Material): Engine.Material
function Engine.Material.New(shader) end
--- Sets a property to a colour.
---@param name string
---@param value Color
function Engine.Material:SetColor(name, value) end
--- Sets a property to a number.
---@param name string
---@param value number
function Engine.Material:SetFloat(name, value) end
--- Sets the texture that a property holds.
---@param name string
---@param texture Engine.Texture
function Engine.Material:SetTexture(name, texture) end
--- Sets a property's four numbers.
---@param name string
---@param value Vector4
function Engine.Material:SetVector(name, value) end

---@class Engine.Texture : Engine.Object
---@field height number @read-only; In pixels.
---@field repeats boolean @The value wrapped into 0..length, without the upper end.
---@field smooth boolean @Filtered between pixels when drawn, rather than by the nearest pixel.
---@field width number @read-only; In pixels.
Engine.Texture = {}

---@class Engine.Texture2D : Engine.Texture
Engine.Texture2D = {}
--- Shows the pixels that were written.
function Engine.Texture2D:Apply() end
--- Draws all cameras and what lies over the screen as things stand now, headless or not.
---@return Engine.Texture2D
function Engine.Texture2D.CaptureScreen() end
--- A texture with mipmaps from the bytes of a PNG or JPEG file, RGB unless some pixel shows through. A file that is neither, is damaged or is more than 8192 pixels wide or high is a FormatError.
---@param file number[]|Array<number>
---@return Engine.Texture2D
function Engine.Texture2D.Decode(file) end
--- The picture as a JPEG file, of quality 1 to 100.
---@param quality? number
---@return Array<number>
function Engine.Texture2D:EncodeJpeg(quality) end
--- The picture as a PNG file.
---@return Array<number>
function Engine.Texture2D:EncodePng() end
--- Outside the texture, reading follows `wrap` and writing does nothing.
---@param x number
---@param y number
---@return Color
function Engine.Texture2D:GetPixel(x, y) end
--- All of them, row by row. Another count is an ArgumentError.
---@return Array<Color>
function Engine.Texture2D:GetPixels() end
--- Opaque white at first.
---@param width number
---@param height number
---@return Engine.Texture2D
function Engine.Texture2D.New(width, height) end
--- Copies as much as fits, from bottom left to bottom left, and applies it.
---@param source Engine.RenderTexture
function Engine.Texture2D:ReadPixels(source) end
--- Writes one pixel; Apply shows the change.
---@param x number
---@param y number
---@param color Color
function Engine.Texture2D:SetPixel(x, y, color) end
--- Writes all of them, row by row; Apply shows the change. Another count is an ArgumentError.
---@param colors Color[]|Array<Color>
function Engine.Texture2D:SetPixels(colors) end

---@class Engine.Mesh : Engine.Object
---@field bounds Engine.Bounds @read-only; Of the vertices, at all times.
---@field colors Color[]|Array<Color> @One for each vertex, or none.
---@field normals Vector3[]|Array<Vector3> @One for each vertex, or none.
---@field subMeshCount number @At least 1.
---@field triangles number[]|Array<number> @Three indices for each triangle.
---@field uv Vector2[]|Array<Vector2> @Texture coordinates, one for each vertex, or none.
---@field uv2 Vector2[]|Array<Vector2> @For lightmaps; without it, Uv serves.
---@field vertexCount number @read-only; How many vertices it has.
---@field vertices Vector3[]|Array<Vector3> @Another count than before drops the other attributes, and the triangles that lose a vertex.
Engine.Mesh = {}
--- Leaves no vertices and one empty sub-mesh.
function Engine.Mesh:Clear() end
--- Three indices for each triangle.
---@param subMesh number
---@return Array<number>
function Engine.Mesh:GetTriangles(subMesh) end
--- Triangles, clockwise when seen from the front, in one or more sub-meshes that each take one material.  Set the vertices first. Every other attribute is either empty or has one value for each vertex (else ArgumentError), and every index names a vertex. Setters reuse their storage, so a mesh can be refilled every frame without allocating.
---@return Engine.Mesh
function Engine.Mesh.New() end
--- The mesh of a shape named by its text.
---@param shape string
---@return Engine.Mesh
function Engine.Mesh.Primitive(shape) end
--- Smooth where triangles share vertices.
function Engine.Mesh:RecalculateNormals() end
--- Sets the triangles of one sub-mesh, three indices of vertices each.
---@param indices number[]|Array<number>
---@param subMesh number
function Engine.Mesh:SetTriangles(indices, subMesh) end

---@class Engine.MeshFilter : Engine.Component
---@field mesh Engine.Mesh @On first use, a copy of the shared mesh takes its place, or an empty mesh when there is none.
---@field sharedMesh Engine.Mesh @The mesh that the renderer beside it draws, shared with whoever else holds it.
Engine.MeshFilter = {}

---@class Engine.Renderer : Engine.Behaviour
---@field bounds Engine.Bounds @read-only; It must call no script, and neither must GeometryFor.
---@field isVisible boolean @read-only; Whether a camera saw it in the latest frame.
---@field lightmapIndex number @Which of the scene's lightmaps it is drawn with, from 0, as a `LightMapLoader` sets it; -1 for none.
---@field lightmapScaleOffset Vector4 @How its texture coordinates map into the lightmap: scale x, y, then offset.
---@field material Engine.Material @On first use, a copy under the same name takes the shared one's place. Empty where there is none.
---@field materials Engine.Material[]|Array<Engine.Material> @Each shared one replaced by its own copy.
---@field sharedMaterial Engine.Material @The assets themselves: a change shows on everything that uses them. Without one it draws magenta.
---@field sharedMaterials Engine.Material[]|Array<Engine.Material> @The materials it draws with, one for each part of its mesh, shared with whatever else uses them.
---@field sortingLayer string @The sorting layer it is drawn in, by name.
---@field sortingOrder number @Within its sorting layer, a higher one draws later.
Engine.Renderer = {}

---@class Engine.SkinnedMeshRenderer : Engine.Renderer
---@field blendWeights Engine.BlendWeights @How many of its strongest bones move each vertex.
---@field bones Engine.Transform[]|Array<Engine.Transform> @The transforms that move the mesh's vertices, in the order of its bind poses.
---@field rootBone Engine.Transform @The top of the skeleton, for whoever rebinds the bones.
---@field sharedMesh Engine.Mesh @The mesh that the bones bend, shared with whoever else holds it.
Engine.SkinnedMeshRenderer = {}

---@class Engine.LineRenderer : Engine.Renderer
---@field endColor Color @At the last point.
---@field endWidth number @At the last point, in units.
---@field positionCount number @2 at first. New points are at the origin. A count or an index out of range is an ArgumentError.
---@field startColor Color @At the first point; the colours blend along the line.
---@field startWidth number @At the first point, in units.
---@field useWorldSpace boolean @Whether the points are in the world; else in the object's own space.
Engine.LineRenderer = {}
--- The point at the index, from 0.
---@param index number
---@return Vector3
function Engine.LineRenderer:GetPosition(index) end
--- Moves the point at the index, from 0.
---@param index number
---@param position Vector3
function Engine.LineRenderer:SetPosition(index, position) end

---@class Engine.Bounds
---@field center Vector3 @The middle of the box.
---@field extents Vector3 @Half the size.
---@field max Vector3 @read-only; The corner with the greatest coordinates.
---@field min Vector3 @read-only; The corner with the least coordinates.
---@field size Vector3 @read-only; The lengths of its sides.
Engine.Bounds = {}
--- Whether the point lies within or on the box.
---@param point Vector3
---@return boolean
function Engine.Bounds:Contains(point) end
--- Grows the box just enough to hold the point.
---@param point Vector3
function Engine.Bounds:Encapsulate(point) end
--- A box about `center`, `size` across.
---@param center Vector3
---@param size Vector3
---@return Engine.Bounds
function Engine.Bounds.New(center, size) end

---@class Engine.Ray
---@field direction Vector3 @read-only; Of length 1.
---@field origin Vector3 @read-only; Where the ray starts.
Engine.Ray = {}
--- The point that far along the ray.
---@param distance number
---@return Vector3
function Engine.Ray:At(distance) end
--- A ray from `origin` along `way`, which it makes of length 1.
---@param origin Vector3
---@param way Vector3
---@return Engine.Ray
function Engine.Ray.New(origin, way) end

---@class Engine.AudioClip : Engine.Object
---@field channels number @read-only; 1 for mono, 2 for stereo.
---@field frameCount number @read-only; How many samples each channel has.
---@field length number @read-only; In seconds.
---@field rate number @read-only; Samples a second, for each channel.
Engine.AudioClip = {}
--- A stream is read bit by bit while it plays, always on the main thread; any other clip is read whole, now. Throws ArgumentError without a reader, or for numbers out of range.
---@param name string
---@param frames number
---@param channels number
---@param rate number
---@param stream boolean
---@param read Engine.AudioClip.SampleReader|Delegate
---@param setPosition? Engine.AudioClip.PositionSetter|Delegate
---@return Engine.AudioClip
function Engine.AudioClip.Create(name, frames, channels, rate, stream, read, setPosition) end

---@class Engine.AudioSource : Engine.Behaviour
---@field clip Engine.AudioClip @Another clip stops the one that plays.
---@field isPlaying boolean @read-only; Whether it is sounding: not paused, with something left to play.
---@field loop boolean @Plays the clip again and again.
---@field maxDistance number @In units from the listener: see spatialBlend.
---@field minDistance number @In units from the listener: see spatialBlend.
---@field mute boolean @Silences it, and it plays on.
---@field pitch number @0 to 3; it is the speed too.
---@field playOnEnable boolean @Plays its clip when it is enabled.
---@field spatialBlend number @From 0, heard alike everywhere, to 1: heard from its side, fully within minDistance, falling with the distance, and not at all from maxDistance on.
---@field time number @The seconds into its clip.
---@field volume number @0 to 1.
Engine.AudioSource = {}
--- Holds what it plays, where it is.
function Engine.AudioSource:Pause() end
--- From the start, or from a time that was set while it stood. Both of these throw StateError unless the source is running; Play does without a clip too.
function Engine.AudioSource:Play() end
--- Over whatever else it plays.
---@param clip Engine.AudioClip
---@param volumeScale? number
function Engine.AudioSource:PlayOnce(clip, volumeScale) end
--- Goes on from where Pause held it.
function Engine.AudioSource:Resume() end
--- These act on all that it plays.
function Engine.AudioSource:Stop() end

---@class Engine.AudioListener : Engine.Behaviour
---@field paused boolean @Holds every sound.
---@field volume number @Of everything, from 0 to 1.
Engine.AudioListener = {}

---@class Engine.AudioMixer
---@field level number @read-only; The loudest sample of the latest frame, from 0 to 1 and beyond when it clips.
---@field playingCount number @read-only; How many voices of the mixer play now.
---@field mostVoices number @constant
---@field rate number @constant
Engine.AudioMixer = {}

---@class Engine.Curve
---@field keys Engine.CurveKey[]|Array<Engine.CurveKey> @In the order of their times.
---@field wrapMode Engine.WrapMode @What it gives before its first key and after its last.
Engine.Curve = {}
--- Replaces a key of the same time, and gives the index. Time and value must be finite.
---@param key Engine.CurveKey
---@return number
---@overload fun(time: number, value: number): number
function Engine.Curve:AddKey(key) end
--- 0 for a curve without keys.
---@param time number
---@return number
function Engine.Curve:Evaluate(time) end
--- A straight line from one time and value to another.
---@param startTime number
---@param startValue number
---@param endTime number
---@param endValue number
---@return Engine.Curve
function Engine.Curve.Linear(startTime, startValue, endTime, endValue) end
--- A curve with no keys, which gives 0 at every time.
---@return Engine.Curve
---@overload fun(keys: Engine.CurveKey[]|Array<Engine.CurveKey>): Engine.Curve
function Engine.Curve.New() end
--- Removes the key at that index, from 0.
---@param index number
function Engine.Curve:RemoveKey(index) end

---@class Engine.CurveKey
---@field inSlope number @Per second. An infinite slope on either end makes the span a step.
---@field outSlope number @Per second, leaving the key.
---@field time number @Where the key is, in seconds.
---@field value number @The curve's value at the key.
Engine.CurveKey = {}
--- At `time`, of `value`, with the slopes in and out, flat when left out.
---@param time number
---@param value number
---@param inSlope? number
---@param outSlope? number
---@return Engine.CurveKey
function Engine.CurveKey.New(time, value, inSlope, outSlope) end

---@class Engine.WrapMode
---@field Hold Engine.WrapMode @read-only; A clip goes on playing its last pose.
---@field Loop Engine.WrapMode @read-only; Starts again from the beginning.
---@field Once Engine.WrapMode @read-only; A clip stops; a curve keeps its last value.
---@field PingPong Engine.WrapMode @read-only; Runs backwards and forwards in turn.
Engine.WrapMode = {}
--- The value that has that number.
---@param number number
---@return Engine.WrapMode
function Engine.WrapMode.IntToEnum(number) end

---@class Engine.AnimationEvent
---@field message string @The name of the function that the message calls.
---@field text string @The message's argument.
---@field time number @In seconds from the clip's start.
Engine.AnimationEvent = {}
--- When a clip passes `time`, the animated object gets `message` with `text`, as by `SendMessage`; a warning says so when nothing there takes it.
---@param time number
---@param message string
---@param text? string
---@return Engine.AnimationEvent
function Engine.AnimationEvent.New(time, message, text) end

---@class Engine.Animator : Engine.Behaviour
---@field controller Engine.AnimatorController @A controller of the same machine keeps the state, its time and the parameters. Another starts anew.
---@field currentState Engine.AnimatorStateInfo @read-only; During a fade, the state that fades in. Without a controller, one that has no name.
---@field isInTransition boolean @read-only; Whether a fade is going on.
---@field parameters Array<Engine.AnimatorParameter> @read-only; The controller's parameters, with their kinds and initial values.
---@field speed number @How fast the states play: 1 is their own pace.
Engine.Animator = {}
--- Fades into the state over `seconds`, starting `normalizedTime` lengths of its clip in.
---@param state string
---@param seconds number
---@param normalizedTime? number
function Engine.Animator:CrossFade(state, seconds, normalizedTime) end
--- The value of a bool parameter.
---@param name string
---@return boolean
function Engine.Animator:GetBool(name) end
--- The value of a float parameter.
---@param name string
---@return number
function Engine.Animator:GetFloat(name) end
--- The value of an integer parameter.
---@param name string
---@return number
function Engine.Animator:GetInteger(name) end
--- Whether the controller has a parameter of that name.
---@param name string
---@return boolean
function Engine.Animator:HasParameter(name) end
--- Whether the controller has a state of that name.
---@param name string
---@return boolean
function Engine.Animator:HasState(name) end
--- Enters the state at once, `normalizedTime` lengths of its clip in.
---@param state string
---@param normalizedTime? number
function Engine.Animator:Play(state, normalizedTime) end
--- Clears a trigger.
---@param name string
function Engine.Animator:ResetTrigger(name) end
--- Sets a bool parameter.
---@param name string
---@param value boolean
function Engine.Animator:SetBool(name, value) end
--- Sets a float parameter.
---@param name string
---@param value number
function Engine.Animator:SetFloat(name, value) end
--- Sets an integer parameter.
---@param name string
---@param value number
function Engine.Animator:SetInteger(name, value) end
--- Sets a trigger, until a transition that tests it is taken.
---@param name string
function Engine.Animator:SetTrigger(name) end

---@class Engine.AnimatorStateInfo
---@field clip Engine.AnimationClip @read-only; The clip that the state plays.
---@field length number @read-only; The clip's length, in seconds.
---@field loop boolean @read-only; Whether the clip loops.
---@field name string @read-only; The state's name.
---@field normalizedTime number @read-only; Lengths of the clip played since the state was entered.
Engine.AnimatorStateInfo = {}
--- Where an animator is at one moment.
---@return Engine.AnimatorStateInfo
function Engine.AnimatorStateInfo.New() end

---@class Engine.AnimatorController : Engine.Object
Engine.AnimatorController = {}
--- The clip that plays where the machine has one of that name; empty when there is none.
---@param name string
---@return Engine.AnimationClip
function Engine.AnimatorController:GetClip(name) end

---@class Engine.OverrideController : Engine.AnimatorController
Engine.OverrideController = {}
--- On top of another override controller it starts with a copy of that one's overrides.
---@param base Engine.AnimatorController
---@return Engine.OverrideController
function Engine.OverrideController.New(base) end
--- Replaces the machine's clip of that name from the next entry into its state on; an empty clip undoes that. Under a name that the machine does not use, the clip is just kept for GetClip.
---@param name string
---@param clip Engine.AnimationClip
function Engine.OverrideController:SetClip(name, clip) end

---@class Engine.AnimatorParameter
---@field initial number @read-only; Its value when the animator starts.
---@field kind Engine.ParameterKind @read-only; What it holds.
---@field name string @read-only; What transitions and scripts call it.
Engine.AnimatorParameter = {}
--- A float parameter without a name, 0 at the start.
---@return Engine.AnimatorParameter
function Engine.AnimatorParameter.New() end

---@class Engine.ParameterKind
---@field Bool Engine.ParameterKind @read-only; A trigger is a switch that the transition it fires turns off again. What an animator parameter holds: a number, a whole number, a switch, or a trigger that resets once used.
---@field Float Engine.ParameterKind @read-only; A trigger is a switch that the transition it fires turns off again. What an animator parameter holds: a number, a whole number, a switch, or a trigger that resets once used.
---@field Int Engine.ParameterKind @read-only; A trigger is a switch that the transition it fires turns off again. What an animator parameter holds: a number, a whole number, a switch, or a trigger that resets once used.
---@field Trigger Engine.ParameterKind @read-only; A trigger is a switch that the transition it fires turns off again. What an animator parameter holds: a number, a whole number, a switch, or a trigger that resets once used.
Engine.ParameterKind = {}
--- The value that has that number.
---@param number number
---@return Engine.ParameterKind
function Engine.ParameterKind.IntToEnum(number) end

---@class Engine.Physics
---@field gravity Vector3 @The pull on every rigid body that uses it, in units a second squared.
Engine.Physics = {}
--- Casts the ray from `origin` along `direction`, as far as `distance`, against the colliders of `layerMask`.
---@param origin Vector3
---@param direction Vector3
---@param distance? number
---@param layerMask? number
---@return Engine.RaycastHit
---@overload fun(ray: Engine.Ray, distance?: number, layerMask?: number): Engine.RaycastHit
function Engine.Physics.Raycast(origin, direction, distance, layerMask) end
--- Casts the ray from `origin` along `direction`, as far as `distance`, against the colliders of `layerMask`.
---@param origin Vector3
---@param direction Vector3
---@param distance? number
---@param layerMask? number
---@return Array<Engine.RaycastHit>
---@overload fun(ray: Engine.Ray, distance?: number, layerMask?: number): Array<Engine.RaycastHit>
function Engine.Physics.RaycastAll(origin, direction, distance, layerMask) end

---@class Engine.RaycastHit
---@field collider Engine.Behaviour @read-only; Empty when nothing was hit.
---@field distance number @read-only; From the ray's origin to the point.
---@field normal Vector3 @read-only; Of length 1, facing the ray.
---@field point Vector3 @read-only; Where the ray met the collider, in the world.
---@field transform Engine.Transform @read-only; The transform of the collider hit; nil when there is none.
Engine.RaycastHit = {}

---@class Engine.ParticleSystem : Engine.Behaviour
---@field burst number @Particles at the beginning of each cycle.
---@field duration number @Of one cycle of emission.
---@field endColor Color @A particle's colour when it dies.
---@field endSize number @A particle's size when it dies.
---@field gravity number @Downward acceleration in the world.
---@field isPaused boolean @read-only; Whether it is paused.
---@field isPlaying boolean @read-only; Whether it emits, and is not paused.
---@field lifetime number @How long a particle lives, in seconds.
---@field loop boolean @Begins a new cycle when one ends.
---@field maxParticles number @The most particles out at once, up to kMostParticles.
---@field particleCount number @read-only; How many particles are out.
---@field playOnEnable boolean @Plays when it is enabled.
---@field radius number @Of the ball in which particles are born.
---@field rate number @Particles a second.
---@field simulationSpeed number @How fast its particles live: 1 is game time.
---@field spread number @Degrees from the axis; 180 is every direction.
---@field startColor Color @A particle's colour when it is born.
---@field startSize number @A particle's size when it is born.
---@field startSpeed number @How fast particles leave, in units a second.
---@field worldSpace boolean @Particles stay behind when the emitter moves.
Engine.ParticleSystem = {}
--- Removes the particles that are out.
---@param withChildren? boolean
function Engine.ParticleSystem:Clear(withChildren) end
--- At once, as many as there is room for.
---@param count number
function Engine.ParticleSystem:Emit(count) end
--- Holds it and its particles where they are; Play goes on.
---@param withChildren? boolean
function Engine.ParticleSystem:Pause(withChildren) end
--- Goes on after a pause; otherwise begins a cycle, unless it is emitting already.
---@param withChildren? boolean
function Engine.ParticleSystem:Play(withChildren) end
--- Ends the emission. The particles that are out live to their end.
---@param withChildren? boolean
function Engine.ParticleSystem:Stop(withChildren) end

---@class Engine.ParticleRenderer : Engine.Renderer
Engine.ParticleRenderer = {}

---@class Engine.Application
---@field beforeRender Engine.Events.Callback|Delegate @Each frame after the late steps, before the UI is rebuilt and the cameras draw.
---@field dataPath string @read-only; Where the installed files are; on Android, the application archive.
---@field focusChanged Runtime.Action_bool|Delegate @Called with the new focus, each time it changes.
---@field isEditor boolean @read-only; Whether it runs as one of the editors' players.
---@field isFocused boolean @read-only; Whether the window has the focus.
---@field isPaused boolean @read-only; A change runs the pause or focus steps. Pausing also saves the preferences, since a paused application may be killed without warning.
---@field logMessage Engine.Application.LogCallback|Delegate @The listeners of the lines logged (on the main thread only, or on any thread), called with the message, its traceback and its type at the end of the frame. Setting them starts the collecting.
---@field logMessageOfAnyThread Engine.Application.LogCallback|Delegate @The listeners of the lines logged (on the main thread only, or on any thread), called with the message, its traceback and its type at the end of the frame. Setting them starts the collecting.
---@field lowMemory Engine.Application.LowMemoryCallback|Delegate @Called when the system runs short of memory.
---@field persistentPath string @read-only; Where the game may write: `telvar run --data`.
---@field platform Engine.Platform @read-only; The platform that the game runs as, which `telvar run --platform` chose.
---@field quitting Runtime.Action|Delegate @Called once a Quit has been accepted, before the application ends.
---@field streamingPath string @read-only; Where the files shipped as they are lie.
---@field targetFrameRate number @Frames a second; 0 or less stands for kDefaultRate.
---@field wantsToQuit Runtime.Func_bool|Delegate @Asked on Quit: a listener that answers false keeps the application running.
Engine.Application = {}
--- Ends the application after this frame, unless a listener of `wantsToQuit` answers false. The first code that is not 0 counts.
---@param exitCode? number
function Engine.Application.Quit(exitCode) end
--- Answers in the next frame: a computer has none, so with an error message.
---@param answer Engine.Application.AdvertisingIdentifierCallback|Delegate
function Engine.Application.RequestAdvertisingIdentifier(answer) end

---@class Engine.Platform
---@field Android Engine.Platform @read-only; What the game believes it runs on. It is a value, so every platform's branch runs everywhere.
---@field Ios Engine.Platform @read-only; What the game believes it runs on. It is a value, so every platform's branch runs everywhere.
---@field Mac Engine.Platform @read-only; What the game believes it runs on. It is a value, so every platform's branch runs everywhere.
---@field MacEditor Engine.Platform @read-only; What the game believes it runs on. It is a value, so every platform's branch runs everywhere.
---@field Windows Engine.Platform @read-only; What the game believes it runs on. It is a value, so every platform's branch runs everywhere.
---@field WindowsEditor Engine.Platform @read-only; What the game believes it runs on. It is a value, so every platform's branch runs everywhere.
Engine.Platform = {}
--- The value that has that number.
---@param number number
---@return Engine.Platform
function Engine.Platform.IntToEnum(number) end

---@class Engine.AsyncOperation
---@field completed Runtime.Action_Engine_AsyncOperation|Delegate @Called with it once, when it is done.
---@field isDone boolean @read-only; Whether it has ended, well or not.
---@field progress number @read-only; From 0 to 1.
Engine.AsyncOperation = {}

---@class Engine.Time
---@field deltaTime number @read-only; The seconds of game time since the last frame.
---@field fixedDeltaTime number @The seconds of game time between physics steps.
---@field fixedTime number @read-only; The game time of the latest physics step.
---@field frameCount number @read-only; 1 during the first frame.
---@field realTime number @read-only; Since the program started.
---@field time number @read-only; Game time runs at TimeScale. Inside a physics step, DeltaTime is the fixed step.
---@field timeScale number @How fast game time runs: 1 as real time, 0 to pause it.
---@field unscaledDeltaTime number @read-only; The seconds since the last frame, never scaled.
---@field unscaledTime number @read-only; Like the game time, but never scaled, in seconds.
Engine.Time = {}

---@class Engine.Random
---@field value number @read-only; From 0 up to, but without, 1.
Engine.Random = {}
--- Never `limit` itself; `least` when the range is empty.
---@param least number
---@param limit number
---@return number
function Engine.Random.Integer(least, limit) end
--- Never `limit` itself; `least` when the range is empty.
---@param least number
---@param most number
---@return number
function Engine.Random.Range(least, most) end
--- Starts the sequence of random numbers again from `seed`, so that it repeats.
---@param seed number
function Engine.Random.Seed(seed) end

---@class Engine.Screen
---@field fullScreen boolean @read-only; Whether the window fills the screen.
---@field height number @read-only; 720 to begin with.
---@field orientation Engine.Orientation @It follows the shape of the screen. Turning between portrait and landscape swaps the sides.
---@field sleepTimeout number @Any value but kNeverSleep leaves the dimming to the system.
---@field width number @read-only; 1280 by 720 to begin with.
---@field neverSleep number @constant
---@field systemSleep number @constant
Engine.Screen = {}
--- Takes effect at once. Throws ArgumentError for a side below 1 or above kLargestSide.
---@param width number
---@param height number
---@param fullScreen? boolean
function Engine.Screen.SetResolution(width, height, fullScreen) end

---@class Engine.Orientation
---@field LandscapeLeft Engine.Orientation @read-only; Which way up the screen is held.
---@field LandscapeRight Engine.Orientation @read-only; Which way up the screen is held.
---@field Portrait Engine.Orientation @read-only; Which way up the screen is held.
---@field PortraitUpsideDown Engine.Orientation @read-only; Which way up the screen is held.
Engine.Orientation = {}
--- The value that has that number.
---@param number number
---@return Engine.Orientation
function Engine.Orientation.IntToEnum(number) end

---@class Engine.Input
---@field pointerPosition Vector2 @read-only; Where the pointer is, in screen pixels from the bottom left.
---@field typedText string @read-only; What was typed in this frame.
---@field wheel Vector2 @read-only; Notches turned in this frame: to the right, and away from the player.
Engine.Input = {}
--- Whether the button is down: 0 for the first, up to 2.
---@param button? number
---@return boolean
function Engine.Input.IsButtonHeld(button) end
--- Whether the key is down.
---@param key Engine.Key
---@return boolean
function Engine.Input.IsKeyHeld(key) end
--- Whether the button went down in this frame.
---@param button? number
---@return boolean
function Engine.Input.WasButtonPressed(button) end
--- Whether the button went up in this frame.
---@param button? number
---@return boolean
function Engine.Input.WasButtonReleased(button) end
--- Whether the key went down in this frame.
---@param key Engine.Key
---@return boolean
function Engine.Input.WasKeyPressed(key) end
--- Whether the key went up in this frame.
---@param key Engine.Key
---@return boolean
function Engine.Input.WasKeyReleased(key) end

---@class Engine.Key
---@field A Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Alt Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field B Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Backspace Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field C Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Control Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field D Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Delete Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Digit0 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Digit1 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Digit2 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Digit3 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Digit4 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Digit5 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Digit6 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Digit7 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Digit8 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Digit9 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Down Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field E Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field End Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Enter Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Escape Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field F Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field F1 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field F10 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field F11 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field F12 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field F2 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field F3 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field F4 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field F5 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field F6 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field F7 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field F8 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field F9 Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field G Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field H Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Home Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field I Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field J Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field K Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field L Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Left Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field M Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field N Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field None Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field O Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field P Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field PageDown Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field PageUp Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Q Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field R Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Right Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field S Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Shift Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Space Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field T Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Tab Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field U Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Up Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field V Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field W Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field X Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Y Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
---@field Z Engine.Key @read-only; A key that types an ASCII character has that character's code, in lower case: see KeyOf.
Engine.Key = {}
--- The value that has that number.
---@param number number
---@return Engine.Key
function Engine.Key.IntToEnum(number) end

---@class Engine.Gyroscope
---@field attitude Quaternion @The identity while it is off.
---@field enabled boolean @Whether it reports the device's attitude.
Engine.Gyroscope = {}

---@class Engine.Device
---@field batteryLevel number @read-only; From 0 to 1; -1 without a battery.
---@field clipboard string @The system's while a window is on screen, otherwise the process's own.
---@field memoryMegabytes number @read-only; The machine's memory, in megabytes.
---@field model string @read-only; The kind of machine.
---@field name string @read-only; The machine's name, as its owner gave it.
---@field operatingSystem string @read-only; The operating system's name and version.
---@field processorCount number @read-only; How many processors the machine has.
---@field reachability Engine.Reachability @read-only; By the interfaces that are up; nothing is sent.
---@field uniqueIdentifier string @read-only; 32 hexadecimal digits that stay the same on one machine.
Engine.Device = {}
--- A computer has neither the motor nor the full-screen player, so these requests go to the log.
function Engine.Device.Vibrate() end

---@class Engine.Reachability
---@field NotReachable Engine.Reachability @read-only; How the machine reaches the internet: not at all, through a mobile network, or through a local one.
---@field ReachableViaCarrierDataNetwork Engine.Reachability @read-only; How the machine reaches the internet: not at all, through a mobile network, or through a local one.
---@field ReachableViaLocalAreaNetwork Engine.Reachability @read-only; How the machine reaches the internet: not at all, through a mobile network, or through a local one.
Engine.Reachability = {}
--- The value that has that number.
---@param number number
---@return Engine.Reachability
function Engine.Reachability.IntToEnum(number) end

---@class Engine.AssetRequest : Engine.AsyncOperation
---@field asset Engine.Object @read-only; Empty until the request is done, and after a failure.
Engine.AssetRequest = {}

---@class Engine.TextAsset : Engine.Object
---@field bytes Array<number> @read-only; The file's bytes as they stand.
---@field text string @read-only; Without a byte order mark.
Engine.TextAsset = {}

---@class Engine.Resources
Engine.Resources = {}
--- Frees every asset that nothing refers to any more. Open archives build theirs again when asked.
function Engine.Resources.FreeUnusedAssets() end
--- Empty when there is none of that type; null stands for any. A bad file throws.
---@generic T : Engine.Object
---@param path string
---@param type? T
---@return T
function Engine.Resources.Load(path, type) end
--- Like Load, but in the background: the request gives the asset when it is done.
---@param path string
---@param type? class
---@return Engine.AssetRequest
function Engine.Resources.LoadAsync(path, type) end

---@class Engine.WebRequest : Engine.AsyncOperation
---@field bytes Array<number> @read-only; The body of the answer, as bytes.
---@field error string @read-only; Why a request that is done has failed; a status outside the 200s counts. None when it has not.
---@field status number @read-only; 0 and empty until it is done, and when no answer came.
---@field text string @read-only; The body of the answer as a text, with what is not UTF-8 replaced.
---@field url string @read-only; The URL it was made with.
Engine.WebRequest = {}
--- Makes it fail soon, unless the answer is already there.
function Engine.WebRequest:Abort() end
--- Starts fetching the URL.
---@param url string
---@return Engine.WebRequest
function Engine.WebRequest.Get(url) end
--- Starts sending the body to the URL, a form's Data for instance.
---@param url string
---@param body number[]|Array<number>
---@return Engine.WebRequest
---@overload fun(url: string, form: Engine.WebForm): Engine.WebRequest
function Engine.WebRequest.Post(url, body) end

---@class Engine.WebForm
---@field data Array<number> @read-only; The fields in their order, URL-encoded.
Engine.WebForm = {}
--- Adds a field at the end; the same name may come more than once.
---@param name string
---@param value string
function Engine.WebForm:AddField(name, value) end
--- Named values for the body of a POST.
---@return Engine.WebForm
function Engine.WebForm.New() end

---@class Engine.Preferences
Engine.Preferences = {}
--- Forgets every key.
function Engine.Preferences.DeleteAll() end
--- Forgets the key and its value.
---@param key string
function Engine.Preferences.DeleteKey(key) end
--- The number kept under the key.
---@param key string
---@param fallback? number
---@return number
function Engine.Preferences.GetFloat(key, fallback) end
--- The whole number kept under the key.
---@param key string
---@param fallback? number
---@return number
function Engine.Preferences.GetInt(key, fallback) end
--- The text kept under the key.
---@param key string
---@param fallback? string
---@return string
function Engine.Preferences.GetString(key, fallback) end
--- Whether anything is kept under the key.
---@param key string
---@return boolean
function Engine.Preferences.HasKey(key) end
--- Does nothing when nothing has changed. Throws IoError.
function Engine.Preferences.Save() end
--- Keeps a number under the key.
---@param key string
---@param value number
function Engine.Preferences.SetFloat(key, value) end
--- Keeps a whole number under the key.
---@param key string
---@param value number
function Engine.Preferences.SetInt(key, value) end
--- Keeps a text under the key.
---@param key string
---@param value string
function Engine.Preferences.SetString(key, value) end

---@class Engine.LogType
---@field Error Engine.LogType @read-only; How much a log line matters: information, a warning or an error.
---@field Info Engine.LogType @read-only; How much a log line matters: information, a warning or an error.
---@field Warning Engine.LogType @read-only; How much a log line matters: information, a warning or an error.
Engine.LogType = {}
--- The value that has that number.
---@param number number
---@return Engine.LogType
function Engine.LogType.IntToEnum(number) end

---@class Engine.Rect
---@field center Vector2 @read-only; The middle.
---@field height number @The corner (x, y), and the size.
---@field max Vector2 @read-only; The corner with the greatest coordinates.
---@field min Vector2 @read-only; The corner with the least coordinates.
---@field size Vector2 @read-only; Width and height.
---@field width number @The corner (x, y), and the size.
---@field x number @The corner (x, y), and the size.
---@field y number @The corner (x, y), and the size.
Engine.Rect = {}
--- Whether the point lies within; the edges at the greatest coordinates are outside.
---@param p Vector2
---@return boolean
function Engine.Rect:Contains(p) end
--- Its corner (x, y) is the one with the least coordinates.
---@param x? number
---@param y? number
---@param width? number
---@param height? number
---@return Engine.Rect
function Engine.Rect.New(x, y, width, height) end

---@class Engine.RectOffset
---@field bottom number @These are the margins on each side, in whole units.
---@field left number @These are the margins on each side, in whole units.
---@field right number @These are the margins on each side, in whole units.
---@field top number @These are the margins on each side, in whole units.
Engine.RectOffset = {}
--- Takes left, right, top and bottom, in that order.
---@param l? number
---@param r? number
---@param t? number
---@param b? number
---@return Engine.RectOffset
function Engine.RectOffset.New(l, r, t, b) end

---@class Engine.RectTransform : Engine.Transform
---@field anchorMax Vector2 @The upper right anchor, in the same fractions. The part of the parent's rectangle between the two anchors is what this rectangle grows and shrinks with; where they are one point, its size stays.
---@field anchorMin Vector2 @The lower left anchor, a point of the parent's rectangle as fractions of its size from its lower left corner. (0.5, 0.5) at first, the parent's centre.
---@field anchoredPosition Vector2 @Where the pivot lies, in units of the parent, from the point between the anchors at the pivot's fractions: from the anchor itself where the two are one point. (0, 0) at first.
---@field offsetMax Vector2 @From the upper right anchor to the upper right corner.
---@field offsetMin Vector2 @From the lower left anchor to the lower left corner.
---@field pivot Vector2 @The point of this rectangle, as fractions of its size from its lower left corner, that is its origin: it turns and scales about that point, and `anchoredPosition` places it. (0.5, 0.5) at first.
---@field reapplyDrivenProperties Engine.RectTransform.ReapplyCallback|Delegate @Raised with each rectangle whose layout is due, just before the layout is applied to it.
---@field rect Engine.Rect @read-only; In its own space.
---@field sizeDelta Vector2 @How much wider and higher the rectangle is than the part of the parent between the anchors: its very size where the two are one point. (100, 100) at first.
Engine.RectTransform = {}
--- The corners in the world, bottom left, top left, top right, bottom right.
---@return Array<Vector3>
function Engine.RectTransform:GetWorldCorners() end
--- Chooses the size delta that gives this length with the anchors as they are.
---@param height number
function Engine.RectTransform:SetHeight(height) end
--- Chooses the size delta that gives this length with the anchors as they are.
---@param width number
function Engine.RectTransform:SetWidth(width) end

---@class Engine.RectUtility
Engine.RectUtility = {}
--- Whether a screen point falls inside the rectangle.
---@param rectangle Engine.RectTransform
---@param point Vector2
---@param camera Engine.Camera
---@return boolean
function Engine.RectUtility.ContainsScreenPoint(rectangle, point, camera) end
--- The box around its rectangle and those of all descendants that are not switched off, in its own space.
---@param root Engine.Transform
---@return Engine.Rect
function Engine.RectUtility.EnclosingRect(root) end
--- Its local rectangle as it is drawn: on a pixel-perfect canvas, moved to a whole pixel.
---@param rectangle Engine.RectTransform
---@param canvas Engine.Canvas
---@return Engine.Rect
function Engine.RectUtility.PixelAdjustedRect(rectangle, canvas) end
--- Where the ray through a screen point meets the rectangle's plane, in its space; none when it never does.
---@param rectangle Engine.RectTransform
---@param point Vector2
---@param camera Engine.Camera
---@return Vector2
function Engine.RectUtility.ScreenToLocal(rectangle, point, camera) end
--- Where a point of the world lands on the screen, in pixels; with no camera, its x and y.
---@param point Vector3
---@param camera Engine.Camera
---@return Vector2
function Engine.RectUtility.WorldToScreen(point, camera) end

---@class Engine.Canvas : Engine.Behaviour
---@field camera Engine.Camera @The camera whose view it fills, in the Camera mode.
---@field cameraDistance number @How far in front of its camera it stands, in the Camera mode.
---@field fitCamera boolean @Sizes an orthographic camera so that the canvas has a world scale of 1.
---@field mode Engine.CanvasMode @Where it draws.
---@field ownSorting boolean @Whether it sorts its graphics by its own order and layer, rather than its parent canvas's.
---@field pixelPerfect boolean @Each graphic begins at a whole pixel.
---@field root Engine.Canvas @read-only; The outermost canvas above it, or itself.
---@field scaleFactor number @read-only; Pixels for one unit.
---@field sortingLayerName string @The sorting layer it is drawn in, by name.
---@field sortingOrder number @Higher orders are drawn over lower ones in the same layer.
---@field willRender Engine.Canvas.WillRenderCallback|Delegate @Begins every rebuild.
Engine.Canvas = {}
--- The frame's UI rebuild, now: fits the canvases, applies the layouts and builds the meshes.
function Engine.Canvas.ForceUpdate() end

---@class Engine.CanvasMode
---@field Camera Engine.CanvasMode @read-only; Fills its camera's view. Without a camera it is an overlay.
---@field Overlay Engine.CanvasMode @read-only; Over the screen, after all cameras.
---@field World Engine.CanvasMode @read-only; Stands in the scene, for every camera that sees its layer.
Engine.CanvasMode = {}
--- The value that has that number.
---@param number number
---@return Engine.CanvasMode
function Engine.CanvasMode.IntToEnum(number) end

---@class Engine.CanvasGroup : Engine.Behaviour
---@field alpha number @Clamped to 0..1.
---@field independent boolean @The groups above it do not count.
---@field interactable boolean @Whether the selectables below it may be used; every group above must allow it too.
---@field takesPointer boolean @Whether the graphics below it take the pointer; every group above must allow it too.
Engine.CanvasGroup = {}

---@class Engine.Sprite : Engine.Object
---@field border Vector4 @read-only; The pixels that a sliced image does not stretch: left, bottom, right, top.
---@field rect Engine.Rect @read-only; In pixels, from the bottom left.
---@field texture Engine.Texture @read-only; The texture that the sprite is a part of.
Engine.Sprite = {}
--- Without an area, all of it. Throws ArgumentError for an area that is empty or not within the texture.
---@param texture Engine.Texture
---@param area? Engine.Rect
---@param border? Vector4
---@return Engine.Sprite
function Engine.Sprite.New(texture, area, border) end

---@class Engine.Font : Engine.Object
---@field default Engine.Font @read-only; The system's font with Chinese. Without it, the log says so, and its characters are blank.
---@field lineHeight number @read-only; From one line's base to the next, in ems.
Engine.Font = {}

---@class Engine.FontStyle
---@field Bold Engine.FontStyle @read-only; How a text's letters are drawn.
---@field BoldAndItalic Engine.FontStyle @read-only; How a text's letters are drawn.
---@field Italic Engine.FontStyle @read-only; How a text's letters are drawn.
---@field Normal Engine.FontStyle @read-only; How a text's letters are drawn.
Engine.FontStyle = {}
--- The value that has that number.
---@param number number
---@return Engine.FontStyle
function Engine.FontStyle.IntToEnum(number) end

---@class Engine.TextAlignment
---@field LowerCenter Engine.TextAlignment @read-only; Along the bottom edge of the rectangle: at its left, middle or right.
---@field LowerLeft Engine.TextAlignment @read-only; Along the bottom edge of the rectangle: at its left, middle or right.
---@field LowerRight Engine.TextAlignment @read-only; Along the bottom edge of the rectangle: at its left, middle or right.
---@field MiddleCenter Engine.TextAlignment @read-only; Halfway down the rectangle: at its left, middle or right.
---@field MiddleLeft Engine.TextAlignment @read-only; Halfway down the rectangle: at its left, middle or right.
---@field MiddleRight Engine.TextAlignment @read-only; Halfway down the rectangle: at its left, middle or right.
---@field UpperCenter Engine.TextAlignment @read-only; Along the top edge of the rectangle: at its left, middle or right.
---@field UpperLeft Engine.TextAlignment @read-only; Along the top edge of the rectangle: at its left, middle or right.
---@field UpperRight Engine.TextAlignment @read-only; Along the top edge of the rectangle: at its left, middle or right.
Engine.TextAlignment = {}
--- The value that has that number.
---@param number number
---@return Engine.TextAlignment
function Engine.TextAlignment.IntToEnum(number) end

---@class Engine.TextMesh : Engine.Renderer
---@field alignment Engine.TextAlignment @How the text sits about the object's place.
---@field color Color @The colour of every character.
---@field font Engine.Font @The font it draws in.
---@field fontSize number @The size that glyphs are drawn at; `worldSize` sets how big they look.
---@field text string @What it shows.
---@field worldSize number @The font size in units of the scene.
Engine.TextMesh = {}
Engine.UI = {}

---@class Engine.UI.Graphic : Engine.EventSystem.Element
---@field color Color @The colour that its mesh is drawn in, before the tint.
---@field defaultMaterial Engine.Material @read-only; The material that graphics without one share.
---@field layoutDirtied Engine.Events.Callback|Delegate @Called by the three Set...Dirty.
---@field mainTexture Engine.Texture @read-only; Takes the place of the material's own, if there is one.
---@field material Engine.Material @Without one, it is drawn with the default material, which all graphics share.
---@field materialDirtied Engine.Events.Callback|Delegate @Called by the three Set...Dirty.
---@field rectTransform Engine.RectTransform @read-only; The rectangle on its object.
---@field takesPointer boolean @Whether the pointer can hit it.
---@field tint Color @read-only; Multiplies the finished mesh, which is how a selectable shows its state.
---@field verticesDirtied Engine.Events.Callback|Delegate @Called by the three Set...Dirty.
Engine.UI.Graphic = {}
--- Moves the tint to that colour over so many real seconds.
---@param tint Color
---@param realSeconds number
function Engine.UI.Graphic:FadeTint(tint, realSeconds) end
--- Tells the layout that its size may have changed.
function Engine.UI.Graphic:SetLayoutDirty() end
--- Tells it to take up its material again.
function Engine.UI.Graphic:SetMaterialDirty() end
--- Each tells its listeners, while the graphic is running.
function Engine.UI.Graphic:SetVerticesDirty() end

---@class Engine.UI.MaskableGraphic : Engine.UI.Graphic
---@field maskable boolean @Whether masks above it clip it.
Engine.UI.MaskableGraphic = {}

---@class Engine.UI.Image : Engine.UI.MaskableGraphic
---@field fillAmount number @The share of the sprite that a fill mode shows, from 0 to 1; others are clamped.
---@field fillReversed boolean @Whether the fill starts from the other end.
---@field keepAspect boolean @For a simple or a filling image.
---@field mode Engine.UI.ImageMode @How it fills its rectangle with the sprite.
---@field sprite Engine.Sprite @What it draws; nothing without one.
Engine.UI.Image = {}
--- Gives the rectangle the sprite's size.
function Engine.UI.Image:TakePictureSize() end

---@class Engine.UI.ImageMode
---@field FillHorizontal Engine.UI.ImageMode @read-only; These show a share of the sprite: from the left,
---@field FillRadial Engine.UI.ImageMode @read-only; or clockwise from the top.
---@field FillVertical Engine.UI.ImageMode @read-only; from the bottom,
---@field Simple Engine.UI.ImageMode @read-only; How an image fills its rectangle with its sprite.
---@field Sliced Engine.UI.ImageMode @read-only; The sprite's border keeps its size.
---@field Tiled Engine.UI.ImageMode @read-only; How an image fills its rectangle with its sprite.
Engine.UI.ImageMode = {}
--- The value that has that number.
---@param number number
---@return Engine.UI.ImageMode
function Engine.UI.ImageMode.IntToEnum(number) end

---@class Engine.UI.RawImage : Engine.UI.MaskableGraphic
---@field texture Engine.Texture @The texture it shows, the part in its uv rectangle stretched over the whole rectangle.
---@field uvRect Engine.Rect @The part of the texture shown, in fractions of it.
Engine.UI.RawImage = {}
--- Sizes the rectangle to the texture's pixels in its uv rectangle; nothing happens without a texture.
function Engine.UI.RawImage:TakePictureSize() end

---@class Engine.UI.Text : Engine.UI.MaskableGraphic
---@field alignment Engine.TextAlignment @Where the lines sit in the rectangle.
---@field font Engine.Font @The font it draws in.
---@field fontSize number @The size of the glyphs; below 1 counts as 1.
---@field fontStyle Engine.FontStyle @Normal, bold, italic or both.
---@field lineSpacing number @From one line to the next, as a multiple of the font's line height; 0 or less puts the lines on one another.
---@field text string @What it shows.
---@field truncate boolean @Whether lines that do not fit the height are left out.
---@field wrap boolean @Whether lines break to fit the width, and whether those after the first must fit the height.
Engine.UI.Text = {}

---@class Engine.UI.Mask : Engine.EventSystem.Element
---@field showGraphic boolean @Whether the mask's own graphic is drawn, or only clips.
Engine.UI.Mask = {}

---@class Engine.UI.VertexStream
---@field indexCount number @read-only; How many indices it holds: three for each triangle.
---@field vertexCount number @read-only; How many vertices it holds.
Engine.UI.VertexStream = {}
--- Four corners from the top left, clockwise, and the triangles 0, 1, 2 and 2, 3, 0.
---@param area Engine.Rect
---@param color Color
function Engine.UI.VertexStream:AddQuad(area, color) end
--- A triangle of three vertices by index; throws for an index it does not hold.
---@param a number
---@param b number
---@param c number
function Engine.UI.VertexStream:AddTriangle(a, b, c) end
--- Adds a vertex at the end, for AddTriangle to use by its index.
---@param position Vector3
---@param color Color
---@param uv Vector2
function Engine.UI.VertexStream:AddVertex(position, color, uv) end
--- Forgets every vertex and triangle.
function Engine.UI.VertexStream:Clear() end
--- The triangle stream has three vertices of its own for each triangle.
---@return List<Object>
function Engine.UI.VertexStream:GetTriangles() end
--- Throws ArgumentError when there is no such vertex, as AddTriangle does.
---@param index number
---@return Vector3, Color, Vector2
function Engine.UI.VertexStream:GetVertex(index) end
--- The mesh of a graphic while it is built, in the graphic's own space.
---@return Engine.UI.VertexStream
function Engine.UI.VertexStream.New() end
--- Replaces the vertices and triangles with the stream, three vertices to a triangle; the rest is left out.
---@param list List
function Engine.UI.VertexStream:SetTriangles(list) end

---@class Engine.UI.MeshEffect : Engine.EventSystem.Element
Engine.UI.MeshEffect = {}
--- Does nothing unless the effect is running. It calls no script.
---@param stream Engine.UI.VertexStream
function Engine.UI.MeshEffect:ModifyMesh(stream) end

---@class Engine.UI.Shadow : Engine.UI.MeshEffect
---@field effectColor Color @The colour of the copy drawn behind.
---@field effectDistance Vector2 @How far the copy is moved, in units of the canvas.
---@field useGraphicAlpha boolean @Whether the copy's alpha is multiplied by the graphic's own.
Engine.UI.Shadow = {}

---@class Engine.UI.CanvasScaler : Engine.EventSystem.Element
---@field match number @0 keeps the reference width, 1 its height.
---@field referenceResolution Vector2 @The screen size, in pixels, that the layout was made for.
---@field scaleFactor number @Screen pixels to one unit of the canvas, when it does not scale with the screen; kept between 0.01 and 1000.
---@field scaleWithScreen boolean @The reference resolution counts, and not `scaleFactor`.
Engine.UI.CanvasScaler = {}

---@class Engine.UI.GraphicRaycaster : Engine.EventSystem.Raycaster
---@field blockedByObjects boolean @Whether colliders of these layers hide the graphics behind them.
---@field blockingMask number @The physics layers whose objects block the pointer, when it is blocked by objects.
Engine.UI.GraphicRaycaster = {}

---@class Engine.UI.Selectable : Engine.EventSystem.Element
---@field automaticNavigation boolean @The arrow keys select the nearest control in their direction, or else the neighbours named here.
---@field disabledColor Color @The tint while it is not interactable.
---@field fadeDuration number @The real seconds that the tint takes to change.
---@field hoverColor Color @The tint while the pointer is over it, or while it is selected.
---@field interactable boolean @Its own switch.
---@field leftNeighbor Engine.UI.Selectable @These are where the arrow keys move the selection when navigation is not automatic.
---@field lowerNeighbor Engine.UI.Selectable @These are where the arrow keys move the selection when navigation is not automatic.
---@field normalColor Color @The tint while it is neither hovered, selected, pressed nor disabled.
---@field pressedColor Color @The tint while it is held down.
---@field rightNeighbor Engine.UI.Selectable @These are where the arrow keys move the selection when navigation is not automatic.
---@field tintedGraphic Engine.UI.Graphic @The graphic on its own object when there is none.
---@field upperNeighbor Engine.UI.Selectable @These are where the arrow keys move the selection when navigation is not automatic.
---@field usable boolean @read-only; It is running, and neither its switch nor a canvas group locks it.
Engine.UI.Selectable = {}
--- For the left button: shows it pressed, and selects it when it is usable.
---@param data Engine.EventSystem.PointerEventData
function Engine.UI.Selectable:OnPointerDown(data) end
--- For the left button: shows it no longer pressed.
---@param data Engine.EventSystem.PointerEventData
function Engine.UI.Selectable:OnPointerUp(data) end
--- Makes it the event system's selected control.
function Engine.UI.Selectable:Select() end

---@class Engine.UI.Button : Engine.UI.Selectable
---@field onClick Engine.Events.Event @read-only; Fires when the button is clicked or submitted while it is usable.
Engine.UI.Button = {}
--- Fires `onClick` when it is usable.
---@param data Engine.EventSystem.PointerEventData
function Engine.UI.Button:OnPointerClick(data) end

---@class Engine.UI.Toggle : Engine.UI.Selectable
---@field graphic Engine.UI.Graphic @The mark, shown while it is on.
---@field group Engine.UI.ToggleGroup @The group that it is one of, if any.
---@field isOn boolean @Whether it is on; switching one of a group on switches the others off.
---@field onValueChanged Engine.UI.Toggle.ChangeEvent @read-only; With the new state, when it changes.
---@field transition Engine.UI.Toggle.Transition @How the mark comes and goes.
Engine.UI.Toggle = {}

---@class Engine.UI.ToggleGroup : Engine.Behaviour
---@field activeToggle Engine.UI.Toggle @read-only; Empty when none is on.
---@field allowNone boolean @Whether the one that is on may go off by itself.
Engine.UI.ToggleGroup = {}
--- Switches every toggle of the group off, even where allowNone is false.
function Engine.UI.ToggleGroup:SetAllOff() end

---@class Engine.UI.Slider : Engine.UI.Selectable
---@field fill Engine.RectTransform @Stretched up to the value. An image that fills is filled instead.
---@field handle Engine.RectTransform @The part that moves with the value.
---@field maxValue number @The value at the end of the way.
---@field minValue number @The value at the start of the way.
---@field normalizedValue number @The value as a fraction from the least to the most; 0 when they are equal.
---@field onValueChanged Engine.Events.NumberEvent @read-only; Raised with the new value whenever it changes.
---@field reversed boolean @Runs from the right or the top instead.
---@field value number @Clamped.
---@field vertical boolean @Runs up and down, rather than across.
---@field wholeNumbers boolean @Whether the value is rounded to whole numbers, and arrow keys step by 1.
Engine.UI.Slider = {}

---@class Engine.UI.ScrollBar : Engine.UI.Selectable
---@field handle Engine.RectTransform @The part that moves with the value.
---@field onValueChanged Engine.Events.NumberEvent @read-only; Raised with the new value whenever it changes.
---@field reversed boolean @Runs from the right or the top instead.
---@field size number @Both are clamped to 0..1. The size is the handle's share of the way.
---@field value number @Both are clamped to 0..1. The size is the handle's share of the way.
---@field vertical boolean @Runs up and down, rather than across.
Engine.UI.ScrollBar = {}

---@class Engine.UI.ScrollView : Engine.EventSystem.Element
---@field content Engine.RectTransform @The rectangle that moves.
---@field elasticity number @The seconds it takes to spring back; at 0 it never passes its ends.
---@field glide number @The share of the velocity that is left after a second.
---@field horizontal boolean @Whether it moves sideways.
---@field horizontalNormalizedPosition number @Where it has scrolled to across, from 0 at the left to 1, and the bar that scrolls it so.
---@field horizontalScrollBar Engine.UI.ScrollBar @Where it has scrolled to across, from 0 at the left to 1, and the bar that scrolls it so.
---@field inertia boolean @Whether it glides on after a drag.
---@field normalizedPosition Vector2 @Where it has scrolled to on both axes, from 0 to 1.
---@field onValueChanged Engine.UI.ScrollView.ScrollEvent @read-only; Gets the normalized position in the late step, when the content has moved or either size changed.
---@field velocity Vector2 @How fast the content is moving, in units a second.
---@field vertical boolean @Whether it moves up and down.
---@field verticalNormalizedPosition number @Where it has scrolled to up and down, from 0 at the bottom to 1, and the bar that scrolls it so.
---@field verticalScrollBar Engine.UI.ScrollBar @Where it has scrolled to up and down, from 0 at the bottom to 1, and the bar that scrolls it so.
---@field viewport Engine.RectTransform @Its own rectangle when there is none.
---@field wheelStep number @Units for one notch of the wheel.
Engine.UI.ScrollView = {}
--- Ends the glide at once.
function Engine.UI.ScrollView:StopMovement() end

---@class Engine.UI.InputField : Engine.UI.Selectable
---@field caretPosition number @In characters.
---@field characterLimit number @Below 1: none.
---@field contentType Engine.UI.InputField.ContentType @Which characters it takes; Password shows each as *.
---@field isEditing boolean @read-only; Whether it takes the keys now.
---@field lineType Engine.UI.InputField.LineType @Whether Enter submits or starts a new line.
---@field onEditingEnded Engine.UI.InputField.SubmitEvent @read-only; However the editing ends.
---@field onSubmit Engine.UI.InputField.SubmitEvent @read-only; Enter, in a single line.
---@field onValidateInput Engine.UI.InputField.ValidateInput|Delegate @Takes the place of the content type's rule.
---@field onValueChanged Engine.UI.InputField.ChangeEvent @read-only; With the new text, after each change.
---@field placeholder Engine.UI.Graphic @Enabled while the text is empty.
---@field readOnly boolean @Whether typing and deleting leave the text alone.
---@field text string @A text that is set is cut to the limit, but not validated.
---@field textComponent Engine.UI.Text @The text that shows what was typed.
Engine.UI.InputField = {}
--- Selects it and starts taking the keys, with the caret at the end; nothing while it cannot be used.
function Engine.UI.InputField:BeginEditing() end
--- Stops taking the keys, and raises onEditingEnded.
function Engine.UI.InputField:EndEditing() end

---@class Engine.UI.LayoutElement : Engine.EventSystem.Element
---@field flexibleHeight number @These are its least, preferred and flexible sizes, over those of the object's graphic or group; below 0 leaves that one to them.
---@field flexibleWidth number @These are its least, preferred and flexible sizes, over those of the object's graphic or group; below 0 leaves that one to them.
---@field ignoreLayout boolean @The parent's group leaves the object alone.
---@field minHeight number @These are its least, preferred and flexible sizes, over those of the object's graphic or group; below 0 leaves that one to them.
---@field minWidth number @These are its least, preferred and flexible sizes, over those of the object's graphic or group; below 0 leaves that one to them.
---@field preferredHeight number @These are its least, preferred and flexible sizes, over those of the object's graphic or group; below 0 leaves that one to them.
---@field preferredWidth number @These are its least, preferred and flexible sizes, over those of the object's graphic or group; below 0 leaves that one to them.
Engine.UI.LayoutElement = {}

---@class Engine.UI.LayoutUtility
Engine.UI.LayoutUtility = {}
--- Applies the layouts on the object and in the groups below it, at once.
---@param root Engine.RectTransform
function Engine.UI.LayoutUtility.Apply(root) end
--- The least or the preferred size that the layout wishes for the rectangle along one axis.
---@param rectangle Engine.RectTransform
---@return number
function Engine.UI.LayoutUtility.GetMinHeight(rectangle) end
--- The least or the preferred size that the layout wishes for the rectangle along one axis.
---@param rectangle Engine.RectTransform
---@return number
function Engine.UI.LayoutUtility.GetMinWidth(rectangle) end
--- The least or the preferred size that the layout wishes for the rectangle along one axis.
---@param rectangle Engine.RectTransform
---@return number
function Engine.UI.LayoutUtility.GetPreferredHeight(rectangle) end
--- The least or the preferred size that the layout wishes for the rectangle along one axis.
---@param rectangle Engine.RectTransform
---@return number
function Engine.UI.LayoutUtility.GetPreferredWidth(rectangle) end
--- What `property` gives for the object's running elements that take part in layout, as a layout weighs their wishes: of those of the highest priority, where a `LayoutElement` comes first, the largest. Numbers below 0 count for nothing, and with none left it is `fallback`.
---@param rectangle Engine.RectTransform
---@param property Runtime.Func_Engine_EventSystem_Element_float|Delegate
---@param fallback number
---@return number
function Engine.UI.LayoutUtility.GetProperty(rectangle, property, fallback) end

---@class Engine.UI.SizeFitter : Engine.EventSystem.Element
---@field fitHeight boolean @These make the rectangle take its preferred size along that axis.
---@field fitWidth boolean @These make the rectangle take its preferred size along that axis.
Engine.UI.SizeFitter = {}

---@class Engine.UI.StackLayout : Engine.EventSystem.Element
---@field alignment Engine.TextAlignment @Where the children sit in the space left over.
---@field controlHeight boolean @Children are sized by their wishes.
---@field controlWidth boolean @Children are sized by their wishes.
---@field expandHeight boolean @All children count as flexible.
---@field expandWidth boolean @All children count as flexible.
---@field padding Vector4 @Left, bottom, right, top.
---@field spacing number @Between one child and the next, in units of the canvas.
---@field vertical boolean @Stacks the children top to bottom, or else left to right.
Engine.UI.StackLayout = {}

---@class Engine.UI.GridLayout : Engine.EventSystem.Element
---@field alignment Engine.TextAlignment @Where the children sit in the space left over.
---@field cellSize Vector2 @Every child's size, in units of the canvas.
---@field columns number @Below 1: as many as fit.
---@field padding Vector4 @Left, bottom, right, top.
---@field spacing Vector2 @Between the cells, across and down.
Engine.UI.GridLayout = {}

---@class Engine.UI.Toggle.Transition
---@field Fade Engine.UI.Toggle.Transition @read-only; How the mark comes and goes: at once, or fading.
---@field None Engine.UI.Toggle.Transition @read-only; How the mark comes and goes: at once, or fading.
Engine.UI.Toggle.Transition = {}
--- The value that has that number.
---@param number number
---@return Engine.UI.Toggle.Transition
function Engine.UI.Toggle.Transition.IntToEnum(number) end

---@class Engine.UI.Toggle.ChangeEvent : Engine.Events.EventBase
Engine.UI.Toggle.ChangeEvent = {}
--- Adds a listener, which Invoke calls after the scene's calls.
---@param listener Engine.Events.Callback_bool|Delegate
function Engine.UI.Toggle.ChangeEvent:AddListener(listener) end
--- The calls, then the listeners. An error leaves out the rest, and reaches the caller.
---@param args boolean
function Engine.UI.Toggle.ChangeEvent:Invoke(args) end
--- An event without listeners.
---@return Engine.UI.Toggle.ChangeEvent
function Engine.UI.Toggle.ChangeEvent.New() end
--- Removes a listener that was added.
---@param listener Engine.Events.Callback_bool|Delegate
function Engine.UI.Toggle.ChangeEvent:RemoveListener(listener) end

---@class Engine.UI.ScrollView.ScrollEvent : Engine.Events.EventBase
Engine.UI.ScrollView.ScrollEvent = {}
--- Adds a listener, which Invoke calls after the scene's calls.
---@param listener Engine.Events.Callback_Vector2|Delegate
function Engine.UI.ScrollView.ScrollEvent:AddListener(listener) end
--- The calls, then the listeners. An error leaves out the rest, and reaches the caller.
---@param args Vector2
function Engine.UI.ScrollView.ScrollEvent:Invoke(args) end
--- An event without listeners.
---@return Engine.UI.ScrollView.ScrollEvent
function Engine.UI.ScrollView.ScrollEvent.New() end
--- Removes a listener that was added.
---@param listener Engine.Events.Callback_Vector2|Delegate
function Engine.UI.ScrollView.ScrollEvent:RemoveListener(listener) end

---@class Engine.UI.InputField.ContentType
---@field Alphanumeric Engine.UI.InputField.ContentType @read-only; What may be typed: anything, whole numbers, decimal numbers, letters and digits, or a hidden text.
---@field Decimal Engine.UI.InputField.ContentType @read-only; What may be typed: anything, whole numbers, decimal numbers, letters and digits, or a hidden text.
---@field Integer Engine.UI.InputField.ContentType @read-only; What may be typed: anything, whole numbers, decimal numbers, letters and digits, or a hidden text.
---@field Password Engine.UI.InputField.ContentType @read-only; What may be typed: anything, whole numbers, decimal numbers, letters and digits, or a hidden text.
---@field Standard Engine.UI.InputField.ContentType @read-only; What may be typed: anything, whole numbers, decimal numbers, letters and digits, or a hidden text.
Engine.UI.InputField.ContentType = {}
--- The value that has that number.
---@param number number
---@return Engine.UI.InputField.ContentType
function Engine.UI.InputField.ContentType.IntToEnum(number) end

---@class Engine.UI.InputField.LineType
---@field MultiLine Engine.UI.InputField.LineType @read-only; Whether Enter submits (SingleLine) or starts a new line (MultiLine).
---@field SingleLine Engine.UI.InputField.LineType @read-only; Whether Enter submits (SingleLine) or starts a new line (MultiLine).
Engine.UI.InputField.LineType = {}
--- The value that has that number.
---@param number number
---@return Engine.UI.InputField.LineType
function Engine.UI.InputField.LineType.IntToEnum(number) end

---@class Engine.UI.InputField.ChangeEvent : Engine.Events.EventBase
Engine.UI.InputField.ChangeEvent = {}
--- Adds a listener, which Invoke calls after the scene's calls.
---@param listener Engine.Events.Callback_string|Delegate
function Engine.UI.InputField.ChangeEvent:AddListener(listener) end
--- The calls, then the listeners. An error leaves out the rest, and reaches the caller.
---@param args string
function Engine.UI.InputField.ChangeEvent:Invoke(args) end
--- An event without listeners.
---@return Engine.UI.InputField.ChangeEvent
function Engine.UI.InputField.ChangeEvent.New() end
--- Removes a listener that was added.
---@param listener Engine.Events.Callback_string|Delegate
function Engine.UI.InputField.ChangeEvent:RemoveListener(listener) end

---@class Engine.UI.InputField.SubmitEvent : Engine.Events.EventBase
Engine.UI.InputField.SubmitEvent = {}
--- Adds a listener, which Invoke calls after the scene's calls.
---@param listener Engine.Events.Callback_string|Delegate
function Engine.UI.InputField.SubmitEvent:AddListener(listener) end
--- The calls, then the listeners. An error leaves out the rest, and reaches the caller.
---@param args string
function Engine.UI.InputField.SubmitEvent:Invoke(args) end
--- An event without listeners.
---@return Engine.UI.InputField.SubmitEvent
function Engine.UI.InputField.SubmitEvent.New() end
--- Removes a listener that was added.
---@param listener Engine.Events.Callback_string|Delegate
function Engine.UI.InputField.SubmitEvent:RemoveListener(listener) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.UI.InputField.ValidateInput|nil
---@param self? table
---@return Delegate
function Engine.UI.InputField.ValidateInput(func, self) end
Engine.Scenes = {}

---@class Engine.Scenes.SceneManager
---@field activeScene Engine.Scenes.Scene @The one that new objects go to.
---@field activeSceneChanged Engine.Events.Callback_Engine_Scenes_Scene_Engine_Scenes_Scene|Delegate @From, to.
---@field additiveMode Enum @read-only; The mode that loads a scene beside those that are open.
---@field loadedScenes Array<Engine.Scenes.Scene> @read-only; The scenes loaded now.
---@field sceneLoaded Engine.Events.Callback_Engine_Scenes_Scene_Engine_Scenes_LoadMode|Delegate @Called when a scene has been loaded.
---@field sceneUnloaded Engine.Events.Callback_Engine_Scenes_Scene|Delegate @Called when a scene has been unloaded.
---@field singleMode Enum @read-only; The mode that loads a scene in place of those that are open.
Engine.Scenes.SceneManager = {}
--- Loads at the beginning of the next frame. An unknown name is an ArgumentError at once; a bad file is logged then, and leaves the loaded scenes as they are.
---@param name string
---@return Engine.AsyncOperation
function Engine.Scenes.SceneManager.Load(name) end
--- Loads at the beginning of the next frame. An unknown name is an ArgumentError at once; a bad file is logged then, and leaves the loaded scenes as they are.
---@param name string
---@return Engine.AsyncOperation
function Engine.Scenes.SceneManager.LoadAdditive(name) end
--- Destroys what the scene holds.
---@param scene Engine.Scenes.Scene
function Engine.Scenes.SceneManager.Unload(scene) end

---@class Engine.Scenes.Scene
---@field isLoaded boolean @read-only; Until it has been unloaded.
---@field name string @read-only; The name that it was loaded by; empty once it is unloaded.
---@field roots Array<Engine.SceneObject> @read-only; Its top objects.
Engine.Scenes.Scene = {}
--- A handle for no scene.
---@return Engine.Scenes.Scene
function Engine.Scenes.Scene.New() end
Engine.Rendering = {}

---@class Engine.Rendering.DepthTextureMode
---@field Both Engine.Rendering.DepthTextureMode @read-only; The pictures of its opaque objects that a camera makes first, for shaders to read.
---@field Depth Engine.Rendering.DepthTextureMode @read-only; The pictures of its opaque objects that a camera makes first, for shaders to read.
---@field DepthNormals Engine.Rendering.DepthTextureMode @read-only; The pictures of its opaque objects that a camera makes first, for shaders to read.
---@field None Engine.Rendering.DepthTextureMode @read-only; The pictures of its opaque objects that a camera makes first, for shaders to read.
Engine.Rendering.DepthTextureMode = {}
--- The value that has that number.
---@param number number
---@return Engine.Rendering.DepthTextureMode
function Engine.Rendering.DepthTextureMode.IntToEnum(number) end
Engine.EventSystem = {}

---@class Engine.EventSystem.Element : Engine.Behaviour
---@field flexibleHeight number @read-only; Its weight when spare room is shared out.
---@field flexibleWidth number @read-only; Its weight when spare room is shared out.
---@field minHeight number @read-only; The least size that a layout gives it; below 0 for no wish.
---@field minWidth number @read-only; The least size that a layout gives it; below 0 for no wish.
---@field preferredHeight number @read-only; The size that it asks a layout for; below 0 for no wish.
---@field preferredWidth number @read-only; The size that it asks a layout for; below 0 for no wish.
Engine.EventSystem.Element = {}

---@class Engine.EventSystem.EventSystem : Engine.Behaviour
---@field current Engine.EventSystem.EventSystem @read-only; The first enabled event system; none when there is none.
---@field dragThreshold number @In pixels.
---@field selected Engine.SceneObject @It gets the keys. A request from within a Select or Deselect event is ignored.
Engine.EventSystem.EventSystem = {}
--- Whether the pointer is over anything that takes pointer events.
---@return boolean
function Engine.EventSystem.EventSystem:IsPointerOverObject() end
--- The hits of all raycasters, from the front.
---@param point Vector2
---@return Array<Engine.EventSystem.PointerHit>
function Engine.EventSystem.EventSystem.RaycastAll(point) end

---@class Engine.EventSystem.EventKind
---@field BeginDrag Engine.EventSystem.EventKind @read-only; What an event trigger entry answers to: the pointer, dragging, selection, keys, each by its name.
---@field Cancel Engine.EventSystem.EventKind @read-only; What an event trigger entry answers to: the pointer, dragging, selection, keys, each by its name.
---@field Deselect Engine.EventSystem.EventKind @read-only; What an event trigger entry answers to: the pointer, dragging, selection, keys, each by its name.
---@field Drag Engine.EventSystem.EventKind @read-only; What an event trigger entry answers to: the pointer, dragging, selection, keys, each by its name.
---@field Drop Engine.EventSystem.EventKind @read-only; What an event trigger entry answers to: the pointer, dragging, selection, keys, each by its name.
---@field EndDrag Engine.EventSystem.EventKind @read-only; What an event trigger entry answers to: the pointer, dragging, selection, keys, each by its name.
---@field Move Engine.EventSystem.EventKind @read-only; What an event trigger entry answers to: the pointer, dragging, selection, keys, each by its name.
---@field PointerClick Engine.EventSystem.EventKind @read-only; What an event trigger entry answers to: the pointer, dragging, selection, keys, each by its name.
---@field PointerDown Engine.EventSystem.EventKind @read-only; What an event trigger entry answers to: the pointer, dragging, selection, keys, each by its name.
---@field PointerEnter Engine.EventSystem.EventKind @read-only; What an event trigger entry answers to: the pointer, dragging, selection, keys, each by its name.
---@field PointerExit Engine.EventSystem.EventKind @read-only; What an event trigger entry answers to: the pointer, dragging, selection, keys, each by its name.
---@field PointerUp Engine.EventSystem.EventKind @read-only; What an event trigger entry answers to: the pointer, dragging, selection, keys, each by its name.
---@field PrepareDrag Engine.EventSystem.EventKind @read-only; With the press that may become a drag.
---@field Scroll Engine.EventSystem.EventKind @read-only; What an event trigger entry answers to: the pointer, dragging, selection, keys, each by its name.
---@field Select Engine.EventSystem.EventKind @read-only; What an event trigger entry answers to: the pointer, dragging, selection, keys, each by its name.
---@field Submit Engine.EventSystem.EventKind @read-only; What an event trigger entry answers to: the pointer, dragging, selection, keys, each by its name.
---@field UpdateSelected Engine.EventSystem.EventKind @read-only; Every frame, to the selected object.
Engine.EventSystem.EventKind = {}
--- The value that has that number.
---@param number number
---@return Engine.EventSystem.EventKind
function Engine.EventSystem.EventKind.IntToEnum(number) end

---@class Engine.EventSystem.EventData
---@field selectedObject Engine.SceneObject @read-only; That of the current event system.
---@field used boolean @Set by a receiver of UpdateSelected that has taken the keys for itself.
Engine.EventSystem.EventData = {}
--- The data of an event that no receiver has used.
---@return Engine.EventSystem.EventData
function Engine.EventSystem.EventData.New() end

---@class Engine.EventSystem.MoveEventData : Engine.EventSystem.EventData
---@field direction Vector2 @The way that the move goes, one of the four axes.
Engine.EventSystem.MoveEventData = {}
--- An arrow key.
---@return Engine.EventSystem.MoveEventData
function Engine.EventSystem.MoveEventData.New() end

---@class Engine.EventSystem.PointerEventData : Engine.EventSystem.EventData
---@field button Engine.EventSystem.PointerButton @read-only; The button that this state is of.
---@field clickCount number @read-only; Of quick presses in a row.
---@field clickTime number @read-only; When the last click came, in real seconds.
---@field delta Vector2 @Since the last frame.
---@field draggedObject Engine.SceneObject @read-only; The object that is being dragged.
---@field dragging boolean @read-only; Whether a drag is going on.
---@field hit Engine.EventSystem.PointerHit @read-only; What is under the pointer now.
---@field mayClick boolean @Whether letting go now would click.
---@field pointerId number @read-only; -1 for the left button, -2 for the right one, -3 for the middle one.
---@field position Vector2 @Where the pointer is now.
---@field pressHit Engine.EventSystem.PointerHit @read-only; What was under the pointer then.
---@field pressPosition Vector2 @Where the button went down.
---@field pressedObject Engine.SceneObject @read-only; The object that took the press.
---@field scrollDelta Vector2 @The wheel's notches in this frame.
---@field waitsForThreshold boolean @Whether the pointer has yet to move far enough to begin a drag.
Engine.EventSystem.PointerEventData = {}
--- The state of one button of the pointer. Positions are screen pixels.
---@return Engine.EventSystem.PointerEventData
function Engine.EventSystem.PointerEventData.New() end

---@class Engine.EventSystem.PointerButton
---@field Left Engine.EventSystem.PointerButton @read-only; The button that a pointer event is of; a finger is Left.
---@field Middle Engine.EventSystem.PointerButton @read-only; The button that a pointer event is of; a finger is Left.
---@field Right Engine.EventSystem.PointerButton @read-only; The button that a pointer event is of; a finger is Left.
Engine.EventSystem.PointerButton = {}
--- The value that has that number.
---@param number number
---@return Engine.EventSystem.PointerButton
function Engine.EventSystem.PointerButton.IntToEnum(number) end

---@class Engine.EventSystem.PointerHit
---@field camera Engine.Camera @read-only; None for an overlay.
---@field distance number @read-only; How far from the camera.
---@field sceneObject Engine.SceneObject @read-only; The object hit.
---@field worldPoint Vector3 @read-only; Where it was hit, in the world.
Engine.EventSystem.PointerHit = {}
--- Something under the pointer.
---@return Engine.EventSystem.PointerHit
function Engine.EventSystem.PointerHit.New() end

---@class Engine.EventSystem.Raycaster : Engine.Behaviour
---@field eventCamera Engine.Camera @read-only; The camera that the pointer is cast through; none casts straight from the screen.
Engine.EventSystem.Raycaster = {}

---@class Engine.EventSystem.ColliderRaycaster : Engine.EventSystem.Raycaster
---@field layerMask number @The layers whose colliders take the pointer, with the camera's culling mask.
Engine.EventSystem.ColliderRaycaster = {}

---@class Engine.EventSystem.InputModule : Engine.Behaviour
---@field leftPointer Engine.EventSystem.PointerEventData @read-only; Of the left button, which a finger counts as.
Engine.EventSystem.InputModule = {}

---@class Engine.EventSystem.EventTrigger : Engine.EventSystem.Element
---@field triggers Engine.EventSystem.TriggerEntry[]|List<Engine.EventSystem.TriggerEntry> @Its entries; those of an event's kind are called in their order.
Engine.EventSystem.EventTrigger = {}

---@class Engine.EventSystem.TriggerEntry
---@field callback Engine.Events.TriggerEvent @Called with the event's data.
---@field kind Engine.EventSystem.EventKind @The event that it answers.
Engine.EventSystem.TriggerEntry = {}
--- An entry that answers a click, with an event without listeners.
---@return Engine.EventSystem.TriggerEntry
function Engine.EventSystem.TriggerEntry.New() end
Engine.Profiling = {}

---@class Engine.Profiling.Profiler
---@field openSamples number @read-only; How many samples are open and not yet ended.
Engine.Profiling.Profiler = {}
--- Opens a sample of that name, inside any that is open.
---@param name string
function Engine.Profiling.Profiler.BeginSample(name) end
--- Forgets every total, and every sample still open.
function Engine.Profiling.Profiler.Clear() end
--- Closes the innermost open sample. Throws StateError when none is open.
function Engine.Profiling.Profiler.EndSample() end
--- How many samples of that name were closed; 0 for a name never closed.
---@param name string
---@return number
function Engine.Profiling.Profiler.GetCount(name) end
--- Of the closed samples of that name; 0 for a name never closed.
---@param name string
---@return number
function Engine.Profiling.Profiler.GetSeconds(name) end
Engine.Events = {}

---@class Engine.Events.EventBase
Engine.Events.EventBase = {}
--- Drops every listener; the scene's calls stay.
function Engine.Events.EventBase:RemoveAllListeners() end

---@class Engine.Events.Event : Engine.Events.EventBase
Engine.Events.Event = {}
--- Adds a listener, which Invoke calls after the scene's calls.
---@param listener Engine.Events.Callback|Delegate
function Engine.Events.Event:AddListener(listener) end
--- The calls, then the listeners. An error leaves out the rest, and reaches the caller.
function Engine.Events.Event:Invoke() end
--- An event without listeners.
---@return Engine.Events.Event
function Engine.Events.Event.New() end
--- Removes a listener that was added.
---@param listener Engine.Events.Callback|Delegate
function Engine.Events.Event:RemoveListener(listener) end

---@class Engine.Events.NumberEvent : Engine.Events.EventBase
Engine.Events.NumberEvent = {}
--- Adds a listener, which Invoke calls after the scene's calls.
---@param listener fun(value: number)|Delegate
function Engine.Events.NumberEvent:AddListener(listener) end
--- The calls, then the listeners. An error leaves out the rest, and reaches the caller.
---@param args number
function Engine.Events.NumberEvent:Invoke(args) end
--- An event without listeners.
---@return Engine.Events.NumberEvent
function Engine.Events.NumberEvent.New() end
--- Removes a listener that was added.
---@param listener fun(value: number)|Delegate
function Engine.Events.NumberEvent:RemoveListener(listener) end

---@class Engine.Events.TriggerEvent : Engine.Events.EventBase
Engine.Events.TriggerEvent = {}
--- Adds a listener, which Invoke calls after the scene's calls.
---@param listener Engine.Events.Callback_Engine_EventSystem_EventData|Delegate
function Engine.Events.TriggerEvent:AddListener(listener) end
--- The calls, then the listeners. An error leaves out the rest, and reaches the caller.
---@param args Engine.EventSystem.EventData
function Engine.Events.TriggerEvent:Invoke(args) end
--- An event without listeners.
---@return Engine.Events.TriggerEvent
function Engine.Events.TriggerEvent.New() end
--- Removes a listener that was added.
---@param listener Engine.Events.Callback_Engine_EventSystem_EventData|Delegate
function Engine.Events.TriggerEvent:RemoveListener(listener) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.Events.Callback|nil
---@param self? table
---@return Delegate
function Engine.Events.Callback(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.Events.Callback_bool_Vector2_Vector3|nil
---@param self? table
---@return Delegate
function Engine.Events.Callback_bool_Vector2_Vector3(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.Events.Callback_Vector3s|nil
---@param self? table
---@return Delegate
function Engine.Events.Callback_Vector3s(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.Events.Callback_bool|nil
---@param self? table
---@return Delegate
function Engine.Events.Callback_bool(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.Events.Callback_Engine_Scenes_Scene_Engine_Scenes_LoadMode|nil
---@param self? table
---@return Delegate
function Engine.Events.Callback_Engine_Scenes_Scene_Engine_Scenes_LoadMode(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.Events.Callback_Engine_Scenes_Scene|nil
---@param self? table
---@return Delegate
function Engine.Events.Callback_Engine_Scenes_Scene(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.Events.Callback_Engine_Scenes_Scene_Engine_Scenes_Scene|nil
---@param self? table
---@return Delegate
function Engine.Events.Callback_Engine_Scenes_Scene_Engine_Scenes_Scene(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.Events.Callback_Vector2|nil
---@param self? table
---@return Delegate
function Engine.Events.Callback_Vector2(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.Events.Callback_string|nil
---@param self? table
---@return Delegate
function Engine.Events.Callback_string(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.Events.Callback_Engine_EventSystem_EventData|nil
---@param self? table
---@return Delegate
function Engine.Events.Callback_Engine_EventSystem_EventData(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.Events.Callback_Engine_EventSystem_PointerEventData|nil
---@param self? table
---@return Delegate
function Engine.Events.Callback_Engine_EventSystem_PointerEventData(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.Camera.StageCallback|nil
---@param self? table
---@return Delegate
function Engine.Camera.StageCallback(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.Application.AdvertisingIdentifierCallback|nil
---@param self? table
---@return Delegate
function Engine.Application.AdvertisingIdentifierCallback(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.Application.LowMemoryCallback|nil
---@param self? table
---@return Delegate
function Engine.Application.LowMemoryCallback(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.Application.LogCallback|nil
---@param self? table
---@return Delegate
function Engine.Application.LogCallback(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.AudioClip.SampleReader|nil
---@param self? table
---@return Delegate
function Engine.AudioClip.SampleReader(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.AudioClip.PositionSetter|nil
---@param self? table
---@return Delegate
function Engine.AudioClip.PositionSetter(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.RectTransform.ReapplyCallback|nil
---@param self? table
---@return Delegate
function Engine.RectTransform.ReapplyCallback(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Engine.Canvas.WillRenderCallback|nil
---@param self? table
---@return Delegate
function Engine.Canvas.WillRenderCallback(func, self) end

---@class ScaleManager.AnimScaleParam
---@field animOriginOffset number @The distance that the animation was made for.
---@field lastTime number @Milliseconds of real time.
---@field rotateTran string @A bone that looks at the target.
---@field scaleTrans string @The bones whose local z is multiplied, separated by ";".
ScaleManager.AnimScaleParam = {}
--- A stretch keeps it, so later changes of the time and the distance take effect.
---@return ScaleManager.AnimScaleParam
function ScaleManager.AnimScaleParam.New() end
Framework = {}

---@class Framework.ByteBuffer
---@field Count number @read-only; How many bytes it holds.
---@field buffer number[]|Array<number> @The bytes it holds.
Framework.ByteBuffer = {}
--- Bytes that reach scripts as a byte string rather than as an array.
---@return Framework.ByteBuffer
---@overload fun(buffer: number[]|Array<number>): Framework.ByteBuffer
function Framework.ByteBuffer.New() end
--- The bytes as one byte string.
---@return string
function Framework.ByteBuffer:ToByteString() end
Telvar = {}

---@class Telvar.PlayerPrefs
---@field k4 string @For scripts; keys are settings, so it holds no piece of one.
Telvar.PlayerPrefs = {}
--- Empties the store.
function Telvar.PlayerPrefs.DeleteAll() end
--- Removes the value under `key`, if any.
---@param key string
function Telvar.PlayerPrefs.DeleteKey(key) end
--- Each gives the value under `key`, else `defaultValue`, or 0 or an empty text where none is given. A value of another kind is logged, and so is a missing one where no default is given. Integers and floats are different kinds.
---@param key string
---@param defaultValue? number
---@return number
function Telvar.PlayerPrefs.GetFloat(key, defaultValue) end
--- Each gives the value under `key`, else `defaultValue`, or 0 or an empty text where none is given. A value of another kind is logged, and so is a missing one where no default is given. Integers and floats are different kinds.
---@param key string
---@param defaultValue? number
---@return number
function Telvar.PlayerPrefs.GetInt(key, defaultValue) end
--- Each gives the value under `key`, else `defaultValue`, or 0 or an empty text where none is given. A value of another kind is logged, and so is a missing one where no default is given. Integers and floats are different kinds.
---@param key string
---@return string
---@overload fun(key: string, fallback: string): string
function Telvar.PlayerPrefs.GetString(key) end
--- Whether a value is stored under `key`.
---@param key string
---@return boolean
function Telvar.PlayerPrefs.HasKey(key) end
--- The program's own store of local settings: one JSON object, enciphered, in the write directory's file "userInfoLocalFile". It is read once, on first use, and written only by Save. A damaged file is logged and gives an empty store.
---@return Telvar.PlayerPrefs
function Telvar.PlayerPrefs.New() end
--- A failure is logged, and leaves the old file as it was.
function Telvar.PlayerPrefs.Save() end
--- Each stores `value` under `key`, in place of a value of any kind. Only `Save` writes the file.
---@param key string
---@param value number
function Telvar.PlayerPrefs.SetFloat(key, value) end
--- Each stores `value` under `key`, in place of a value of any kind. Only `Save` writes the file.
---@param key string
---@param value number
function Telvar.PlayerPrefs.SetInt(key, value) end
--- Each stores `value` under `key`, in place of a value of any kind. Only `Save` writes the file.
---@param key string
---@param value string
function Telvar.PlayerPrefs.SetString(key, value) end

---@class Telvar.WinProcessInfo
---@field processID number @The process's number.
---@field processName string @The name of its program.
Telvar.WinProcessInfo = {}
--- The record of no process: number 0, no name.
---@return Telvar.WinProcessInfo
function Telvar.WinProcessInfo.New() end

---@class Telvar.ProcessModulesInfo
---@field moduleName string @The module's file name.
---@field modulePath string @Where its file lies.
Telvar.ProcessModulesInfo = {}
--- The record of no module: no name, no path.
---@return Telvar.ProcessModulesInfo
function Telvar.ProcessModulesInfo.New() end

---@class Telvar.Md5Async
Telvar.Md5Async = {}
--- Computes the MD5 digests of files on a worker, for scripts that poll for the result.
---@return Telvar.Md5Async
function Telvar.Md5Async.New() end
--- Calls a finished request's function with the list of digests, in which that of an unreadable file is empty. False when there is none to call.
---@return boolean
function Telvar.Md5Async:RunCallback() end
--- A request that ends while an earlier result still waits replaces it.
---@param files string[]|Array<string>
---@param callback fun(digests: List<string>)
function Telvar.Md5Async:md5Files(files, callback) end

---@class Telvar.GameWorld : Engine.Behaviour
---@field GraphLevel number @Unlike setting `graphLevel`, this has every effect apply the level again.
---@field Instance Telvar.GameWorld @read-only; Empty until the first stage of start-up has run.
---@field IsUseSDK boolean @The scripts' switch for the platform services, true until they change it.
---@field LOCAL_MODE boolean @read-only; A switch that only the scene sets, false unless it does; the host never reads it.
---@field PACTH_DIRECTORY string @read-only; This build's write directory, with a final "/".
---@field RealNow string @read-only; Always the zero date and time: nothing sets it.
---@field ScreenHeight number @The screen's height in pixels when the game started.
---@field ScreenTextureHeight number @The height of that picture: screen positions are scaled by the screen's height over it.
---@field ScreenTextureWidth number @The width of the picture that the main camera draws, which is stretched over the screen.
---@field ScreenWidth number @The screen's width in pixels when the game started.
---@field ShowHPBarText boolean @The scripts' switch for the text on health bars.
---@field TimeNow number @read-only; Always 0: nothing sets it.
---@field USE_ASSET_BUNDLE boolean @read-only; Whether assets come from asset archives.
---@field USE_LUA_BYTES boolean @read-only; Always false: scripts are read as packages hold them.
---@field UseGrassEffect boolean @Whether the grass system moves the grass in every frame.
---@field ViewCull number @1: view culling follows the main camera.
---@field ZT_LOG_OPEN boolean @read-only; Whether the native library logs the files that it reads.
---@field ZtpFileName string @read-only; The name of every resource package, and the path of the shipped one.
---@field ZtpIsBeInit boolean @The resource packages are open.
---@field configIP string @A server address of the scripts' own choosing, "localhost" until they set one.
---@field curMapTID number @The current map's identifier, as the scripts keep it.
---@field graphLevel number @From 1, low, to 4, very high.
---@field hitColor Color @The colour of a hit flash.
---@field hitDuration number @How long a hit flash lasts, in seconds.
---@field hitLevel number @The hit flash is for 1: monsters, 2: the main character, 3: both.
---@field hitOpen boolean @Whether hits flash.
---@field isDebug boolean @The scripts' switch for their debug features.
---@field isPause boolean @A pause flag that only scripts set and read; nothing is paused by it.
---@field isRestart boolean @Scripts set this to be restarted in the next late step.
---@field isRestartEnterView boolean @A flag that only scripts set and read.
---@field mShakeOffset Vector3 @How far a camera shake has moved the camera in this frame.
---@field mShaking boolean @Whether a camera shake is going on.
---@field mainCamera Engine.Camera @The camera that draws the world.
---@field stopwatch Runtime.Diagnostics.Stopwatch @Runs from the first stage on.
---@field uiCamera Engine.Camera @The camera that draws the UI.
---@field uiDistanceOpen boolean @Whether UI that follows the world hides beyond `uiFollowMaxDist` and shrinks with distance.
---@field uiFollowMaxDist number @The distance beyond which such UI hides.
---@field uiFollowScale boolean @Whether such UI is scaled at all.
---@field uiFollowScaleFactor number @How much such UI shrinks for each unit of distance.
---@field uiLayer Engine.Transform @The transform that UI which follows the world is placed under.
---@field wwwTimeOutInterval number @The seconds that an HTTP probe may take.
Telvar.GameWorld = {}
--- Logs whether the version in the scripts' stored user data is this build's.
function Telvar.GameWorld:CheckBigVersion() end
--- The number of the scripts' handle to the object: 0 when they hold none, -1 without an object or without a script state.
---@param obj Object
---@return number
function Telvar.GameWorld.CheckObject(obj) end
--- Turns the log on or off.
---@param OpenLog boolean
function Telvar.GameWorld.DebugLogToggle(OpenLog) end
--- A map of texts that outlasts restarts. No value, or "nil", removes a key that is there.
---@param key string
---@return string
function Telvar.GameWorld.GetCustomData(key) end
--- Where the shipped resource package lies.
---@return string
function Telvar.GameWorld.GetDefaultZtpFilePath() end
--- The project path of a file in the editors' "Resources_Local" folder, by its name without extension.
---@param name string
---@return string
function Telvar.GameWorld.GetResourcesFilePath(name) end
--- Stores `value` under `key`; no value, or "nil", removes the key, and an empty key changes nothing.
---@param key string
---@param value string
function Telvar.GameWorld.SetCustomData(key, value) end
--- Deletes the write directories of all builds.
function Telvar.GameWorld:cleanPackDirectory() end
--- Each sends a request to `url`: `succcb` gets the body of the answer, `failcb` what went wrong, also after `wwwTimeOutInterval` seconds without an answer. An empty text is not posted, and then neither is called.
---@param url string
---@param succcb fun(text: string)
---@param failcb fun(error: string)
function Telvar.GameWorld:getHttpMessage(url, succcb, failcb) end
--- Each sends a request to `url`: `succcb` gets the body of the answer, `failcb` what went wrong, also after `wwwTimeOutInterval` seconds without an answer. An empty text is not posted, and then neither is called.
---@param url string
---@param text string
---@param succcb fun(text: string)
---@param failcb fun(error: string)
---@overload fun(url: string, text: Engine.WebForm, succcb: function, failcb: function)
function Telvar.GameWorld:postHttpMessage(url, text, succcb, failcb) end
--- Whether a server accepts a connection within `timeout` seconds.
---@param ip string
---@param port number
---@param timeout number
---@param succcb fun()
---@param failcb fun()
function Telvar.GameWorld:startTcpConnect(ip, port, timeout, succcb, failcb) end
--- Has the pending TCP probes answer at their next step.
function Telvar.GameWorld:stopAllTcpConnect() end

---@class Telvar.GameConst
---@field AppName string @read-only; The script framework's name.
---@field AppPrefix string @read-only; The framework's name followed by "_".
---@field AssetDir string @read-only; The name of the local asset folder; the program never reads it.
---@field ExcelFilePath string @read-only; The folder of the data tables: the data path and "/Editor/csv/".
---@field ExtName string @read-only; Asset archives have no extension.
---@field FrameworkRoot string @read-only; The script framework's folder under the data path.
---@field LuaRoot string @read-only; The scripts' folder: `FrameworkRoot` and "/Lua".
---@field LuaTempDir string @read-only; The scripts' folder name; the program never reads it.
---@field WebUrl string @read-only; The address of a web server on the local machine, at port 6688.
---@field commaSplit Array<number> @read-only; The one character ','.
---@field semicolonSplit Array<number> @read-only; The one character ';', which splits the lists of a table's cell.
---@field DebugMode boolean @constant
---@field GameFrameRate number @constant
---@field LuaBundleMode boolean @constant
---@field LuaByteMode boolean @constant
---@field TimerInterval number @constant
---@field UpdateMode boolean @constant
Telvar.GameConst = {}
--- Always Android's, whatever the game runs on.
---@return number
function Telvar.GameConst.GetPlatformCode() end
--- Constants and folders of the script framework. Apart from the separators, only scripts read them.
---@return Telvar.GameConst
function Telvar.GameConst.New() end

---@class Telvar.LuaHelper
Telvar.LuaHelper = {}
--- The manager registered as "GameObjectManager", or none.
---@return Telvar.GameObjectManager
function Telvar.LuaHelper.GetGameObjectManager() end
--- One of the program's own classes by its full name, such as "Telvar.LuaBehaviour". None for any other name, those of the platform's classes included.
---@param classname string
---@return table
function Telvar.LuaHelper.GetType(classname) end
--- Both hand the data to the function, if it is live, and log its length.
---@param data Framework.ByteBuffer
---@param func fun(data: string)
---@overload fun(data: number[]|Array<number>, func: function)
function Telvar.LuaHelper.OnCallLuaFunc(data, func) end
--- Both hand the data to the function, if it is live, and log its length.
---@param data string
---@param func fun(json: string)
function Telvar.LuaHelper.OnJsonCallFunc(data, func) end

---@class Telvar.LuaBehaviour : Telvar.Base_zt
---@field V_BOOL List<boolean> @read-only; These lists hold values from the scene, for the table to read: integers, booleans, numbers and texts.
---@field V_DOUBLE List<number> @read-only; These lists hold values from the scene, for the table to read: integers, booleans, numbers and texts.
---@field V_INT Runtime.Collections.Typed.List_int @read-only; These lists hold values from the scene, for the table to read: integers, booleans, numbers and texts.
---@field V_STRING List<string> @read-only; These lists hold values from the scene, for the table to read: integers, booleans, numbers and texts.
Telvar.LuaBehaviour = {}

---@class Telvar.GameObjectManager : Manager
---@field GameWorldGO Engine.Transform @read-only; The transform of the object tagged "GameWorld".
---@field UI Engine.Transform @read-only; The transform of the object tagged "UI".
Telvar.GameObjectManager = {}

---@class Telvar.EventTriggerListener : Engine.EventSystem.EventTrigger
Telvar.EventTriggerListener = {}
--- The same for a script function, which is kept until the component is destroyed.
---@param type number
---@param listener fun(eventData: Engine.EventSystem.EventData)
function Telvar.EventTriggerListener:AddListener(type, listener) end
--- Every call appends an entry.
---@param type number
---@param action Engine.Events.Callback_Engine_EventSystem_EventData|Delegate
function Telvar.EventTriggerListener:AddListener_cs(type, action) end
--- Releases every script function that the component holds, and forgets them.
function Telvar.EventTriggerListener:DisposeLuaFunction() end
--- Adds one when the object has none.
---@param object Engine.SceneObject
---@return Telvar.EventTriggerListener
function Telvar.EventTriggerListener.Get(object) end

---@class Telvar.Utils
---@field IsWifi boolean @read-only; Or cable.
---@field NetAvailable boolean @read-only; Whether the device can reach the internet.
---@field device_key_list table @The device-name rules of each tier, in the order of the list; a tier without rules has no entry. Empty until a lookup has read some, and a lookup reads the list again while it is empty.
---@field jsonObj table @read-only; The device tier list as it was last read; none until a lookup has read one that parses.
Telvar.Utils = {}
--- The text that AesEncrypt gave for this key.
---@param text string
---@param key string
---@param isBase64 boolean
---@return string
function Telvar.Utils.AesDecrypt(text, key, isBase64) end
--- AES-256 in ECB mode, with the key that GetAesKey makes of the text.
---@param text string
---@param key string
---@param isBase64 boolean
---@return string
function Telvar.Utils.AesEncrypt(text, key, isBase64) end
--- Two upper-case hexadecimal digits for each byte.
---@param bytes number[]|Array<number>
---@return string
function Telvar.Utils.ByteArrayToHexString(bytes) end
--- A block holding the bytes and a zero after them.
---@param bytes number[]|Array<number>
---@return Object
function Telvar.Utils.BytesToIntptr(bytes) end
--- Italic stays italic.
---@param root Engine.SceneObject
function Telvar.Utils.ChangeTextBoldToNormal(root) end
--- Makes every text below `root` that many points larger; fewer for a negative `delta`.
---@param root Engine.SceneObject
---@param delta number
function Telvar.Utils.ChangeTextSize(root, delta) end
--- Sets the spacing of every TextSpacing effect below `root`.
---@param root Engine.SceneObject
---@param spacing number
function Telvar.Utils.ChangeTextSpacing(root, spacing) end
--- An active root.
---@param object Engine.SceneObject
function Telvar.Utils.ClearTransform(object) end
--- The text in the system's code page, which is UTF-8 on every platform that runs here.
---@param content string
---@return Array<number>
function Telvar.Utils.ConverEncoding(content) end
--- Copies all that `source` holds into `target`, which is made when missing and must lie outside `source`; links are copied as links. It replaces no file: one that is already there is an IoError.
---@param source string
---@param target string
function Telvar.Utils.CopyDirectory(source, target) end
--- These four log a failure and go on.
---@param folder string
function Telvar.Utils.CreatePathDirs(folder) end
--- The text that DES_Encrypt gave for this key.
---@param DecryptText string
---@param sKey? string
---@return string
function Telvar.Utils.DES_Decrypt(DecryptText, sKey) end
--- DES in CBC mode. The key's 8 ASCII characters are also the initialisation vector.
---@param SourceText string
---@param sKey? string
---@return string
function Telvar.Utils.DES_Encrypt(SourceText, sKey) end
--- Takes words out of the filter.
---@param words string[]|Array<string>
function Telvar.Utils.DelStringFilter(words) end
--- Deletes all that the folder holds, and keeps the folder. It never follows a link. Throws IoError.
---@param dir string
function Telvar.Utils.DeleteFolder(dir) end
--- The text's UTF-8 bytes in Base64; none for none.
---@param text string
---@return string
function Telvar.Utils.EncodeBase64(text) end
--- Waits for the program, and gives its exit code; -1, with a log line, when it cannot be started. No shell takes part: see SplitArguments.
---@param processPath string
---@param args? string
---@return number
function Telvar.Utils.ExecuteProcess(processPath, args) end
--- The text cut, or filled with "0", to 32 characters.
---@return string
---@overload fun(key: string): Array<number>
function Telvar.Utils.GetAesKey() end
--- The process's id.
---@return number
function Telvar.Utils.GetCurrentProcessID() end
--- Hooks of other builds.
---@return string
function Telvar.Utils.GetIOSDevice() end
--- Always none here.
---@param assetPath string
---@return string
function Telvar.Utils.GetLanImagePath(assetPath) end
--- The path from the last occurrence of the word on; all of it when the word is empty or not there.
---@param startWord string
---@param absolutePath string
---@return string
function Telvar.Utils.GetRelativePathByStartWord(startWord, absolutePath) end
--- Adds words to the filter.
---@param words string[]|Array<string>
function Telvar.Utils.InitStringFilter(words) end
--- Puts the object at its new parent's origin, unturned and unscaled. Both ignore a missing object.
---@param object Engine.SceneObject
---@param parent Engine.Transform
---@param active boolean
function Telvar.Utils.InitTransform(object, parent, active) end
--- The text up to the first zero byte. Frees the block.
---@param block Object
---@return string
function Telvar.Utils.Intptr2String(block) end
--- Whether the rule's parts, between its "*", occur in that order until either they or the name run out.
---@param deviceName string
---@param rule string
---@return boolean
function Telvar.Utils.IsMatchStr(deviceName, rule) end
--- Logs the text as an error.
---@param text string
function Telvar.Utils.LogError(text) end
--- Logs the text as a warning.
---@param text string
function Telvar.Utils.LogWarning(text) end
--- Small operations for scripts and the host. They are defined by topic, in utils_*.cpp.
---@return Telvar.Utils
function Telvar.Utils.New() end
--- The text that RSAEncrypt gave, with the private key of that public one.
---@param str string
---@param privateKey? string
---@return string
function Telvar.Utils.RSADecrypt(str, privateKey) end
--- With PKCS#1 v1.5 padding and keys in XML. No text counts as empty.
---@param str string
---@param publicKey? string
---@return string
function Telvar.Utils.RSAEncrypt(str, publicKey) end
--- Whether it deleted a file.
---@param path string
---@return boolean
function Telvar.Utils.RemoveFile(path) end
--- Does nothing here.
---@param title string
---@param message string
---@param ok string
---@param cancel string
function Telvar.Utils.ShowEditorError(title, message, ok, cancel) end
--- A block holding the text and a zero after it.
---@param text string
---@return Object
function Telvar.Utils.String2Intptr(text) end
--- Turns each word that DFA finds into as many "*" as it has UTF-16 code units.
---@param text string
---@return string
function Telvar.Utils.StringFilter(text) end
--- Makes the file's folder, which the path must name. Throws IoError.
---@param path string
---@param text string
function Telvar.Utils.WriteFileByUTF8(path, text) end
--- "a" and "a+" append.
---@param path string
---@param mode string
---@param text string
function Telvar.Utils.WriteFileData(path, mode, text) end
--- As WriteFileByUTF8.
---@param path string
---@param text string
function Telvar.Utils.WriterFile(path, text) end
--- The first tier, 1 to 4, of the asset "devicesInfo" with a rule that matches; otherwise 0.
---@param deviceName string
---@return number
function Telvar.Utils.getDeviceMatchLevel(deviceName) end
--- In lower case. The first two log a missing argument and give the empty text; md5file throws.
---@param source string
---@return string
function Telvar.Utils.md5(source) end
--- Of the bytes.
---@param source number[]|Array<number>
---@return string
function Telvar.Utils.md5byte(source) end
--- Of the file's bytes.
---@param file string
---@return string
function Telvar.Utils.md5file(file) end

---@class Telvar.LuaFile
Telvar.LuaFile = {}
--- A file handle for scripts. Except in `seek`, a failure is logged and not thrown.
---@return Telvar.LuaFile
function Telvar.LuaFile.New() end
--- Closes the file; false when none was open.
---@return boolean
function Telvar.LuaFile:close() end
--- With "a" in the mode the file is created or kept, and the position is at its end. Otherwise "w" creates or empties it, and "+" allows both reading and writing. With "b", `write` takes any bytes, not only text.
---@param path string
---@param type string
---@return boolean
function Telvar.LuaFile:open(path, type) end
--- The next line without its end, or none at the end of the file; all the rest when `type` holds "*a". Empty on failure. It reads ahead, so the position is exact only after a `seek`.
---@param ... string
---@return string
function Telvar.LuaFile:read(...) end
--- From "set", "cur" or "end"; any other origin does not move. Gives the position.
---@param whence string
---@param ... int64
---@return int64
function Telvar.LuaFile:seek(whence, ...) end
--- Writes at the position; false on failure. Without "b", text that is not UTF-8 is mended first.
---@param info string
---@return boolean
function Telvar.LuaFile:write(info) end

---@class Telvar.UpdateErrorCode
---@field DownLoadFileError Telvar.UpdateErrorCode @read-only; The download failed.
---@field DownLoadSizeError Telvar.UpdateErrorCode @read-only; The transfer ended short of the expected size, or beyond it, or was stopped.
---@field DownloadOtherError Telvar.UpdateErrorCode @read-only; Anything else that went wrong in the transfer.
---@field GetFileSizeError Telvar.UpdateErrorCode @read-only; The server did not tell the file's size.
---@field Normal Telvar.UpdateErrorCode @read-only; Nothing.
Telvar.UpdateErrorCode = {}
--- The value that has that number.
---@param number number
---@return Telvar.UpdateErrorCode
function Telvar.UpdateErrorCode.IntToEnum(number) end

---@class Telvar.AutoUpdatePackager
---@field cur_downloaded_size int64 @The bytes of the file after the last block written.
---@field current_process_ratio number @The part of the file that is there, from 0 to 1.
---@field total_download_size int64 @The size that the file is expected to have.
Telvar.AutoUpdatePackager = {}
--- What went wrong last; Normal when nothing did.
---@return Telvar.UpdateErrorCode
function Telvar.AutoUpdatePackager:CheckError() end
--- A running transfer stops, with DownLoadSizeError.
function Telvar.AutoUpdatePackager:Close() end
--- As DownloadV2 with `cleanOldFile`: it starts again from nothing.
---@param url string
---@param size int64
---@param dir string
---@param callback Telvar.AutoUpdatePackager.callbackFun|Delegate
---@param cmd string
function Telvar.AutoUpdatePackager:Download(url, size, dir, callback, cmd) end
--- Downloads into the file `dir`; a size of 0 asks the server. Success hands `cmd` back. A failure only sets the error, and leaves the partial file for a call without `cleanOldFile` to go on from.
---@param url string
---@param size int64
---@param dir string
---@param callback Telvar.AutoUpdatePackager.callbackFun|Delegate
---@param cmd string
---@param cleanOldFile boolean
function Telvar.AutoUpdatePackager:DownloadV2(url, size, dir, callback, cmd, cleanOldFile) end
--- The bytes downloaded so far.
---@return int64
function Telvar.AutoUpdatePackager:GetCurrDownloadSize() end
--- The share downloaded so far, from 0 to 1.
---@return number
function Telvar.AutoUpdatePackager:GetDownloadRatio() end
--- What went wrong last, in words.
---@return string
function Telvar.AutoUpdatePackager:GetErrorMessage() end
--- Blocks. -1 and GetFileSizeError on failure.
---@param url string
---@return int64
function Telvar.AutoUpdatePackager:GetFileLength(url) end
--- Takes back Close, for the next transfer, and clears the error code.
function Telvar.AutoUpdatePackager:Init() end
--- False from Close until Init.
---@return boolean
function Telvar.AutoUpdatePackager:IsRun() end
--- An updater with nothing to do yet.
---@return Telvar.AutoUpdatePackager
function Telvar.AutoUpdatePackager.New() end
--- Blocks. 1 is success; a failure is logged. The new files are seen after the next restart.
---@param targetDir string
---@param srcZtp string
---@return number
function Telvar.AutoUpdatePackager:PackagePatch(targetDir, srcZtp) end
--- The same on a worker, which hands back one of the two commands. Gives 0.
---@param targetDir string
---@param srcZtp string
---@param callback Telvar.AutoUpdatePackager.callbackFun|Delegate
---@param cmdSucc string
---@param cmdFail string
---@return number
function Telvar.AutoUpdatePackager:PackagePatchV2(targetDir, srcZtp, callback, cmdSucc, cmdFail) end
--- A missing file is no error.
---@param path string
function Telvar.AutoUpdatePackager:RemoveFile(path) end
--- Forgets what went wrong.
function Telvar.AutoUpdatePackager:ResetError() end
--- If a command has been handed back, logs its error text and calls its callback.
function Telvar.AutoUpdatePackager:RunCallback() end
--- Hands a command back by hand.
---@param callback Telvar.AutoUpdatePackager.callbackFun|Delegate
---@param cmd string
---@param err string
function Telvar.AutoUpdatePackager:SetCallback(callback, cmd, err) end
--- Sets the share downloaded so far, from 0 to 1.
---@param ratio number
function Telvar.AutoUpdatePackager:setDownloadRatio(ratio) end
--- Sets the bytes downloaded so far, as the progress shows them.
---@param size int64
function Telvar.AutoUpdatePackager:setDownloadSize(size) end

---@class Telvar.VoiceManager
---@field IncrementFlag number @A counter for the scripts.
Telvar.VoiceManager = {}
--- These tell whether the file exists, and whether it is a voice file that the engine can read.
---@param filepath string
---@return boolean
function Telvar.VoiceManager.CheckCacheFile(filepath) end
--- These tell whether the file exists, and whether it is a voice file that the engine can read.
---@param path string
---@return boolean
function Telvar.VoiceManager.CheckLocationCacheFile(path) end
--- `url` is a file's id. `callback(code, fileId, path, "")`.
---@param url string
---@param filePath string
---@param callback fun(code: number, fileId: string|number|nil, filePath: string|number|nil, message: string)
function Telvar.VoiceManager.DownLoadFileRequest(url, filePath, callback) end
--- Runs the answers that have come, and reports the microphone's level; the host calls it every frame.
function Telvar.VoiceManager.Poll() end
--- Has the next VoiceInit start the engine again.
function Telvar.VoiceManager.ResetVoiceInitSign() end
--- Each does nothing: the service has no use for these three, but scripts call them.
---@param logLevel number
function Telvar.VoiceManager.SetLogLevel(logLevel) end
--- Each does nothing: the service has no use for these three, but scripts call them.
---@param isVolume number
function Telvar.VoiceManager.SetReturnVolume(isVolume) end
--- Works before VoiceInit too.
---@param url string
function Telvar.VoiceManager.SetServerInfo(url) end
--- `callback(code, path, fileId, "")`.
---@param filePath string
---@param callback fun(code: number, filePath: string?, fileId: string?, message: string?)
function Telvar.VoiceManager.UploadFileRequest(filePath, callback) end
--- `changeVolume(level)` is called in every frame in which a recording hears something.
---@param appid number
---@param key string
---@param openID string
---@param path string
---@param isTest boolean
---@param changeVolume fun(level: number)
---@param oversea boolean
---@return number
function Telvar.VoiceManager.VoiceInit(appid, key, openID, path, isTest, changeVolume, oversea) end
--- `loginCallback(code, message)` gets the engine's own code, which is 12289 for success.
---@param sUserId string
---@param sUserName string
---@param loginCallback fun(code: number, message: string)
---@param channelLoginCallback fun()
function Telvar.VoiceManager.VoiceLogin(sUserId, sUserName, loginCallback, channelLoginCallback) end
--- Each does nothing: the service has no use for these three, but scripts call them.
function Telvar.VoiceManager.VoiceLoginOut() end
--- 1 pauses; anything else resumes.
---@param state number
function Telvar.VoiceManager.VoicePause(state) end
--- Records into the file, and gives the engine's result, 0 for success. `speech` and `ext` are not used.
---@param filePath string
---@param speech boolean
---@param ext string
---@return number
function Telvar.VoiceManager.VoiceRecordStart(filePath, speech, ext) end
--- `callback(code)`.
---@param filePath string
---@param callback fun(code: number)
function Telvar.VoiceManager.VoiceRecordStartPlay(filePath, callback) end
--- `callback(code, milliseconds, path, 0, message)`, at once.
---@param callback fun(code: number, milliseconds: number, filePath: string, reserved: number, message: string)
function Telvar.VoiceManager.VoiceRecordStop(callback) end
--- Stops the playing.
function Telvar.VoiceManager.VoiceRecordStopPlay() end
--- The engine's codes of the language that a translation hears and of the one that it writes; one code twice gives the words as spoken.
---@param langueage number
---@param outlanguage number
function Telvar.VoiceManager.VoiceSpeechSetLanguage(langueage, outlanguage) end
--- Whether VoiceSpeechStart translates the speech rather than only writing it down.
---@param speechTrans boolean
function Telvar.VoiceManager.VoiceSpeechSetSpeechTrans(speechTrans) end
--- `callback(code, text, 0, path, message)`.
---@param filePath string
---@param callback fun(code: number, text: string?, reserved: number, fileId: string|number|nil, message: string)
function Telvar.VoiceManager.VoiceSpeechStart(filePath, callback) end

---@class Telvar.XxteaCipher
Telvar.XxteaCipher = {}
--- Empty when the data does not decipher.
---@param data number[]|Array<number>
---@param key? string
---@return string
function Telvar.XxteaCipher.Decrypt(data, key) end
--- The text's bytes, enciphered with the key.
---@param text string
---@param key? string
---@return Array<number>
function Telvar.XxteaCipher.Encrypt(text, key) end
--- XXTEA over UTF-8 text. The first 16 bytes of a key count, and no key means the game's own.
---@return Telvar.XxteaCipher
function Telvar.XxteaCipher.New() end

---@class Telvar.UIWrapContent : Engine.Behaviour
---@field count number @The number of data entries.
---@field cs_onInitializeItem Telvar.UIWrapContent.OnInitializeItem|Delegate @Fills an item.
---@field cs_onScrollToBegin Runtime.Action|Delegate @These follow the normalized position: the begin is the top, or the right edge.
---@field cs_onScrollToEnd Runtime.Action|Delegate @These follow the normalized position: the begin is the top, or the right edge.
---@field cullContent boolean @Deactivates the items outside the view while it scrolls.
---@field itemSize number @The step between neighbouring items along the list, in the content's units.
---@field maxIndex number @The highest place an item may jump to; equal bounds are no bounds.
---@field minIndex number @The lowest place an item may jump to; equal bounds are no bounds.
---@field onInitializeItem function @write-only; Makes the function, or nil, the `cs_` callback of the same name, and keeps it until the component is destroyed.
---@field onScrollToBegin function @write-only; Makes the function, or nil, the `cs_` callback of the same name, and keeps it until the component is destroyed.
---@field onScrollToEnd function @write-only; Makes the function, or nil, the `cs_` callback of the same name, and keeps it until the component is destroyed.
Telvar.UIWrapContent = {}
--- Reads the items from the children again, and hangs each by the edge at which the content begins. Does nothing until the scroll view has been looked for.
function Telvar.UIWrapContent:CacheChild() end
--- Releases every script function that the component holds, and forgets them.
function Telvar.UIWrapContent:DisposeLuaFunction() end
--- Scrolls by that many entries at once.
---@param _fNum number
function Telvar.UIWrapContent:Move(_fNum) end
--- As Move; a vertical list counts from the scroll view's pivot.
---@param _fNum number
function Telvar.UIWrapContent:MoveByParent(_fNum) end
--- Both lay the pool out from entry 0 again. The first reads the pool anew, the second scrolls back.
function Telvar.UIWrapContent:ResetPosition() end
--- Sizes the content. Only the first call lays the pool out and fills it.
---@param _iCount number
function Telvar.UIWrapContent:SetCount(_iCount) end
--- Without a comparison, sorts the numbers from the smallest up.
function Telvar.UIWrapContent:Sort() end
--- Fills every item where it is.
---@param updateFlags? number
function Telvar.UIWrapContent:UpdateAllItem(updateFlags) end

---@class Telvar.UIWrapAutoContent : Engine.Behaviour
---@field bottomHeight number @Below an item's texts, and added to a text that has to grow.
---@field count number @The number of data entries.
---@field cs_onInitializeItem Telvar.UIWrapAutoContent.OnInitializeItem|Delegate @Fills an item.
---@field cullContent boolean @Deactivates the items outside the view while it scrolls.
---@field itemSize number @The step between neighbouring items along the list, in the content's units.
---@field maxIndex number @The highest place an item may jump to; equal bounds are no bounds.
---@field minIndex number @The lowest place an item may jump to; equal bounds are no bounds.
---@field nodeSize number @Between items.
---@field onInitializeItem function @write-only; Makes the function, or nil, `cs_onInitializeItem`, and releases the one before.
---@field topHegight number @Above an item's texts.
Telvar.UIWrapAutoContent = {}
--- Reads the items from the children again, and hangs each by the edge at which the content begins. Does nothing until the scroll view has been looked for.
function Telvar.UIWrapAutoContent:CacheChild() end
--- Releases every script function that the component holds, and forgets them.
function Telvar.UIWrapAutoContent:DisposeLuaFunction() end
--- Places, fills and measures each item, and sizes the content.
function Telvar.UIWrapAutoContent:InitWrapAutoContent() end
--- Without a comparison, sorts the numbers from the smallest up.
function Telvar.UIWrapAutoContent:Sort() end
--- Only fills.
function Telvar.UIWrapAutoContent:UpdateAllItem() end

---@class Telvar.UIWrapCaculateHeight : Engine.Behaviour
---@field itemSize number @The least height that ResetSize gives.
Telvar.UIWrapCaculateHeight = {}
--- Gives each text its preferred height, and the block their sum.
function Telvar.UIWrapCaculateHeight:InitSize() end
--- Then pads the texts, and makes the block as tall as the box around itself and all below it.
function Telvar.UIWrapCaculateHeight:ResetSize() end

---@class Telvar.UIWrapUpdatePos : Engine.Behaviour
---@field mbIsMove boolean @By a tween, and not at once.
---@field mfMoveTime number @The seconds of such a tween.
Telvar.UIWrapUpdatePos = {}
--- Follows the middle of the target's top edge instead.
---@param bIsTop boolean
function Telvar.UIWrapUpdatePos:SetCenter(bIsTop) end
--- Follows `tagTrans` in the space of `layer`, and hides the element until it is placed.
---@param layer Engine.Transform
---@param tagTrans Engine.Transform
function Telvar.UIWrapUpdatePos:SetTarget(layer, tagTrans) end
--- Puts the element at the target's corner that faces the layer's origin.
---@param bIsUse boolean
function Telvar.UIWrapUpdatePos:SetbIsUseQuadrant(bIsUse) end
--- Places the element on the target, and shows it; without a target and a layer it does nothing.
function Telvar.UIWrapUpdatePos:Update() end

---@class Telvar.MyButton : Engine.UI.Button
---@field DEFAULT_LARGE_TIME number @What `largeDuration` of a new button is.
---@field DEFAULT_SMALL_TIME number @What `smallDuration` of a new button is.
---@field EVERY_EVENT string @As the target, lets every release through.
---@field FollowClickAction Telvar.MyButton.FollowCheck|Delegate @Asked before a press, a release and a click is handled; 0 swallows it.
---@field FollowDownAction Telvar.MyButton.FollowCheck|Delegate @Asked before a press, a release and a click is handled; 0 swallows it.
---@field FollowUpAction Telvar.MyButton.FollowCheck|Delegate @Asked before a press, a release and a click is handled; 0 swallows it.
---@field bAwake boolean @Whether its creation step has run.
---@field bIsFollowing boolean @Whether the follow gates are asked.
---@field bIsGuideClick boolean @It stays usable while the guide runs.
---@field bIsStayInGuide boolean @Whether the tutorial guide runs, letting only its target's releases through.
---@field buttonIndex number @The clicks in a row on the guide's target.
---@field buttonSound number @For scripts to read.
---@field child Engine.Transform @What grows; the button itself when there is none.
---@field clickAction function @write-only; Told of the press, release and click that pass the gates.
---@field cs_clickAction Engine.Events.Callback_Engine_EventSystem_PointerEventData|Delegate @Told of the press, release and click that pass the gates.
---@field cs_guideClickAction Engine.Events.Callback_Engine_EventSystem_PointerEventData|Delegate @Told of the press, release and click that pass the gates.
---@field cs_guideUpAction Engine.Events.Callback_Engine_EventSystem_PointerEventData|Delegate @Told of the press, release and click that pass the gates.
---@field cs_pointDownAction Engine.Events.Callback_Engine_EventSystem_PointerEventData|Delegate @Told of the press, release and click that pass the gates.
---@field cs_pointUpAction Engine.Events.Callback_Engine_EventSystem_PointerEventData|Delegate @Told of the press, release and click that pass the gates.
---@field guideClickAction function @write-only; Told of the press, release and click that pass the gates.
---@field guideUpAction function @write-only; Told of the press, release and click that pass the gates.
---@field isPress boolean @Whether it is pressed now.
---@field isRealClick boolean @While `cs_clickAction` runs.
---@field largeDuration number @Growing takes half of it.
---@field mEventData Engine.EventSystem.PointerEventData @Of the last press that passed the follow gate.
---@field m_luaFunList function[]|Array<function> @The functions that it holds until it is destroyed.
---@field pointDownAction function @write-only; Told of the press, release and click that pass the gates.
---@field pointUpAction function @write-only; Told of the press, release and click that pass the gates.
---@field scale number @Exactly 1 switches the animation off.
---@field scaleTween Motion.Tweens.Tween @The growing or shrinking that is going on.
---@field smallDuration number @How long shrinking back takes, in seconds.
---@field targetButtonName string @The name of the button that the guide waits for.
Telvar.MyButton = {}
--- Stops the growing or shrinking where it is.
function Telvar.MyButton:ClearScaleTween() end
--- Releases every script function that the component holds, and forgets them.
function Telvar.MyButton:DisposeLuaFunction() end
--- Sets `buttonIndex` back to 0.
function Telvar.MyButton.InitializeClikCount() end
--- Tells `cs_clickAction`, when the gate and the guide let the click through.
---@param e Engine.EventSystem.PointerEventData
function Telvar.MyButton:OnPointerClick(e) end
--- Grows, and tells `cs_pointDownAction`, when the gate lets the press through.
---@param e Engine.EventSystem.PointerEventData
function Telvar.MyButton:OnPointerDown(e) end
--- Shrinks, and tells the release's actions, when the gate and the guide let it through.
---@param e Engine.EventSystem.PointerEventData
function Telvar.MyButton:OnPointerUp(e) end
--- Takes the size delta of `child`.
function Telvar.MyButton:ResetSize() end
--- Sets `bIsFollowing`.
---@param following boolean
function Telvar.MyButton.SetFollowingState(following) end
--- Sets `bIsStayInGuide`.
---@param bIs boolean
function Telvar.MyButton.SetGuideState(bIs) end
--- Sets `targetButtonName`.
---@param name string
function Telvar.MyButton.SetTargetButtonName(name) end

---@class Telvar.AssetBundleLoader
Telvar.AssetBundleLoader = {}
--- Loads, blocking, and logs a failure. With `copy` the result belongs to the caller, else it is shared.
---@generic T : Engine.Object
---@param archive string
---@param type T
---@param copy? boolean
---@return T
---@overload fun(archive: string, assetName: string, type: class, instantiate?: boolean): Engine.Object
function Telvar.AssetBundleLoader.Down(archive, type, copy) end
--- These block, and log a failure. With `instantiate` the result is a copy that belongs to the caller; otherwise it is shared.
---@generic T : Engine.Object
---@param archive string
---@param assetName string
---@param type T
---@param instantiate boolean
---@return T
function Telvar.AssetBundleLoader.DownAsset(archive, assetName, type, instantiate) end
--- Loads without blocking, and calls back exactly once with (asset or none, `arg`).
---@param archive string
---@param callback Runtime.Action_object_object|Delegate
---@param arg any
---@overload fun(archive: string, name: string, type: class, callback: Runtime.Action_object_object|Delegate, arg: any)
function Telvar.AssetBundleLoader.Load(archive, callback, arg) end
--- These call back exactly once with (asset or none, arg), unless a restart comes first. That may happen before they return. An archive of scenes gives the text "scene".
---@param archive string
---@param assetName string
---@param type class
---@param callback Runtime.Action_object_object|Delegate
---@param luaFun fun(asset: Engine.Object?, arg: any)
---@param arg any
function Telvar.AssetBundleLoader.LoadAsset(archive, assetName, type, callback, luaFun, arg) end
--- These block, and log a failure. With `instantiate` the result is a copy that belongs to the caller; otherwise it is shared.
---@generic T : Engine.Object
---@param archive string
---@param assetName string
---@param type T
---@param instantiate boolean
---@return T
function Telvar.AssetBundleLoader.LuaDown(archive, assetName, type, instantiate) end
--- These call back exactly once with (asset or none, arg), unless a restart comes first. That may happen before they return. An archive of scenes gives the text "scene".
---@param archive string
---@param assetName string
---@param type class
---@param luaFun fun(asset: Engine.Object?, arg: any)
---@param arg any
function Telvar.AssetBundleLoader.LuaLoad(archive, assetName, type, luaFun, arg) end
--- Where scripts and the program load assets. Names are taken in any case. An empty asset name stands for the last name of the archive's path, and a null type for any.  Outside archive mode only blocking loads without a type succeed: they give built-in resources.
---@return Telvar.AssetBundleLoader
function Telvar.AssetBundleLoader.New() end
--- Only the editor can load by type outside archive mode, so this logs and gives nothing.
---@generic T : Engine.Object
---@param assetName string
---@param type T
---@return T
function Telvar.AssetBundleLoader.ResourcesLoadAsset(assetName, type) end
--- These block, and log a failure. With `instantiate` the result is a copy that belongs to the caller; otherwise it is shared.
---@generic T : Engine.Object
---@param path string
---@param type T
---@return T
function Telvar.AssetBundleLoader.UIAssetLoad(path, type) end

---@class Telvar.MyInputModule : Engine.EventSystem.InputModule
---@field LastPressDownTime number @read-only; These are the real times, in seconds from the start, of the last press and the last release, by which scripts tell an idle player. A change of focus resets both too.
---@field LastPressUpTime number @read-only; These are the real times, in seconds from the start, of the last press and the last release, by which scripts tell an idle player. A change of focus resets both too.
---@field OnPressDownEvent function @write-only; Each makes the function, or nil, the `cs_` callback of the same name.
---@field OnPressUpEvent function @write-only; Each makes the function, or nil, the `cs_` callback of the same name.
---@field cs_OnPressDownEvent Runtime.Action_Engine_EventSystem_PointerEventData|Delegate @These are called with the pointer's data on each press and on each release of the left button.
---@field cs_OnPressUpEvent Runtime.Action_Engine_EventSystem_PointerEventData|Delegate @These are called with the pointer's data on each press and on each release of the left button.
Telvar.MyInputModule = {}
--- Releases every script function that the component holds, and forgets them.
function Telvar.MyInputModule:DisposeLuaFunction() end
--- A new list of the data of each pointer that is active now.
---@return Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData
function Telvar.MyInputModule:GetTouchList() end
--- Sets both times to now.
function Telvar.MyInputModule.ResetLastPressDownTime() end

---@class Telvar.UIParticalOrder : Engine.Behaviour
---@field deltaOrder number @How far above their canvas the renderers sort, 1 by default. Setting it sorts them again at once.
Telvar.UIParticalOrder = {}

---@class Telvar.FileUtils
---@field Instance Telvar.FileUtils @read-only; The variant for the running platform, made on first use.
---@field IsCounterSize boolean @Whether the count is on.
---@field IsReadZtp boolean @Whether the resource packages are used at all.
---@field LoadBytesAsyncSize number @Only scripts add to this one.
---@field gmSkipZtp boolean @The no-package marker is there.
Telvar.FileUtils = {}
--- The bytes that scripts added to the count.
---@return number
function Telvar.FileUtils:GetCounterAsyncSize() end
--- The bytes counted so far.
---@return number
function Telvar.FileUtils:GetCounterSize() end
--- The root below which relative search paths lie.
---@return string
function Telvar.FileUtils:GetDefaultResRootPath() end
--- The virtual file system, through which the program and its scripts find and read their files. The open resource packages answer first; otherwise a relative name is tried in each search path. Main thread only.
---@return Telvar.FileUtils
function Telvar.FileUtils.New() end
--- Starts the count again from 0.
function Telvar.FileUtils:StartCounterSize() end
--- Stops the count, keeping what it has.
function Telvar.FileUtils:StopCounterSize() end
--- Appends a search path, unless the list holds it already.
---@param path string
function Telvar.FileUtils:addSearchPath(path) end
--- The form that the engine's loader of asset archives takes.
---@param fileName string
---@return string
function Telvar.FileUtils:fullPathForAssetBundleFilename(fileName) end
--- The name itself when a package holds it, when it is absolute and when nothing holds it.
---@param fileName string
---@return string
function Telvar.FileUtils:fullPathForFilename(fileName) end
--- `fileName` in the folder of `relativeFile`.
---@param fileName string
---@param relativeFile string
---@return string
function Telvar.FileUtils:fullPathFromRelativeFile(fileName, relativeFile) end
--- The whole file; none, logged, when it cannot be read.
---@param fileName string
---@return Array<number>
function Telvar.FileUtils:getFileData(fileName) end
--- Reads a file and hands its bytes, its name and `arg` to `readcb`; false when it cannot begin.
---@param name string
---@param readcb Runtime.Action_bytes_string_object|Delegate
---@param arg? any
---@param buildcb? Runtime.Action_string|Delegate
---@return boolean
function Telvar.FileUtils:getFileDataAsyn(name, readcb, arg, buildcb) end
--- Always none: no platform reads from a named archive.
---@param zipFilePath string
---@param fileName string
---@return Array<number>
function Telvar.FileUtils:getFileDataFromZip(zipFilePath, fileName) end
--- The two joined; empty when there is no such file.
---@param directory string
---@param filename string
---@return string
function Telvar.FileUtils:getFullPathForDirectoryAndFilename(directory, filename) end
--- `filename` below a search path, or empty when there is no such file.
---@param filename string
---@param searchPath string
---@return string
function Telvar.FileUtils:getPathForFilename(filename, searchPath) end
--- The list itself, not a copy.
---@return List<string>
function Telvar.FileUtils:getSearchPaths() end
--- Empty when the file cannot be read.
---@param filename string
---@return string
function Telvar.FileUtils:getStringFromFile(filename) end
--- The persistent data path, with a final "/".
---@return string
function Telvar.FileUtils:getWritablePath() end
--- Sets the root path, and appends it to the search paths.
---@return boolean
function Telvar.FileUtils:init() end
--- Whether the path begins with "/".
---@param path string
---@return boolean
function Telvar.FileUtils:isAbsolutePath(path) end
--- Whether a resource package holds the file, packages being on or not.
---@param filePath string
---@return boolean
function Telvar.FileUtils:isAseetbundleFileExist(filePath) end
--- Whether a resource package holds the file.
---@param filePath string
---@return boolean
function Telvar.FileUtils:isFileExist(filePath) end
--- Empties the search paths.
function Telvar.FileUtils:removeAllPaths() end
--- Forgets the full paths found so far.
function Telvar.FileUtils:removeFullPathCache() end
--- Removes a search path.
---@param path string
function Telvar.FileUtils:removeSearchPath(path) end
--- Replaces the search paths.
---@param searchPaths string[]|Array<string>
function Telvar.FileUtils:setSearchPaths(searchPaths) end

---@class Telvar.FileUtilsWin32 : Telvar.FileUtils
Telvar.FileUtilsWin32 = {}
--- The Windows player and editor: absolute paths begin with a drive letter.
---@return Telvar.FileUtilsWin32
function Telvar.FileUtilsWin32.New() end

---@class Telvar.FileUtilsMac : Telvar.FileUtils
Telvar.FileUtilsMac = {}
--- The Apple desktop player and editor.
---@return Telvar.FileUtilsMac
function Telvar.FileUtilsMac.New() end

---@class Telvar.FileUtilsIOS : Telvar.FileUtilsMac
Telvar.FileUtilsIOS = {}
--- The file services of the Apple phone player, as those of its desktop player.
---@return Telvar.FileUtilsIOS
function Telvar.FileUtilsIOS.New() end

---@class Telvar.FileUtilsAndroid : Telvar.FileUtils
Telvar.FileUtilsAndroid = {}
--- The shipped files are the entries below "assets/" in the application archive, whose names ignore case. A path that begins with that root is absolute. Damage to the archive is an error that reaches the caller.
---@return Telvar.FileUtilsAndroid
function Telvar.FileUtilsAndroid.New() end
--- Reads a file and hands its bytes, its name and `arg` to `readcb`; false when it cannot begin.
---@param name string
---@param readcb Runtime.Action_bytes_string_object|Delegate
---@param arg? any
---@param buildcb? Runtime.Action_string|Delegate
---@return boolean
function Telvar.FileUtilsAndroid:getFileDataAsyn(name, readcb, arg, buildcb) end

---@class Telvar.UIWrapAutoAligning : Engine.Behaviour
---@field Direction Telvar.UIWrapAutoAligning.eDirection @Any other value puts the element at the world's origin.
---@field TargetTrans Engine.Transform @What it keeps the element beside; without one nothing moves.
---@field bUpdate boolean @read-only; In every frame, and not only at the start.
---@field offsetX number @To the left for Left and Top, otherwise to the right.
---@field offsetY number @Upward, for every direction.
Telvar.UIWrapAutoAligning = {}
--- Places the element once, at once.
function Telvar.UIWrapAutoAligning:AutoAligning() end

---@class Telvar.UIGroupMenu : Engine.Behaviour
---@field cellSize Vector2 @Of a header.
---@field muchClose boolean @The last open one may be closed.
---@field muchOpen boolean @Several groups may be open.
---@field slipping boolean @Scrolling takes `tweenTime` seconds.
---@field spacing Vector2 @Its y is the gap between groups.
---@field startOpenMenus number[]|Runtime.Collections.Typed.List_int @The groups that the build opens.
---@field tweenTime number @The seconds of a scroll with `slipping`; 0 ends it in its first frame.
---@field viewSize Vector2 @Of the view in which the menu moves; its x is the width of the bodies.
Telvar.UIGroupMenu = {}
--- Does nothing.
function Telvar.UIGroupMenu:Reset() end
--- Builds the menu from its children, with the start groups open. The start step does that too.
function Telvar.UIGroupMenu:ResetPos() end
--- Makes that group the only one that the next build opens.
---@param index number
function Telvar.UIGroupMenu:SetStartOpenMenu(index) end
--- These lay out one group node: `rect`, or else `parent`.
---@param parent Engine.RectTransform
---@param child Engine.Transform
---@overload fun(parent: Engine.Transform, child: Engine.Transform, rect: Engine.RectTransform)
function Telvar.UIGroupMenu:addChild(parent, child) end
--- These keep the whole menu in order. `rect` is the group node, and `parent` its container.
---@param parent Engine.Transform
---@param child Engine.Transform
---@param rect Engine.RectTransform
function Telvar.UIGroupMenu:addChildWithRect(parent, child, rect) end
--- These only destroy: an item, and a group node.
---@param parent Engine.Transform
---@param obj Engine.Transform
function Telvar.UIGroupMenu:delChild(parent, obj) end
--- These keep the whole menu in order. `rect` is the group node, and `parent` its container.
---@param rect Engine.RectTransform
---@param obj Engine.Transform
function Telvar.UIGroupMenu:deleChild(rect, obj) end
--- These only destroy: an item, and a group node.
---@param rect Engine.Transform
function Telvar.UIGroupMenu:deleMenuChild(rect) end
--- `data` is the group node.
---@param data Engine.SceneObject
function Telvar.UIGroupMenu:onTopMenuClick(data) end
--- Places the group nodes from that one on.
---@param begin number
function Telvar.UIGroupMenu:resetPos(begin) end
--- Lays out a group node's body, container and items.
---@param rect Engine.RectTransform
function Telvar.UIGroupMenu:setChildMenuPos(rect) end

---@class Telvar.SpriteAnimation : Engine.Behaviour
---@field frames number @How many sprites it shows.
---@field framesPerSecond number @Frames per second.
---@field isPlaying boolean @read-only; Whether it is playing, and not paused or at its end.
---@field loop boolean @Otherwise it stops on its last frame.
---@field mFPS number @Frames per second.
---@field mLoop boolean @Otherwise it stops on its last frame.
---@field mPrefix string @The sprites' names without their numbers.
---@field namePrefix string @The sprites' names without their numbers.
Telvar.SpriteAnimation = {}
--- Sets the prefix and the number of frames, and plays from the first frame.
---@param path string
---@param count number
function Telvar.SpriteAnimation:Init(path, count) end
--- Stays on the frame that it shows.
function Telvar.SpriteAnimation:Pause() end
--- Goes on from the frame that it shows.
function Telvar.SpriteAnimation:Play() end
--- Plays from the first frame, and forgets the sprites that it has loaded.
function Telvar.SpriteAnimation:ResetToBeginning() end

---@class Telvar.AutoPlaySequence : Engine.Behaviour
---@field delay number @The game seconds before it plays.
---@field sequence Cutscene.Sequencer @The cutscene that it plays from the start.
---@field sequenceObj Engine.SceneObject @At the start, its sequencer becomes `sequence`.
Telvar.AutoPlaySequence = {}
--- Clones the template at that path, and plays its cutscene in the next frame step. Throws ArgumentError when there is no such template.
---@param path string
function Telvar.AutoPlaySequence:CreateGameObject(path) end

---@class Telvar.GameObjectUtil
---@field gPositionVec3 Vector3 @The last coordinates that a setter was given.
Telvar.GameObjectUtil = {}
--- A new root of the active scene. The answer is always 0.
---@param name string
---@return number
function Telvar.GameObjectUtil.CreateGameObject(name) end
--- The position relative to the parent, as three numbers.
---@param s Engine.SceneObject
---@return number, number, number
function Telvar.GameObjectUtil.GetLocalPosition(s) end
--- The position in the world, as three numbers.
---@param s Engine.SceneObject
---@return number, number, number
function Telvar.GameObjectUtil.GetPosition(s) end
--- Moves it to that position relative to its parent.
---@param s Engine.SceneObject
---@param x number
---@param y number
---@param z number
function Telvar.GameObjectUtil.SetLocalPosition(s, x, y, z) end
--- Moves it to (1, 1, 1) relative to its parent.
---@param s Engine.SceneObject
function Telvar.GameObjectUtil.SetLocalPositionOne(s) end
--- Moves it to its parent's origin.
---@param s Engine.SceneObject
function Telvar.GameObjectUtil.SetLocalPositionZero(s) end
--- Turns it to its parent's axes.
---@param s Engine.SceneObject
function Telvar.GameObjectUtil.SetLocalRotationIdentity(s) end
--- Gives it its own size.
---@param s Engine.SceneObject
function Telvar.GameObjectUtil.SetLocalScaleOne(s) end
--- Scales it to nothing.
---@param s Engine.SceneObject
function Telvar.GameObjectUtil.SetLocalScaleZero(s) end
--- Moves it to that position in the world.
---@param s Engine.SceneObject
---@param x number
---@param y number
---@param z number
function Telvar.GameObjectUtil.SetPosition(s, x, y, z) end
--- Moves it to the world's origin.
---@param s Engine.SceneObject
function Telvar.GameObjectUtil.SetPositionZero(s) end
--- Turns it to the world's axes.
---@param s Engine.SceneObject
function Telvar.GameObjectUtil.SetRotationIdentity(s) end
--- Both keep the local pose. Without a parent the first detaches, and the second does nothing.
---@param s Engine.SceneObject
---@param parent Engine.Transform
function Telvar.GameObjectUtil.SetTransformParent(s, parent) end
--- Both keep the local pose. Without a parent the first detaches, and the second does nothing.
---@param s Engine.SceneObject
---@param parent Engine.SceneObject
function Telvar.GameObjectUtil.SetTransformParentObj(s, parent) end

---@class Telvar.TransfromUtil
---@field gPositionVec3 Vector3 @The last coordinates that a setter was given.
Telvar.TransfromUtil = {}
--- The position relative to the parent, as three numbers.
---@param s Engine.Transform
---@return number, number, number
function Telvar.TransfromUtil.GetLocalPosition(s) end
--- The position in the world, as three numbers.
---@param s Engine.Transform
---@return number, number, number
function Telvar.TransfromUtil.GetPosition(s) end
--- Moves it to that position relative to its parent.
---@param s Engine.Transform
---@param x number
---@param y number
---@param z number
function Telvar.TransfromUtil.SetLocalPosition(s, x, y, z) end
--- Moves it to (1, 1, 1) relative to its parent.
---@param s Engine.Transform
function Telvar.TransfromUtil.SetLocalPositionOne(s) end
--- Moves it to its parent's origin.
---@param s Engine.Transform
function Telvar.TransfromUtil.SetLocalPositionZero(s) end
--- Turns it to its parent's axes.
---@param s Engine.Transform
function Telvar.TransfromUtil.SetLocalRotationIdentity(s) end
--- Gives it its own size.
---@param s Engine.Transform
function Telvar.TransfromUtil.SetLocalScaleOne(s) end
--- Scales it to nothing.
---@param s Engine.Transform
function Telvar.TransfromUtil.SetLocalScaleZero(s) end
--- Moves it to that position in the world.
---@param s Engine.Transform
---@param x number
---@param y number
---@param z number
function Telvar.TransfromUtil.SetPosition(s, x, y, z) end
--- Moves it to the world's origin.
---@param s Engine.Transform
function Telvar.TransfromUtil.SetPositionZero(s) end
--- Turns it to the world's axes.
---@param s Engine.Transform
function Telvar.TransfromUtil.SetRotationIdentity(s) end
--- Both keep the local pose. Without a parent the first detaches, and the second does nothing.
---@param s Engine.Transform
---@param parent Engine.Transform
function Telvar.TransfromUtil.SetTransformParent(s, parent) end
--- Both keep the local pose. Without a parent the first detaches, and the second does nothing.
---@param s Engine.Transform
---@param parent Engine.SceneObject
function Telvar.TransfromUtil.SetTransformParentObj(s, parent) end

---@class Telvar.QRCodeUtils : Engine.Behaviour
---@field CameraImage Engine.UI.Image @Its material shows the camera's picture.
---@field DecodeQRCodeCallback function @Is given the text each time a scan finds one.
Telvar.QRCodeUtils = {}
--- Stops the camera and forgets it.
function Telvar.QRCodeUtils.CloseWebCamera() end
--- The code is made `tem` pixels larger than the image, and half of that is cut from each side.
---@param url string
---@param image Engine.UI.RawImage
---@param tem number
function Telvar.QRCodeUtils.EncodeToTexture(url, image, tem) end
--- Opens the last rear camera. The last four are the rectangle to scan, from the picture's bottom left. Answers whether a frame has arrived already, so false is no failure.
---@param width number
---@param height number
---@param fps number
---@param sx number
---@param sy number
---@param swidth number
---@param sheight number
---@return boolean
function Telvar.QRCodeUtils.OpenWebCamera(width, height, fps, sx, sy, swidth, sheight) end
--- Pauses the camera, and the scans until ResumeDecodeQRCode; the timer goes on.
function Telvar.QRCodeUtils.PauseDecodeQRCode() end
--- Pauses the open camera; nothing while none is open.
function Telvar.QRCodeUtils.PauseWebCamera() end
--- Without a margin. None for an empty text, or a side below 1.
---@param str string
---@param width number
---@param height number
---@return Engine.Texture2D
function Telvar.QRCodeUtils.QRCodeEncodeToTexture2D(str, width, height) end
--- Starts the camera again, and the scans.
function Telvar.QRCodeUtils.ResumeDecodeQRCode() end
--- Starts the open camera; nothing while none is open.
function Telvar.QRCodeUtils.ShowWebCamera() end
--- Scans after `time` seconds, and then every `interval`. Stopping also releases the callback.
---@param time number
---@param interval number
function Telvar.QRCodeUtils:StartDecodeQRCode(time, interval) end
--- Ends the scans, and releases and clears `DecodeQRCodeCallback`.
function Telvar.QRCodeUtils:StopDecodeQRCode() end
--- Stops the open camera; nothing while none is open.
function Telvar.QRCodeUtils.StopWebCamera() end

---@class Telvar.LanMgr
Telvar.LanMgr = {}
--- "lan/OPERATOR/LANGUAGE/" and the path, when the file "list" in that folder names it; otherwise the path.
---@param filename string
---@return string
function Telvar.LanMgr.AssetBundleParseFile(filename) end
--- These give the operator, the current language, and all offered languages joined by "|". Each is empty while the overlay is not active.
---@return string
function Telvar.LanMgr.GetCurrLan() end
--- These give the operator, the current language, and all offered languages joined by "|". Each is empty while the overlay is not active.
---@return string
function Telvar.LanMgr.GetCurrYYS() end
--- These give the operator, the current language, and all offered languages joined by "|". Each is empty while the overlay is not active.
---@return string
function Telvar.LanMgr.GetSupportLans() end
--- Whether the overlay is active. The configuration is read on first use.
---@return boolean
function Telvar.LanMgr.IsSupport() end
--- The language overlay, which lets one build carry language variants of its asset archives. It is active when "lan/config" names an operator and its languages, as in "op1|zh:en". The files are read on first use.
---@return Telvar.LanMgr
function Telvar.LanMgr.New() end
--- The files are read again on next use.
function Telvar.LanMgr.Reset() end
--- Keeps the choice in the engine's preferences. False for a language that is not offered.
---@param lan string
---@return boolean
function Telvar.LanMgr.SetCurrLan(lan) end

---@class Telvar.ButtonRect : Engine.UI.MaskableGraphic
Telvar.ButtonRect = {}

---@class Telvar.Base_zt : Engine.Behaviour
Telvar.Base_zt = {}

---@class Telvar.UIWrapAutoAligning.eDirection
---@field Bottom Telvar.UIWrapAutoAligning.eDirection @read-only; Below it, with their left edges aligned.
---@field Left Telvar.UIWrapAutoAligning.eDirection @read-only; Left of it, with their tops aligned.
---@field Right Telvar.UIWrapAutoAligning.eDirection @read-only; Right of it, with their tops aligned.
---@field Top Telvar.UIWrapAutoAligning.eDirection @read-only; Above it, with their left edges aligned.
Telvar.UIWrapAutoAligning.eDirection = {}
--- The value that has that number.
---@param number number
---@return Telvar.UIWrapAutoAligning.eDirection
function Telvar.UIWrapAutoAligning.eDirection.IntToEnum(number) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Telvar.AutoUpdatePackager.callbackFun|nil
---@param self? table
---@return Delegate
function Telvar.AutoUpdatePackager.callbackFun(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Telvar.UIWrapContent.OnInitializeItem|nil
---@param self? table
---@return Delegate
function Telvar.UIWrapContent.OnInitializeItem(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Telvar.UIWrapAutoContent.OnInitializeItem|nil
---@param self? table
---@return Delegate
function Telvar.UIWrapAutoContent.OnInitializeItem(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Telvar.MyButton.FollowCheck|nil
---@param self? table
---@return Delegate
function Telvar.MyButton.FollowCheck(func, self) end
Runtime = {}

---@class Runtime.TimeSpan
---@field days number @read-only; These are its parts, as a countdown shows them. All have the sign of the whole.
---@field hours number @read-only; These are its parts, as a countdown shows them. All have the sign of the whole.
---@field milliseconds number @read-only; These are its parts, as a countdown shows them. All have the sign of the whole.
---@field minutes number @read-only; These are its parts, as a countdown shows them. All have the sign of the whole.
---@field seconds number @read-only; These are its parts, as a countdown shows them. All have the sign of the whole.
---@field totalMilliseconds number @read-only; The whole span in milliseconds.
---@field totalSeconds number @read-only; The whole span in seconds, fractions included.
Runtime.TimeSpan = {}
--- A span of that many milliseconds.
---@param milliseconds number
---@return Runtime.TimeSpan
function Runtime.TimeSpan.FromMilliseconds(milliseconds) end
--- A span of that many seconds.
---@param seconds number
---@return Runtime.TimeSpan
function Runtime.TimeSpan.FromSeconds(seconds) end
--- A span of no time, or of the days, hours, minutes and seconds given, added up.
---@return Runtime.TimeSpan
---@overload fun(days: number, hours: number, minutes: number, seconds: number): Runtime.TimeSpan
function Runtime.TimeSpan.New() end

---@class Runtime.Convert
Runtime.Convert = {}
--- The bytes that Base64 text stands for; FormatError for text that is not Base64.
---@param text string
---@return Array<number>
function Runtime.Convert.FromBase64(text) end
--- The integer that the digits of a radix of 2 to 36 give; an error unless they are all digits.
---@param digits string
---@param radix? number
---@return int64
function Runtime.Convert.FromDigits(digits, radix) end
--- Digits of either case. A last odd one is ignored.
---@param text string
---@return Array<number>
function Runtime.Convert.FromHex(text) end
--- The bytes as Base64 text.
---@param bytes number[]|Array<number>
---@return string
function Runtime.Convert.ToBase64(bytes) end
--- The digits of `value` in a radix of 2 to 36, with a minus sign when it is negative.
---@param value int64
---@param radix? number
---@return string
function Runtime.Convert.ToDigits(value, radix) end
--- The bytes as hexadecimal digits, two for each.
---@param bytes number[]|Array<number>
---@return string
function Runtime.Convert.ToHex(bytes) end
--- As TryParse, but throws FormatError.
---@param text string
---@return number
function Runtime.Convert.ToNumber(text) end

---@class Runtime.GarbageCollector
---@field bytesInUse number @read-only; The memory that the scripts use, in bytes.
---@field collectionCount number @read-only; How often the scripts' memory has been collected since the first call.
Runtime.GarbageCollector = {}
--- Runs a full garbage collection of the scripts now.
function Runtime.GarbageCollector.Collect() end

---@class Runtime.SharedObject
---@field identity number @read-only; Unique among shared objects.
Runtime.SharedObject = {}
--- A new object with an identity of its own.
---@return Runtime.SharedObject
function Runtime.SharedObject.New() end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Action|nil
---@param self? table
---@return Delegate
function Runtime.Action(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Predicate_int|nil
---@param self? table
---@return Delegate
function Runtime.Predicate_int(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Action_int|nil
---@param self? table
---@return Delegate
function Runtime.Action_int(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Comparison_int|nil
---@param self? table
---@return Delegate
function Runtime.Comparison_int(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Func_int_int|nil
---@param self? table
---@return Delegate
function Runtime.Func_int_int(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Action_float_float|nil
---@param self? table
---@return Delegate
function Runtime.Action_float_float(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Action_Engine_EventSystem_PointerEventData|nil
---@param self? table
---@return Delegate
function Runtime.Action_Engine_EventSystem_PointerEventData(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Action_bool|nil
---@param self? table
---@return Delegate
function Runtime.Action_bool(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Func_bool|nil
---@param self? table
---@return Delegate
function Runtime.Func_bool(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Action_Engine_AsyncOperation|nil
---@param self? table
---@return Delegate
function Runtime.Action_Engine_AsyncOperation(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Action_ActorAttribute|nil
---@param self? table
---@return Delegate
function Runtime.Action_ActorAttribute(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Func_Engine_EventSystem_Element_float|nil
---@param self? table
---@return Delegate
function Runtime.Func_Engine_EventSystem_Element_float(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.EventHandler|nil
---@param self? table
---@return Delegate
function Runtime.EventHandler(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Action_string|nil
---@param self? table
---@return Delegate
function Runtime.Action_string(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Action_Engine_SceneObject_object|nil
---@param self? table
---@return Delegate
function Runtime.Action_Engine_SceneObject_object(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Action_Engine_Transform|nil
---@param self? table
---@return Delegate
function Runtime.Action_Engine_Transform(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Action_object_object|nil
---@param self? table
---@return Delegate
function Runtime.Action_object_object(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Predicate_Vector3|nil
---@param self? table
---@return Delegate
function Runtime.Predicate_Vector3(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Action_Vector3|nil
---@param self? table
---@return Delegate
function Runtime.Action_Vector3(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Comparison_Vector3|nil
---@param self? table
---@return Delegate
function Runtime.Comparison_Vector3(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Predicate_Engine_EventSystem_PointerEventData|nil
---@param self? table
---@return Delegate
function Runtime.Predicate_Engine_EventSystem_PointerEventData(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Comparison_Engine_EventSystem_PointerEventData|nil
---@param self? table
---@return Delegate
function Runtime.Comparison_Engine_EventSystem_PointerEventData(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Predicate_PKAreaInfo_PKAreaUnit|nil
---@param self? table
---@return Delegate
function Runtime.Predicate_PKAreaInfo_PKAreaUnit(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Action_PKAreaInfo_PKAreaUnit|nil
---@param self? table
---@return Delegate
function Runtime.Action_PKAreaInfo_PKAreaUnit(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Comparison_PKAreaInfo_PKAreaUnit|nil
---@param self? table
---@return Delegate
function Runtime.Comparison_PKAreaInfo_PKAreaUnit(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Action_bytes_string_object|nil
---@param self? table
---@return Delegate
function Runtime.Action_bytes_string_object(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Action_WebViewResult|nil
---@param self? table
---@return Delegate
function Runtime.Action_WebViewResult(func, self) end
Runtime.Files = {}

---@class Runtime.Files.File
Runtime.Files.File = {}
--- Creates a missing file.
---@param path string
---@param content number[]|Array<number>
function Runtime.Files.File.Append(path, content) end
--- Both copy or move `from` to `to` and replace nothing there. Move takes a file or a folder.
---@param from string
---@param to string
function Runtime.Files.File.Copy(from, to) end
--- False when there was no such file.
---@param path string
---@return boolean
function Runtime.Files.File.Delete(path) end
--- Whether a file is at the path.
---@param path string
---@return boolean
function Runtime.Files.File.Exists(path) end
--- Both copy or move `from` to `to` and replace nothing there. Move takes a file or a folder.
---@param from string
---@param to string
function Runtime.Files.File.Move(from, to) end
--- The whole file.
---@param path string
---@return Array<number>
function Runtime.Files.File.ReadBytes(path) end
--- The bytes as they are.
---@param path string
---@return string
function Runtime.Files.File.ReadText(path) end
--- In bytes.
---@param path string
---@return number
function Runtime.Files.File.Size(path) end
--- Writes a whole file through a Replacement. Its folder must exist.
---@param path string
---@param content number[]|Array<number>
function Runtime.Files.File.Write(path, content) end

---@class Runtime.Files.Directory
Runtime.Files.Directory = {}
--- Every file below the folder, relative to it and sorted.
---@param folder string
---@return Array<string>
function Runtime.Files.Directory.AllFiles(folder) end
--- Adds all that `from` holds to `to`, which is made when missing and must lie outside `from`. It replaces no file, and copies links as links.
---@param from string
---@param to string
function Runtime.Files.Directory.Copy(from, to) end
--- With any missing parents.
---@param path string
function Runtime.Files.Directory.Create(path) end
--- One that holds anything is an error, unless `withContent`. It never follows a link.
---@param path string
---@param withContent? boolean
function Runtime.Files.Directory.Delete(path, withContent) end
--- Whether a folder is at the path.
---@param path string
---@return boolean
function Runtime.Files.Directory.Exists(path) end
--- These give the names of the files, or of the folders, that lie directly in the folder, sorted.
---@param folder string
---@return Array<string>
function Runtime.Files.Directory.Files(folder) end
--- These give the names of the files, or of the folders, that lie directly in the folder, sorted.
---@param folder string
---@return Array<string>
function Runtime.Files.Directory.Folders(folder) end
--- Both copy or move `from` to `to` and replace nothing there. Move takes a file or a folder.
---@param from string
---@param to string
function Runtime.Files.Directory.Move(from, to) end
Runtime.Diagnostics = {}

---@class Runtime.Diagnostics.Stopwatch
---@field elapsed Runtime.TimeSpan @read-only; A span of that many seconds.
---@field elapsedMilliseconds number @read-only; The time it has run, in milliseconds.
---@field elapsedSeconds number @read-only; The time counted, in seconds.
---@field isRunning boolean @read-only; Whether it counts now.
Runtime.Diagnostics.Stopwatch = {}
--- Measures what work really costs, so unlike the engine's clocks it is never stepped.
---@return Runtime.Diagnostics.Stopwatch
function Runtime.Diagnostics.Stopwatch.New() end
--- Stops, and counts from 0 again.
function Runtime.Diagnostics.Stopwatch:Reset() end
--- Counts from 0, running.
function Runtime.Diagnostics.Stopwatch:Restart() end
--- Goes on from the time that it has counted so far.
function Runtime.Diagnostics.Stopwatch:Start() end
--- A stopwatch that is already running from 0.
---@return Runtime.Diagnostics.Stopwatch
function Runtime.Diagnostics.Stopwatch.StartNew() end
--- Stands still, keeping the time counted.
function Runtime.Diagnostics.Stopwatch:Stop() end

---@class Runtime.Diagnostics.Process : Runtime.Components.Component
---@field arguments string @See SplitArguments.
---@field errorReceived Runtime.Diagnostics.DataReceivedHandler|Delegate @These are called with each line that the program writes to its output and to its errors.
---@field exitCode number @read-only; These throw StateError before Start and after Dispose.
---@field exited Runtime.EventHandler|Delegate @Called once the program has ended.
---@field hasExited boolean @read-only; These throw StateError before Start and after Dispose.
---@field id number @read-only; These throw StateError before Start and after Dispose.
---@field outputReceived Runtime.Diagnostics.DataReceivedHandler|Delegate @These are called with each line that the program writes to its output and to its errors.
---@field program string @The path of the program to run.
---@field workingFolder string @Where it runs; empty for the current folder.
Runtime.Diagnostics.Process = {}
--- These throw StateError before Start and after Dispose.
function Runtime.Diagnostics.Process:Kill() end
--- A process not started yet, of the program at `path` with the arguments in `line`.
---@param path? string
---@param line? string
---@return Runtime.Diagnostics.Process
function Runtime.Diagnostics.Process.New(path, line) end
--- Only once. Throws IoError when the program cannot be started.
function Runtime.Diagnostics.Process:Start() end
--- Blocks, fires the events that are still due, and gives the exit code.
---@return number
function Runtime.Diagnostics.Process:WaitForExit() end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Runtime.Diagnostics.DataReceivedHandler|nil
---@param self? table
---@return Delegate
function Runtime.Diagnostics.DataReceivedHandler(func, self) end
Runtime.Collections = {}
Runtime.Collections.Typed = {}

---@class Runtime.Collections.Typed.List_int : List<number>
Runtime.Collections.Typed.List_int = {}
--- Adds the items given at the end, in their order.
---@param items number[]|Array<number>
function Runtime.Collections.Typed.List_int:AddRange(items) end
--- Whether an item equal to the one given is in the list.
---@param item number
---@return boolean
function Runtime.Collections.Typed.List_int:Contains(item) end
--- Whether any item matches.
---@param match Runtime.Predicate_int|Delegate
---@return boolean
function Runtime.Collections.Typed.List_int:Exists(match) end
--- The first item that matches; the zero of int when none does.
---@param match Runtime.Predicate_int|Delegate
---@return number
function Runtime.Collections.Typed.List_int:Find(match) end
--- A new list of the items that match, in their order.
---@param match Runtime.Predicate_int|Delegate
---@return Runtime.Collections.Typed.List_int
function Runtime.Collections.Typed.List_int:FindAll(match) end
--- Where the first item that matches is, from 0; -1 when none does.
---@param match Runtime.Predicate_int|Delegate
---@return number
function Runtime.Collections.Typed.List_int:FindIndex(match) end
--- The last item that matches; the zero of int when none does.
---@param match Runtime.Predicate_int|Delegate
---@return number
function Runtime.Collections.Typed.List_int:FindLast(match) end
--- Where the last item that matches is, from 0; -1 when none does.
---@param match Runtime.Predicate_int|Delegate
---@return number
function Runtime.Collections.Typed.List_int:FindLastIndex(match) end
--- Calls the function with each item, in order.
---@param action Runtime.Action_int|Delegate
function Runtime.Collections.Typed.List_int:ForEach(action) end
--- Where the first item equal to the one given is, from 0; -1 when there is none.
---@param item number
---@return number
function Runtime.Collections.Typed.List_int:IndexOf(item) end
--- A list of int that scripts can lengthen and shorten: empty when made with nothing, else holding a copy of the items given.
---@return Runtime.Collections.Typed.List_int
---@overload fun(initial: number[]|Array<number>): Runtime.Collections.Typed.List_int
function Runtime.Collections.Typed.List_int.New() end
--- Removes the first item equal to the one given; whether there was one.
---@param item number
---@return boolean
function Runtime.Collections.Typed.List_int:Remove(item) end
--- Removes the items that match; how many it removed.
---@param match Runtime.Predicate_int|Delegate
---@return number
function Runtime.Collections.Typed.List_int:RemoveAll(match) end
--- Turns the order of the items around.
function Runtime.Collections.Typed.List_int:Reverse() end
--- Sorts the items by the comparison, keeping the order of equal ones. A comparison that contradicts itself gives the same items in some order.
---@param compare Runtime.Comparison_int|Delegate
---@overload fun()
function Runtime.Collections.Typed.List_int:Sort(compare) end
--- Whether every item matches; true for an empty list.
---@param match Runtime.Predicate_int|Delegate
---@return boolean
function Runtime.Collections.Typed.List_int:TrueForAll(match) end

---@class Runtime.Collections.Typed.List_Vector3 : List<Vector3>
Runtime.Collections.Typed.List_Vector3 = {}
--- Adds the items given at the end, in their order.
---@param items Vector3[]|Array<Vector3>
function Runtime.Collections.Typed.List_Vector3:AddRange(items) end
--- Whether an item equal to the one given is in the list.
---@param item Vector3
---@return boolean
function Runtime.Collections.Typed.List_Vector3:Contains(item) end
--- Whether any item matches.
---@param match Runtime.Predicate_Vector3|Delegate
---@return boolean
function Runtime.Collections.Typed.List_Vector3:Exists(match) end
--- The first item that matches; the zero of Vector3 when none does.
---@param match Runtime.Predicate_Vector3|Delegate
---@return Vector3
function Runtime.Collections.Typed.List_Vector3:Find(match) end
--- A new list of the items that match, in their order.
---@param match Runtime.Predicate_Vector3|Delegate
---@return Runtime.Collections.Typed.List_Vector3
function Runtime.Collections.Typed.List_Vector3:FindAll(match) end
--- Where the first item that matches is, from 0; -1 when none does.
---@param match Runtime.Predicate_Vector3|Delegate
---@return number
function Runtime.Collections.Typed.List_Vector3:FindIndex(match) end
--- The last item that matches; the zero of Vector3 when none does.
---@param match Runtime.Predicate_Vector3|Delegate
---@return Vector3
function Runtime.Collections.Typed.List_Vector3:FindLast(match) end
--- Where the last item that matches is, from 0; -1 when none does.
---@param match Runtime.Predicate_Vector3|Delegate
---@return number
function Runtime.Collections.Typed.List_Vector3:FindLastIndex(match) end
--- Calls the function with each item, in order.
---@param action Runtime.Action_Vector3|Delegate
function Runtime.Collections.Typed.List_Vector3:ForEach(action) end
--- Where the first item equal to the one given is, from 0; -1 when there is none.
---@param item Vector3
---@return number
function Runtime.Collections.Typed.List_Vector3:IndexOf(item) end
--- A list of Vector3 that scripts can lengthen and shorten: empty when made with nothing, else holding a copy of the items given.
---@return Runtime.Collections.Typed.List_Vector3
---@overload fun(initial: Vector3[]|Array<Vector3>): Runtime.Collections.Typed.List_Vector3
function Runtime.Collections.Typed.List_Vector3.New() end
--- Removes the first item equal to the one given; whether there was one.
---@param item Vector3
---@return boolean
function Runtime.Collections.Typed.List_Vector3:Remove(item) end
--- Removes the items that match; how many it removed.
---@param match Runtime.Predicate_Vector3|Delegate
---@return number
function Runtime.Collections.Typed.List_Vector3:RemoveAll(match) end
--- Turns the order of the items around.
function Runtime.Collections.Typed.List_Vector3:Reverse() end
--- Sorts the items by the comparison, keeping the order of equal ones. A comparison that contradicts itself gives the same items in some order.
---@param compare Runtime.Comparison_Vector3|Delegate
function Runtime.Collections.Typed.List_Vector3:Sort(compare) end
--- Whether every item matches; true for an empty list.
---@param match Runtime.Predicate_Vector3|Delegate
---@return boolean
function Runtime.Collections.Typed.List_Vector3:TrueForAll(match) end

---@class Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData : List<Engine.EventSystem.PointerEventData>
Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData = {}
--- Adds the items given at the end, in their order.
---@param items Engine.EventSystem.PointerEventData[]|Array<Engine.EventSystem.PointerEventData>
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:AddRange(items) end
--- Whether an item equal to the one given is in the list.
---@param item Engine.EventSystem.PointerEventData
---@return boolean
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:Contains(item) end
--- Whether any item matches.
---@param match Runtime.Predicate_Engine_EventSystem_PointerEventData|Delegate
---@return boolean
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:Exists(match) end
--- The first item that matches; the zero of PointerEventData when none does.
---@param match Runtime.Predicate_Engine_EventSystem_PointerEventData|Delegate
---@return Engine.EventSystem.PointerEventData
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:Find(match) end
--- A new list of the items that match, in their order.
---@param match Runtime.Predicate_Engine_EventSystem_PointerEventData|Delegate
---@return Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:FindAll(match) end
--- Where the first item that matches is, from 0; -1 when none does.
---@param match Runtime.Predicate_Engine_EventSystem_PointerEventData|Delegate
---@return number
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:FindIndex(match) end
--- The last item that matches; the zero of PointerEventData when none does.
---@param match Runtime.Predicate_Engine_EventSystem_PointerEventData|Delegate
---@return Engine.EventSystem.PointerEventData
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:FindLast(match) end
--- Where the last item that matches is, from 0; -1 when none does.
---@param match Runtime.Predicate_Engine_EventSystem_PointerEventData|Delegate
---@return number
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:FindLastIndex(match) end
--- Calls the function with each item, in order.
---@param action Runtime.Action_Engine_EventSystem_PointerEventData|Delegate
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:ForEach(action) end
--- Where the first item equal to the one given is, from 0; -1 when there is none.
---@param item Engine.EventSystem.PointerEventData
---@return number
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:IndexOf(item) end
--- A list of PointerEventData that scripts can lengthen and shorten: empty when made with nothing, else holding a copy of the items given.
---@return Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData
---@overload fun(initial: Engine.EventSystem.PointerEventData[]|Array<Engine.EventSystem.PointerEventData>): Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData.New() end
--- Removes the first item equal to the one given; whether there was one.
---@param item Engine.EventSystem.PointerEventData
---@return boolean
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:Remove(item) end
--- Removes the items that match; how many it removed.
---@param match Runtime.Predicate_Engine_EventSystem_PointerEventData|Delegate
---@return number
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:RemoveAll(match) end
--- Turns the order of the items around.
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:Reverse() end
--- Sorts the items by the comparison, keeping the order of equal ones. A comparison that contradicts itself gives the same items in some order.
---@param compare Runtime.Comparison_Engine_EventSystem_PointerEventData|Delegate
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:Sort(compare) end
--- Whether every item matches; true for an empty list.
---@param match Runtime.Predicate_Engine_EventSystem_PointerEventData|Delegate
---@return boolean
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:TrueForAll(match) end

---@class Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit : List<PKAreaInfo.PKAreaUnit>
Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit = {}
--- Adds the items given at the end, in their order.
---@param items PKAreaInfo.PKAreaUnit[]|Array<PKAreaInfo.PKAreaUnit>
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:AddRange(items) end
--- Whether an item equal to the one given is in the list.
---@param item PKAreaInfo.PKAreaUnit
---@return boolean
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:Contains(item) end
--- Whether any item matches.
---@param match Runtime.Predicate_PKAreaInfo_PKAreaUnit|Delegate
---@return boolean
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:Exists(match) end
--- The first item that matches; the zero of PKAreaUnit when none does.
---@param match Runtime.Predicate_PKAreaInfo_PKAreaUnit|Delegate
---@return PKAreaInfo.PKAreaUnit
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:Find(match) end
--- A new list of the items that match, in their order.
---@param match Runtime.Predicate_PKAreaInfo_PKAreaUnit|Delegate
---@return Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:FindAll(match) end
--- Where the first item that matches is, from 0; -1 when none does.
---@param match Runtime.Predicate_PKAreaInfo_PKAreaUnit|Delegate
---@return number
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:FindIndex(match) end
--- The last item that matches; the zero of PKAreaUnit when none does.
---@param match Runtime.Predicate_PKAreaInfo_PKAreaUnit|Delegate
---@return PKAreaInfo.PKAreaUnit
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:FindLast(match) end
--- Where the last item that matches is, from 0; -1 when none does.
---@param match Runtime.Predicate_PKAreaInfo_PKAreaUnit|Delegate
---@return number
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:FindLastIndex(match) end
--- Calls the function with each item, in order.
---@param action Runtime.Action_PKAreaInfo_PKAreaUnit|Delegate
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:ForEach(action) end
--- Where the first item equal to the one given is, from 0; -1 when there is none.
---@param item PKAreaInfo.PKAreaUnit
---@return number
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:IndexOf(item) end
--- A list of PKAreaUnit that scripts can lengthen and shorten: empty when made with nothing, else holding a copy of the items given.
---@return Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit
---@overload fun(initial: PKAreaInfo.PKAreaUnit[]|Array<PKAreaInfo.PKAreaUnit>): Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit.New() end
--- Removes the first item equal to the one given; whether there was one.
---@param item PKAreaInfo.PKAreaUnit
---@return boolean
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:Remove(item) end
--- Removes the items that match; how many it removed.
---@param match Runtime.Predicate_PKAreaInfo_PKAreaUnit|Delegate
---@return number
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:RemoveAll(match) end
--- Turns the order of the items around.
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:Reverse() end
--- Sorts the items by the comparison, keeping the order of equal ones. A comparison that contradicts itself gives the same items in some order.
---@param compare Runtime.Comparison_PKAreaInfo_PKAreaUnit|Delegate
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:Sort(compare) end
--- Whether every item matches; true for an empty list.
---@param match Runtime.Predicate_PKAreaInfo_PKAreaUnit|Delegate
---@return boolean
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:TrueForAll(match) end
Runtime.Components = {}

---@class Runtime.Components.Component : Runtime.SharedObject
---@field disposed Runtime.EventHandler|Delegate @Raised once, by the first Dispose, with the object.
---@field isDisposed boolean @read-only; Whether Dispose has been called.
Runtime.Components.Component = {}
--- Lets go of all that it holds, its listeners too. Only the first call counts.
function Runtime.Components.Component:Dispose() end
--- An object that its owner ends, rather than leave that to the collector.
---@return Runtime.Components.Component
function Runtime.Components.Component.New() end

---@class PKAreaInfo.PKAreaUnit
---@field bottom number @Its edges, in world units.
---@field left number @Its edges, in world units.
---@field right number @Its edges, in world units.
---@field top number @Its edges, in world units.
PKAreaInfo.PKAreaUnit = {}
--- A rectangle of the ground: left to right along x, bottom to top along z.
---@return PKAreaInfo.PKAreaUnit
function PKAreaInfo.PKAreaUnit.New() end
--- Its edges are outside.
---@param pos Vector3
---@return boolean
function PKAreaInfo.PKAreaUnit:PosInRect(pos) end
Cutscene = {}

---@class Cutscene.Sequencer : Engine.Behaviour
---@field afterUpdate Cutscene.Sequencer.UpdateCallback|Delegate @Around the events of each frame, with the new running time.
---@field beforeUpdate Cutscene.Sequencer.UpdateCallback|Delegate @Around the events of each frame, with the new running time.
---@field duration number @At least the time of the last event.
---@field isPlaying boolean @read-only; Whether it is playing, not paused or stopped.
---@field playbackFinished Cutscene.Sequencer.PlaybackCallback|Delegate @Each is raised when playback starts, pauses, stops, reaches the end, or the running time is set.
---@field playbackPaused Cutscene.Sequencer.PlaybackCallback|Delegate @Each is raised when playback starts, pauses, stops, reaches the end, or the running time is set.
---@field playbackStarted Cutscene.Sequencer.PlaybackCallback|Delegate @Each is raised when playback starts, pauses, stops, reaches the end, or the running time is set.
---@field playbackStopped Cutscene.Sequencer.PlaybackCallback|Delegate @Each is raised when playback starts, pauses, stops, reaches the end, or the running time is set.
---@field runningTime number @The events before the time that is set are skipped; those from then on are still to come.
---@field runningTimeSet Cutscene.Sequencer.PlaybackCallback|Delegate @Each is raised when playback starts, pauses, stops, reaches the end, or the running time is set.
Cutscene.Sequencer = {}
--- Events of one time run in the order in which they were added. One before the running time has been missed.
---@param time number
---@param callback Runtime.Action|Delegate
function Cutscene.Sequencer:AddEvent(time, callback) end
--- Stops the running time where it is, raising playbackPaused; nothing happens unless it plays.
function Cutscene.Sequencer:Pause() end
--- Goes on from the running time; after the end, from the start.
function Cutscene.Sequencer:Play() end
--- Goes back to time 0 and plays, raising playbackStarted.
function Cutscene.Sequencer:PlayFromStart() end
--- Goes back to the start. What the events have done stays done.
function Cutscene.Sequencer:Stop() end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Cutscene.Sequencer.PlaybackCallback|nil
---@param self? table
---@return Delegate
function Cutscene.Sequencer.PlaybackCallback(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Cutscene.Sequencer.UpdateCallback|nil
---@param self? table
---@return Delegate
function Cutscene.Sequencer.UpdateCallback(func, self) end
Voice = {}

---@class Voice.Engine : Voice.Extension
Voice.Engine = {}
--- Asks for the key that messages need; messageKeyApplied tells how it went.
---@param timeout number
---@return Voice.ErrorCode
function Voice.Engine:ApplyMessageKey(timeout) end
--- Fetches the recording of a file id into `path`; fileDownloaded tells how it went.
---@param fileId string
---@param path string
---@param timeout number
---@return Voice.ErrorCode
function Voice.Engine:Download(fileId, path, timeout) end
--- Starts the engine, after SetAppInfo.
---@return Voice.ErrorCode
function Voice.Engine:Initialise() end
--- Recording and playback stand still in between.
---@return Voice.ErrorCode
function Voice.Engine:Pause() end
--- Plays the recording at `path`; filePlayed tells when it has ended.
---@param path string
---@return Voice.ErrorCode
function Voice.Engine:Play(path) end
--- A listener's error comes out here, and the remaining notifications wait for the next call.
function Voice.Engine:Poll() end
--- Goes on after a Pause.
---@return Voice.ErrorCode
function Voice.Engine:Resume() end
--- The game's identity with the service, and the player's id.
---@param appId string
---@param key string
---@param openId string
---@return Voice.ErrorCode
function Voice.Engine:SetAppInfo(appId, key, openId) end
--- Messages or translation.
---@param mode Voice.Mode
---@return Voice.ErrorCode
function Voice.Engine:SetMode(mode) end
--- Records the microphone into the file at `path`, until StopRecording.
---@param path string
---@return Voice.ErrorCode
function Voice.Engine:StartRecording(path) end
--- Stops what Play started.
---@return Voice.ErrorCode
function Voice.Engine:StopPlaying() end
--- Ends the recording and closes its file.
---@return Voice.ErrorCode
function Voice.Engine:StopRecording() end
--- Sends the recording at `path`; fileUploaded brings its file id.
---@param path string
---@param timeout number
---@return Voice.ErrorCode
function Voice.Engine:Upload(path, timeout) end

---@class Voice.CompletionCode
---@field DownloadFailed Voice.CompletionCode @read-only; How a request that was accepted has ended.
---@field Downloaded Voice.CompletionCode @read-only; How a request that was accepted has ended.
---@field KeyApplied Voice.CompletionCode @read-only; How a request that was accepted has ended.
---@field PlaybackStopped Voice.CompletionCode @read-only; How a request that was accepted has ended.
---@field Played Voice.CompletionCode @read-only; How a request that was accepted has ended.
---@field Transcribed Voice.CompletionCode @read-only; How a request that was accepted has ended.
---@field TranscriptionUnavailable Voice.CompletionCode @read-only; How a request that was accepted has ended.
---@field Translated Voice.CompletionCode @read-only; How a request that was accepted has ended.
---@field TranslationUnavailable Voice.CompletionCode @read-only; How a request that was accepted has ended.
---@field UploadFailed Voice.CompletionCode @read-only; How a request that was accepted has ended.
---@field Uploaded Voice.CompletionCode @read-only; How a request that was accepted has ended.
Voice.CompletionCode = {}
--- The value that has that number.
---@param number number
---@return Voice.CompletionCode
function Voice.CompletionCode.IntToEnum(number) end

---@class Voice.ErrorCode
---@field FileUnreadable Voice.ErrorCode @read-only; What a call answers at once.
---@field FileUnwritable Voice.ErrorCode @read-only; What a call answers at once.
---@field InvalidArgument Voice.ErrorCode @read-only; What a call answers at once.
---@field NoMessageKey Voice.ErrorCode @read-only; What a call answers at once.
---@field NoMicrophone Voice.ErrorCode @read-only; What a call answers at once.
---@field NoSpeaker Voice.ErrorCode @read-only; What a call answers at once.
---@field None Voice.ErrorCode @read-only; What a call answers at once.
---@field NotInitialised Voice.ErrorCode @read-only; What a call answers at once.
---@field NotRecording Voice.ErrorCode @read-only; What a call answers at once.
---@field Unsupported Voice.ErrorCode @read-only; What a call answers at once.
---@field WrongMode Voice.ErrorCode @read-only; What a call answers at once.
Voice.ErrorCode = {}
--- The value that has that number.
---@param number number
---@return Voice.ErrorCode
function Voice.ErrorCode.IntToEnum(number) end

---@class Voice.Role
---@field Listener Voice.Role @read-only; Where a type stands: what scripts pass is read leniently, what they get is one exact kind of value.
---@field Speaker Voice.Role @read-only; Of a room's member.
Voice.Role = {}
--- The value that has that number.
---@param number number
---@return Voice.Role
function Voice.Role.IntToEnum(number) end

---@class Voice.Mode
---@field Messages Voice.Mode @read-only; Messages need one of the last two.
---@field Rooms Voice.Mode @read-only; Messages need one of the last two.
---@field Translation Voice.Mode @read-only; Messages need one of the last two.
Voice.Mode = {}
--- The value that has that number.
---@param number number
---@return Voice.Mode
function Voice.Mode.IntToEnum(number) end

---@class Voice.Extension : Voice.Notifications
Voice.Extension = {}
--- From 0 to 32767. With `fading` it sinks gradually after a peak.
---@param fading boolean
---@return number
function Voice.Extension:MicrophoneLevel(fading) end
--- One of the commands that an engine may define for itself.
---@param command number
---@param first number
---@param second number
---@return Voice.ErrorCode, Array<number>
function Voice.Extension:PrivateCommand(command, first, second) end
--- The size in bytes and the length in seconds of the recording at `path`.
---@param path string
---@return Voice.ErrorCode, number, number
function Voice.Extension:ReadFileParameters(path) end
--- Points the engine at the voice server at `url`.
---@param url string
---@return Voice.ErrorCode
function Voice.Extension:SetServerInfo(url) end
--- Asks for the text of an uploaded recording; speechTranscribed brings it.
---@param fileId string
---@param language Enum
---@param timeout number
---@return Voice.ErrorCode
function Voice.Extension:Transcribe(fileId, language, timeout) end
--- Asks for the recording at `path` translated from one language to another; speechTranslated brings it.
---@param path string
---@param source Enum
---@param target Enum
---@param type Enum
---@param timeout number
---@return Voice.ErrorCode
function Voice.Extension:Translate(path, source, target, type, timeout) end

---@class Voice.Notifications
---@field eventOccurred Voice.Notifications.EventOccurred|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field fileDownloaded Voice.Notifications.FileDownloaded|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field fileIndexed Voice.Notifications.FileIndexed|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field filePlayed Voice.Notifications.FilePlayed|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field fileUploaded Voice.Notifications.FileUploaded|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field magicVoiceSwitched Voice.Notifications.MagicVoiceSwitched|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field memberVoice Voice.Notifications.MemberVoice|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field messageKeyApplied Voice.Notifications.MessageKeyApplied|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field microphoneHeard Voice.Notifications.MicrophoneHeard|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field muteSwitchRead Voice.Notifications.MuteSwitchRead|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field playerReported Voice.Notifications.PlayerReported|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field roleChanged Voice.Notifications.RoleChanged|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field roomJoined Voice.Notifications.RoomJoined|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field roomLeft Voice.Notifications.RoomLeft|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field roomMemberChanged Voice.Notifications.RoomMemberChanged|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field roomMemberVoice Voice.Notifications.RoomMemberVoice|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field roomTextTranslated Voice.Notifications.RoomTextTranslated|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field rstsCompleted Voice.Notifications.RstsCompleted|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field speechTranscribed Voice.Notifications.SpeechTranscribed|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field speechTranslated Voice.Notifications.SpeechTranslated|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field statusUpdated Voice.Notifications.StatusUpdated|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field streamTranscribed Voice.Notifications.StreamTranscribed|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field textSpoken Voice.Notifications.TextSpoken|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field textStreamed Voice.Notifications.TextStreamed|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field translationEnabled Voice.Notifications.TranslationEnabled|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field userInfoQueried Voice.Notifications.UserInfoQueried|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field userInfoUpdated Voice.Notifications.UserInfoUpdated|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field wxMemberVoice Voice.Notifications.WxMemberVoice|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
---@field wxMembersQueried Voice.Notifications.WxMembersQueried|Delegate @Each is called in a Poll when what it is named after has happened, with the values of its type above.
Voice.Notifications = {}
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.RoomJoined|nil
---@param self? table
---@return Delegate
function Voice.Notifications.RoomJoined(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.MemberVoice|nil
---@param self? table
---@return Delegate
function Voice.Notifications.MemberVoice(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.RoomMemberVoice|nil
---@param self? table
---@return Delegate
function Voice.Notifications.RoomMemberVoice(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.RoleChanged|nil
---@param self? table
---@return Delegate
function Voice.Notifications.RoleChanged(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.StatusUpdated|nil
---@param self? table
---@return Delegate
function Voice.Notifications.StatusUpdated(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.RoomLeft|nil
---@param self? table
---@return Delegate
function Voice.Notifications.RoomLeft(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.MessageKeyApplied|nil
---@param self? table
---@return Delegate
function Voice.Notifications.MessageKeyApplied(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.FileUploaded|nil
---@param self? table
---@return Delegate
function Voice.Notifications.FileUploaded(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.FileDownloaded|nil
---@param self? table
---@return Delegate
function Voice.Notifications.FileDownloaded(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.FilePlayed|nil
---@param self? table
---@return Delegate
function Voice.Notifications.FilePlayed(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.SpeechTranscribed|nil
---@param self? table
---@return Delegate
function Voice.Notifications.SpeechTranscribed(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.StreamTranscribed|nil
---@param self? table
---@return Delegate
function Voice.Notifications.StreamTranscribed(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.EventOccurred|nil
---@param self? table
---@return Delegate
function Voice.Notifications.EventOccurred(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.MuteSwitchRead|nil
---@param self? table
---@return Delegate
function Voice.Notifications.MuteSwitchRead(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.PlayerReported|nil
---@param self? table
---@return Delegate
function Voice.Notifications.PlayerReported(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.FileIndexed|nil
---@param self? table
---@return Delegate
function Voice.Notifications.FileIndexed(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.RoomMemberChanged|nil
---@param self? table
---@return Delegate
function Voice.Notifications.RoomMemberChanged(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.SpeechTranslated|nil
---@param self? table
---@return Delegate
function Voice.Notifications.SpeechTranslated(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.TextSpoken|nil
---@param self? table
---@return Delegate
function Voice.Notifications.TextSpoken(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.TextStreamed|nil
---@param self? table
---@return Delegate
function Voice.Notifications.TextStreamed(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.RstsCompleted|nil
---@param self? table
---@return Delegate
function Voice.Notifications.RstsCompleted(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.TranslationEnabled|nil
---@param self? table
---@return Delegate
function Voice.Notifications.TranslationEnabled(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.RoomTextTranslated|nil
---@param self? table
---@return Delegate
function Voice.Notifications.RoomTextTranslated(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.UserInfoQueried|nil
---@param self? table
---@return Delegate
function Voice.Notifications.UserInfoQueried(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.WxMemberVoice|nil
---@param self? table
---@return Delegate
function Voice.Notifications.WxMemberVoice(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.WxMembersQueried|nil
---@param self? table
---@return Delegate
function Voice.Notifications.WxMembersQueried(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.UserInfoUpdated|nil
---@param self? table
---@return Delegate
function Voice.Notifications.UserInfoUpdated(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.MicrophoneHeard|nil
---@param self? table
---@return Delegate
function Voice.Notifications.MicrophoneHeard(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func Voice.Notifications.MagicVoiceSwitched|nil
---@param self? table
---@return Delegate
function Voice.Notifications.MagicVoiceSwitched(func, self) end
UIEffects = {}

---@class UIEffects.Gradient : Engine.UI.MeshEffect
---@field endColor Color @The colour at the bottom, or the right when horizontal.
---@field horizontal boolean @Runs from left to right, rather than top to bottom.
---@field startColor Color @The colour at the top, or the left when horizontal.
UIEffects.Gradient = {}
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func SDKInterface.EventCallBack|nil
---@param self? table
---@return Delegate
function SDKInterface.EventCallBack(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func DynamicLuaBehaviour.LuaFuncType|nil
---@param self? table
---@return Delegate
function DynamicLuaBehaviour.LuaFuncType(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func WebView.PageStarted|nil
---@param self? table
---@return Delegate
function WebView.PageStarted(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func WebView.PageFinished|nil
---@param self? table
---@return Delegate
function WebView.PageFinished(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func WebView.PageError|nil
---@param self? table
---@return Delegate
function WebView.PageError(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func WebView.MessageReceived|nil
---@param self? table
---@return Delegate
function WebView.MessageReceived(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func WebView.ShouldClose|nil
---@param self? table
---@return Delegate
function WebView.ShouldClose(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func WebView.KeyReceived|nil
---@param self? table
---@return Delegate
function WebView.KeyReceived(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func WebView.OrientationChanged|nil
---@param self? table
---@return Delegate
function WebView.OrientationChanged(func, self) end
--- A delegate of this type that calls the function, with the table first when one is given.
---@param func WebView.ContentProcessTerminated|nil
---@param self? table
---@return Delegate
function WebView.ContentProcessTerminated(func, self) end

---@class Engine.AnimationClip : Engine.Object
---@field events Array<Engine.AnimationEvent> @read-only; The events, in the order they were added.
---@field length number @read-only; The time of its last key.
---@field wrapMode Engine.WrapMode @What happens at its end: stop, loop, go back and forth...
Engine.AnimationClip = {}
--- Its time is clamped to the clip.
---@param event Engine.AnimationEvent
function Engine.AnimationClip:AddEvent(event) end
--- Removes every event.
function Engine.AnimationClip:ClearEvents() end

---@class Engine.AnimationState
---@field clip Engine.AnimationClip @read-only; The clip it plays.
---@field isPlaying boolean @read-only; Whether it plays now.
---@field length number @read-only; The clip's length, in seconds.
---@field name string @read-only; What the animation calls the clip.
---@field normalizedTime number @In lengths of the clip. A clip without length is always at its end.
---@field speed number @Below 0 it plays backwards.
---@field time number @Seconds on the clip's time axis. It goes on counting past the end of a clip that repeats or holds.
---@field wrapMode Engine.WrapMode @What happens at the end of the clip: stop, loop, go back and forth...
Engine.AnimationState = {}

---@class Engine.BlendWeights
---@field FourBones Engine.BlendWeights @read-only; How many of its strongest bones move a vertex.
---@field OneBone Engine.BlendWeights @read-only; How many of its strongest bones move a vertex.
---@field TwoBones Engine.BlendWeights @read-only; How many of its strongest bones move a vertex.
Engine.BlendWeights = {}
--- The value that has that number.
---@param number number
---@return Engine.BlendWeights
function Engine.BlendWeights.IntToEnum(number) end

---@class Engine.BoxCollider : Engine.Behaviour
---@field boundsMax Vector3 @read-only; The highest corner of its box in the world.
---@field boundsMin Vector3 @read-only; The lowest corner of its box in the world.
---@field center Vector3 @In the object's space.
---@field size Vector3 @The box's edges, in its own units before the object's scale.
Engine.BoxCollider = {}

---@class Engine.CapsuleCollider : Engine.Behaviour
---@field boundsMax Vector3 @read-only; The highest corner of its box in the world.
---@field boundsMin Vector3 @read-only; The lowest corner of its box in the world.
---@field center Vector3 @In the object's space.
---@field height number @With both caps.
---@field radius number @Of the round ends and the middle, in the object's own units.
Engine.CapsuleCollider = {}

---@class Engine.CharacterController : Engine.Behaviour
---@field boundsMax Vector3 @read-only; The highest corner of its box in the world.
---@field boundsMin Vector3 @read-only; The lowest corner of its box in the world.
---@field center Vector3 @In the object's space.
---@field height number @With both caps.
---@field isGrounded boolean @read-only; These tell of the latest move.
---@field radius number @Of the round ends and the middle, in the object's own units.
---@field slopeLimit number @In degrees.
---@field stepOffset number @The highest step that it takes.
---@field velocity Vector3 @read-only; These tell of the latest move.
Engine.CharacterController = {}
--- Throws StateError unless it is running, and ArgumentError for a motion that is not finite.
---@param motion Vector3
function Engine.CharacterController:Move(motion) end
--- One frame's move at that speed over the ground, falling as gravity has it.
---@param speed Vector3
function Engine.CharacterController:Walk(speed) end

---@class Engine.ClipAnimation : Engine.Behaviour
---@field clip Engine.AnimationClip @The clip that the empty name stands for. Setting it adds it under its own name.
---@field isPlaying boolean @read-only; Whether any state plays.
---@field playOnEnable boolean @Starts the default clip.
---@field states Array<Engine.AnimationState> @read-only; In the order they were added.
Engine.ClipAnimation = {}
--- Adds a state, in place of one of the same name. The empty name is the clip's own.
---@param clip Engine.AnimationClip
---@param name? string
function Engine.ClipAnimation:AddClip(clip, name) end
--- As Play, blending from what plays over `seconds`.
---@param name string
---@param seconds number
---@return boolean
function Engine.ClipAnimation:CrossFade(name, seconds) end
--- Empty when there is no such state.
---@param name? string
---@return Engine.AnimationState
function Engine.ClipAnimation:GetState(name) end
--- The state goes on from its time, and the others stop. False when there is no such state.
---@param name? string
---@return boolean
function Engine.ClipAnimation:Play(name) end
--- Removes the state of that name, if there is one.
---@param name string
function Engine.ClipAnimation:RemoveClip(name) end
--- Writes the pose now, without waiting for the animation phase.
function Engine.ClipAnimation:Sample() end
--- These rewind what they stop.
---@overload fun(name: string)
function Engine.ClipAnimation:Stop() end

---@class Engine.MeshCollider : Engine.Behaviour
---@field boundsMax Vector3 @read-only; The highest corner of its box in the world.
---@field boundsMin Vector3 @read-only; The lowest corner of its box in the world.
---@field center Vector3 @In the object's space.
---@field sharedMesh Engine.Mesh @Its own mesh, or else the mesh filter's beside it.
Engine.MeshCollider = {}

---@class Engine.MeshRenderer : Engine.Renderer
---@field isBatched boolean @read-only; Whether it is drawn in a batch of CombineStatic, which it leaves when it moves or changes its mesh.
Engine.MeshRenderer = {}
--- Static batching: merges the meshes of the running mesh renderers at and below `root`, so that neighbours with one material are drawn together. Each can still be hidden or given another material, and one that moves or changes its mesh simply leaves its batch.
---@param root Engine.SceneObject
function Engine.MeshRenderer.CombineStatic(root) end

---@class Engine.RenderTexture : Engine.Texture
---@field depthBits number @read-only; Bits of its depth buffer, as asked for, below 0 counting as 0; 0 for none.
Engine.RenderTexture = {}
--- One from the pool, with whatever it last held. Those that lie unused for some frames are destroyed. Sides below 1 count as 1, as a quarter of a tiny image would have.
---@param width number
---@param height number
---@param depthBits? number
---@return Engine.RenderTexture
function Engine.RenderTexture.GetTemporary(width, height, depthBits) end
--- Any depth bits above 0 give it a depth and stencil buffer. A size that no texture can have is logged, and the nearest possible one taken.
---@param width number
---@param height number
---@param depthBits? number
---@return Engine.RenderTexture
function Engine.RenderTexture.New(width, height, depthBits) end
--- Throws ArgumentError for a texture that is not on loan from the pool.
---@param texture Engine.RenderTexture
function Engine.RenderTexture.ReleaseTemporary(texture) end

---@class Engine.RigidBody : Engine.Behaviour
---@field drag number @The part of its speed that it loses in a second, roughly.
---@field isKinematic boolean @On: it only moves when its transform is set.
---@field mass number @Its mass, against that of the bodies it meets.
---@field useGravity boolean @Whether Physics.gravity pulls it.
---@field velocity Vector3 @These throw ArgumentError when the velocity would not be finite. A force acts for one physics step.
Engine.RigidBody = {}
--- These throw ArgumentError when the velocity would not be finite. A force acts for one physics step.
---@param force Vector3
function Engine.RigidBody:AddForce(force) end
--- These throw ArgumentError when the velocity would not be finite. A force acts for one physics step.
---@param impulse Vector3
function Engine.RigidBody:AddImpulse(impulse) end

---@class Engine.SphereCollider : Engine.Behaviour
---@field boundsMax Vector3 @read-only; The highest corner of its box in the world.
---@field boundsMin Vector3 @read-only; The lowest corner of its box in the world.
---@field center Vector3 @In the object's space.
---@field radius number @In the object's own units, before its scale.
Engine.SphereCollider = {}
--- The angle between the directions, in degrees from 0 to 180.
---@param a Vector2
---@param b Vector2
---@return number
function Vector2.Angle(a, b) end
--- A copy, which may be changed without changing `p`.
---@param p Vector2
---@return Vector2
function Vector2.Clone(p) end
--- How far apart the points are.
---@param a Vector2
---@param b Vector2
---@return number
function Vector2.Distance(a, b) end
--- The sum of the products of the numbers.
---@param p Vector2
---@param q Vector2
---@return number
function Vector2.Dot(p, q) end
--- From `p` at 0 to `q` at 1, with `t` clamped to 0..1.
---@param p Vector2
---@param q Vector2
---@param t number
---@return Vector2
function Vector2.Lerp(p, q, t) end
--- From `from` towards `to` by at most `most`, never past `to`.
---@param from Vector2
---@param to Vector2
---@param most number
---@return Vector2
function Vector2.MoveTowards(from, to, most) end
--- A value of those numbers, 0 for each that is missing.
---@param x number
---@param y number
---@return Vector2
function Vector2.New(x, y) end
--- The products of the numbers, one by one.
---@param p Vector2
---@param q Vector2
---@return Vector2
function Vector2.Scale(p, q) end
--- The angle between the directions, in degrees from 0 to 180.
---@param a Vector3
---@param b Vector3
---@return number
function Vector3.Angle(a, b) end
--- A copy, which may be changed without changing `p`.
---@param p Vector3
---@return Vector3
function Vector3.Clone(p) end
--- At right angles to both, as long as the area that they span.
---@param a Vector3
---@param b Vector3
---@return Vector3
function Vector3.Cross(a, b) end
--- How far apart the points are.
---@param a Vector3
---@param b Vector3
---@return number
function Vector3.Distance(a, b) end
--- The sum of the products of the numbers.
---@param p Vector3
---@param q Vector3
---@return number
function Vector3.Dot(p, q) end
--- From `p` at 0 to `q` at 1, with `t` clamped to 0..1.
---@param p Vector3
---@param q Vector3
---@param t number
---@return Vector3
function Vector3.Lerp(p, q, t) end
--- From `from` towards `to` by at most `most`, never past `to`.
---@param from Vector3
---@param to Vector3
---@param most number
---@return Vector3
function Vector3.MoveTowards(from, to, most) end
--- A value of those numbers, 0 for each that is missing.
---@param x number
---@param y number
---@param z number
---@return Vector3
function Vector3.New(x, y, z) end
--- The products of the numbers, one by one.
---@param p Vector3
---@param q Vector3
---@return Vector3
function Vector3.Scale(p, q) end
--- The angle between the directions, in degrees from 0 to 180.
---@param a Vector4
---@param b Vector4
---@return number
function Vector4.Angle(a, b) end
--- A copy, which may be changed without changing `p`.
---@param p Vector4
---@return Vector4
function Vector4.Clone(p) end
--- How far apart the points are.
---@param a Vector4
---@param b Vector4
---@return number
function Vector4.Distance(a, b) end
--- The sum of the products of the numbers.
---@param p Vector4
---@param q Vector4
---@return number
function Vector4.Dot(p, q) end
--- From `p` at 0 to `q` at 1, with `t` clamped to 0..1.
---@param p Vector4
---@param q Vector4
---@param t number
---@return Vector4
function Vector4.Lerp(p, q, t) end
--- From `from` towards `to` by at most `most`, never past `to`.
---@param from Vector4
---@param to Vector4
---@param most number
---@return Vector4
function Vector4.MoveTowards(from, to, most) end
--- A value of those numbers, 0 for each that is missing.
---@param x number
---@param y number
---@param z number
---@param w number
---@return Vector4
function Vector4.New(x, y, z, w) end
--- The products of the numbers, one by one.
---@param p Vector4
---@param q Vector4
---@return Vector4
function Vector4.Scale(p, q) end
--- A copy, which may be changed without changing `p`.
---@param p Quaternion
---@return Quaternion
function Quaternion.Clone(p) end
--- The sum of the products of the numbers.
---@param p Quaternion
---@param q Quaternion
---@return number
function Quaternion.Dot(p, q) end
--- The rotation that undoes `q`, which must be of length 1.
---@param q Quaternion
---@return Quaternion
function Quaternion.Inverse(q) end
Quaternion.Lerp = Quaternion.Slerp
--- A value of those numbers, 0 for each that is missing.
---@param x number
---@param y number
---@param z number
---@param w number
---@return Quaternion
function Quaternion.New(x, y, z, w) end
--- The products of the numbers, one by one.
---@param p Quaternion
---@param q Quaternion
---@return Quaternion
function Quaternion.Scale(p, q) end
--- A copy, which may be changed without changing `p`.
---@param p Color
---@return Color
function Color.Clone(p) end
--- The sum of the products of the numbers.
---@param p Color
---@param q Color
---@return number
function Color.Dot(p, q) end
--- From `p` at 0 to `q` at 1, with `t` clamped to 0..1.
---@param p Color
---@param q Color
---@param t number
---@return Color
function Color.Lerp(p, q, t) end
--- A colour of those parts, 0 for each that is missing and an opaque alpha when it is.
---@param r number
---@param g number
---@param b number
---@param a number
---@return Color
function Color.New(r, g, b, a) end
--- The products of the numbers, one by one.
---@param p Color
---@param q Color
---@return Color
function Color.Scale(p, q) end
--- Waits for the end of this frame, after it has been drawn.
function coroutine.endOfFrame() end
--- Runs `body` with the values as a coroutine that may wait, up to its first wait.
---@param body fun(...)
---@return thread
function coroutine.start(body, ...) end
--- Waits that many frames, 1 when none is given.
---@param frames? number
function coroutine.step(frames) end
--- The coroutine is not resumed again.
---@param co thread
function coroutine.stop(co) end
--- Waits that many seconds of game time.
---@param seconds number
function coroutine.wait(seconds) end

---@class Beat
local Beat = {}
--- Calls `call` at each beat, with `owner` first when there is one.
---@param call fun(...)
---@param owner? table
function Beat:Add(call, owner) end
--- Calls every listener with the beat's values; the host does this.
---@param a? number
---@param b? number
function Beat.Raise(a, b) end
--- Stops calling what Add was given; a listener removed during a beat is not called in it.
---@param call fun(...)
---@param owner? table
function Beat:Remove(call, owner) end
--- (fixedDeltaTime)
---@type Beat
FixedUpdateBeat = {}
---@type Beat
LateUpdateBeat = {}
--- (deltaTime, unscaledDeltaTime)
---@type Beat
UpdateBeat = {}

-- The functions that the host calls in the game's scripts, when the scripts have them.
--- When the game goes into the background (true) and comes back (false).
---@param paused boolean
function OnApplicationPause(paused) end
--- When the game's window gains (true) or loses (false) the focus.
---@param focused boolean
function OnApplicationFocus(focused) end

zmvc = {}
--- For each LuaBehaviour as it wakes: the table whose functions Awake, Start and OnDestroy, given the table, run its life.
---@param behaviour Telvar.LuaBehaviour
---@return table
function zmvc.behaviourCreate(behaviour) end
--- Before the scripts close, at a restart or at the end.
function zmvc.closeSocket() end

HelperFunc = {}
--- When the parts of a map that load late have all loaded.
function HelperFunc.MapDelayProcess() end
--- When a PlayUISound component starts, with its sound's id.
---@param id number
function HelperFunc.PlayUISound(id) end

GlobalFunc = {}
--- For an animation event "CallBack": its text, and the transform of the animated object.
---@param text string|nil
---@param transform Engine.Transform
function GlobalFunc.CallBackEntry(text, transform) end

udebug = {}
--- When a LuaMemoryCheck's check comes due.
function udebug.CheckLuaMemory() end
--- Right after udebug.CheckLuaMemory.
function udebug.CheckSnapshot() end

-- The modules that `require` gives: local netio = require "netio". Those that are set without `local` are globals too.

---@class bit
bit = {}
function bit.arshift(...) end
function bit.band(...) end
function bit.bnot(...) end
function bit.bor(...) end
function bit.bswap(...) end
function bit.bxor(...) end
function bit.lshift(...) end
function bit.rol(...) end
function bit.ror(...) end
function bit.rshift(...) end
function bit.tobit(...) end
function bit.tohex(...) end

---@class cjson
local cjson = {}
function cjson.decode(...) end
function cjson.decode_invalid_numbers(...) end
function cjson.decode_max_depth(...) end
function cjson.encode(...) end
function cjson.encode_invalid_numbers(...) end
function cjson.encode_keep_buffer(...) end
function cjson.encode_max_depth(...) end
function cjson.encode_number_precision(...) end
function cjson.encode_sparse_array(...) end
function cjson.new(...) end

---@class cjson_safe
local cjson_safe = {}
function cjson_safe.decode(...) end
function cjson_safe.decode_invalid_numbers(...) end
function cjson_safe.decode_max_depth(...) end
function cjson_safe.encode(...) end
function cjson_safe.encode_invalid_numbers(...) end
function cjson_safe.encode_keep_buffer(...) end
function cjson_safe.encode_max_depth(...) end
function cjson_safe.encode_number_precision(...) end
function cjson_safe.encode_sparse_array(...) end
function cjson_safe.new(...) end

---@class netio
local netio = {}
---@param host string
---@param port number
---@param timeout? number
function netio.connect(host, port, timeout) end

---@class protobuf
local protobuf = {}
function protobuf.decode(...) end
function protobuf.encode(...) end
function protobuf.register(...) end

---@class ztp
local ztp = {}
---@param Find string
function ztp.exists(Find) end
--- A file of the packages as a string; nil and the reason when it cannot be read, or when the script memory limit has no room for it.
---@param name string
function ztp.read(name) end
