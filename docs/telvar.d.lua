---@meta
-- What scripts see of the host, written by `make docs`.

---@class Vector2
---@field x number
---@field y number
Vector2 = {}
---@class Vector3
---@field x number
---@field y number
---@field z number
Vector3 = {}
---@class Vector4
---@field x number
---@field y number
---@field z number
---@field w number
Vector4 = {}
---@class Quaternion
---@field x number
---@field y number
---@field z number
---@field w number
Quaternion = {}
---@class Color
---@field r number
---@field g number
---@field b number
---@field a number
Color = {}

---@class Object @an object of the host
---@class Enum @a value of an enumeration; :ToInt() gives its number
---@field ToInt fun(self: Enum): number
---@class Delegate @a callback; + and - add and remove functions

---@class int64
int64 = {}
---@param arg1 int64
---@return boolean
function int64:Equals(arg1) end
---@param arg1 int64
---@return int64
function int64.New(arg1) end
---@return number
function int64:ToNumber() end

---@class uint64
uint64 = {}
---@param arg1 uint64
---@return boolean
function uint64:Equals(arg1) end
---@param arg1 uint64
---@return uint64
function uint64.New(arg1) end
---@return number
function uint64:ToNumber() end
---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return Quaternion
function Quaternion.Euler(arg1, arg2, arg3) end
---@param arg1 Quaternion
---@return Vector3
function Quaternion.ToEulerAngles(arg1) end
---@param arg1 number
---@param arg2 Vector3
---@return Quaternion
function Quaternion.AngleAxis(arg1, arg2) end
---@param arg1 Vector3
---@param arg2? Vector3
---@return Quaternion
function Quaternion.LookRotation(arg1, arg2) end
---@param arg1 Vector3
---@param arg2 Vector3
---@return Quaternion
function Quaternion.FromToRotation(arg1, arg2) end
---@param arg1 Quaternion
---@param arg2 Quaternion
---@param arg3 number
---@return Quaternion
function Quaternion.Slerp(arg1, arg2, arg3) end

---@class ScriptLog
---@field enabled boolean
ScriptLog = {}
---@param arg1 string
function ScriptLog.Error(arg1) end
---@param arg1 string
function ScriptLog.Info(arg1) end
---@param arg1 string
function ScriptLog.Warning(arg1) end

---@class TypewriterEffect : Engine.Behaviour
---@field callback function @write-only
---@field charsPerSecond number
---@field cs_callback Engine_Events_Callback|function
---@field myEvent Engine.Events.Event
TypewriterEffect = {}
function TypewriterEffect:DisposeLuaFunction() end
function TypewriterEffect:OnCallback() end
function TypewriterEffect:OnStart() end

---@class FitContentSize : Engine.Behaviour
---@field content Engine.RectTransform
---@field fitHeight number
---@field fitWidth number
---@field offsetHeight number
---@field offsetWidth number
---@field useUpdate boolean
FitContentSize = {}
function FitContentSize:OnEnable() end
function FitContentSize:Resize() end
function FitContentSize:SetLayoutElement() end

---@class ActorAttribute : Engine.Behaviour
---@field dictValue Dictionary
---@field getLuaActorData Runtime_Action_ActorAttribute|function
---@field oid string
ActorAttribute = {}
---@param arg1 number
function ActorAttribute:AddDelayMsg(arg1) end
---@param arg1 string
---@param arg2 number
---@param arg3 number
function ActorAttribute:AddSelfDamages(arg1, arg2, arg3) end

---@class ScaleManager : Engine.Behaviour
ScaleManager = {}
---@param arg1 Engine.Transform
---@param arg2 Engine.Transform
---@param arg3 ScaleManager.AnimScaleParam
---@return number
---@overload fun(arg1: Engine.Transform, arg2: Vector3, arg3: ScaleManager.AnimScaleParam): number
function ScaleManager.AddItem(arg1, arg2, arg3) end
---@param arg1 number
function ScaleManager.RemoveItem(arg1) end

---@class LinkedEffectControl : Engine.Behaviour
---@field releaser Engine.Transform
---@field target Engine.Transform
LinkedEffectControl = {}

---@class BlurPost : Engine.Behaviour
---@field BlurCount number
---@field BlurRatio number
---@field material Engine.Material @read-only
---@field shader Engine.Shader
BlurPost = {}

---@class UILanguage : Engine.Behaviour
---@field TextID string
UILanguage = {}

---@class MyText : Engine.UI.Text
---@field OnTextChange function @write-only
---@field cs_OnTextChange Runtime_Action_string|function
---@field text string
MyText = {}
function MyText:DisposeLuaFunction() end

---@class MyGraphicRaycaster : Engine.UI.GraphicRaycaster
---@field eventCamera Engine.Camera @read-only
---@field uiCamera Engine.Camera
MyGraphicRaycaster = {}

---@class Common
---@field CheckSmartGuide Runtime_Action_Engine_Transform|function
---@field IsCheckActive boolean
---@field IsCheckActiveInHierarchy boolean
---@field create_cb Runtime_Action_Engine_SceneObject_object|function
Common = {}
---@param arg1 Engine.Material[]
---@param arg2 Engine.Material
---@return Engine.Material[]
function Common.AddMaterial(arg1, arg2) end
---@param arg1 Vector2
---@param arg2 Vector2
---@return number
function Common.Angle2(arg1, arg2) end
---@param arg1 Engine.Transform
---@param arg2 number
function Common.ApplyAmbientLight(arg1, arg2) end
---@param arg1 Engine.AnimatorController
---@return Engine.OverrideController
function Common.AsOverrideController(arg1) end
---@param arg1 boolean
---@overload fun(arg1: boolean, arg2: string)
function Common.Assert(arg1) end
---@param arg1 number[]
---@return string
function Common.ByteToString(arg1) end
---@param arg1 Engine.Camera
---@param arg2 number
---@param arg3 number
---@param arg4 string
---@return Engine.RenderTexture
function Common.CaptureCameraTexture(arg1, arg2, arg3, arg4) end
---@param arg1 number
---@return number
function Common.ChangeAngle(arg1) end
---@param arg1 Engine.SceneObject
function Common.CheckActive(arg1) end
---@param arg1 Engine.SceneObject
function Common.ClearAnimControl(arg1) end
---@param arg1 string
function Common.ClearAnimData(arg1) end
---@param arg1 Engine.Transform
function Common.ClearChild(arg1) end
---@param arg1 string
---@param arg2 number
---@return string
function Common.ConvertDecStringToHEXString(arg1, arg2) end
---@param arg1 string
---@param arg2 number
---@return string
function Common.ConvertHEXStringToDecString(arg1, arg2) end
---@param arg1 string
---@param arg2 string
---@param arg3 string
---@return number
function Common.CopyTexture(arg1, arg2, arg3) end
---@param arg1 string
---@param arg2 any
function Common.CreateEffObj(arg1, arg2) end
---@return Vector3[]
function Common.CreateVector3List() end
---@param arg1 string
---@param arg2 Engine.SceneObject
function Common.DestroyEffObj(arg1, arg2) end
---@param arg1 Engine.SceneObject
function Common.DoRewind(arg1) end
---@param arg1 string
---@param arg2 Engine.UI.RawImage
function Common.EncodeToTexture(arg1, arg2) end
---@param arg1 number
---@param arg2 number
---@return number
function Common.FastRaycast(arg1, arg2) end
---@param arg1 string
---@return string
function Common.FormatException(arg1) end
---@param arg1 Engine.Transform
---@param arg2 boolean
---@return Vector3
function Common.GetCenter(arg1, arg2) end
---@return number
function Common.GetGCCount() end
---@param arg1 string
---@return ByteArray
function Common.GetProtoBytes(arg1) end
---@param arg1 string
---@return number
function Common.GetStringUnicodeValue(arg1) end
---@param arg1 string
---@return number
function Common.GetWordNum(arg1) end
---@param arg1 Engine.Transform
---@return Vector3[]
function Common.GetWorldCorners(arg1) end
---@param arg1 Engine.SceneObject
---@param arg2 boolean
function Common.HitSupport(arg1, arg2) end
---@param arg1 string
---@param arg2 string
---@param arg3 number
---@return number
function Common.IndexOfString(arg1, arg2, arg3) end
---@param arg1 number
---@param arg2 number
---@param arg3 boolean
---@param arg4 number
---@param arg5 number
---@param arg6 number
function Common.InitCameraShake(arg1, arg2, arg3, arg4, arg5, arg6) end
---@param arg1 Engine.Transform
---@param arg2 Engine.Transform
---@return boolean
function Common.IsAncestor(arg1, arg2) end
---@param arg1 Vector3
---@param arg2 Vector3
---@return boolean
---@overload fun(arg1: Vector3, arg2: number): boolean
function Common.IsEqual(arg1, arg2) end
---@param arg1 Engine.Animator
---@param arg2 string
---@return boolean
function Common.IsExistParameter(arg1, arg2) end
---@param arg1 Engine.Animator
---@param arg2 string
---@return boolean
function Common.IsExistState(arg1, arg2) end
---@param arg1 Vector3
---@param arg2 Vector3
---@return boolean
---@overload fun(arg1: Vector3, arg2: number): boolean
function Common.IsGreater(arg1, arg2) end
---@param arg1 Vector3
---@param arg2 number
---@return boolean
function Common.IsGreaterOrEqual(arg1, arg2) end
---@param arg1 Vector3
---@param arg2 Vector3
---@return boolean
---@overload fun(arg1: Vector3, arg2: number): boolean
function Common.IsLess(arg1, arg2) end
---@param arg1 Vector3
---@param arg2 number
---@return boolean
function Common.IsLessOrEqual(arg1, arg2) end
---@param arg1 any
---@return boolean
function Common.IsNull(arg1) end
---@param arg1 Vector3
---@param arg2 Vector3
---@return boolean
function Common.IsPositionEqual(arg1, arg2) end
---@param arg1 Vector3
---@param arg2 Vector3
---@return boolean
function Common.IsPositionNotEqual(arg1, arg2) end
---@param arg1 string
---@param arg2 string
---@param arg3 number
---@return number
function Common.LastIndexOfString(arg1, arg2, arg3) end
---@param arg1 string
---@param arg2 string
function Common.LoadWeaponAnimData(arg1, arg2) end
---@param arg1 string
function Common.Log(arg1) end
---@param arg1 Dictionary
---@param arg2 string
---@param arg3 Dictionary
function Common.LuaDictAddDict(arg1, arg2, arg3) end
---@param arg1 Dictionary
---@param arg2 string
---@param arg3 string
function Common.LuaDictAddString(arg1, arg2, arg3) end
---@param arg1 string
function Common.MessageBox(arg1) end
---@return Common
function Common.New() end
---@return Dictionary
function Common.NewDict() end
---@param arg1 Engine.AnimatorController
---@param arg2 string
---@return Engine.AnimationClip
function Common.OverrideControllerGetClip(arg1, arg2) end
---@param arg1 Engine.Animator
---@param arg2 string
---@param arg3 string
---@return boolean
function Common.OvervideAnimation(arg1, arg2, arg3) end
---@param arg1 Engine.SceneObject
---@param arg2 string
function Common.PlayAnim(arg1, arg2) end
---@param arg1 Engine.ClipAnimation
---@param arg2 string
---@param arg3 boolean
function Common.PlayAnimationForward(arg1, arg2, arg3) end
---@param arg1 Engine.ClipAnimation
---@param arg2 string
---@param arg3 boolean
function Common.PlayAnimationRewind(arg1, arg2, arg3) end
---@param arg1 string
---@param arg2 number
---@param arg3 number
---@param arg4 Color
function Common.PlayMovie(arg1, arg2, arg3, arg4) end
---@param arg1 string
function Common.PrintColor(arg1) end
---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 number
---@param arg4 number
---@return Engine.RaycastHit
function Common.Raycast(arg1, arg2, arg3, arg4) end
---@param arg1 Engine.Camera
---@param arg2 Vector3
---@param arg3 number
---@param arg4 number
---@return Engine.RaycastHit[]
function Common.RaycastAll(arg1, arg2, arg3, arg4) end
---@param arg1 Engine.Transform
---@param arg2 string
---@return Engine.Transform
function Common.RecursiveFind(arg1, arg2) end
---@param arg1 Engine.Transform
---@param arg2 number
function Common.RecursiveSetLayer(arg1, arg2) end
---@param arg1 Engine.Transform
function Common.RemoveAllChild(arg1) end
---@param arg1 string
---@param arg2 number
---@param arg3 number
---@return string
function Common.RemoveIndexString(arg1, arg2, arg3) end
---@param arg1 Engine.Material[]
---@return Engine.Material[]
function Common.RemoveMaterial(arg1) end
---@param arg1 string
---@param arg2 string
---@param arg3 string
---@return string
function Common.ReplaceString(arg1, arg2, arg3) end
---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 number
---@return string
function Common.ReplaceStringTimes(arg1, arg2, arg3, arg4) end
---@param arg1 Engine.SceneObject
---@param arg2 number
function Common.SetAnimScale(arg1, arg2) end
---@param arg1 string
---@param arg2 string
---@return boolean
function Common.StartWith(arg1, arg2) end
---@param arg1 string
---@return number[]
function Common.StringToByte(arg1) end
---@param arg1 string
---@param arg2 number
---@param arg3 number
---@return string
function Common.Substring(arg1, arg2, arg3) end
---@param arg1 string
function Common.TestLua(arg1) end
---@param arg1 string
---@param arg2 number
---@return number
function Common.ToByte(arg1, arg2) end
---@param arg1 string
---@param arg2 number
---@return number
function Common.ToDouble(arg1, arg2) end
---@param arg1 string
---@param arg2 number
---@return number
function Common.ToFloat(arg1, arg2) end
---@param arg1 string
---@param arg2 number
---@return number
---@overload fun(arg1: Enum): number
function Common.ToInt(arg1, arg2) end
---@param arg1 string
---@param arg2 number
---@return number
function Common.ToSByte(arg1, arg2) end
---@param arg1 string
---@param arg2 number
---@return number
function Common.ToShort(arg1, arg2) end
---@param arg1 string
---@param arg2 number
---@return number
function Common.ToUInt(arg1, arg2) end
---@param arg1 string
---@param arg2 number
---@return number
function Common.ToUShort(arg1, arg2) end
---@param arg1 Engine.SceneObject
---@param arg2 string
---@param arg3 number
---@param arg4 number
---@param arg5 string
---@return Motion.Tweens.Tweener
function Common.UITween(arg1, arg2, arg3, arg4, arg5) end
function Common.Vibrate() end
---@param arg1 string
---@param arg2 string
function Common.WriteFile(arg1, arg2) end

---@class MathUtility
MathUtility = {}
---@param arg1 Engine.Transform
---@param arg2 number
---@param arg3 number
---@param arg4 Engine.Transform
---@param arg5 Vector3
---@return boolean
function MathUtility.CollisionCylinder(arg1, arg2, arg3, arg4, arg5) end
---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 number
---@param arg4 Vector3
---@param arg5 number
---@param arg6 number
---@return boolean
function MathUtility.CollisionFan(arg1, arg2, arg3, arg4, arg5, arg6) end
---@param arg1 Engine.Transform
---@param arg2 Vector3
---@param arg3 Vector3
---@param arg4 Engine.Transform
---@param arg5 Vector3
---@return boolean
---@overload fun(arg1: Engine.Transform, arg2: Vector3, arg3: Engine.Transform, arg4: Vector3): boolean
function MathUtility.CollisionRectangle(arg1, arg2, arg3, arg4, arg5) end
---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return number
function MathUtility.CrossProduct(arg1, arg2, arg3, arg4) end
---@param arg1 Vector3
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 Vector3
---@param arg6 number
---@param arg7 Vector3
---@return boolean
function MathUtility.CylinderHitDefineCollision(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end
---@param arg1 Vector3
---@param arg2 Vector3
---@return number
---@overload fun(arg1: Vector3, arg2: number, arg3: number): number
function MathUtility.DistanceXZ(arg1, arg2) end
---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return number
function MathUtility.DotXZ(arg1, arg2, arg3, arg4) end
---@param arg1 Vector3
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@param arg7 Vector3
---@param arg8 number
---@param arg9 Vector3
---@return boolean
function MathUtility.FanDefineCollision(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9) end
---@param arg1 Vector3
---@param arg2 number
---@param arg3 Vector3
---@param arg4 Vector3
---@param arg5 number
---@param arg6 Vector3
---@return boolean
function MathUtility.RectangleHitDefineCollision(arg1, arg2, arg3, arg4, arg5, arg6) end
---@param arg1 Vector3
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 Vector3
---@param arg7 number
---@param arg8 Vector3
---@return boolean
function MathUtility.RingHitDefineCollision(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8) end
---@param arg1 Vector2
---@param arg2 number
---@return Vector2
---@overload fun(arg1: number, arg2: number, arg3: number): number, number
function MathUtility.Rotate(arg1, arg2) end

---@class ResourceMgr
---@field Instance ResourceMgr @read-only
---@field taskCount number @read-only
ResourceMgr = {}
---@param arg1 string
---@param arg2 string
---@param arg3 Engine.Object
---@param arg4 boolean
---@return boolean
function ResourceMgr:AddCacheObjectAndUnloadAsset(arg1, arg2, arg3, arg4) end
---@param arg1 string
function ResourceMgr:AddMemRes(arg1) end
---@param arg1 string
---@return boolean
function ResourceMgr:AddSaveRes(arg1) end
---@param arg1 string
---@param arg2 string
---@return boolean
function ResourceMgr:AddSaveResAndDepend(arg1, arg2) end
---@param arg1 string
---@return boolean
function ResourceMgr:CheckIsDoneAll(arg1) end
function ResourceMgr:ClearCacheObjects() end
function ResourceMgr:ClearSaveRes() end
---@param arg1 string
---@return Object
function ResourceMgr:FindAssetBundle(arg1) end
---@param arg1 string
---@param arg2 string
---@return Engine.Object
function ResourceMgr:GetCacheObject(arg1, arg2) end
---@param arg1 string
---@return string[]
function ResourceMgr:GetDependFileArray(arg1) end
---@param arg1 string
---@return string[]
function ResourceMgr:GetDependFileList(arg1) end
---@return string
function ResourceMgr:GetLogInfo() end
---@param arg1 string
---@param arg2 string
---@param arg3 class
---@return any
function ResourceMgr:GetObject(arg1, arg2, arg3) end
---@param arg1 string
---@param arg2 string
---@param arg3 class
---@return Engine.AssetRequest
function ResourceMgr:GetObjectAsync(arg1, arg2, arg3) end
function ResourceMgr:Init() end
---@param arg1 string
---@param arg2 string
---@return boolean
function ResourceMgr:IsDependFile(arg1, arg2) end
---@param arg1 string
---@return boolean
function ResourceMgr:IsExist(arg1) end
---@param arg1 string
---@param arg2 string
---@param arg3 class
---@param arg4 Runtime_Action_object_object|function
---@param arg5 function
---@param arg6 any
---@param arg7? boolean
function ResourceMgr.Load(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end
---@param arg1 string
---@param arg2 string
---@param arg3 class
---@param arg4? boolean
---@return any
function ResourceMgr.LoadImme(arg1, arg2, arg3, arg4) end
---@return ResourceMgr
function ResourceMgr.New() end
---@param arg1 string
---@param arg2 Engine.Object
---@param arg3 boolean
function ResourceMgr:OnLoadABFinish(arg1, arg2, arg3) end
---@param arg1 string
function ResourceMgr:RemoveCacheObject(arg1) end
function ResourceMgr:ResetFileRefCount() end
function ResourceMgr:Restart() end
---@param arg1 boolean
function ResourceMgr:UnloadAll(arg1) end
---@param arg1 Object
---@param arg2 boolean
---@param arg3 boolean
function ResourceMgr:UnloadAssetBundle(arg1, arg2, arg3) end
---@param arg1 string
---@param arg2 string
---@param arg3 boolean
function ResourceMgr:UnloadResAndDepend(arg1, arg2, arg3) end
function ResourceMgr:Update() end
---@param arg1 string
---@param arg2 boolean
---@return boolean
function ResourceMgr:UpdateFileRefCount(arg1, arg2) end
---@param arg1 string
---@param arg2 string
---@param arg3 boolean
---@return boolean
function ResourceMgr:UpdateRefCountAndDepend(arg1, arg2, arg3) end
function ResourceMgr:printLog() end

---@class uActor
uActor = {}
---@param arg1 string
---@param arg2 Engine.Transform
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@param arg7 number
function uActor.DebugMesh(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end
---@param arg1 string
function uActor.DestroyActor(arg1) end
---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 Color
---@param arg4 number
function uActor.DrawLine(arg1, arg2, arg3, arg4) end
---@return uActor
function uActor.New() end
---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@param arg7 number
function uActor.ShowBox(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end
---@param arg1 number
function uActor.Sleep(arg1) end

---@class SkinnedMeshBone : Engine.Behaviour
---@field bones string[]
SkinnedMeshBone = {}

---@class SkinnedMeshHelper
SkinnedMeshHelper = {}
---@param arg1 Engine.SkinnedMeshRenderer
---@param arg2 Engine.SkinnedMeshRenderer
---@param arg3 string[]
---@param arg4 Engine.Transform
---@return boolean
---@overload fun(arg1: Engine.SkinnedMeshRenderer, arg2: Engine.SkinnedMeshRenderer, arg3: Engine.Transform): boolean
function SkinnedMeshHelper.ChangeMesh(arg1, arg2, arg3, arg4) end
---@param arg1 Engine.Transform
---@param arg2 Dictionary
function SkinnedMeshHelper.FillTrans(arg1, arg2) end
---@return SkinnedMeshHelper
function SkinnedMeshHelper.New() end

---@class SceneLogic : Engine.Behaviour
---@field Instance SceneLogic @read-only
SceneLogic = {}
---@param arg1 Runtime_Action|function
function SceneLogic:RegisterLoadFinishAction(arg1) end

---@class uMap
---@field lastMapID number
---@field mapName string
uMap = {}
---@param arg1 number
function uMap.AddDoor(arg1) end
---@param arg1 number
---@param arg2 number
---@return number
---@overload fun(arg1: Vector3): boolean
function uMap.CanMove(arg1, arg2) end
---@param arg1 number
---@param arg2 number
---@return number
function uMap.CanMove2(arg1, arg2) end
function uMap.ClearDoor() end
---@param arg1 number
---@param arg2 number
---@return Vector3
function uMap.GetFloorPosition(arg1, arg2) end
---@return MapInfo
function uMap.GetMapInfo() end
---@param arg1 number
function uMap.LoadMapPathing(arg1) end
---@param arg1 string
---@return PKAreaInfo
function uMap.LoadPKAreaInfo(arg1) end
---@param arg1 Vector3
---@param arg2 Vector3
---@return Vector3[]
function uMap.Pathing(arg1, arg2) end
function uMap.ReleaseMapPathing() end
---@param arg1 number
function uMap.RemoveDoor(arg1) end
---@param arg1 Vector3
---@param arg2 Vector3
---@return number, number, number
function uMap.mapLineMove(arg1, arg2) end

---@class MapInfo
---@field GirdX number @read-only
---@field GirdY number @read-only
---@field Height number @read-only
---@field OffsetX number @read-only
---@field OffsetY number @read-only
---@field OffsetZ number @read-only
---@field Width number @read-only
MapInfo = {}
---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@param arg7 number
---@return MapInfo
function MapInfo.New(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@class PKAreaInfo
---@field _lstAreas PKAreaInfo.PKAreaUnit[]
---@field eAreaFlag number
---@field eAreasFlag number
---@field lstAreas PKAreaInfo.PKAreaUnit[] @read-only
---@field nSceneID number
PKAreaInfo = {}
---@return PKAreaInfo
function PKAreaInfo.New() end

---@class DynamicLuaBehaviour : Engine.Behaviour
---@field usingFixedUpdate boolean
---@field usingLateUpdate boolean
---@field usingUpdate boolean
DynamicLuaBehaviour = {}
---@param arg1 string
---@param arg2 DynamicLuaBehaviour_LuaFuncType|function
function DynamicLuaBehaviour:RegisterEvent(arg1, arg2) end

---@class UIFollowModel : Engine.Behaviour
---@field isForbitUpdate boolean
---@field mCacheCamera Engine.Camera
---@field offset Vector3
---@field target Engine.Transform
UIFollowModel = {}
function UIFollowModel:LateUpdate() end
function UIFollowModel:UpdatePosition() end

---@class FollowModel : Engine.Behaviour
---@field isForbitUpdate boolean
---@field mCacheCamera Engine.Camera
---@field offset Vector3
---@field target Engine.Transform
FollowModel = {}
function FollowModel:LateUpdate() end
function FollowModel:UpdatePosition() end

---@class HudInfo : Engine.Behaviour
---@field image_camp Engine.UI.Image
---@field node_autofight Engine.Transform
---@field node_flytext Engine.Transform
---@field node_follow Engine.Transform
---@field node_guild Engine.Transform
---@field node_hp Engine.Transform
---@field node_info Engine.Transform
---@field node_name Engine.Transform
---@field node_show Engine.Transform
---@field node_talk Engine.Transform
---@field node_title Engine.Transform
---@field shadow_guild Engine.UI.Shadow
---@field shadow_name Engine.UI.Shadow
---@field shadow_title Engine.UI.Shadow
---@field slider_hp Engine.UI.Slider
---@field text_guild Engine.UI.Text
---@field text_name Engine.UI.Text
---@field text_title Engine.UI.Text
HudInfo = {}

---@class CameraPathCtrl : Engine.Behaviour
---@field aniCamera Engine.Transform
---@field isStartPlay boolean
---@field lookTarget Engine.Transform
---@field pathAnimator Engine.SceneObject
---@field totalPlayingTime number
CameraPathCtrl = {}
---@param arg1 boolean
---@param arg2 boolean
---@param arg3 boolean
---@param arg4 boolean
---@param arg5 boolean
function CameraPathCtrl:IsCallLuaFunc(arg1, arg2, arg3, arg4, arg5) end
function CameraPathCtrl:OnAnimationFinished() end
function CameraPathCtrl:OnAnimationLooped() end
function CameraPathCtrl:OnAnimationPaused() end
function CameraPathCtrl:OnAnimationPingPonged() end
function CameraPathCtrl:OnAnimationStarted() end
function CameraPathCtrl:OnAnimationStopped() end
---@param arg1 number
function CameraPathCtrl:OnPointReachedByNumber(arg1) end
function CameraPathCtrl:PlayAni() end
---@param arg1 Engine.Transform
function CameraPathCtrl:SetLookTarget(arg1) end
---@param arg1 function
---@param arg2 function
---@param arg3 function
---@param arg4 function
---@param arg5 function
function CameraPathCtrl:SetLuaFunc(arg1, arg2, arg3, arg4, arg5) end
---@param arg1 Engine.SceneObject
---@param arg2 Engine.Transform
function CameraPathCtrl:SetPathCam(arg1, arg2) end
function CameraPathCtrl:Update() end

---@class ViewCullSystem
ViewCullSystem = {}
---@param arg1 Engine.SceneObject
---@param arg2 number
function ViewCullSystem:AddElement(arg1, arg2) end
---@return ViewCullSystem
function ViewCullSystem.GetInstance() end
function ViewCullSystem:RemoveAllElement() end
---@param arg1 Engine.SceneObject
function ViewCullSystem:RemoveElement(arg1) end
function ViewCullSystem:Reset() end
---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 number
function ViewCullSystem:SetViewPosInfo(arg1, arg2, arg3) end
function ViewCullSystem:init() end
function ViewCullSystem:update() end

---@class ObjectCullSystem
---@field nodisplay_list ObjectFlags
ObjectCullSystem = {}
---@param arg1 Engine.SceneObject
function ObjectCullSystem:AddElement(arg1) end
function ObjectCullSystem:ClearElements() end
---@return ObjectCullSystem
function ObjectCullSystem.GetInstance() end
---@param arg1 Engine.SceneObject
function ObjectCullSystem:RemoveElement(arg1) end
---@param arg1 number
function ObjectCullSystem:SetVisibleRatio(arg1) end
function ObjectCullSystem:SortList() end
function ObjectCullSystem:init() end

---@class UpdateRotation : Engine.Behaviour
---@field rotation Vector3
UpdateRotation = {}

---@class TurbulencePost : Engine.Behaviour
---@field MaskCenter Vector2
---@field MaskSize Vector2
---@field MoveForce number
---@field MoveSpeed number
---@field ScaleForce number
---@field is_local boolean
---@field material Engine.Material @read-only
---@field noiseTex Engine.Texture
---@field shader Engine.Shader
TurbulencePost = {}

---@class ScreenWater : Engine.Behaviour
---@field Intens number
---@field Speed number
---@field WaterFlows Engine.Texture
---@field WaterMask Engine.Texture
---@field WetScreen Engine.Texture
---@field shaderRGB Engine.Shader
ScreenWater = {}

---@class LightEffectPost : Engine.Behaviour
---@field is_Effect boolean
---@field lightColor Color
---@field lightInfo Vector4
---@field shader Engine.Shader
LightEffectPost = {}

---@class LightWeatherEffect : Engine.Behaviour
---@field interval_time Vector2
---@field is_Curve boolean
---@field is_random boolean
---@field lightCurve Engine.Curve
---@field lightEffectCount number
---@field lightEffectIntevalPower number
LightWeatherEffect = {}

---@class Looper : Engine.Behaviour
Looper = {}
function Looper:Stop() end

---@class GrayPost : Engine.Behaviour
---@field GrayRatio number
---@field material Engine.Material @read-only
---@field shader Engine.Shader
GrayPost = {}

---@class BloomPost : Engine.Behaviour
---@field BloomRatio number
---@field baseintensity number
---@field bloomhighshader Engine.Shader
---@field bloomintensity number
---@field blurOffset Vector4
---@field highBlurOffset Vector4
---@field s_blurshader Engine.Shader
BloomPost = {}

---@class DepthofFieldPost : Engine.Behaviour
---@field BlurCount number
---@field BlurRatio number
---@field DepthFar number
---@field DepthNear number
---@field DepthRatio number
---@field OpenDepthMaxDistance number
---@field blurShader Engine.Shader
---@field isDisplayDepth number
---@field material Engine.Material @read-only
---@field shader Engine.Shader
DepthofFieldPost = {}

---@class GrassSystem
GrassSystem = {}
function GrassSystem:ClearAll() end
---@return GrassSystem
function GrassSystem.GetInstance() end
---@param arg1 Engine.SceneObject
function GrassSystem:SetLayer(arg1) end
---@param arg1 Engine.Transform
function GrassSystem:SetMoveNode(arg1) end
---@param arg1 boolean
function GrassSystem:SetTargetMoveStatus(arg1) end
---@param arg1 number
function GrassSystem:Update(arg1) end

---@class SDKInterface : Engine.Behaviour
---@field Instance SDKInterface @read-only
---@field k5 string
SDKInterface = {}
---@param arg1 string
function SDKInterface.AddHttpLog(arg1) end
---@param arg1 string
---@param arg2 SDKInterface_EventCallBack|function
---@return boolean
function SDKInterface:AddLuaCallBack(arg1, arg2) end
---@param arg1 string
function SDKInterface:CallluaCallBack(arg1) end
function SDKInterface.ChangeAccount() end
function SDKInterface:ClearAll() end
---@param arg1 string
function SDKInterface.Copy2Clipboard(arg1) end
---@return number
function SDKInterface.GetAvailableMemory() end
---@return number
function SDKInterface.GetCpsChannel() end
---@return number
function SDKInterface.GetDeviceBattery() end
---@param arg1 string
---@return string
function SDKInterface.GetDeviceInfo(arg1) end
---@return boolean
function SDKInterface.GetIsArm64() end
---@return string
function SDKInterface.GetLoginChannel() end
---@return number
function SDKInterface.GetScreenBrightness() end
---@return number
function SDKInterface.GetUsedMemory() end
---@return string
function SDKInterface.GetUserAccount() end
---@return string
function SDKInterface.GetVestoSDKChannel() end
---@return boolean
function SDKInterface.IsAutoBrightness() end
function SDKInterface:OnDestory() end
---@param arg1 string
function SDKInterface:PLog(arg1) end
---@param arg1 string
function SDKInterface.PostInfoVestoLogin(arg1) end
---@param arg1 string
function SDKInterface.PostInfoVestoRegister(arg1) end
---@param arg1 string
---@param arg2 string
function SDKInterface.Purchase(arg1, arg2) end
function SDKInterface.PurchaseVerify() end
---@param arg1 string
function SDKInterface:RemoveLuaCallBack(arg1) end
---@param arg1 string
function SDKInterface:SendHttpLog(arg1) end
function SDKInterface:SendLog() end
---@param arg1 number
function SDKInterface:SetLogLimit(arg1) end
---@param arg1 string
function SDKInterface:SetLogURL(arg1) end
---@param arg1 number
function SDKInterface.SetScreenBrightness(arg1) end
function SDKInterface.StartAutoBrightness() end
---@param arg1 number
---@param arg2 number
function SDKInterface:StartSendLog(arg1, arg2) end
function SDKInterface.StopAutoBrightness() end
---@param arg1 string
---@param arg2 boolean
function SDKInterface.SubmitUserInfoData(arg1, arg2) end
---@return string
function SDKInterface.VestoSDKChannel() end
---@param arg1 string
function SDKInterface.advanceFeatures(arg1) end
---@param arg1 string
function SDKInterface.doLogin(arg1) end
function SDKInterface.doLogout() end
function SDKInterface.exit() end
---@return string
function SDKInterface.getClipboardText() end
---@return boolean
function SDKInterface.hasChangeAccount() end
---@return boolean
function SDKInterface.hasLogout() end
---@param arg1 string
---@return number
function SDKInterface.isInstalledPackage(arg1) end
---@return boolean
function SDKInterface.isNotificationOpen() end
---@param arg1 string
function SDKInterface.openWebPage(arg1) end
---@param arg1 string
---@return boolean
function SDKInterface.registNotification(arg1) end
---@param arg1 string
---@return boolean
function SDKInterface.shareCheckCondition(arg1) end
---@param arg1 string
---@return boolean
function SDKInterface.shareSendMusic(arg1) end
---@param arg1 string
---@return boolean
function SDKInterface.shareSendPhoto(arg1) end
---@param arg1 string
---@return boolean
function SDKInterface.shareSendVideo(arg1) end
---@param arg1 string
---@return boolean
function SDKInterface.shareSendWebpage(arg1) end
---@param arg1 string
---@return boolean
function SDKInterface.shareSetup(arg1) end
---@param arg1 string
---@param arg2 string
function SDKInterface.shareShowAlert(arg1, arg2) end
function SDKInterface.showExitView() end

---@class ObjectFactory
---@field Instance ObjectFactory @read-only
ObjectFactory = {}
---@param arg1 string
---@param arg2 Runtime_Action_Engine_SceneObject_object|function
---@param arg3 any
function ObjectFactory:CreateObject(arg1, arg2, arg3) end
function ObjectFactory:DestroyAll() end
---@param arg1 string
function ObjectFactory:DestroyObj(arg1) end
---@param arg1 string
---@param arg2 Engine.SceneObject
function ObjectFactory:DestroyObject(arg1, arg2) end
function ObjectFactory:Init() end
---@return ObjectFactory
function ObjectFactory.New() end
function ObjectFactory:Restart() end
function ObjectFactory:Update() end

---@class uPreLoadAsset
---@field funCheckPreLoadAssets Runtime_Action|function
uPreLoadAsset = {}
---@param arg1 string
---@param arg2 boolean
---@return boolean
function uPreLoadAsset.AddMapLoadAssetFileName(arg1, arg2) end
---@param arg1 string
---@param arg2 boolean
---@return boolean
function uPreLoadAsset.AddPreLoadAssetFileName(arg1, arg2) end
---@param arg1 string
function uPreLoadAsset.AddSaveLoadAssetFileAndDepend(arg1) end
---@param arg1 string
---@return boolean
function uPreLoadAsset.AddSaveLoadAssetFileName(arg1) end
function uPreLoadAsset.CheckPreLoadAssets() end
function uPreLoadAsset.ClearAssetFileList() end
---@return string[]
function uPreLoadAsset.GetMapLoadAssets() end
function uPreLoadAsset.StartPreLoadAssets() end
function uPreLoadAsset.StopPreLoadAssets() end

---@class uLoadAssetDefine
---@field ASSETBUNDLE_EXT string
---@field BUNDLE_EXIST_TIME number
---@field CALL_UnloadUnused boolean
---@field CHECK_MAIN_UNLOAD boolean
---@field CHECK_UNLOAD_TIME number
---@field CREATE_AB_ASYNC boolean
---@field IS_LOADING_SCENE boolean
---@field LOAD_ASSET_ASYNC boolean
---@field LOAD_CACHE_ASSET boolean
---@field LOAD_CHECK_EXIST boolean
---@field LOAD_CHECK_EXIST_ASYNC boolean
---@field LOAD_FINISH_UNLOAD boolean
---@field LOG_INSTANTIATE_TIME number
---@field LOG_LOAD_LEVEL number
---@field LOG_LOAD_TIME number
---@field MAX_AB_TASK number
---@field MAX_ASSET_TASK number
---@field UNLOADUNUSED_VALUE number
uLoadAssetDefine = {}

---@class ManualFps : Engine.Behaviour
---@field IsDebug boolean
---@field fps number
---@field intervalT number
---@field sleepRatio number
---@field sleepTotal number
ManualFps = {}
function ManualFps:ReStart() end

---@class WipeGlass : Engine.Behaviour
---@field brushSize number
---@field fadePercent number
---@field fadeTime number
---@field percent number
---@field sourceTex Engine.Texture2D
WipeGlass = {}
---@param arg1 function
function WipeGlass:RegisterCallback(arg1) end

---@class TweenSettings
TweenSettings = {}
---@param arg1 Engine.Transform
---@param arg2 Vector3[]
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@param arg7 number
---@return Motion.Tweens.Tweener
function TweenSettings.DoPath(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end
---@param arg1 Motion.Tweens.Tween
---@return number
function TweenSettings.GetProgress(arg1) end
---@param arg1 Motion.Tweens.Tween
---@return boolean
function TweenSettings.IsComplete(arg1) end
---@param arg1 Motion.Tweens.Tween
---@return boolean
function TweenSettings.IsPlaying(arg1) end
---@param arg1 Motion.Tweens.Tween
function TweenSettings.Kill(arg1) end
---@return TweenSettings
function TweenSettings.New() end
---@param arg1 Motion.Tweens.Tween
---@param arg2 function
function TweenSettings.OnComplete(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 Motion_Tweens_TweenCallback|function
function TweenSettings.OnComplete_cs(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 function
function TweenSettings.OnStart(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 Motion_Tweens_TweenCallback|function
function TweenSettings.OnStart_cs(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 function
function TweenSettings.OnUpdate(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 Motion_Tweens_TweenCallback|function
function TweenSettings.OnUpdate_cs(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
function TweenSettings.Pause(arg1) end
---@param arg1 Motion.Tweens.Tween
function TweenSettings.PlayBackwards(arg1) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 boolean
function TweenSettings.Restart(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
function TweenSettings.Rewind(arg1) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 number
function TweenSettings.SetDelay(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 any
function TweenSettings.SetEase(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 number
---@param arg3? any
function TweenSettings.SetLoops(arg1, arg2, arg3) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 number
function TweenSettings.SetProgress(arg1, arg2) end
---@param arg1 Motion_Tweens_Core_Setter_float|function
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return Motion.Tweens.Tweener
function TweenSettings.ToFloat(arg1, arg2, arg3, arg4) end
---@param arg1 Engine.Material
---@param arg2 string
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@return Motion.Tweens.Tweener
function TweenSettings.ToFloatMaterial(arg1, arg2, arg3, arg4, arg5) end
---@param arg1 Engine.UI.Text
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return Motion.Tweens.Tweener
function TweenSettings.ToFloatText(arg1, arg2, arg3, arg4) end
---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return Motion.Tweens.Tweener
function TweenSettings.ToFloatTimeScale(arg1, arg2, arg3) end
---@param arg1 Motion_Tweens_Core_Setter_int|function
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return Motion.Tweens.Tweener
function TweenSettings.ToInt(arg1, arg2, arg3, arg4) end

---@class TweenPosition : Engine.Behaviour
---@field delay number
---@field dulation number
---@field ease Motion.Tweens.Ease
---@field end Vector3
---@field loopType Motion.Tweens.LoopType
---@field loops number
---@field start Vector3
TweenPosition = {}
function TweenPosition:Pause() end
function TweenPosition:Play() end
function TweenPosition:Restart() end

---@class TweenRotate : Engine.Behaviour
---@field delay number
---@field dulation number
---@field ease Motion.Tweens.Ease
---@field end Vector3
---@field loopType Motion.Tweens.LoopType
---@field loops number
---@field start Vector3
TweenRotate = {}
function TweenRotate:Pause() end
function TweenRotate:Play() end
function TweenRotate:Restart() end

---@class TweenScale : Engine.Behaviour
---@field delay number
---@field dulation number
---@field ease Motion.Tweens.Ease
---@field end Vector3
---@field loopType Motion.Tweens.LoopType
---@field loops number
---@field start Vector3
TweenScale = {}
function TweenScale:Pause() end
function TweenScale:Play() end
function TweenScale:Restart() end

---@class TweenAlpha : Engine.Behaviour
---@field delay number
---@field dulation number
---@field ease Motion.Tweens.Ease
---@field end number
---@field loopType Motion.Tweens.LoopType
---@field loops number
---@field start number
TweenAlpha = {}
function TweenAlpha:Pause() end
function TweenAlpha:Play() end
function TweenAlpha:Restart() end

---@class Outline8 : ModifiedShadow
---@field _textSpacing number
Outline8 = {}
---@param arg1 List
function Outline8:ModifyVertices(arg1) end

---@class TextSpacing : Engine.UI.MeshEffect
---@field _textSpacing number
TextSpacing = {}
---@param arg1 Engine.UI.VertexStream
function TextSpacing:ModifyMesh(arg1) end

---@class DonotDestory : Engine.Behaviour
DonotDestory = {}

---@class WinInterface
---@field Instance WinInterface @read-only
---@field channelList string[]
---@field defaultChannel string
---@field exeName string
---@field forceSingleInstance boolean
---@field gameName string
---@field loginChannel string
---@field mostProcessCount number
---@field secretKey string
WinInterface = {}
function WinInterface:CloseBrowser() end
---@return Telvar.WinProcessInfo[]
function WinInterface:GetAllProcess() end
---@return string[]
function WinInterface:GetAllWindowTitle() end
---@param arg1 string
---@return string
function WinInterface:GetDeviceInfo(arg1) end
---@return boolean
function WinInterface:GetIsZoomed() end
---@return string
function WinInterface:GetWindowPtr() end
function WinInterface:InitWindow() end
---@return boolean
function WinInterface:IsBrowserOpen() end
function WinInterface:OnApplicationQuit() end
---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 Runtime_Action_string|function
---@param arg5 Runtime_Action|function
---@param arg6 number
---@param arg7 number
function WinInterface:OpenBrowser(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end
---@param arg1 string
function WinInterface:ParseData(arg1) end
---@param arg1 string
---@param arg2 Runtime_Action_string|function
function WinInterface:RegisterFunction(arg1, arg2) end
function WinInterface:SendGetIconMessage() end
---@param arg1 string
function WinInterface:SetSettings(arg1) end
---@param arg1 number
function WinInterface:SetZoom(arg1) end
function WinInterface:ShowUpdateFailedTip() end
---@param arg1 number
---@return boolean
function WinInterface:SwitchLoginChannel(arg1) end
---@return number
function WinInterface:getCurrentSelectChannelIndex() end

---@class WebView : Engine.Behaviour
---@field contentProcessTerminated Delegate
---@field currentFrame Engine.Rect @read-only
---@field frame Engine.Rect
---@field isLoading boolean @read-only
---@field isShown boolean @read-only
---@field keyReceived Delegate
---@field messageReceived Delegate
---@field messageScheme string
---@field orientationChanged Delegate
---@field pageError Delegate
---@field pageFinished Delegate
---@field pageStarted Delegate
---@field shouldClose Delegate
---@field url string @read-only
---@field BrokenAnswer number @constant
---@field NoAnswer number @constant
WebView = {}
---@param arg1 string
---@param arg2 string
---@param arg3? Runtime_Action_WebViewResult|function
function WebView:AddScript(arg1, arg2, arg3) end
---@param arg1 Engine.Rect
---@param arg2 number
---@param arg3? Runtime_Action|function
function WebView:AnimateTo(arg1, arg2, arg3) end
function WebView:Close() end
---@param arg1 string
---@param arg2? Runtime_Action_WebViewResult|function
function WebView:EvaluateScript(arg1, arg2) end
---@param arg1 Runtime_Action_string|function
function WebView:GetContent(arg1) end
---@param arg1? WebViewEdge
---@param arg2? number
---@param arg3? Runtime_Action|function
function WebView:Hide(arg1, arg2, arg3) end
---@param arg1 string
function WebView:Load(arg1) end
function WebView:Reload() end
---@param arg1? WebViewEdge
---@param arg2? number
---@param arg3? Runtime_Action|function
function WebView:Show(arg1, arg2, arg3) end
function WebView:Stop() end

---@class WebViewEdge
---@field Bottom WebViewEdge @read-only
---@field Left WebViewEdge @read-only
---@field None WebViewEdge @read-only
---@field Right WebViewEdge @read-only
---@field Top WebViewEdge @read-only
WebViewEdge = {}
---@param arg1 number
---@return WebViewEdge
function WebViewEdge.IntToEnum(arg1) end

---@class Manager : Base
Manager = {}

---@class Base : Engine.Behaviour
Base = {}

---@class ModifiedShadow : Engine.UI.Shadow
ModifiedShadow = {}
---@param arg1 Engine.UI.VertexStream
function ModifiedShadow:ModifyMesh(arg1) end
---@param arg1 List
function ModifiedShadow:ModifyVertices(arg1) end
Script = {}

---@class Script.InjectionStation
Script.InjectionStation = {}
---@param arg1 string
---@param arg2 Script.InjectionType
---@param arg3 function
function Script.InjectionStation.Inject(arg1, arg2, arg3) end
---@param arg1 string
---@return Script.InjectionType
function Script.InjectionStation.TypeAt(arg1) end

---@class Script.InjectionType
---@field After Script.InjectionType @read-only
---@field Before Script.InjectionType @read-only
---@field None Script.InjectionType @read-only
---@field Replace Script.InjectionType @read-only
Script.InjectionType = {}
---@param arg1 number
---@return Script.InjectionType
function Script.InjectionType.IntToEnum(arg1) end
Motion = {}
Motion.Tweens = {}

---@class Motion.Tweens.Tweening
Motion.Tweens.Tweening = {}
---@return Motion.Tweens.Tween[]
function Motion.Tweens.Tweening.All() end
---@param arg1 Motion_Tweens_Core_Setter_float|function
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweening.Between(arg1, arg2, arg3, arg4) end
---@param arg1 Object
---@param arg2? boolean
function Motion.Tweens.Tweening.Kill(arg1, arg2) end
---@param arg1? boolean
function Motion.Tweens.Tweening.KillAll(arg1) end
---@param arg1 Object
---@return Motion.Tweens.Tween[]
function Motion.Tweens.Tweening.Of(arg1) end
---@param arg1 Motion_Tweens_Core_Getter_Vector3|function
---@param arg2 Motion_Tweens_Core_Setter_Vector3|function
---@param arg3 Vector3
---@param arg4 number
---@param arg5? number
---@param arg6? number
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweening.Punch(arg1, arg2, arg3, arg4, arg5, arg6) end
---@param arg1 Object
---@param arg2? boolean
function Motion.Tweens.Tweening.Rewind(arg1, arg2) end
---@return Motion.Tweens.Sequence
function Motion.Tweens.Tweening.Sequence() end
---@param arg1 Motion_Tweens_Core_Getter_Vector3|function
---@param arg2 Motion_Tweens_Core_Setter_Vector3|function
---@param arg3 Vector3
---@param arg4 number
---@param arg5? number
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweening.Shake(arg1, arg2, arg3, arg4, arg5) end
---@param arg1 Motion_Tweens_Core_Getter_float|function
---@param arg2 Motion_Tweens_Core_Setter_float|function
---@param arg3 number
---@param arg4 number
---@return Motion.Tweens.Tweener
---@overload fun(arg1: Motion_Tweens_Core_Getter_double|function, arg2: Motion_Tweens_Core_Setter_double|function, arg3: number, arg4: number): Motion.Tweens.Tweener
---@overload fun(arg1: Motion_Tweens_Core_Getter_int|function, arg2: Motion_Tweens_Core_Setter_int|function, arg3: number, arg4: number): Motion.Tweens.Tweener
---@overload fun(arg1: Motion_Tweens_Core_Getter_uint|function, arg2: Motion_Tweens_Core_Setter_uint|function, arg3: number, arg4: number): Motion.Tweens.Tweener
---@overload fun(arg1: Motion_Tweens_Core_Getter_long|function, arg2: Motion_Tweens_Core_Setter_long|function, arg3: int64, arg4: number): Motion.Tweens.Tweener
---@overload fun(arg1: Motion_Tweens_Core_Getter_ulong|function, arg2: Motion_Tweens_Core_Setter_ulong|function, arg3: uint64, arg4: number): Motion.Tweens.Tweener
---@overload fun(arg1: Motion_Tweens_Core_Getter_string|function, arg2: Motion_Tweens_Core_Setter_string|function, arg3: string, arg4: number): Motion.Tweens.Tweener
---@overload fun(arg1: Motion_Tweens_Core_Getter_Vector2|function, arg2: Motion_Tweens_Core_Setter_Vector2|function, arg3: Vector2, arg4: number): Motion.Tweens.Tweener
---@overload fun(arg1: Motion_Tweens_Core_Getter_Vector3|function, arg2: Motion_Tweens_Core_Setter_Vector3|function, arg3: Vector3, arg4: number): Motion.Tweens.Tweener
---@overload fun(arg1: Motion_Tweens_Core_Getter_Vector4|function, arg2: Motion_Tweens_Core_Setter_Vector4|function, arg3: Vector4, arg4: number): Motion.Tweens.Tweener
---@overload fun(arg1: Motion_Tweens_Core_Getter_Quaternion|function, arg2: Motion_Tweens_Core_Setter_Quaternion|function, arg3: Quaternion, arg4: number): Motion.Tweens.Tweener
---@overload fun(arg1: Motion_Tweens_Core_Getter_Color|function, arg2: Motion_Tweens_Core_Setter_Color|function, arg3: Color, arg4: number): Motion.Tweens.Tweener
---@overload fun(arg1: Motion_Tweens_Core_Getter_Engine_Rect|function, arg2: Motion_Tweens_Core_Setter_Engine_Rect|function, arg3: Engine.Rect, arg4: number): Motion.Tweens.Tweener
---@overload fun(arg1: Motion_Tweens_Core_Getter_Engine_RectOffset|function, arg2: Motion_Tweens_Core_Setter_Engine_RectOffset|function, arg3: Engine.RectOffset, arg4: number): Motion.Tweens.Tweener
---@overload fun(arg1: Motion_Tweens_Core_Getter_Quaternion|function, arg2: Motion_Tweens_Core_Setter_Quaternion|function, arg3: Vector3, arg4: number): Motion.Tweens.Tweener
function Motion.Tweens.Tweening.To(arg1, arg2, arg3, arg4) end
---@param arg1 Motion_Tweens_Core_Getter_Color|function
---@param arg2 Motion_Tweens_Core_Setter_Color|function
---@param arg3 number
---@param arg4 number
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweening.ToAlpha(arg1, arg2, arg3, arg4) end
---@param arg1 Motion_Tweens_Core_Getter_Quaternion|function
---@param arg2 Motion_Tweens_Core_Setter_Quaternion|function
---@param arg3 Vector3
---@param arg4 number
---@param arg5? Motion.Tweens.RotateMode
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweening.ToAngles(arg1, arg2, arg3, arg4, arg5) end
---@param arg1 Motion_Tweens_Core_Getter_Vector3|function
---@param arg2 Motion_Tweens_Core_Setter_Vector3|function
---@param arg3 Vector3[]
---@param arg4 number[]
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweening.ToArray(arg1, arg2, arg3, arg4) end
---@param arg1 Motion_Tweens_Core_Getter_Vector3|function
---@param arg2 Motion_Tweens_Core_Setter_Vector3|function
---@param arg3 number
---@param arg4 number
---@param arg5? Motion.Tweens.AxisConstraint
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweening.ToAxis(arg1, arg2, arg3, arg4, arg5) end

---@class Motion.Tweens.Tween
---@field duration number @read-only
---@field fullPosition number
---@field target Object @read-only
Motion.Tweens.Tween = {}
function Motion.Tweens.Tween:Complete() end
---@return number
function Motion.Tweens.Tween:CompletedLoops() end
---@return boolean
function Motion.Tweens.Tween:IsActive() end
---@return boolean
function Motion.Tweens.Tween:IsBackwards() end
---@return boolean
function Motion.Tweens.Tween:IsComplete() end
---@return boolean
function Motion.Tweens.Tween:IsPlaying() end
---@param arg1? boolean
function Motion.Tweens.Tween:Kill(arg1) end
---@param arg1 Motion_Tweens_TweenCallback|function
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:OnComplete(arg1) end
---@param arg1 Motion_Tweens_TweenCallback|function
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:OnKill(arg1) end
---@param arg1 Motion_Tweens_TweenCallback|function
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:OnPause(arg1) end
---@param arg1 Motion_Tweens_TweenCallback|function
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:OnPlay(arg1) end
---@param arg1 Motion_Tweens_TweenCallback|function
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:OnRewind(arg1) end
---@param arg1 Motion_Tweens_TweenCallback|function
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:OnStart(arg1) end
---@param arg1 Motion_Tweens_TweenCallback|function
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:OnStepComplete(arg1) end
---@param arg1 Motion_Tweens_TweenCallback|function
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:OnUpdate(arg1) end
function Motion.Tweens.Tween:Pause() end
function Motion.Tweens.Tween:Play() end
function Motion.Tweens.Tween:PlayBackwards() end
function Motion.Tweens.Tween:PlayForward() end
---@param arg1? boolean
function Motion.Tweens.Tween:Restart(arg1) end
---@param arg1? boolean
function Motion.Tweens.Tween:Rewind(arg1) end
---@param arg1? boolean
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:SetAutoKill(arg1) end
---@param arg1 number
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:SetDelay(arg1) end
---@param arg1 Motion.Tweens.Ease
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:SetEase(arg1) end
---@param arg1 number
---@param arg2? Motion.Tweens.LoopType
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:SetLoops(arg1, arg2) end
---@param arg1 Object
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:SetTarget(arg1) end
---@param arg1? boolean
---@return Motion.Tweens.Tween
function Motion.Tweens.Tween:SetUnscaledTime(arg1) end

---@class Motion.Tweens.Sequence : Motion.Tweens.Tween
Motion.Tweens.Sequence = {}
---@param arg1 Motion.Tweens.Tween
---@return Motion.Tweens.Sequence
function Motion.Tweens.Sequence:Append(arg1) end
---@param arg1 Motion_Tweens_TweenCallback|function
---@return Motion.Tweens.Sequence
function Motion.Tweens.Sequence:AppendCallback(arg1) end
---@param arg1 number
---@return Motion.Tweens.Sequence
function Motion.Tweens.Sequence:AppendInterval(arg1) end
---@param arg1 number
---@param arg2 Motion.Tweens.Tween
---@return Motion.Tweens.Sequence
function Motion.Tweens.Sequence:Insert(arg1, arg2) end
---@param arg1 number
---@param arg2 Motion_Tweens_TweenCallback|function
---@return Motion.Tweens.Sequence
function Motion.Tweens.Sequence:InsertCallback(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@return Motion.Tweens.Sequence
function Motion.Tweens.Sequence:Join(arg1) end
---@param arg1 Motion.Tweens.Tween
---@return Motion.Tweens.Sequence
function Motion.Tweens.Sequence:Prepend(arg1) end
---@param arg1 Motion_Tweens_TweenCallback|function
---@return Motion.Tweens.Sequence
function Motion.Tweens.Sequence:PrependCallback(arg1) end
---@param arg1 number
---@return Motion.Tweens.Sequence
function Motion.Tweens.Sequence:PrependInterval(arg1) end

---@class Motion.Tweens.Tweener : Motion.Tweens.Tween
Motion.Tweens.Tweener = {}
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweener:From() end
---@param arg1 number
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweener:SetLookAhead(arg1) end
---@param arg1? boolean
---@return Motion.Tweens.Tweener
function Motion.Tweens.Tweener:SetRelative(arg1) end

---@class Motion.Tweens.LoopType
---@field Incremental Motion.Tweens.LoopType @read-only
---@field Restart Motion.Tweens.LoopType @read-only
---@field Yoyo Motion.Tweens.LoopType @read-only
Motion.Tweens.LoopType = {}
---@param arg1 number
---@return Motion.Tweens.LoopType
function Motion.Tweens.LoopType.IntToEnum(arg1) end

---@class Motion.Tweens.PathMode
---@field Full3D Motion.Tweens.PathMode @read-only
---@field Ignore Motion.Tweens.PathMode @read-only
---@field SideScroller2D Motion.Tweens.PathMode @read-only
---@field TopDown2D Motion.Tweens.PathMode @read-only
Motion.Tweens.PathMode = {}
---@param arg1 number
---@return Motion.Tweens.PathMode
function Motion.Tweens.PathMode.IntToEnum(arg1) end

---@class Motion.Tweens.PathType
---@field CatmullRom Motion.Tweens.PathType @read-only
---@field Linear Motion.Tweens.PathType @read-only
Motion.Tweens.PathType = {}
---@param arg1 number
---@return Motion.Tweens.PathType
function Motion.Tweens.PathType.IntToEnum(arg1) end

---@class Motion.Tweens.RotateMode
---@field Fast Motion.Tweens.RotateMode @read-only
---@field Unbounded Motion.Tweens.RotateMode @read-only
Motion.Tweens.RotateMode = {}
---@param arg1 number
---@return Motion.Tweens.RotateMode
function Motion.Tweens.RotateMode.IntToEnum(arg1) end

---@class Motion.Tweens.Shortcuts
Motion.Tweens.Shortcuts = {}
---@param arg1 Engine.Transform
---@param arg2 Vector3
---@param arg3 number
---@param arg4? boolean
---@return Motion.Tweens.Tweener
function Motion.Tweens.Shortcuts.LocalMove(arg1, arg2, arg3, arg4) end
---@param arg1 Engine.Transform
---@param arg2 Vector3
---@param arg3 number
---@param arg4? Motion.Tweens.RotateMode
---@return Motion.Tweens.Tweener
function Motion.Tweens.Shortcuts.LocalRotate(arg1, arg2, arg3, arg4) end
---@param arg1 Engine.Transform
---@param arg2 Vector3
---@param arg3 number
---@param arg4? boolean
---@return Motion.Tweens.Tweener
function Motion.Tweens.Shortcuts.Move(arg1, arg2, arg3, arg4) end
---@param arg1 Engine.Transform
---@param arg2 Vector3[]
---@param arg3 number
---@param arg4? Motion.Tweens.PathType
---@param arg5? Motion.Tweens.PathMode
---@param arg6? number
---@return Motion.Tweens.Tweener
function Motion.Tweens.Shortcuts.Path(arg1, arg2, arg3, arg4, arg5, arg6) end
---@param arg1 Engine.Transform
---@param arg2 Vector3
---@param arg3 number
---@param arg4? Motion.Tweens.RotateMode
---@return Motion.Tweens.Tweener
function Motion.Tweens.Shortcuts.Rotate(arg1, arg2, arg3, arg4) end
---@param arg1 Engine.Transform
---@param arg2 Vector3
---@param arg3 number
---@return Motion.Tweens.Tweener
---@overload fun(arg1: Engine.Transform, arg2: number, arg3: number): Motion.Tweens.Tweener
function Motion.Tweens.Shortcuts.Scale(arg1, arg2, arg3) end

---@class Motion.Tweens.UiShortcuts
Motion.Tweens.UiShortcuts = {}
---@param arg1 Engine.RectTransform
---@param arg2 Vector2
---@param arg3 number
---@param arg4? boolean
---@return Motion.Tweens.Tweener
function Motion.Tweens.UiShortcuts.AnchoredMove(arg1, arg2, arg3, arg4) end
---@param arg1 Engine.CanvasGroup
---@param arg2 number
---@param arg3 number
---@return Motion.Tweens.Tweener
---@overload fun(arg1: Engine.UI.Graphic, arg2: number, arg3: number): Motion.Tweens.Tweener
function Motion.Tweens.UiShortcuts.Fade(arg1, arg2, arg3) end
---@param arg1 Engine.UI.Graphic
---@param arg2 Color
---@param arg3 number
---@return Motion.Tweens.Tweener
function Motion.Tweens.UiShortcuts.Recolor(arg1, arg2, arg3) end

---@class Motion.Tweens.Settings
Motion.Tweens.Settings = {}
---@param arg1 Motion.Tweens.Tween
---@param arg2 Motion_Tweens_TweenCallback|function
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.OnComplete(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 Motion_Tweens_TweenCallback|function
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.OnKill(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 Motion_Tweens_TweenCallback|function
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.OnPause(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 Motion_Tweens_TweenCallback|function
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.OnPlay(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 Motion_Tweens_TweenCallback|function
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.OnRewind(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 Motion_Tweens_TweenCallback|function
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.OnStart(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 Motion_Tweens_TweenCallback|function
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.OnStepComplete(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 Motion_Tweens_TweenCallback|function
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.OnUpdate(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2? boolean
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.SetAutoKill(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 number
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.SetDelay(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 Motion.Tweens.Ease
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.SetEase(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 number
---@param arg3? Motion.Tweens.LoopType
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.SetLoops(arg1, arg2, arg3) end
---@param arg1 Motion.Tweens.Tween
---@param arg2 Object
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.SetTarget(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2? boolean
---@return Motion.Tweens.Tween
function Motion.Tweens.Settings.SetUnscaledTime(arg1, arg2) end

---@class Motion.Tweens.Controls
Motion.Tweens.Controls = {}
---@param arg1 Motion.Tweens.Tween
function Motion.Tweens.Controls.Complete(arg1) end
---@param arg1 Motion.Tweens.Tween
---@return number
function Motion.Tweens.Controls.CompletedLoops(arg1) end
---@param arg1 Motion.Tweens.Tween
---@return boolean
function Motion.Tweens.Controls.IsActive(arg1) end
---@param arg1 Motion.Tweens.Tween
---@return boolean
function Motion.Tweens.Controls.IsBackwards(arg1) end
---@param arg1 Motion.Tweens.Tween
---@return boolean
function Motion.Tweens.Controls.IsComplete(arg1) end
---@param arg1 Motion.Tweens.Tween
---@return boolean
function Motion.Tweens.Controls.IsPlaying(arg1) end
---@param arg1 Motion.Tweens.Tween
---@param arg2? boolean
function Motion.Tweens.Controls.Kill(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
function Motion.Tweens.Controls.Pause(arg1) end
---@param arg1 Motion.Tweens.Tween
function Motion.Tweens.Controls.Play(arg1) end
---@param arg1 Motion.Tweens.Tween
function Motion.Tweens.Controls.PlayBackwards(arg1) end
---@param arg1 Motion.Tweens.Tween
function Motion.Tweens.Controls.PlayForward(arg1) end
---@param arg1 Motion.Tweens.Tween
---@param arg2? boolean
function Motion.Tweens.Controls.Restart(arg1, arg2) end
---@param arg1 Motion.Tweens.Tween
---@param arg2? boolean
function Motion.Tweens.Controls.Rewind(arg1, arg2) end

---@class Motion.Tweens.AxisConstraint
---@field X Motion.Tweens.AxisConstraint @read-only
---@field Y Motion.Tweens.AxisConstraint @read-only
---@field Z Motion.Tweens.AxisConstraint @read-only
Motion.Tweens.AxisConstraint = {}
---@param arg1 number
---@return Motion.Tweens.AxisConstraint
function Motion.Tweens.AxisConstraint.IntToEnum(arg1) end

---@class Motion.Tweens.Ease
---@field Flash Motion.Tweens.Ease @read-only
---@field InBack Motion.Tweens.Ease @read-only
---@field InBounce Motion.Tweens.Ease @read-only
---@field InCirc Motion.Tweens.Ease @read-only
---@field InCubic Motion.Tweens.Ease @read-only
---@field InElastic Motion.Tweens.Ease @read-only
---@field InExpo Motion.Tweens.Ease @read-only
---@field InFlash Motion.Tweens.Ease @read-only
---@field InOutBack Motion.Tweens.Ease @read-only
---@field InOutBounce Motion.Tweens.Ease @read-only
---@field InOutCirc Motion.Tweens.Ease @read-only
---@field InOutCubic Motion.Tweens.Ease @read-only
---@field InOutElastic Motion.Tweens.Ease @read-only
---@field InOutExpo Motion.Tweens.Ease @read-only
---@field InOutFlash Motion.Tweens.Ease @read-only
---@field InOutQuad Motion.Tweens.Ease @read-only
---@field InOutQuart Motion.Tweens.Ease @read-only
---@field InOutQuint Motion.Tweens.Ease @read-only
---@field InOutSine Motion.Tweens.Ease @read-only
---@field InQuad Motion.Tweens.Ease @read-only
---@field InQuart Motion.Tweens.Ease @read-only
---@field InQuint Motion.Tweens.Ease @read-only
---@field InSine Motion.Tweens.Ease @read-only
---@field Linear Motion.Tweens.Ease @read-only
---@field OutBack Motion.Tweens.Ease @read-only
---@field OutBounce Motion.Tweens.Ease @read-only
---@field OutCirc Motion.Tweens.Ease @read-only
---@field OutCubic Motion.Tweens.Ease @read-only
---@field OutElastic Motion.Tweens.Ease @read-only
---@field OutExpo Motion.Tweens.Ease @read-only
---@field OutFlash Motion.Tweens.Ease @read-only
---@field OutQuad Motion.Tweens.Ease @read-only
---@field OutQuart Motion.Tweens.Ease @read-only
---@field OutQuint Motion.Tweens.Ease @read-only
---@field OutSine Motion.Tweens.Ease @read-only
---@field Unset Motion.Tweens.Ease @read-only
Motion.Tweens.Ease = {}
---@param arg1 number
---@return Motion.Tweens.Ease
function Motion.Tweens.Ease.IntToEnum(arg1) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_TweenCallback
function Motion.Tweens.TweenCallback(func, self) end
Motion.Tweens.Core = {}
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Getter_float
function Motion.Tweens.Core.Getter_float(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Setter_float
function Motion.Tweens.Core.Setter_float(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Getter_double
function Motion.Tweens.Core.Getter_double(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Setter_double
function Motion.Tweens.Core.Setter_double(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Getter_int
function Motion.Tweens.Core.Getter_int(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Setter_int
function Motion.Tweens.Core.Setter_int(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Getter_uint
function Motion.Tweens.Core.Getter_uint(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Setter_uint
function Motion.Tweens.Core.Setter_uint(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Getter_long
function Motion.Tweens.Core.Getter_long(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Setter_long
function Motion.Tweens.Core.Setter_long(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Getter_ulong
function Motion.Tweens.Core.Getter_ulong(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Setter_ulong
function Motion.Tweens.Core.Setter_ulong(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Getter_string
function Motion.Tweens.Core.Getter_string(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Setter_string
function Motion.Tweens.Core.Setter_string(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Getter_Vector2
function Motion.Tweens.Core.Getter_Vector2(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Setter_Vector2
function Motion.Tweens.Core.Setter_Vector2(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Getter_Vector3
function Motion.Tweens.Core.Getter_Vector3(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Setter_Vector3
function Motion.Tweens.Core.Setter_Vector3(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Getter_Vector4
function Motion.Tweens.Core.Getter_Vector4(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Setter_Vector4
function Motion.Tweens.Core.Setter_Vector4(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Getter_Quaternion
function Motion.Tweens.Core.Getter_Quaternion(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Setter_Quaternion
function Motion.Tweens.Core.Setter_Quaternion(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Getter_Color
function Motion.Tweens.Core.Getter_Color(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Setter_Color
function Motion.Tweens.Core.Setter_Color(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Getter_Engine_Rect
function Motion.Tweens.Core.Getter_Engine_Rect(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Setter_Engine_Rect
function Motion.Tweens.Core.Setter_Engine_Rect(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Getter_Engine_RectOffset
function Motion.Tweens.Core.Getter_Engine_RectOffset(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Motion_Tweens_Core_Setter_Engine_RectOffset
function Motion.Tweens.Core.Setter_Engine_RectOffset(func, self) end
Engine = {}

---@class Engine.Object
---@field instanceId number @read-only
---@field name string
Engine.Object = {}
---@param arg1 Engine.Object
---@return Engine.Object
---@overload fun(arg1: Engine.SceneObject, arg2: Engine.Transform, arg3?: boolean): Engine.SceneObject
---@overload fun(arg1: Engine.SceneObject, arg2: Vector3, arg3: Quaternion): Engine.SceneObject
function Engine.Object.Clone(arg1) end
---@param arg1 Engine.Object
---@param arg2? number
function Engine.Object.Destroy(arg1, arg2) end
---@param arg1 Engine.Object
function Engine.Object.DestroyNow(arg1) end
---@param arg1 Engine.Object
---@return boolean
function Engine.Object.IsAlive(arg1) end

---@class Engine.SceneObject : Engine.Object
---@field active boolean
---@field activeInHierarchy boolean @read-only
---@field layer number
---@field scene Engine.Scenes.Scene @read-only
---@field tag string
---@field transform Engine.Transform @read-only
Engine.SceneObject = {}
---@param arg1 class
---@return Engine.Component
function Engine.SceneObject:AddComponent(arg1) end
---@param arg1 string
---@return Engine.SceneObject
function Engine.SceneObject.CreatePrimitive(arg1) end
---@param arg1 string
---@return Engine.SceneObject
function Engine.SceneObject.Find(arg1) end
---@param arg1 string
---@return Engine.SceneObject[]
function Engine.SceneObject.FindAllWithTag(arg1) end
---@param arg1 class
---@return Engine.Component[]
function Engine.SceneObject.FindComponents(arg1) end
---@param arg1 string
---@return Engine.SceneObject
function Engine.SceneObject.FindWithTag(arg1) end
---@param arg1 class
---@return Engine.Component
function Engine.SceneObject:GetComponent(arg1) end
---@param arg1 class
---@param arg2? boolean
---@return Engine.Component
function Engine.SceneObject:GetComponentInChildren(arg1, arg2) end
---@param arg1 class
---@return Engine.Component
function Engine.SceneObject:GetComponentInParent(arg1) end
---@param arg1 class
---@return Engine.Component[]
function Engine.SceneObject:GetComponents(arg1) end
---@param arg1 class
---@param arg2? boolean
---@return Engine.Component[]
function Engine.SceneObject:GetComponentsInChildren(arg1, arg2) end
function Engine.SceneObject:KeepAcrossLoads() end
---@param arg1? string
---@return Engine.SceneObject
function Engine.SceneObject.New(arg1) end
---@param arg1 string
---@param arg2? any
---@return boolean
function Engine.SceneObject:SendMessage(arg1, arg2) end
---@param arg1 boolean
function Engine.SceneObject:SetActive(arg1) end

---@class Engine.Component : Engine.Object
---@field sceneObject Engine.SceneObject @read-only
---@field tag string
---@field transform Engine.Transform @read-only
Engine.Component = {}
---@param arg1 class
---@return Engine.Component
function Engine.Component:GetComponent(arg1) end
---@param arg1 class
---@param arg2? boolean
---@return Engine.Component
function Engine.Component:GetComponentInChildren(arg1, arg2) end
---@param arg1 class
---@return Engine.Component
function Engine.Component:GetComponentInParent(arg1) end
---@param arg1 class
---@return Engine.Component[]
function Engine.Component:GetComponents(arg1) end
---@param arg1 class
---@param arg2? boolean
---@return Engine.Component[]
function Engine.Component:GetComponentsInChildren(arg1, arg2) end
---@param arg1 string
---@param arg2? any
---@return boolean
function Engine.Component:SendMessage(arg1, arg2) end

---@class Engine.Behaviour : Engine.Component
---@field enabled boolean
---@field running boolean @read-only
Engine.Behaviour = {}
---@param arg1 string
---@param arg2 number
---@param arg3? number
function Engine.Behaviour:CallLater(arg1, arg2, arg3) end
---@overload fun(arg1: string)
function Engine.Behaviour:CancelCalls() end
---@param arg1 string
---@return boolean
function Engine.Behaviour:HasPendingCall(arg1) end
function Engine.Behaviour:StopAllRoutines() end

---@class Engine.Transform : Engine.Component
---@field childCount number @read-only
---@field eulerAngles Vector3
---@field forward Vector3
---@field localEulerAngles Vector3
---@field localPosition Vector3
---@field localRotation Quaternion
---@field localScale Vector3
---@field lossyScale Vector3 @read-only
---@field parent Engine.Transform
---@field position Vector3
---@field right Vector3 @read-only
---@field root Engine.Transform @read-only
---@field rotation Quaternion
---@field siblingIndex number
---@field up Vector3 @read-only
Engine.Transform = {}
---@param arg1 string
---@return Engine.Transform
function Engine.Transform:Find(arg1) end
---@param arg1 number
---@return Engine.Transform
function Engine.Transform:GetChild(arg1) end
---@param arg1 Vector3
---@return Vector3
function Engine.Transform:InverseTransformDirection(arg1) end
---@param arg1 Vector3
---@return Vector3
function Engine.Transform:InverseTransformPoint(arg1) end
---@param arg1 Engine.Transform
---@return boolean
function Engine.Transform:IsChildOf(arg1) end
---@param arg1 Vector3
---@param arg2? Vector3
function Engine.Transform:LookAt(arg1, arg2) end
---@param arg1 Vector3
---@param arg2? Engine.Space
function Engine.Transform:Rotate(arg1, arg2) end
---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 number
function Engine.Transform:RotateAround(arg1, arg2, arg3) end
---@param arg1 Engine.Transform
---@param arg2? boolean
function Engine.Transform:SetParent(arg1, arg2) end
---@param arg1 Vector3
---@return Vector3
function Engine.Transform:TransformDirection(arg1) end
---@param arg1 Vector3
---@return Vector3
function Engine.Transform:TransformPoint(arg1) end
---@param arg1 Vector3
---@param arg2? Engine.Space
function Engine.Transform:Translate(arg1, arg2) end

---@class Engine.Space
---@field Self Engine.Space @read-only
---@field World Engine.Space @read-only
Engine.Space = {}
---@param arg1 number
---@return Engine.Space
function Engine.Space.IntToEnum(arg1) end

---@class Engine.Layers
Engine.Layers = {}
---@param arg1 string
---@return number
function Engine.Layers.Find(arg1) end
---@param arg1 number
---@return number
---@overload fun(arg1: string[]): number
function Engine.Layers.Mask(arg1) end
---@param arg1 number
---@return string
function Engine.Layers.Name(arg1) end

---@class Engine.Camera : Engine.Behaviour
---@field all Engine.Camera[] @read-only
---@field aspect number
---@field backgroundColor Color
---@field clearMode Engine.ClearMode
---@field cullingMask number
---@field current Engine.Camera @read-only
---@field depthTextureMode Engine.Rendering.DepthTextureMode
---@field farClip number
---@field fieldOfView number
---@field main Engine.Camera @read-only
---@field nearClip number
---@field order number
---@field orthographic boolean
---@field orthographicSize number
---@field pixelRect Engine.Rect @read-only
---@field postRender Delegate
---@field preCull Delegate
---@field preRender Delegate
---@field replacementShader Engine.Shader
---@field target Engine.RenderTexture
---@field viewport Engine.Rect
Engine.Camera = {}
function Engine.Camera:Render() end
---@param arg1 Vector2
---@return Engine.Ray
function Engine.Camera:ScreenPointToRay(arg1) end
---@param arg1 Vector3
---@return Vector3
function Engine.Camera:ScreenToViewportPoint(arg1) end
---@param arg1 Vector3
---@return Vector3
function Engine.Camera:ScreenToWorldPoint(arg1) end
---@param arg1 Vector2
---@return Engine.Ray
function Engine.Camera:ViewportPointToRay(arg1) end
---@param arg1 Vector3
---@return Vector3
function Engine.Camera:ViewportToScreenPoint(arg1) end
---@param arg1 Vector3
---@return Vector3
function Engine.Camera:ViewportToWorldPoint(arg1) end
---@param arg1 Vector3
---@return Vector3
function Engine.Camera:WorldToScreenPoint(arg1) end
---@param arg1 Vector3
---@return Vector3
function Engine.Camera:WorldToViewportPoint(arg1) end

---@class Engine.ClearMode
---@field Depth Engine.ClearMode @read-only
---@field Nothing Engine.ClearMode @read-only
---@field Skybox Engine.ClearMode @read-only
---@field SolidColor Engine.ClearMode @read-only
Engine.ClearMode = {}
---@param arg1 number
---@return Engine.ClearMode
function Engine.ClearMode.IntToEnum(arg1) end

---@class Engine.Light : Engine.Behaviour
---@field color Color
---@field intensity number
Engine.Light = {}

---@class Engine.Projector : Engine.Behaviour
---@field aspect number
---@field farClip number
---@field fieldOfView number
---@field ignoredLayers number
---@field material Engine.Material
---@field nearClip number
---@field orthographic boolean
---@field orthographicSize number
Engine.Projector = {}

---@class Engine.RenderSettings
---@field ambientLight Color
---@field fog boolean
---@field fogColor Color
---@field fogDensity number
---@field fogEnd number
---@field fogMode Engine.FogMode
---@field fogStart number
---@field skybox Engine.Material
Engine.RenderSettings = {}

---@class Engine.FogMode
---@field Exponential Engine.FogMode @read-only
---@field ExponentialSquared Engine.FogMode @read-only
---@field Linear Engine.FogMode @read-only
Engine.FogMode = {}
---@param arg1 number
---@return Engine.FogMode
function Engine.FogMode.IntToEnum(arg1) end

---@class Engine.Shader : Engine.Object
---@field isSupported boolean @read-only
---@field queue number @read-only
Engine.Shader = {}
---@param arg1 string
---@return Engine.Shader
function Engine.Shader.Find(arg1) end

---@class Engine.Material : Engine.Object
---@field color Color
---@field mainTexture Engine.Texture
---@field queue number
---@field shader Engine.Shader
Engine.Material = {}
---@param arg1 string
---@return Color
function Engine.Material:GetColor(arg1) end
---@param arg1 string
---@return number
function Engine.Material:GetFloat(arg1) end
---@param arg1 string
---@return Engine.Texture
function Engine.Material:GetTexture(arg1) end
---@param arg1 string
---@return Vector4
function Engine.Material:GetVector(arg1) end
---@param arg1 string
---@return boolean
function Engine.Material:HasProperty(arg1) end
---@param arg1 Engine.Shader
---@return Engine.Material
---@overload fun(arg1: Engine.Material): Engine.Material
function Engine.Material.New(arg1) end
---@param arg1 string
---@param arg2 Color
function Engine.Material:SetColor(arg1, arg2) end
---@param arg1 string
---@param arg2 number
function Engine.Material:SetFloat(arg1, arg2) end
---@param arg1 string
---@param arg2 Engine.Texture
function Engine.Material:SetTexture(arg1, arg2) end
---@param arg1 string
---@param arg2 Vector4
function Engine.Material:SetVector(arg1, arg2) end

---@class Engine.Texture : Engine.Object
---@field height number @read-only
---@field repeats boolean
---@field smooth boolean
---@field width number @read-only
Engine.Texture = {}

---@class Engine.Texture2D : Engine.Texture
Engine.Texture2D = {}
function Engine.Texture2D:Apply() end
---@return Engine.Texture2D
function Engine.Texture2D.CaptureScreen() end
---@param arg1 number[]
---@return Engine.Texture2D
function Engine.Texture2D.Decode(arg1) end
---@param arg1? number
---@return number[]
function Engine.Texture2D:EncodeJpeg(arg1) end
---@return number[]
function Engine.Texture2D:EncodePng() end
---@param arg1 number
---@param arg2 number
---@return Color
function Engine.Texture2D:GetPixel(arg1, arg2) end
---@return Color[]
function Engine.Texture2D:GetPixels() end
---@param arg1 number
---@param arg2 number
---@return Engine.Texture2D
function Engine.Texture2D.New(arg1, arg2) end
---@param arg1 Engine.RenderTexture
function Engine.Texture2D:ReadPixels(arg1) end
---@param arg1 number
---@param arg2 number
---@param arg3 Color
function Engine.Texture2D:SetPixel(arg1, arg2, arg3) end
---@param arg1 Color[]
function Engine.Texture2D:SetPixels(arg1) end

---@class Engine.Mesh : Engine.Object
---@field bounds Engine.Bounds @read-only
---@field colors Color[]
---@field normals Vector3[]
---@field subMeshCount number
---@field triangles number[]
---@field uv Vector2[]
---@field uv2 Vector2[]
---@field vertexCount number @read-only
---@field vertices Vector3[]
Engine.Mesh = {}
function Engine.Mesh:Clear() end
---@param arg1 number
---@return number[]
function Engine.Mesh:GetTriangles(arg1) end
---@return Engine.Mesh
function Engine.Mesh.New() end
---@param arg1 string
---@return Engine.Mesh
function Engine.Mesh.Primitive(arg1) end
function Engine.Mesh:RecalculateNormals() end
---@param arg1 number[]
---@param arg2 number
function Engine.Mesh:SetTriangles(arg1, arg2) end

---@class Engine.MeshFilter : Engine.Component
---@field mesh Engine.Mesh
---@field sharedMesh Engine.Mesh
Engine.MeshFilter = {}

---@class Engine.Renderer : Engine.Behaviour
---@field bounds Engine.Bounds @read-only
---@field isVisible boolean @read-only
---@field lightmapIndex number
---@field lightmapScaleOffset Vector4
---@field material Engine.Material
---@field materials Engine.Material[]
---@field sharedMaterial Engine.Material
---@field sharedMaterials Engine.Material[]
---@field sortingLayer string
---@field sortingOrder number
Engine.Renderer = {}

---@class Engine.SkinnedMeshRenderer : Engine.Renderer
---@field blendWeights Engine.BlendWeights
---@field bones Engine.Transform[]
---@field rootBone Engine.Transform
---@field sharedMesh Engine.Mesh
Engine.SkinnedMeshRenderer = {}

---@class Engine.LineRenderer : Engine.Renderer
---@field endColor Color
---@field endWidth number
---@field positionCount number
---@field startColor Color
---@field startWidth number
---@field useWorldSpace boolean
Engine.LineRenderer = {}
---@param arg1 number
---@return Vector3
function Engine.LineRenderer:GetPosition(arg1) end
---@param arg1 number
---@param arg2 Vector3
function Engine.LineRenderer:SetPosition(arg1, arg2) end

---@class Engine.Bounds
---@field center Vector3
---@field extents Vector3
---@field max Vector3 @read-only
---@field min Vector3 @read-only
---@field size Vector3 @read-only
Engine.Bounds = {}
---@param arg1 Vector3
---@return boolean
function Engine.Bounds:Contains(arg1) end
---@param arg1 Vector3
function Engine.Bounds:Encapsulate(arg1) end
---@param arg1 Vector3
---@param arg2 Vector3
---@return Engine.Bounds
function Engine.Bounds.New(arg1, arg2) end

---@class Engine.Ray
---@field direction Vector3 @read-only
---@field origin Vector3 @read-only
Engine.Ray = {}
---@param arg1 number
---@return Vector3
function Engine.Ray:At(arg1) end
---@param arg1 Vector3
---@param arg2 Vector3
---@return Engine.Ray
function Engine.Ray.New(arg1, arg2) end

---@class Engine.AudioClip : Engine.Object
---@field channels number @read-only
---@field frameCount number @read-only
---@field length number @read-only
---@field rate number @read-only
Engine.AudioClip = {}
---@param arg1 string
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 boolean
---@param arg6 Engine_AudioClip_SampleReader|function
---@param arg7? Engine_AudioClip_PositionSetter|function
---@return Engine.AudioClip
function Engine.AudioClip.Create(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@class Engine.AudioSource : Engine.Behaviour
---@field clip Engine.AudioClip
---@field isPlaying boolean @read-only
---@field loop boolean
---@field maxDistance number
---@field minDistance number
---@field mute boolean
---@field pitch number
---@field playOnEnable boolean
---@field spatialBlend number
---@field time number
---@field volume number
Engine.AudioSource = {}
function Engine.AudioSource:Pause() end
function Engine.AudioSource:Play() end
---@param arg1 Engine.AudioClip
---@param arg2? number
function Engine.AudioSource:PlayOnce(arg1, arg2) end
function Engine.AudioSource:Resume() end
function Engine.AudioSource:Stop() end

---@class Engine.AudioListener : Engine.Behaviour
---@field paused boolean
---@field volume number
Engine.AudioListener = {}

---@class Engine.AudioMixer
---@field level number @read-only
---@field playingCount number @read-only
---@field mostVoices number @constant
---@field rate number @constant
Engine.AudioMixer = {}

---@class Engine.Curve
---@field keys Engine.CurveKey[]
---@field wrapMode Engine.WrapMode
Engine.Curve = {}
---@param arg1 Engine.CurveKey
---@return number
---@overload fun(arg1: number, arg2: number): number
function Engine.Curve:AddKey(arg1) end
---@param arg1 number
---@return number
function Engine.Curve:Evaluate(arg1) end
---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return Engine.Curve
function Engine.Curve.Linear(arg1, arg2, arg3, arg4) end
---@return Engine.Curve
---@overload fun(arg1: Engine.CurveKey[]): Engine.Curve
function Engine.Curve.New() end
---@param arg1 number
function Engine.Curve:RemoveKey(arg1) end

---@class Engine.CurveKey
---@field inSlope number
---@field outSlope number
---@field time number
---@field value number
Engine.CurveKey = {}
---@param arg1 number
---@param arg2 number
---@param arg3? number
---@param arg4? number
---@return Engine.CurveKey
function Engine.CurveKey.New(arg1, arg2, arg3, arg4) end

---@class Engine.WrapMode
---@field Hold Engine.WrapMode @read-only
---@field Loop Engine.WrapMode @read-only
---@field Once Engine.WrapMode @read-only
---@field PingPong Engine.WrapMode @read-only
Engine.WrapMode = {}
---@param arg1 number
---@return Engine.WrapMode
function Engine.WrapMode.IntToEnum(arg1) end

---@class Engine.AnimationEvent
---@field message string
---@field text string
---@field time number
Engine.AnimationEvent = {}
---@param arg1 number
---@param arg2 string
---@param arg3? string
---@return Engine.AnimationEvent
function Engine.AnimationEvent.New(arg1, arg2, arg3) end

---@class Engine.Animator : Engine.Behaviour
---@field controller Engine.AnimatorController
---@field currentState Engine.AnimatorStateInfo @read-only
---@field isInTransition boolean @read-only
---@field parameters Engine.AnimatorParameter[] @read-only
---@field speed number
Engine.Animator = {}
---@param arg1 string
---@param arg2 number
---@param arg3? number
function Engine.Animator:CrossFade(arg1, arg2, arg3) end
---@param arg1 string
---@return boolean
function Engine.Animator:GetBool(arg1) end
---@param arg1 string
---@return number
function Engine.Animator:GetFloat(arg1) end
---@param arg1 string
---@return number
function Engine.Animator:GetInteger(arg1) end
---@param arg1 string
---@return boolean
function Engine.Animator:HasParameter(arg1) end
---@param arg1 string
---@return boolean
function Engine.Animator:HasState(arg1) end
---@param arg1 string
---@param arg2? number
function Engine.Animator:Play(arg1, arg2) end
---@param arg1 string
function Engine.Animator:ResetTrigger(arg1) end
---@param arg1 string
---@param arg2 boolean
function Engine.Animator:SetBool(arg1, arg2) end
---@param arg1 string
---@param arg2 number
function Engine.Animator:SetFloat(arg1, arg2) end
---@param arg1 string
---@param arg2 number
function Engine.Animator:SetInteger(arg1, arg2) end
---@param arg1 string
function Engine.Animator:SetTrigger(arg1) end

---@class Engine.AnimatorStateInfo
---@field clip Engine.AnimationClip @read-only
---@field length number @read-only
---@field loop boolean @read-only
---@field name string @read-only
---@field normalizedTime number @read-only
Engine.AnimatorStateInfo = {}
---@return Engine.AnimatorStateInfo
function Engine.AnimatorStateInfo.New() end

---@class Engine.AnimatorController : Engine.Object
Engine.AnimatorController = {}
---@param arg1 string
---@return Engine.AnimationClip
function Engine.AnimatorController:GetClip(arg1) end

---@class Engine.OverrideController : Engine.AnimatorController
Engine.OverrideController = {}
---@param arg1 Engine.AnimatorController
---@return Engine.OverrideController
function Engine.OverrideController.New(arg1) end
---@param arg1 string
---@param arg2 Engine.AnimationClip
function Engine.OverrideController:SetClip(arg1, arg2) end

---@class Engine.AnimatorParameter
---@field initial number @read-only
---@field kind Engine.ParameterKind @read-only
---@field name string @read-only
Engine.AnimatorParameter = {}
---@return Engine.AnimatorParameter
function Engine.AnimatorParameter.New() end

---@class Engine.ParameterKind
---@field Bool Engine.ParameterKind @read-only
---@field Float Engine.ParameterKind @read-only
---@field Int Engine.ParameterKind @read-only
---@field Trigger Engine.ParameterKind @read-only
Engine.ParameterKind = {}
---@param arg1 number
---@return Engine.ParameterKind
function Engine.ParameterKind.IntToEnum(arg1) end

---@class Engine.Physics
---@field gravity Vector3
Engine.Physics = {}
---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3? number
---@param arg4? number
---@return Engine.RaycastHit
---@overload fun(arg1: Engine.Ray, arg2?: number, arg3?: number): Engine.RaycastHit
function Engine.Physics.Raycast(arg1, arg2, arg3, arg4) end
---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3? number
---@param arg4? number
---@return Engine.RaycastHit[]
---@overload fun(arg1: Engine.Ray, arg2?: number, arg3?: number): Engine.RaycastHit[]
function Engine.Physics.RaycastAll(arg1, arg2, arg3, arg4) end

---@class Engine.RaycastHit
---@field collider Engine.Behaviour @read-only
---@field distance number @read-only
---@field normal Vector3 @read-only
---@field point Vector3 @read-only
---@field transform Engine.Transform @read-only
Engine.RaycastHit = {}

---@class Engine.ParticleSystem : Engine.Behaviour
---@field burst number
---@field duration number
---@field endColor Color
---@field endSize number
---@field gravity number
---@field isPaused boolean @read-only
---@field isPlaying boolean @read-only
---@field lifetime number
---@field loop boolean
---@field maxParticles number
---@field particleCount number @read-only
---@field playOnEnable boolean
---@field radius number
---@field rate number
---@field simulationSpeed number
---@field spread number
---@field startColor Color
---@field startSize number
---@field startSpeed number
---@field worldSpace boolean
Engine.ParticleSystem = {}
---@param arg1? boolean
function Engine.ParticleSystem:Clear(arg1) end
---@param arg1 number
function Engine.ParticleSystem:Emit(arg1) end
---@param arg1? boolean
function Engine.ParticleSystem:Pause(arg1) end
---@param arg1? boolean
function Engine.ParticleSystem:Play(arg1) end
---@param arg1? boolean
function Engine.ParticleSystem:Stop(arg1) end

---@class Engine.ParticleRenderer : Engine.Renderer
Engine.ParticleRenderer = {}

---@class Engine.Application
---@field beforeRender Delegate
---@field dataPath string @read-only
---@field focusChanged Delegate
---@field isEditor boolean @read-only
---@field isFocused boolean @read-only
---@field isPaused boolean @read-only
---@field logMessage Delegate
---@field logMessageOfAnyThread Delegate
---@field lowMemory Delegate
---@field persistentPath string @read-only
---@field platform Engine.Platform @read-only
---@field quitting Delegate
---@field streamingPath string @read-only
---@field targetFrameRate number
---@field wantsToQuit Delegate
Engine.Application = {}
---@param arg1? number
function Engine.Application.Quit(arg1) end
---@param arg1 Engine_Application_AdvertisingIdentifierCallback|function
function Engine.Application.RequestAdvertisingIdentifier(arg1) end

---@class Engine.Platform
---@field Android Engine.Platform @read-only
---@field Ios Engine.Platform @read-only
---@field Mac Engine.Platform @read-only
---@field MacEditor Engine.Platform @read-only
---@field Windows Engine.Platform @read-only
---@field WindowsEditor Engine.Platform @read-only
Engine.Platform = {}
---@param arg1 number
---@return Engine.Platform
function Engine.Platform.IntToEnum(arg1) end

---@class Engine.AsyncOperation
---@field completed Delegate
---@field isDone boolean @read-only
---@field progress number @read-only
Engine.AsyncOperation = {}

---@class Engine.Time
---@field deltaTime number @read-only
---@field fixedDeltaTime number
---@field fixedTime number @read-only
---@field frameCount number @read-only
---@field realTime number @read-only
---@field time number @read-only
---@field timeScale number
---@field unscaledDeltaTime number @read-only
---@field unscaledTime number @read-only
Engine.Time = {}

---@class Engine.Random
---@field value number @read-only
Engine.Random = {}
---@param arg1 number
---@param arg2 number
---@return number
function Engine.Random.Integer(arg1, arg2) end
---@param arg1 number
---@param arg2 number
---@return number
function Engine.Random.Range(arg1, arg2) end
---@param arg1 number
function Engine.Random.Seed(arg1) end

---@class Engine.Screen
---@field fullScreen boolean @read-only
---@field height number @read-only
---@field orientation Engine.Orientation
---@field sleepTimeout number
---@field width number @read-only
---@field neverSleep number @constant
---@field systemSleep number @constant
Engine.Screen = {}
---@param arg1 number
---@param arg2 number
---@param arg3? boolean
function Engine.Screen.SetResolution(arg1, arg2, arg3) end

---@class Engine.Orientation
---@field LandscapeLeft Engine.Orientation @read-only
---@field LandscapeRight Engine.Orientation @read-only
---@field Portrait Engine.Orientation @read-only
---@field PortraitUpsideDown Engine.Orientation @read-only
Engine.Orientation = {}
---@param arg1 number
---@return Engine.Orientation
function Engine.Orientation.IntToEnum(arg1) end

---@class Engine.Input
---@field pointerPosition Vector2 @read-only
---@field typedText string @read-only
---@field wheel Vector2 @read-only
Engine.Input = {}
---@param arg1? number
---@return boolean
function Engine.Input.IsButtonHeld(arg1) end
---@param arg1 Engine.Key
---@return boolean
function Engine.Input.IsKeyHeld(arg1) end
---@param arg1? number
---@return boolean
function Engine.Input.WasButtonPressed(arg1) end
---@param arg1? number
---@return boolean
function Engine.Input.WasButtonReleased(arg1) end
---@param arg1 Engine.Key
---@return boolean
function Engine.Input.WasKeyPressed(arg1) end
---@param arg1 Engine.Key
---@return boolean
function Engine.Input.WasKeyReleased(arg1) end

---@class Engine.Key
---@field A Engine.Key @read-only
---@field Alt Engine.Key @read-only
---@field B Engine.Key @read-only
---@field Backspace Engine.Key @read-only
---@field C Engine.Key @read-only
---@field Control Engine.Key @read-only
---@field D Engine.Key @read-only
---@field Delete Engine.Key @read-only
---@field Digit0 Engine.Key @read-only
---@field Digit1 Engine.Key @read-only
---@field Digit2 Engine.Key @read-only
---@field Digit3 Engine.Key @read-only
---@field Digit4 Engine.Key @read-only
---@field Digit5 Engine.Key @read-only
---@field Digit6 Engine.Key @read-only
---@field Digit7 Engine.Key @read-only
---@field Digit8 Engine.Key @read-only
---@field Digit9 Engine.Key @read-only
---@field Down Engine.Key @read-only
---@field E Engine.Key @read-only
---@field End Engine.Key @read-only
---@field Enter Engine.Key @read-only
---@field Escape Engine.Key @read-only
---@field F Engine.Key @read-only
---@field F1 Engine.Key @read-only
---@field F10 Engine.Key @read-only
---@field F11 Engine.Key @read-only
---@field F12 Engine.Key @read-only
---@field F2 Engine.Key @read-only
---@field F3 Engine.Key @read-only
---@field F4 Engine.Key @read-only
---@field F5 Engine.Key @read-only
---@field F6 Engine.Key @read-only
---@field F7 Engine.Key @read-only
---@field F8 Engine.Key @read-only
---@field F9 Engine.Key @read-only
---@field G Engine.Key @read-only
---@field H Engine.Key @read-only
---@field Home Engine.Key @read-only
---@field I Engine.Key @read-only
---@field J Engine.Key @read-only
---@field K Engine.Key @read-only
---@field L Engine.Key @read-only
---@field Left Engine.Key @read-only
---@field M Engine.Key @read-only
---@field N Engine.Key @read-only
---@field None Engine.Key @read-only
---@field O Engine.Key @read-only
---@field P Engine.Key @read-only
---@field PageDown Engine.Key @read-only
---@field PageUp Engine.Key @read-only
---@field Q Engine.Key @read-only
---@field R Engine.Key @read-only
---@field Right Engine.Key @read-only
---@field S Engine.Key @read-only
---@field Shift Engine.Key @read-only
---@field Space Engine.Key @read-only
---@field T Engine.Key @read-only
---@field Tab Engine.Key @read-only
---@field U Engine.Key @read-only
---@field Up Engine.Key @read-only
---@field V Engine.Key @read-only
---@field W Engine.Key @read-only
---@field X Engine.Key @read-only
---@field Y Engine.Key @read-only
---@field Z Engine.Key @read-only
Engine.Key = {}
---@param arg1 number
---@return Engine.Key
function Engine.Key.IntToEnum(arg1) end

---@class Engine.Gyroscope
---@field attitude Quaternion
---@field enabled boolean
Engine.Gyroscope = {}

---@class Engine.Device
---@field batteryLevel number @read-only
---@field clipboard string
---@field memoryMegabytes number @read-only
---@field model string @read-only
---@field name string @read-only
---@field operatingSystem string @read-only
---@field processorCount number @read-only
---@field reachability Engine.Reachability @read-only
---@field uniqueIdentifier string @read-only
Engine.Device = {}
function Engine.Device.Vibrate() end

---@class Engine.Reachability
---@field NotReachable Engine.Reachability @read-only
---@field ReachableViaCarrierDataNetwork Engine.Reachability @read-only
---@field ReachableViaLocalAreaNetwork Engine.Reachability @read-only
Engine.Reachability = {}
---@param arg1 number
---@return Engine.Reachability
function Engine.Reachability.IntToEnum(arg1) end

---@class Engine.AssetRequest : Engine.AsyncOperation
---@field asset Engine.Object @read-only
Engine.AssetRequest = {}

---@class Engine.TextAsset : Engine.Object
---@field bytes number[] @read-only
---@field text string @read-only
Engine.TextAsset = {}

---@class Engine.Resources
Engine.Resources = {}
function Engine.Resources.FreeUnusedAssets() end
---@param arg1 string
---@param arg2? class
---@return Engine.Object
function Engine.Resources.Load(arg1, arg2) end
---@param arg1 string
---@param arg2? class
---@return Engine.AssetRequest
function Engine.Resources.LoadAsync(arg1, arg2) end

---@class Engine.WebRequest : Engine.AsyncOperation
---@field bytes number[] @read-only
---@field error string @read-only
---@field status number @read-only
---@field text string @read-only
---@field url string @read-only
Engine.WebRequest = {}
function Engine.WebRequest:Abort() end
---@param arg1 string
---@return Engine.WebRequest
function Engine.WebRequest.Get(arg1) end
---@param arg1 string
---@param arg2 number[]
---@return Engine.WebRequest
---@overload fun(arg1: string, arg2: Engine.WebForm): Engine.WebRequest
function Engine.WebRequest.Post(arg1, arg2) end

---@class Engine.WebForm
---@field data number[] @read-only
Engine.WebForm = {}
---@param arg1 string
---@param arg2 string
function Engine.WebForm:AddField(arg1, arg2) end
---@return Engine.WebForm
function Engine.WebForm.New() end

---@class Engine.Preferences
Engine.Preferences = {}
function Engine.Preferences.DeleteAll() end
---@param arg1 string
function Engine.Preferences.DeleteKey(arg1) end
---@param arg1 string
---@param arg2? number
---@return number
function Engine.Preferences.GetFloat(arg1, arg2) end
---@param arg1 string
---@param arg2? number
---@return number
function Engine.Preferences.GetInt(arg1, arg2) end
---@param arg1 string
---@param arg2? string
---@return string
function Engine.Preferences.GetString(arg1, arg2) end
---@param arg1 string
---@return boolean
function Engine.Preferences.HasKey(arg1) end
function Engine.Preferences.Save() end
---@param arg1 string
---@param arg2 number
function Engine.Preferences.SetFloat(arg1, arg2) end
---@param arg1 string
---@param arg2 number
function Engine.Preferences.SetInt(arg1, arg2) end
---@param arg1 string
---@param arg2 string
function Engine.Preferences.SetString(arg1, arg2) end

---@class Engine.LogType
---@field Error Engine.LogType @read-only
---@field Info Engine.LogType @read-only
---@field Warning Engine.LogType @read-only
Engine.LogType = {}
---@param arg1 number
---@return Engine.LogType
function Engine.LogType.IntToEnum(arg1) end

---@class Engine.Rect
---@field center Vector2 @read-only
---@field height number
---@field max Vector2 @read-only
---@field min Vector2 @read-only
---@field size Vector2 @read-only
---@field width number
---@field x number
---@field y number
Engine.Rect = {}
---@param arg1 Vector2
---@return boolean
function Engine.Rect:Contains(arg1) end
---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4? number
---@return Engine.Rect
function Engine.Rect.New(arg1, arg2, arg3, arg4) end

---@class Engine.RectOffset
---@field bottom number
---@field left number
---@field right number
---@field top number
Engine.RectOffset = {}
---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4? number
---@return Engine.RectOffset
function Engine.RectOffset.New(arg1, arg2, arg3, arg4) end

---@class Engine.RectTransform : Engine.Transform
---@field anchorMax Vector2
---@field anchorMin Vector2
---@field anchoredPosition Vector2
---@field offsetMax Vector2
---@field offsetMin Vector2
---@field pivot Vector2
---@field reapplyDrivenProperties Delegate
---@field rect Engine.Rect @read-only
---@field sizeDelta Vector2
Engine.RectTransform = {}
---@return Vector3[]
function Engine.RectTransform:GetWorldCorners() end
---@param arg1 number
function Engine.RectTransform:SetHeight(arg1) end
---@param arg1 number
function Engine.RectTransform:SetWidth(arg1) end

---@class Engine.RectUtility
Engine.RectUtility = {}
---@param arg1 Engine.RectTransform
---@param arg2 Vector2
---@param arg3 Engine.Camera
---@return boolean
function Engine.RectUtility.ContainsScreenPoint(arg1, arg2, arg3) end
---@param arg1 Engine.Transform
---@return Engine.Rect
function Engine.RectUtility.EnclosingRect(arg1) end
---@param arg1 Engine.RectTransform
---@param arg2 Engine.Canvas
---@return Engine.Rect
function Engine.RectUtility.PixelAdjustedRect(arg1, arg2) end
---@param arg1 Engine.RectTransform
---@param arg2 Vector2
---@param arg3 Engine.Camera
---@return Vector2
function Engine.RectUtility.ScreenToLocal(arg1, arg2, arg3) end
---@param arg1 Vector3
---@param arg2 Engine.Camera
---@return Vector2
function Engine.RectUtility.WorldToScreen(arg1, arg2) end

---@class Engine.Canvas : Engine.Behaviour
---@field camera Engine.Camera
---@field cameraDistance number
---@field fitCamera boolean
---@field mode Engine.CanvasMode
---@field ownSorting boolean
---@field pixelPerfect boolean
---@field root Engine.Canvas @read-only
---@field scaleFactor number @read-only
---@field sortingLayerName string
---@field sortingOrder number
---@field willRender Delegate
Engine.Canvas = {}
function Engine.Canvas.ForceUpdate() end

---@class Engine.CanvasMode
---@field Camera Engine.CanvasMode @read-only
---@field Overlay Engine.CanvasMode @read-only
---@field World Engine.CanvasMode @read-only
Engine.CanvasMode = {}
---@param arg1 number
---@return Engine.CanvasMode
function Engine.CanvasMode.IntToEnum(arg1) end

---@class Engine.CanvasGroup : Engine.Behaviour
---@field alpha number
---@field independent boolean
---@field interactable boolean
---@field takesPointer boolean
Engine.CanvasGroup = {}

---@class Engine.Sprite : Engine.Object
---@field border Vector4 @read-only
---@field rect Engine.Rect @read-only
---@field texture Engine.Texture @read-only
Engine.Sprite = {}
---@param arg1 Engine.Texture
---@param arg2? Engine.Rect
---@param arg3? Vector4
---@return Engine.Sprite
function Engine.Sprite.New(arg1, arg2, arg3) end

---@class Engine.Font : Engine.Object
---@field default Engine.Font @read-only
---@field lineHeight number @read-only
Engine.Font = {}

---@class Engine.FontStyle
---@field Bold Engine.FontStyle @read-only
---@field BoldAndItalic Engine.FontStyle @read-only
---@field Italic Engine.FontStyle @read-only
---@field Normal Engine.FontStyle @read-only
Engine.FontStyle = {}
---@param arg1 number
---@return Engine.FontStyle
function Engine.FontStyle.IntToEnum(arg1) end

---@class Engine.TextAlignment
---@field LowerCenter Engine.TextAlignment @read-only
---@field LowerLeft Engine.TextAlignment @read-only
---@field LowerRight Engine.TextAlignment @read-only
---@field MiddleCenter Engine.TextAlignment @read-only
---@field MiddleLeft Engine.TextAlignment @read-only
---@field MiddleRight Engine.TextAlignment @read-only
---@field UpperCenter Engine.TextAlignment @read-only
---@field UpperLeft Engine.TextAlignment @read-only
---@field UpperRight Engine.TextAlignment @read-only
Engine.TextAlignment = {}
---@param arg1 number
---@return Engine.TextAlignment
function Engine.TextAlignment.IntToEnum(arg1) end

---@class Engine.TextMesh : Engine.Renderer
---@field alignment Engine.TextAlignment
---@field color Color
---@field font Engine.Font
---@field fontSize number
---@field text string
---@field worldSize number
Engine.TextMesh = {}
Engine.UI = {}

---@class Engine.UI.Graphic : Engine.EventSystem.Element
---@field color Color
---@field defaultMaterial Engine.Material @read-only
---@field layoutDirtied Delegate
---@field mainTexture Engine.Texture @read-only
---@field material Engine.Material
---@field materialDirtied Delegate
---@field rectTransform Engine.RectTransform @read-only
---@field takesPointer boolean
---@field tint Color @read-only
---@field verticesDirtied Delegate
Engine.UI.Graphic = {}
---@param arg1 Color
---@param arg2 number
function Engine.UI.Graphic:FadeTint(arg1, arg2) end
function Engine.UI.Graphic:SetLayoutDirty() end
function Engine.UI.Graphic:SetMaterialDirty() end
function Engine.UI.Graphic:SetVerticesDirty() end

---@class Engine.UI.MaskableGraphic : Engine.UI.Graphic
---@field maskable boolean
Engine.UI.MaskableGraphic = {}

---@class Engine.UI.Image : Engine.UI.MaskableGraphic
---@field fillAmount number
---@field fillReversed boolean
---@field keepAspect boolean
---@field mode Engine.UI.ImageMode
---@field sprite Engine.Sprite
Engine.UI.Image = {}
function Engine.UI.Image:TakePictureSize() end

---@class Engine.UI.ImageMode
---@field FillHorizontal Engine.UI.ImageMode @read-only
---@field FillRadial Engine.UI.ImageMode @read-only
---@field FillVertical Engine.UI.ImageMode @read-only
---@field Simple Engine.UI.ImageMode @read-only
---@field Sliced Engine.UI.ImageMode @read-only
---@field Tiled Engine.UI.ImageMode @read-only
Engine.UI.ImageMode = {}
---@param arg1 number
---@return Engine.UI.ImageMode
function Engine.UI.ImageMode.IntToEnum(arg1) end

---@class Engine.UI.RawImage : Engine.UI.MaskableGraphic
---@field texture Engine.Texture
---@field uvRect Engine.Rect
Engine.UI.RawImage = {}
function Engine.UI.RawImage:TakePictureSize() end

---@class Engine.UI.Text : Engine.UI.MaskableGraphic
---@field alignment Engine.TextAlignment
---@field font Engine.Font
---@field fontSize number
---@field fontStyle Engine.FontStyle
---@field lineSpacing number
---@field text string
---@field truncate boolean
---@field wrap boolean
Engine.UI.Text = {}

---@class Engine.UI.Mask : Engine.EventSystem.Element
---@field showGraphic boolean
Engine.UI.Mask = {}

---@class Engine.UI.VertexStream
---@field indexCount number @read-only
---@field vertexCount number @read-only
Engine.UI.VertexStream = {}
---@param arg1 Engine.Rect
---@param arg2 Color
function Engine.UI.VertexStream:AddQuad(arg1, arg2) end
---@param arg1 number
---@param arg2 number
---@param arg3 number
function Engine.UI.VertexStream:AddTriangle(arg1, arg2, arg3) end
---@param arg1 Vector3
---@param arg2 Color
---@param arg3 Vector2
function Engine.UI.VertexStream:AddVertex(arg1, arg2, arg3) end
function Engine.UI.VertexStream:Clear() end
---@return Object[]
function Engine.UI.VertexStream:GetTriangles() end
---@param arg1 number
---@return Vector3, Color, Vector2
function Engine.UI.VertexStream:GetVertex(arg1) end
---@return Engine.UI.VertexStream
function Engine.UI.VertexStream.New() end
---@param arg1 List
function Engine.UI.VertexStream:SetTriangles(arg1) end

---@class Engine.UI.MeshEffect : Engine.EventSystem.Element
Engine.UI.MeshEffect = {}
---@param arg1 Engine.UI.VertexStream
function Engine.UI.MeshEffect:ModifyMesh(arg1) end

---@class Engine.UI.Shadow : Engine.UI.MeshEffect
---@field effectColor Color
---@field effectDistance Vector2
---@field useGraphicAlpha boolean
Engine.UI.Shadow = {}

---@class Engine.UI.CanvasScaler : Engine.EventSystem.Element
---@field match number
---@field referenceResolution Vector2
---@field scaleFactor number
---@field scaleWithScreen boolean
Engine.UI.CanvasScaler = {}

---@class Engine.UI.GraphicRaycaster : Engine.EventSystem.Raycaster
---@field blockedByObjects boolean
---@field blockingMask number
Engine.UI.GraphicRaycaster = {}

---@class Engine.UI.Selectable : Engine.EventSystem.Element
---@field automaticNavigation boolean
---@field disabledColor Color
---@field fadeDuration number
---@field hoverColor Color
---@field interactable boolean
---@field leftNeighbor Engine.UI.Selectable
---@field lowerNeighbor Engine.UI.Selectable
---@field normalColor Color
---@field pressedColor Color
---@field rightNeighbor Engine.UI.Selectable
---@field tintedGraphic Engine.UI.Graphic
---@field upperNeighbor Engine.UI.Selectable
---@field usable boolean @read-only
Engine.UI.Selectable = {}
---@param arg1 Engine.EventSystem.PointerEventData
function Engine.UI.Selectable:OnPointerDown(arg1) end
---@param arg1 Engine.EventSystem.PointerEventData
function Engine.UI.Selectable:OnPointerUp(arg1) end
function Engine.UI.Selectable:Select() end

---@class Engine.UI.Button : Engine.UI.Selectable
---@field onClick Engine.Events.Event @read-only
Engine.UI.Button = {}
---@param arg1 Engine.EventSystem.PointerEventData
function Engine.UI.Button:OnPointerClick(arg1) end

---@class Engine.UI.Toggle : Engine.UI.Selectable
---@field graphic Engine.UI.Graphic
---@field group Engine.UI.ToggleGroup
---@field isOn boolean
---@field onValueChanged Engine.UI.Toggle.ChangeEvent @read-only
---@field transition Engine.UI.Toggle.Transition
Engine.UI.Toggle = {}

---@class Engine.UI.ToggleGroup : Engine.Behaviour
---@field activeToggle Engine.UI.Toggle @read-only
---@field allowNone boolean
Engine.UI.ToggleGroup = {}
function Engine.UI.ToggleGroup:SetAllOff() end

---@class Engine.UI.Slider : Engine.UI.Selectable
---@field fill Engine.RectTransform
---@field handle Engine.RectTransform
---@field maxValue number
---@field minValue number
---@field normalizedValue number
---@field onValueChanged Engine.Events.NumberEvent @read-only
---@field reversed boolean
---@field value number
---@field vertical boolean
---@field wholeNumbers boolean
Engine.UI.Slider = {}

---@class Engine.UI.ScrollBar : Engine.UI.Selectable
---@field handle Engine.RectTransform
---@field onValueChanged Engine.Events.NumberEvent @read-only
---@field reversed boolean
---@field size number
---@field value number
---@field vertical boolean
Engine.UI.ScrollBar = {}

---@class Engine.UI.ScrollView : Engine.EventSystem.Element
---@field content Engine.RectTransform
---@field elasticity number
---@field glide number
---@field horizontal boolean
---@field horizontalNormalizedPosition number
---@field horizontalScrollBar Engine.UI.ScrollBar
---@field inertia boolean
---@field normalizedPosition Vector2
---@field onValueChanged Engine.UI.ScrollView.ScrollEvent @read-only
---@field velocity Vector2
---@field vertical boolean
---@field verticalNormalizedPosition number
---@field verticalScrollBar Engine.UI.ScrollBar
---@field viewport Engine.RectTransform
---@field wheelStep number
Engine.UI.ScrollView = {}
function Engine.UI.ScrollView:StopMovement() end

---@class Engine.UI.InputField : Engine.UI.Selectable
---@field caretPosition number
---@field characterLimit number
---@field contentType Engine.UI.InputField.ContentType
---@field isEditing boolean @read-only
---@field lineType Engine.UI.InputField.LineType
---@field onEditingEnded Engine.UI.InputField.SubmitEvent @read-only
---@field onSubmit Engine.UI.InputField.SubmitEvent @read-only
---@field onValidateInput Engine_UI_InputField_ValidateInput|function
---@field onValueChanged Engine.UI.InputField.ChangeEvent @read-only
---@field placeholder Engine.UI.Graphic
---@field readOnly boolean
---@field text string
---@field textComponent Engine.UI.Text
Engine.UI.InputField = {}
function Engine.UI.InputField:BeginEditing() end
function Engine.UI.InputField:EndEditing() end

---@class Engine.UI.LayoutElement : Engine.EventSystem.Element
---@field flexibleHeight number
---@field flexibleWidth number
---@field ignoreLayout boolean
---@field minHeight number
---@field minWidth number
---@field preferredHeight number
---@field preferredWidth number
Engine.UI.LayoutElement = {}

---@class Engine.UI.LayoutUtility
Engine.UI.LayoutUtility = {}
---@param arg1 Engine.RectTransform
function Engine.UI.LayoutUtility.Apply(arg1) end
---@param arg1 Engine.RectTransform
---@return number
function Engine.UI.LayoutUtility.GetMinHeight(arg1) end
---@param arg1 Engine.RectTransform
---@return number
function Engine.UI.LayoutUtility.GetMinWidth(arg1) end
---@param arg1 Engine.RectTransform
---@return number
function Engine.UI.LayoutUtility.GetPreferredHeight(arg1) end
---@param arg1 Engine.RectTransform
---@return number
function Engine.UI.LayoutUtility.GetPreferredWidth(arg1) end
---@param arg1 Engine.RectTransform
---@param arg2 Runtime_Func_Engine_EventSystem_Element_float|function
---@param arg3 number
---@return number
function Engine.UI.LayoutUtility.GetProperty(arg1, arg2, arg3) end

---@class Engine.UI.SizeFitter : Engine.EventSystem.Element
---@field fitHeight boolean
---@field fitWidth boolean
Engine.UI.SizeFitter = {}

---@class Engine.UI.StackLayout : Engine.EventSystem.Element
---@field alignment Engine.TextAlignment
---@field controlHeight boolean
---@field controlWidth boolean
---@field expandHeight boolean
---@field expandWidth boolean
---@field padding Vector4
---@field spacing number
---@field vertical boolean
Engine.UI.StackLayout = {}

---@class Engine.UI.GridLayout : Engine.EventSystem.Element
---@field alignment Engine.TextAlignment
---@field cellSize Vector2
---@field columns number
---@field padding Vector4
---@field spacing Vector2
Engine.UI.GridLayout = {}

---@class Engine.UI.Toggle.Transition
---@field Fade Engine.UI.Toggle.Transition @read-only
---@field None Engine.UI.Toggle.Transition @read-only
Engine.UI.Toggle.Transition = {}
---@param arg1 number
---@return Engine.UI.Toggle.Transition
function Engine.UI.Toggle.Transition.IntToEnum(arg1) end

---@class Engine.UI.Toggle.ChangeEvent : Engine.Events.EventBase
Engine.UI.Toggle.ChangeEvent = {}
---@param arg1 Engine_Events_Callback_bool|function
function Engine.UI.Toggle.ChangeEvent:AddListener(arg1) end
---@param arg1 boolean
function Engine.UI.Toggle.ChangeEvent:Invoke(arg1) end
---@return Engine.UI.Toggle.ChangeEvent
function Engine.UI.Toggle.ChangeEvent.New() end
---@param arg1 Engine_Events_Callback_bool|function
function Engine.UI.Toggle.ChangeEvent:RemoveListener(arg1) end

---@class Engine.UI.ScrollView.ScrollEvent : Engine.Events.EventBase
Engine.UI.ScrollView.ScrollEvent = {}
---@param arg1 Engine_Events_Callback_Vector2|function
function Engine.UI.ScrollView.ScrollEvent:AddListener(arg1) end
---@param arg1 Vector2
function Engine.UI.ScrollView.ScrollEvent:Invoke(arg1) end
---@return Engine.UI.ScrollView.ScrollEvent
function Engine.UI.ScrollView.ScrollEvent.New() end
---@param arg1 Engine_Events_Callback_Vector2|function
function Engine.UI.ScrollView.ScrollEvent:RemoveListener(arg1) end

---@class Engine.UI.InputField.ContentType
---@field Alphanumeric Engine.UI.InputField.ContentType @read-only
---@field Decimal Engine.UI.InputField.ContentType @read-only
---@field Integer Engine.UI.InputField.ContentType @read-only
---@field Password Engine.UI.InputField.ContentType @read-only
---@field Standard Engine.UI.InputField.ContentType @read-only
Engine.UI.InputField.ContentType = {}
---@param arg1 number
---@return Engine.UI.InputField.ContentType
function Engine.UI.InputField.ContentType.IntToEnum(arg1) end

---@class Engine.UI.InputField.LineType
---@field MultiLine Engine.UI.InputField.LineType @read-only
---@field SingleLine Engine.UI.InputField.LineType @read-only
Engine.UI.InputField.LineType = {}
---@param arg1 number
---@return Engine.UI.InputField.LineType
function Engine.UI.InputField.LineType.IntToEnum(arg1) end

---@class Engine.UI.InputField.ChangeEvent : Engine.Events.EventBase
Engine.UI.InputField.ChangeEvent = {}
---@param arg1 Engine_Events_Callback_string|function
function Engine.UI.InputField.ChangeEvent:AddListener(arg1) end
---@param arg1 string
function Engine.UI.InputField.ChangeEvent:Invoke(arg1) end
---@return Engine.UI.InputField.ChangeEvent
function Engine.UI.InputField.ChangeEvent.New() end
---@param arg1 Engine_Events_Callback_string|function
function Engine.UI.InputField.ChangeEvent:RemoveListener(arg1) end

---@class Engine.UI.InputField.SubmitEvent : Engine.Events.EventBase
Engine.UI.InputField.SubmitEvent = {}
---@param arg1 Engine_Events_Callback_string|function
function Engine.UI.InputField.SubmitEvent:AddListener(arg1) end
---@param arg1 string
function Engine.UI.InputField.SubmitEvent:Invoke(arg1) end
---@return Engine.UI.InputField.SubmitEvent
function Engine.UI.InputField.SubmitEvent.New() end
---@param arg1 Engine_Events_Callback_string|function
function Engine.UI.InputField.SubmitEvent:RemoveListener(arg1) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_UI_InputField_ValidateInput
function Engine.UI.InputField.ValidateInput(func, self) end
Engine.Scenes = {}

---@class Engine.Scenes.SceneManager
---@field activeScene Engine.Scenes.Scene
---@field activeSceneChanged Delegate
---@field additiveMode Enum @read-only
---@field loadedScenes Engine.Scenes.Scene[] @read-only
---@field sceneLoaded Delegate
---@field sceneUnloaded Delegate
---@field singleMode Enum @read-only
Engine.Scenes.SceneManager = {}
---@param arg1 string
---@return Engine.AsyncOperation
function Engine.Scenes.SceneManager.Load(arg1) end
---@param arg1 string
---@return Engine.AsyncOperation
function Engine.Scenes.SceneManager.LoadAdditive(arg1) end
---@param arg1 Engine.Scenes.Scene
function Engine.Scenes.SceneManager.Unload(arg1) end

---@class Engine.Scenes.Scene
---@field isLoaded boolean @read-only
---@field name string @read-only
---@field roots Engine.SceneObject[] @read-only
Engine.Scenes.Scene = {}
---@return Engine.Scenes.Scene
function Engine.Scenes.Scene.New() end
Engine.Rendering = {}

---@class Engine.Rendering.DepthTextureMode
---@field Both Engine.Rendering.DepthTextureMode @read-only
---@field Depth Engine.Rendering.DepthTextureMode @read-only
---@field DepthNormals Engine.Rendering.DepthTextureMode @read-only
---@field None Engine.Rendering.DepthTextureMode @read-only
Engine.Rendering.DepthTextureMode = {}
---@param arg1 number
---@return Engine.Rendering.DepthTextureMode
function Engine.Rendering.DepthTextureMode.IntToEnum(arg1) end
Engine.EventSystem = {}

---@class Engine.EventSystem.Element : Engine.Behaviour
---@field flexibleHeight number @read-only
---@field flexibleWidth number @read-only
---@field minHeight number @read-only
---@field minWidth number @read-only
---@field preferredHeight number @read-only
---@field preferredWidth number @read-only
Engine.EventSystem.Element = {}

---@class Engine.EventSystem.EventSystem : Engine.Behaviour
---@field current Engine.EventSystem.EventSystem @read-only
---@field dragThreshold number
---@field selected Engine.SceneObject
Engine.EventSystem.EventSystem = {}
---@return boolean
function Engine.EventSystem.EventSystem:IsPointerOverObject() end
---@param arg1 Vector2
---@return Engine.EventSystem.PointerHit[]
function Engine.EventSystem.EventSystem.RaycastAll(arg1) end

---@class Engine.EventSystem.EventKind
---@field BeginDrag Engine.EventSystem.EventKind @read-only
---@field Cancel Engine.EventSystem.EventKind @read-only
---@field Deselect Engine.EventSystem.EventKind @read-only
---@field Drag Engine.EventSystem.EventKind @read-only
---@field Drop Engine.EventSystem.EventKind @read-only
---@field EndDrag Engine.EventSystem.EventKind @read-only
---@field Move Engine.EventSystem.EventKind @read-only
---@field PointerClick Engine.EventSystem.EventKind @read-only
---@field PointerDown Engine.EventSystem.EventKind @read-only
---@field PointerEnter Engine.EventSystem.EventKind @read-only
---@field PointerExit Engine.EventSystem.EventKind @read-only
---@field PointerUp Engine.EventSystem.EventKind @read-only
---@field PrepareDrag Engine.EventSystem.EventKind @read-only
---@field Scroll Engine.EventSystem.EventKind @read-only
---@field Select Engine.EventSystem.EventKind @read-only
---@field Submit Engine.EventSystem.EventKind @read-only
---@field UpdateSelected Engine.EventSystem.EventKind @read-only
Engine.EventSystem.EventKind = {}
---@param arg1 number
---@return Engine.EventSystem.EventKind
function Engine.EventSystem.EventKind.IntToEnum(arg1) end

---@class Engine.EventSystem.EventData
---@field selectedObject Engine.SceneObject @read-only
---@field used boolean
Engine.EventSystem.EventData = {}
---@return Engine.EventSystem.EventData
function Engine.EventSystem.EventData.New() end

---@class Engine.EventSystem.MoveEventData : Engine.EventSystem.EventData
---@field direction Vector2
Engine.EventSystem.MoveEventData = {}
---@return Engine.EventSystem.MoveEventData
function Engine.EventSystem.MoveEventData.New() end

---@class Engine.EventSystem.PointerEventData : Engine.EventSystem.EventData
---@field button Engine.EventSystem.PointerButton @read-only
---@field clickCount number @read-only
---@field clickTime number @read-only
---@field delta Vector2
---@field draggedObject Engine.SceneObject @read-only
---@field dragging boolean @read-only
---@field hit Engine.EventSystem.PointerHit @read-only
---@field mayClick boolean
---@field pointerId number @read-only
---@field position Vector2
---@field pressHit Engine.EventSystem.PointerHit @read-only
---@field pressPosition Vector2
---@field pressedObject Engine.SceneObject @read-only
---@field scrollDelta Vector2
---@field waitsForThreshold boolean
Engine.EventSystem.PointerEventData = {}
---@return Engine.EventSystem.PointerEventData
function Engine.EventSystem.PointerEventData.New() end

---@class Engine.EventSystem.PointerButton
---@field Left Engine.EventSystem.PointerButton @read-only
---@field Middle Engine.EventSystem.PointerButton @read-only
---@field Right Engine.EventSystem.PointerButton @read-only
Engine.EventSystem.PointerButton = {}
---@param arg1 number
---@return Engine.EventSystem.PointerButton
function Engine.EventSystem.PointerButton.IntToEnum(arg1) end

---@class Engine.EventSystem.PointerHit
---@field camera Engine.Camera @read-only
---@field distance number @read-only
---@field sceneObject Engine.SceneObject @read-only
---@field worldPoint Vector3 @read-only
Engine.EventSystem.PointerHit = {}
---@return Engine.EventSystem.PointerHit
function Engine.EventSystem.PointerHit.New() end

---@class Engine.EventSystem.Raycaster : Engine.Behaviour
---@field eventCamera Engine.Camera @read-only
Engine.EventSystem.Raycaster = {}

---@class Engine.EventSystem.ColliderRaycaster : Engine.EventSystem.Raycaster
---@field layerMask number
Engine.EventSystem.ColliderRaycaster = {}

---@class Engine.EventSystem.InputModule : Engine.Behaviour
---@field leftPointer Engine.EventSystem.PointerEventData @read-only
Engine.EventSystem.InputModule = {}

---@class Engine.EventSystem.EventTrigger : Engine.EventSystem.Element
---@field triggers Engine.EventSystem.TriggerEntry[]
Engine.EventSystem.EventTrigger = {}

---@class Engine.EventSystem.TriggerEntry
---@field callback Engine.Events.TriggerEvent
---@field kind Engine.EventSystem.EventKind
Engine.EventSystem.TriggerEntry = {}
---@return Engine.EventSystem.TriggerEntry
function Engine.EventSystem.TriggerEntry.New() end
Engine.Profiling = {}

---@class Engine.Profiling.Profiler
---@field openSamples number @read-only
Engine.Profiling.Profiler = {}
---@param arg1 string
function Engine.Profiling.Profiler.BeginSample(arg1) end
function Engine.Profiling.Profiler.Clear() end
function Engine.Profiling.Profiler.EndSample() end
---@param arg1 string
---@return number
function Engine.Profiling.Profiler.GetCount(arg1) end
---@param arg1 string
---@return number
function Engine.Profiling.Profiler.GetSeconds(arg1) end
Engine.Events = {}

---@class Engine.Events.EventBase
Engine.Events.EventBase = {}
function Engine.Events.EventBase:RemoveAllListeners() end

---@class Engine.Events.Event : Engine.Events.EventBase
Engine.Events.Event = {}
---@param arg1 Engine_Events_Callback|function
function Engine.Events.Event:AddListener(arg1) end
function Engine.Events.Event:Invoke() end
---@return Engine.Events.Event
function Engine.Events.Event.New() end
---@param arg1 Engine_Events_Callback|function
function Engine.Events.Event:RemoveListener(arg1) end

---@class Engine.Events.NumberEvent : Engine.Events.EventBase
Engine.Events.NumberEvent = {}
---@param arg1 function
function Engine.Events.NumberEvent:AddListener(arg1) end
---@param arg1 number
function Engine.Events.NumberEvent:Invoke(arg1) end
---@return Engine.Events.NumberEvent
function Engine.Events.NumberEvent.New() end
---@param arg1 function
function Engine.Events.NumberEvent:RemoveListener(arg1) end

---@class Engine.Events.TriggerEvent : Engine.Events.EventBase
Engine.Events.TriggerEvent = {}
---@param arg1 Engine_Events_Callback_Engine_EventSystem_EventData|function
function Engine.Events.TriggerEvent:AddListener(arg1) end
---@param arg1 Engine.EventSystem.EventData
function Engine.Events.TriggerEvent:Invoke(arg1) end
---@return Engine.Events.TriggerEvent
function Engine.Events.TriggerEvent.New() end
---@param arg1 Engine_Events_Callback_Engine_EventSystem_EventData|function
function Engine.Events.TriggerEvent:RemoveListener(arg1) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_Events_Callback
function Engine.Events.Callback(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_Events_Callback_bool_Vector2_Vector3
function Engine.Events.Callback_bool_Vector2_Vector3(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_Events_Callback_Vector3s
function Engine.Events.Callback_Vector3s(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_Events_Callback_bool
function Engine.Events.Callback_bool(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_Events_Callback_Engine_Scenes_Scene_Engine_Scenes_LoadMode
function Engine.Events.Callback_Engine_Scenes_Scene_Engine_Scenes_LoadMode(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_Events_Callback_Engine_Scenes_Scene
function Engine.Events.Callback_Engine_Scenes_Scene(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_Events_Callback_Engine_Scenes_Scene_Engine_Scenes_Scene
function Engine.Events.Callback_Engine_Scenes_Scene_Engine_Scenes_Scene(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_Events_Callback_Vector2
function Engine.Events.Callback_Vector2(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_Events_Callback_string
function Engine.Events.Callback_string(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_Events_Callback_Engine_EventSystem_EventData
function Engine.Events.Callback_Engine_EventSystem_EventData(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_Events_Callback_Engine_EventSystem_PointerEventData
function Engine.Events.Callback_Engine_EventSystem_PointerEventData(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_Camera_StageCallback
function Engine.Camera.StageCallback(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_Application_AdvertisingIdentifierCallback
function Engine.Application.AdvertisingIdentifierCallback(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_Application_LowMemoryCallback
function Engine.Application.LowMemoryCallback(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_Application_LogCallback
function Engine.Application.LogCallback(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_AudioClip_SampleReader
function Engine.AudioClip.SampleReader(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_AudioClip_PositionSetter
function Engine.AudioClip.PositionSetter(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_RectTransform_ReapplyCallback
function Engine.RectTransform.ReapplyCallback(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Engine_Canvas_WillRenderCallback
function Engine.Canvas.WillRenderCallback(func, self) end

---@class ScaleManager.AnimScaleParam
---@field animOriginOffset number
---@field lastTime number
---@field rotateTran string
---@field scaleTrans string
ScaleManager.AnimScaleParam = {}
---@return ScaleManager.AnimScaleParam
function ScaleManager.AnimScaleParam.New() end
Framework = {}

---@class Framework.ByteBuffer
---@field Count number @read-only
---@field buffer number[]
Framework.ByteBuffer = {}
---@return Framework.ByteBuffer
---@overload fun(arg1: number[]): Framework.ByteBuffer
function Framework.ByteBuffer.New() end
---@return string
function Framework.ByteBuffer:ToByteString() end
Telvar = {}

---@class Telvar.PlayerPrefs
---@field k4 string
Telvar.PlayerPrefs = {}
function Telvar.PlayerPrefs.DeleteAll() end
---@param arg1 string
function Telvar.PlayerPrefs.DeleteKey(arg1) end
---@param arg1 string
---@param arg2? number
---@return number
function Telvar.PlayerPrefs.GetFloat(arg1, arg2) end
---@param arg1 string
---@param arg2? number
---@return number
function Telvar.PlayerPrefs.GetInt(arg1, arg2) end
---@param arg1 string
---@return string
---@overload fun(arg1: string, arg2: string): string
function Telvar.PlayerPrefs.GetString(arg1) end
---@param arg1 string
---@return boolean
function Telvar.PlayerPrefs.HasKey(arg1) end
---@return Telvar.PlayerPrefs
function Telvar.PlayerPrefs.New() end
function Telvar.PlayerPrefs.Save() end
---@param arg1 string
---@param arg2 number
function Telvar.PlayerPrefs.SetFloat(arg1, arg2) end
---@param arg1 string
---@param arg2 number
function Telvar.PlayerPrefs.SetInt(arg1, arg2) end
---@param arg1 string
---@param arg2 string
function Telvar.PlayerPrefs.SetString(arg1, arg2) end

---@class Telvar.WinProcessInfo
---@field processID number
---@field processName string
Telvar.WinProcessInfo = {}
---@return Telvar.WinProcessInfo
function Telvar.WinProcessInfo.New() end

---@class Telvar.ProcessModulesInfo
---@field moduleName string
---@field modulePath string
Telvar.ProcessModulesInfo = {}
---@return Telvar.ProcessModulesInfo
function Telvar.ProcessModulesInfo.New() end

---@class Telvar.Md5Async
Telvar.Md5Async = {}
---@return Telvar.Md5Async
function Telvar.Md5Async.New() end
---@return boolean
function Telvar.Md5Async:RunCallback() end
---@param arg1 string[]
---@param arg2 function
function Telvar.Md5Async:md5Files(arg1, arg2) end

---@class Telvar.GameWorld : Engine.Behaviour
---@field GraphLevel number
---@field Instance Telvar.GameWorld @read-only
---@field IsUseSDK boolean
---@field LOCAL_MODE boolean @read-only
---@field PACTH_DIRECTORY string @read-only
---@field RealNow string @read-only
---@field ScreenHeight number
---@field ScreenTextureHeight number
---@field ScreenTextureWidth number
---@field ScreenWidth number
---@field ShowHPBarText boolean
---@field TimeNow number
---@field USE_ASSET_BUNDLE boolean @read-only
---@field USE_LUA_BYTES boolean @read-only
---@field UseGrassEffect boolean
---@field ViewCull number
---@field ZT_LOG_OPEN boolean @read-only
---@field ZtpFileName string @read-only
---@field ZtpIsBeInit boolean
---@field configIP string
---@field curMapTID number
---@field graphLevel number
---@field hitColor Color
---@field hitDuration number
---@field hitLevel number
---@field hitOpen boolean
---@field isDebug boolean
---@field isPause boolean
---@field isRestart boolean
---@field isRestartEnterView boolean
---@field mShakeOffset Vector3
---@field mShaking boolean
---@field mainCamera Engine.Camera
---@field stopwatch Runtime.Diagnostics.Stopwatch
---@field uiCamera Engine.Camera
---@field uiDistanceOpen boolean
---@field uiFollowMaxDist number
---@field uiFollowScale boolean
---@field uiFollowScaleFactor number
---@field uiLayer Engine.Transform
---@field wwwTimeOutInterval number
Telvar.GameWorld = {}
function Telvar.GameWorld:CheckBigVersion() end
---@param arg1 Object
---@return number
function Telvar.GameWorld.CheckObject(arg1) end
---@param arg1 boolean
function Telvar.GameWorld.DebugLogToggle(arg1) end
---@param arg1 string
---@return string
function Telvar.GameWorld.GetCustomData(arg1) end
---@return string
function Telvar.GameWorld.GetDefaultZtpFilePath() end
---@param arg1 string
---@return string
function Telvar.GameWorld.GetResourcesFilePath(arg1) end
---@param arg1 string
---@param arg2 string
function Telvar.GameWorld.SetCustomData(arg1, arg2) end
function Telvar.GameWorld:cleanPackDirectory() end
---@param arg1 string
---@param arg2 function
---@param arg3 function
function Telvar.GameWorld:getHttpMessage(arg1, arg2, arg3) end
---@param arg1 string
---@param arg2 string
---@param arg3 function
---@param arg4 function
---@overload fun(arg1: string, arg2: Engine.WebForm, arg3: function, arg4: function)
function Telvar.GameWorld:postHttpMessage(arg1, arg2, arg3, arg4) end
---@param arg1 string
---@param arg2 number
---@param arg3 number
---@param arg4 function
---@param arg5 function
function Telvar.GameWorld:startTcpConnect(arg1, arg2, arg3, arg4, arg5) end
function Telvar.GameWorld:stopAllTcpConnect() end

---@class Telvar.GameConst
---@field AppName string @read-only
---@field AppPrefix string @read-only
---@field AssetDir string @read-only
---@field ExcelFilePath string @read-only
---@field ExtName string @read-only
---@field FrameworkRoot string @read-only
---@field LuaRoot string @read-only
---@field LuaTempDir string @read-only
---@field WebUrl string @read-only
---@field commaSplit number[] @read-only
---@field semicolonSplit number[] @read-only
---@field DebugMode boolean @constant
---@field GameFrameRate number @constant
---@field LuaBundleMode boolean @constant
---@field LuaByteMode boolean @constant
---@field TimerInterval number @constant
---@field UpdateMode boolean @constant
Telvar.GameConst = {}
---@return number
function Telvar.GameConst.GetPlatformCode() end
---@return Telvar.GameConst
function Telvar.GameConst.New() end

---@class Telvar.LuaHelper
Telvar.LuaHelper = {}
---@return Telvar.GameObjectManager
function Telvar.LuaHelper.GetGameObjectManager() end
---@param arg1 string
---@return table
function Telvar.LuaHelper.GetType(arg1) end
---@param arg1 Framework.ByteBuffer
---@param arg2 function
---@overload fun(arg1: number[], arg2: function)
function Telvar.LuaHelper.OnCallLuaFunc(arg1, arg2) end
---@param arg1 string
---@param arg2 function
function Telvar.LuaHelper.OnJsonCallFunc(arg1, arg2) end

---@class Telvar.LuaBehaviour : Telvar.Base_zt
---@field V_BOOL boolean[] @read-only
---@field V_DOUBLE number[] @read-only
---@field V_INT number[] @read-only
---@field V_STRING string[] @read-only
Telvar.LuaBehaviour = {}

---@class Telvar.GameObjectManager : Manager
---@field GameWorldGO Engine.Transform @read-only
---@field UI Engine.Transform @read-only
Telvar.GameObjectManager = {}

---@class Telvar.EventTriggerListener : Engine.EventSystem.EventTrigger
Telvar.EventTriggerListener = {}
---@param arg1 number
---@param arg2 function
function Telvar.EventTriggerListener:AddListener(arg1, arg2) end
---@param arg1 number
---@param arg2 Engine_Events_Callback_Engine_EventSystem_EventData|function
function Telvar.EventTriggerListener:AddListener_cs(arg1, arg2) end
function Telvar.EventTriggerListener:DisposeLuaFunction() end
---@param arg1 Engine.SceneObject
---@return Telvar.EventTriggerListener
function Telvar.EventTriggerListener.Get(arg1) end

---@class Telvar.Utils
---@field IsWifi boolean @read-only
---@field NetAvailable boolean @read-only
Telvar.Utils = {}
---@param arg1 string
---@param arg2 string
---@param arg3 boolean
---@return string
function Telvar.Utils.AesDecrypt(arg1, arg2, arg3) end
---@param arg1 string
---@param arg2 string
---@param arg3 boolean
---@return string
function Telvar.Utils.AesEncrypt(arg1, arg2, arg3) end
---@param arg1 number[]
---@return string
function Telvar.Utils.ByteArrayToHexString(arg1) end
---@param arg1 number[]
---@return Object
function Telvar.Utils.BytesToIntptr(arg1) end
---@param arg1 Engine.SceneObject
function Telvar.Utils.ChangeTextBoldToNormal(arg1) end
---@param arg1 Engine.SceneObject
---@param arg2 number
function Telvar.Utils.ChangeTextSize(arg1, arg2) end
---@param arg1 Engine.SceneObject
---@param arg2 number
function Telvar.Utils.ChangeTextSpacing(arg1, arg2) end
---@param arg1 Engine.SceneObject
function Telvar.Utils.ClearTransform(arg1) end
---@param arg1 string
---@return number[]
function Telvar.Utils.ConverEncoding(arg1) end
---@param arg1 string
---@param arg2 string
function Telvar.Utils.CopyDirectory(arg1, arg2) end
---@param arg1 string
function Telvar.Utils.CreatePathDirs(arg1) end
---@param arg1 string
---@param arg2? string
---@return string
function Telvar.Utils.DES_Decrypt(arg1, arg2) end
---@param arg1 string
---@param arg2? string
---@return string
function Telvar.Utils.DES_Encrypt(arg1, arg2) end
---@param arg1 string[]
function Telvar.Utils.DelStringFilter(arg1) end
---@param arg1 string
function Telvar.Utils.DeleteFolder(arg1) end
---@param arg1 string
---@return string
function Telvar.Utils.EncodeBase64(arg1) end
---@param arg1 string
---@param arg2? string
---@return number
function Telvar.Utils.ExecuteProcess(arg1, arg2) end
---@return string
---@overload fun(arg1: string): number[]
function Telvar.Utils.GetAesKey() end
---@return number
function Telvar.Utils.GetCurrentProcessID() end
---@return string
function Telvar.Utils.GetIOSDevice() end
---@param arg1 string
---@return string
function Telvar.Utils.GetLanImagePath(arg1) end
---@param arg1 string
---@param arg2 string
---@return string
function Telvar.Utils.GetRelativePathByStartWord(arg1, arg2) end
---@param arg1 string[]
function Telvar.Utils.InitStringFilter(arg1) end
---@param arg1 Engine.SceneObject
---@param arg2 Engine.Transform
---@param arg3 boolean
function Telvar.Utils.InitTransform(arg1, arg2, arg3) end
---@param arg1 Object
---@return string
function Telvar.Utils.Intptr2String(arg1) end
---@param arg1 string
---@param arg2 string
---@return boolean
function Telvar.Utils.IsMatchStr(arg1, arg2) end
---@param arg1 string
function Telvar.Utils.LogError(arg1) end
---@param arg1 string
function Telvar.Utils.LogWarning(arg1) end
---@return Telvar.Utils
function Telvar.Utils.New() end
---@param arg1 string
---@param arg2? string
---@return string
function Telvar.Utils.RSADecrypt(arg1, arg2) end
---@param arg1 string
---@param arg2? string
---@return string
function Telvar.Utils.RSAEncrypt(arg1, arg2) end
---@param arg1 string
---@return boolean
function Telvar.Utils.RemoveFile(arg1) end
---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 string
function Telvar.Utils.ShowEditorError(arg1, arg2, arg3, arg4) end
---@param arg1 string
---@return Object
function Telvar.Utils.String2Intptr(arg1) end
---@param arg1 string
---@return string
function Telvar.Utils.StringFilter(arg1) end
---@param arg1 string
---@param arg2 string
function Telvar.Utils.WriteFileByUTF8(arg1, arg2) end
---@param arg1 string
---@param arg2 string
---@param arg3 string
function Telvar.Utils.WriteFileData(arg1, arg2, arg3) end
---@param arg1 string
---@param arg2 string
function Telvar.Utils.WriterFile(arg1, arg2) end
---@param arg1 string
---@return number
function Telvar.Utils.getDeviceMatchLevel(arg1) end
---@param arg1 string
---@return string
function Telvar.Utils.md5(arg1) end
---@param arg1 number[]
---@return string
function Telvar.Utils.md5byte(arg1) end
---@param arg1 string
---@return string
function Telvar.Utils.md5file(arg1) end

---@class Telvar.LuaFile
Telvar.LuaFile = {}
---@return Telvar.LuaFile
function Telvar.LuaFile.New() end
---@return boolean
function Telvar.LuaFile:close() end
---@param arg1 string
---@param arg2 string
---@return boolean
function Telvar.LuaFile:open(arg1, arg2) end
---@param ... string
---@return string
function Telvar.LuaFile:read(...) end
---@param arg1 string
---@param ... int64
---@return int64
function Telvar.LuaFile:seek(arg1, ...) end
---@param arg1 string
---@return boolean
function Telvar.LuaFile:write(arg1) end

---@class Telvar.UpdateErrorCode
---@field DownLoadFileError Telvar.UpdateErrorCode @read-only
---@field DownLoadSizeError Telvar.UpdateErrorCode @read-only
---@field DownloadOtherError Telvar.UpdateErrorCode @read-only
---@field GetFileSizeError Telvar.UpdateErrorCode @read-only
---@field Normal Telvar.UpdateErrorCode @read-only
Telvar.UpdateErrorCode = {}
---@param arg1 number
---@return Telvar.UpdateErrorCode
function Telvar.UpdateErrorCode.IntToEnum(arg1) end

---@class Telvar.AutoUpdatePackager
---@field cur_downloaded_size int64
---@field current_process_ratio number
---@field total_download_size int64
Telvar.AutoUpdatePackager = {}
---@return Telvar.UpdateErrorCode
function Telvar.AutoUpdatePackager:CheckError() end
function Telvar.AutoUpdatePackager:Close() end
---@param arg1 string
---@param arg2 int64
---@param arg3 string
---@param arg4 Telvar_AutoUpdatePackager_callbackFun|function
---@param arg5 string
function Telvar.AutoUpdatePackager:Download(arg1, arg2, arg3, arg4, arg5) end
---@param arg1 string
---@param arg2 int64
---@param arg3 string
---@param arg4 Telvar_AutoUpdatePackager_callbackFun|function
---@param arg5 string
---@param arg6 boolean
function Telvar.AutoUpdatePackager:DownloadV2(arg1, arg2, arg3, arg4, arg5, arg6) end
---@return int64
function Telvar.AutoUpdatePackager:GetCurrDownloadSize() end
---@return number
function Telvar.AutoUpdatePackager:GetDownloadRatio() end
---@return string
function Telvar.AutoUpdatePackager:GetErrorMessage() end
---@param arg1 string
---@return int64
function Telvar.AutoUpdatePackager:GetFileLength(arg1) end
function Telvar.AutoUpdatePackager:Init() end
---@return boolean
function Telvar.AutoUpdatePackager:IsRun() end
---@return Telvar.AutoUpdatePackager
function Telvar.AutoUpdatePackager.New() end
---@param arg1 string
---@param arg2 string
---@return number
function Telvar.AutoUpdatePackager:PackagePatch(arg1, arg2) end
---@param arg1 string
---@param arg2 string
---@param arg3 Telvar_AutoUpdatePackager_callbackFun|function
---@param arg4 string
---@param arg5 string
---@return number
function Telvar.AutoUpdatePackager:PackagePatchV2(arg1, arg2, arg3, arg4, arg5) end
---@param arg1 string
function Telvar.AutoUpdatePackager:RemoveFile(arg1) end
function Telvar.AutoUpdatePackager:ResetError() end
function Telvar.AutoUpdatePackager:RunCallback() end
---@param arg1 Telvar_AutoUpdatePackager_callbackFun|function
---@param arg2 string
---@param arg3 string
function Telvar.AutoUpdatePackager:SetCallback(arg1, arg2, arg3) end
---@param arg1 number
function Telvar.AutoUpdatePackager:setDownloadRatio(arg1) end
---@param arg1 int64
function Telvar.AutoUpdatePackager:setDownloadSize(arg1) end

---@class Telvar.VoiceManager
---@field IncrementFlag number
Telvar.VoiceManager = {}
---@param arg1 string
---@return boolean
function Telvar.VoiceManager.CheckCacheFile(arg1) end
---@param arg1 string
---@return boolean
function Telvar.VoiceManager.CheckLocationCacheFile(arg1) end
---@param arg1 string
---@param arg2 string
---@param arg3 function
function Telvar.VoiceManager.DownLoadFileRequest(arg1, arg2, arg3) end
function Telvar.VoiceManager.Poll() end
function Telvar.VoiceManager.ResetVoiceInitSign() end
---@param arg1 number
function Telvar.VoiceManager.SetLogLevel(arg1) end
---@param arg1 number
function Telvar.VoiceManager.SetReturnVolume(arg1) end
---@param arg1 string
function Telvar.VoiceManager.SetServerInfo(arg1) end
---@param arg1 string
---@param arg2 function
function Telvar.VoiceManager.UploadFileRequest(arg1, arg2) end
---@param arg1 number
---@param arg2 string
---@param arg3 string
---@param arg4 string
---@param arg5 boolean
---@param arg6 function
---@param arg7 boolean
---@return number
function Telvar.VoiceManager.VoiceInit(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end
---@param arg1 string
---@param arg2 string
---@param arg3 function
---@param arg4 function
function Telvar.VoiceManager.VoiceLogin(arg1, arg2, arg3, arg4) end
function Telvar.VoiceManager.VoiceLoginOut() end
---@param arg1 number
function Telvar.VoiceManager.VoicePause(arg1) end
---@param arg1 string
---@param arg2 boolean
---@param arg3 string
---@return number
function Telvar.VoiceManager.VoiceRecordStart(arg1, arg2, arg3) end
---@param arg1 string
---@param arg2 function
function Telvar.VoiceManager.VoiceRecordStartPlay(arg1, arg2) end
---@param arg1 function
function Telvar.VoiceManager.VoiceRecordStop(arg1) end
function Telvar.VoiceManager.VoiceRecordStopPlay() end
---@param arg1 number
---@param arg2 number
function Telvar.VoiceManager.VoiceSpeechSetLanguage(arg1, arg2) end
---@param arg1 boolean
function Telvar.VoiceManager.VoiceSpeechSetSpeechTrans(arg1) end
---@param arg1 string
---@param arg2 function
function Telvar.VoiceManager.VoiceSpeechStart(arg1, arg2) end

---@class Telvar.XxteaCipher
Telvar.XxteaCipher = {}
---@param arg1 number[]
---@param arg2? string
---@return string
function Telvar.XxteaCipher.Decrypt(arg1, arg2) end
---@param arg1 string
---@param arg2? string
---@return number[]
function Telvar.XxteaCipher.Encrypt(arg1, arg2) end
---@return Telvar.XxteaCipher
function Telvar.XxteaCipher.New() end

---@class Telvar.UIWrapContent : Engine.Behaviour
---@field count number
---@field cs_onInitializeItem Telvar_UIWrapContent_OnInitializeItem|function
---@field cs_onScrollToBegin Runtime_Action|function
---@field cs_onScrollToEnd Runtime_Action|function
---@field cullContent boolean
---@field itemSize number
---@field maxIndex number
---@field minIndex number
---@field onInitializeItem function @write-only
---@field onScrollToBegin function @write-only
---@field onScrollToEnd function @write-only
Telvar.UIWrapContent = {}
function Telvar.UIWrapContent:CacheChild() end
function Telvar.UIWrapContent:DisposeLuaFunction() end
---@param arg1 number
function Telvar.UIWrapContent:Move(arg1) end
---@param arg1 number
function Telvar.UIWrapContent:MoveByParent(arg1) end
function Telvar.UIWrapContent:ResetPosition() end
---@param arg1 number
function Telvar.UIWrapContent:SetCount(arg1) end
function Telvar.UIWrapContent:Sort() end
---@param arg1? number
function Telvar.UIWrapContent:UpdateAllItem(arg1) end

---@class Telvar.UIWrapAutoContent : Engine.Behaviour
---@field bottomHeight number
---@field count number
---@field cs_onInitializeItem Telvar_UIWrapAutoContent_OnInitializeItem|function
---@field cullContent boolean
---@field itemSize number
---@field maxIndex number
---@field minIndex number
---@field nodeSize number
---@field onInitializeItem function @write-only
---@field topHegight number
Telvar.UIWrapAutoContent = {}
function Telvar.UIWrapAutoContent:CacheChild() end
function Telvar.UIWrapAutoContent:DisposeLuaFunction() end
function Telvar.UIWrapAutoContent:InitWrapAutoContent() end
function Telvar.UIWrapAutoContent:Sort() end
function Telvar.UIWrapAutoContent:UpdateAllItem() end

---@class Telvar.UIWrapCaculateHeight : Engine.Behaviour
---@field itemSize number
Telvar.UIWrapCaculateHeight = {}
function Telvar.UIWrapCaculateHeight:InitSize() end
function Telvar.UIWrapCaculateHeight:ResetSize() end

---@class Telvar.UIWrapUpdatePos : Engine.Behaviour
---@field mbIsMove boolean
---@field mfMoveTime number
Telvar.UIWrapUpdatePos = {}
---@param arg1 boolean
function Telvar.UIWrapUpdatePos:SetCenter(arg1) end
---@param arg1 Engine.Transform
---@param arg2 Engine.Transform
function Telvar.UIWrapUpdatePos:SetTarget(arg1, arg2) end
---@param arg1 boolean
function Telvar.UIWrapUpdatePos:SetbIsUseQuadrant(arg1) end
function Telvar.UIWrapUpdatePos:Update() end

---@class Telvar.MyButton : Engine.UI.Button
---@field DEFAULT_LARGE_TIME number
---@field DEFAULT_SMALL_TIME number
---@field EVERY_EVENT string
---@field FollowClickAction Telvar_MyButton_FollowCheck|function
---@field FollowDownAction Telvar_MyButton_FollowCheck|function
---@field FollowUpAction Telvar_MyButton_FollowCheck|function
---@field bAwake boolean
---@field bIsFollowing boolean
---@field bIsGuideClick boolean
---@field bIsStayInGuide boolean
---@field buttonIndex number
---@field buttonSound number
---@field child Engine.Transform
---@field clickAction function @write-only
---@field cs_clickAction Engine_Events_Callback_Engine_EventSystem_PointerEventData|function
---@field cs_guideClickAction Engine_Events_Callback_Engine_EventSystem_PointerEventData|function
---@field cs_guideUpAction Engine_Events_Callback_Engine_EventSystem_PointerEventData|function
---@field cs_pointDownAction Engine_Events_Callback_Engine_EventSystem_PointerEventData|function
---@field cs_pointUpAction Engine_Events_Callback_Engine_EventSystem_PointerEventData|function
---@field guideClickAction function @write-only
---@field guideUpAction function @write-only
---@field isPress boolean
---@field isRealClick boolean
---@field largeDuration number
---@field mEventData Engine.EventSystem.PointerEventData
---@field m_luaFunList function[] @read-only
---@field pointDownAction function @write-only
---@field pointUpAction function @write-only
---@field scale number
---@field scaleTween Motion.Tweens.Tween
---@field smallDuration number
---@field targetButtonName string
Telvar.MyButton = {}
function Telvar.MyButton:ClearScaleTween() end
function Telvar.MyButton:DisposeLuaFunction() end
function Telvar.MyButton.InitializeClikCount() end
---@param arg1 Engine.EventSystem.PointerEventData
function Telvar.MyButton:OnPointerClick(arg1) end
---@param arg1 Engine.EventSystem.PointerEventData
function Telvar.MyButton:OnPointerDown(arg1) end
---@param arg1 Engine.EventSystem.PointerEventData
function Telvar.MyButton:OnPointerUp(arg1) end
function Telvar.MyButton:ResetSize() end
---@param arg1 boolean
function Telvar.MyButton.SetFollowingState(arg1) end
---@param arg1 boolean
function Telvar.MyButton.SetGuideState(arg1) end
---@param arg1 string
function Telvar.MyButton.SetTargetButtonName(arg1) end

---@class Telvar.AssetBundleLoader
Telvar.AssetBundleLoader = {}
---@param arg1 string
---@param arg2 class
---@param arg3? boolean
---@return Engine.Object
---@overload fun(arg1: string, arg2: string, arg3: class, arg4?: boolean): Engine.Object
function Telvar.AssetBundleLoader.Down(arg1, arg2, arg3) end
---@param arg1 string
---@param arg2 string
---@param arg3 class
---@param arg4 boolean
---@return Engine.Object
function Telvar.AssetBundleLoader.DownAsset(arg1, arg2, arg3, arg4) end
---@param arg1 string
---@param arg2 Runtime_Action_object_object|function
---@param arg3 any
---@overload fun(arg1: string, arg2: string, arg3: class, arg4: Runtime_Action_object_object|function, arg5: any)
function Telvar.AssetBundleLoader.Load(arg1, arg2, arg3) end
---@param arg1 string
---@param arg2 string
---@param arg3 class
---@param arg4 Runtime_Action_object_object|function
---@param arg5 function
---@param arg6 any
function Telvar.AssetBundleLoader.LoadAsset(arg1, arg2, arg3, arg4, arg5, arg6) end
---@param arg1 string
---@param arg2 string
---@param arg3 class
---@param arg4 boolean
---@return Engine.Object
function Telvar.AssetBundleLoader.LuaDown(arg1, arg2, arg3, arg4) end
---@param arg1 string
---@param arg2 string
---@param arg3 class
---@param arg4 function
---@param arg5 any
function Telvar.AssetBundleLoader.LuaLoad(arg1, arg2, arg3, arg4, arg5) end
---@return Telvar.AssetBundleLoader
function Telvar.AssetBundleLoader.New() end
---@param arg1 string
---@param arg2 class
---@return Engine.Object
function Telvar.AssetBundleLoader.ResourcesLoadAsset(arg1, arg2) end
---@param arg1 string
---@param arg2 class
---@return Engine.Object
function Telvar.AssetBundleLoader.UIAssetLoad(arg1, arg2) end

---@class Telvar.MyInputModule : Engine.EventSystem.InputModule
---@field LastPressDownTime number @read-only
---@field LastPressUpTime number @read-only
---@field OnPressDownEvent function @write-only
---@field OnPressUpEvent function @write-only
---@field cs_OnPressDownEvent Runtime_Action_Engine_EventSystem_PointerEventData|function
---@field cs_OnPressUpEvent Runtime_Action_Engine_EventSystem_PointerEventData|function
Telvar.MyInputModule = {}
function Telvar.MyInputModule:DisposeLuaFunction() end
---@return Engine.EventSystem.PointerEventData[]
function Telvar.MyInputModule:GetTouchList() end
function Telvar.MyInputModule.ResetLastPressDownTime() end

---@class Telvar.UIParticalOrder : Engine.Behaviour
---@field deltaOrder number
Telvar.UIParticalOrder = {}

---@class Telvar.FileUtils
---@field Instance Telvar.FileUtils @read-only
---@field IsCounterSize boolean
---@field IsReadZtp boolean
---@field LoadBytesAsyncSize number
---@field gmSkipZtp boolean
Telvar.FileUtils = {}
---@return number
function Telvar.FileUtils:GetCounterAsyncSize() end
---@return number
function Telvar.FileUtils:GetCounterSize() end
---@return string
function Telvar.FileUtils:GetDefaultResRootPath() end
---@return Telvar.FileUtils
function Telvar.FileUtils.New() end
function Telvar.FileUtils:StartCounterSize() end
function Telvar.FileUtils:StopCounterSize() end
---@param arg1 string
function Telvar.FileUtils:addSearchPath(arg1) end
---@param arg1 string
---@return string
function Telvar.FileUtils:fullPathForAssetBundleFilename(arg1) end
---@param arg1 string
---@return string
function Telvar.FileUtils:fullPathForFilename(arg1) end
---@param arg1 string
---@param arg2 string
---@return string
function Telvar.FileUtils:fullPathFromRelativeFile(arg1, arg2) end
---@param arg1 string
---@return number[]
function Telvar.FileUtils:getFileData(arg1) end
---@param arg1 string
---@param arg2 Runtime_Action_bytes_string_object|function
---@param arg3? any
---@param arg4? Runtime_Action_string|function
---@return boolean
function Telvar.FileUtils:getFileDataAsyn(arg1, arg2, arg3, arg4) end
---@param arg1 string
---@param arg2 string
---@return number[]
function Telvar.FileUtils:getFileDataFromZip(arg1, arg2) end
---@param arg1 string
---@param arg2 string
---@return string
function Telvar.FileUtils:getFullPathForDirectoryAndFilename(arg1, arg2) end
---@param arg1 string
---@param arg2 string
---@return string
function Telvar.FileUtils:getPathForFilename(arg1, arg2) end
---@return string[]
function Telvar.FileUtils:getSearchPaths() end
---@param arg1 string
---@return string
function Telvar.FileUtils:getStringFromFile(arg1) end
---@return string
function Telvar.FileUtils:getWritablePath() end
---@return boolean
function Telvar.FileUtils:init() end
---@param arg1 string
---@return boolean
function Telvar.FileUtils:isAbsolutePath(arg1) end
---@param arg1 string
---@return boolean
function Telvar.FileUtils:isAseetbundleFileExist(arg1) end
---@param arg1 string
---@return boolean
function Telvar.FileUtils:isFileExist(arg1) end
function Telvar.FileUtils:removeAllPaths() end
function Telvar.FileUtils:removeFullPathCache() end
---@param arg1 string
function Telvar.FileUtils:removeSearchPath(arg1) end
---@param arg1 string[]
function Telvar.FileUtils:setSearchPaths(arg1) end

---@class Telvar.FileUtilsWin32 : Telvar.FileUtils
Telvar.FileUtilsWin32 = {}
---@return Telvar.FileUtilsWin32
function Telvar.FileUtilsWin32.New() end

---@class Telvar.FileUtilsMac : Telvar.FileUtils
Telvar.FileUtilsMac = {}
---@return Telvar.FileUtilsMac
function Telvar.FileUtilsMac.New() end

---@class Telvar.FileUtilsIOS : Telvar.FileUtilsMac
Telvar.FileUtilsIOS = {}
---@return Telvar.FileUtilsIOS
function Telvar.FileUtilsIOS.New() end

---@class Telvar.FileUtilsAndroid : Telvar.FileUtils
Telvar.FileUtilsAndroid = {}
---@return Telvar.FileUtilsAndroid
function Telvar.FileUtilsAndroid.New() end
---@param arg1 string
---@param arg2 Runtime_Action_bytes_string_object|function
---@param arg3? any
---@param arg4? Runtime_Action_string|function
---@return boolean
function Telvar.FileUtilsAndroid:getFileDataAsyn(arg1, arg2, arg3, arg4) end

---@class Telvar.UIWrapAutoAligning : Engine.Behaviour
---@field Direction Telvar.UIWrapAutoAligning.eDirection
---@field TargetTrans Engine.Transform
---@field bUpdate boolean @read-only
---@field offsetX number
---@field offsetY number
Telvar.UIWrapAutoAligning = {}
function Telvar.UIWrapAutoAligning:AutoAligning() end

---@class Telvar.UIGroupMenu : Engine.Behaviour
---@field cellSize Vector2
---@field muchClose boolean
---@field muchOpen boolean
---@field slipping boolean
---@field spacing Vector2
---@field startOpenMenus number[]
---@field tweenTime number
---@field viewSize Vector2
Telvar.UIGroupMenu = {}
function Telvar.UIGroupMenu:Reset() end
function Telvar.UIGroupMenu:ResetPos() end
---@param arg1 number
function Telvar.UIGroupMenu:SetStartOpenMenu(arg1) end
---@param arg1 Engine.RectTransform
---@param arg2 Engine.Transform
---@overload fun(arg1: Engine.Transform, arg2: Engine.Transform, arg3: Engine.RectTransform)
function Telvar.UIGroupMenu:addChild(arg1, arg2) end
---@param arg1 Engine.Transform
---@param arg2 Engine.Transform
---@param arg3 Engine.RectTransform
function Telvar.UIGroupMenu:addChildWithRect(arg1, arg2, arg3) end
---@param arg1 Engine.Transform
---@param arg2 Engine.Transform
function Telvar.UIGroupMenu:delChild(arg1, arg2) end
---@param arg1 Engine.RectTransform
---@param arg2 Engine.Transform
function Telvar.UIGroupMenu:deleChild(arg1, arg2) end
---@param arg1 Engine.Transform
function Telvar.UIGroupMenu:deleMenuChild(arg1) end
---@param arg1 Engine.SceneObject
function Telvar.UIGroupMenu:onTopMenuClick(arg1) end
---@param arg1 number
function Telvar.UIGroupMenu:resetPos(arg1) end
---@param arg1 Engine.RectTransform
function Telvar.UIGroupMenu:setChildMenuPos(arg1) end

---@class Telvar.SpriteAnimation : Engine.Behaviour
---@field frames number
---@field framesPerSecond number
---@field isPlaying boolean @read-only
---@field loop boolean
---@field mFPS number
---@field mLoop boolean
---@field mPrefix string
---@field namePrefix string
Telvar.SpriteAnimation = {}
---@param arg1 string
---@param arg2 number
function Telvar.SpriteAnimation:Init(arg1, arg2) end
function Telvar.SpriteAnimation:Pause() end
function Telvar.SpriteAnimation:Play() end
function Telvar.SpriteAnimation:ResetToBeginning() end

---@class Telvar.AutoPlaySequence : Engine.Behaviour
---@field delay number
---@field sequence Cutscene.Sequencer
---@field sequenceObj Engine.SceneObject
Telvar.AutoPlaySequence = {}
---@param arg1 string
function Telvar.AutoPlaySequence:CreateGameObject(arg1) end

---@class Telvar.GameObjectUtil
---@field gPositionVec3 Vector3
Telvar.GameObjectUtil = {}
---@param arg1 string
---@return number
function Telvar.GameObjectUtil.CreateGameObject(arg1) end
---@param arg1 Engine.SceneObject
---@return number, number, number
function Telvar.GameObjectUtil.GetLocalPosition(arg1) end
---@param arg1 Engine.SceneObject
---@return number, number, number
function Telvar.GameObjectUtil.GetPosition(arg1) end
---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@param arg4 number
function Telvar.GameObjectUtil.SetLocalPosition(arg1, arg2, arg3, arg4) end
---@param arg1 Engine.SceneObject
function Telvar.GameObjectUtil.SetLocalPositionOne(arg1) end
---@param arg1 Engine.SceneObject
function Telvar.GameObjectUtil.SetLocalPositionZero(arg1) end
---@param arg1 Engine.SceneObject
function Telvar.GameObjectUtil.SetLocalRotationIdentity(arg1) end
---@param arg1 Engine.SceneObject
function Telvar.GameObjectUtil.SetLocalScaleOne(arg1) end
---@param arg1 Engine.SceneObject
function Telvar.GameObjectUtil.SetLocalScaleZero(arg1) end
---@param arg1 Engine.SceneObject
---@param arg2 number
---@param arg3 number
---@param arg4 number
function Telvar.GameObjectUtil.SetPosition(arg1, arg2, arg3, arg4) end
---@param arg1 Engine.SceneObject
function Telvar.GameObjectUtil.SetPositionZero(arg1) end
---@param arg1 Engine.SceneObject
function Telvar.GameObjectUtil.SetRotationIdentity(arg1) end
---@param arg1 Engine.SceneObject
---@param arg2 Engine.Transform
function Telvar.GameObjectUtil.SetTransformParent(arg1, arg2) end
---@param arg1 Engine.SceneObject
---@param arg2 Engine.SceneObject
function Telvar.GameObjectUtil.SetTransformParentObj(arg1, arg2) end

---@class Telvar.TransfromUtil
---@field gPositionVec3 Vector3
Telvar.TransfromUtil = {}
---@param arg1 Engine.Transform
---@return number, number, number
function Telvar.TransfromUtil.GetLocalPosition(arg1) end
---@param arg1 Engine.Transform
---@return number, number, number
function Telvar.TransfromUtil.GetPosition(arg1) end
---@param arg1 Engine.Transform
---@param arg2 number
---@param arg3 number
---@param arg4 number
function Telvar.TransfromUtil.SetLocalPosition(arg1, arg2, arg3, arg4) end
---@param arg1 Engine.Transform
function Telvar.TransfromUtil.SetLocalPositionOne(arg1) end
---@param arg1 Engine.Transform
function Telvar.TransfromUtil.SetLocalPositionZero(arg1) end
---@param arg1 Engine.Transform
function Telvar.TransfromUtil.SetLocalRotationIdentity(arg1) end
---@param arg1 Engine.Transform
function Telvar.TransfromUtil.SetLocalScaleOne(arg1) end
---@param arg1 Engine.Transform
function Telvar.TransfromUtil.SetLocalScaleZero(arg1) end
---@param arg1 Engine.Transform
---@param arg2 number
---@param arg3 number
---@param arg4 number
function Telvar.TransfromUtil.SetPosition(arg1, arg2, arg3, arg4) end
---@param arg1 Engine.Transform
function Telvar.TransfromUtil.SetPositionZero(arg1) end
---@param arg1 Engine.Transform
function Telvar.TransfromUtil.SetRotationIdentity(arg1) end
---@param arg1 Engine.Transform
---@param arg2 Engine.Transform
function Telvar.TransfromUtil.SetTransformParent(arg1, arg2) end
---@param arg1 Engine.Transform
---@param arg2 Engine.SceneObject
function Telvar.TransfromUtil.SetTransformParentObj(arg1, arg2) end

---@class Telvar.QRCodeUtils : Engine.Behaviour
---@field CameraImage Engine.UI.Image
---@field DecodeQRCodeCallback function
Telvar.QRCodeUtils = {}
function Telvar.QRCodeUtils.CloseWebCamera() end
---@param arg1 string
---@param arg2 Engine.UI.RawImage
---@param arg3 number
function Telvar.QRCodeUtils.EncodeToTexture(arg1, arg2, arg3) end
---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@param arg6 number
---@param arg7 number
---@return boolean
function Telvar.QRCodeUtils.OpenWebCamera(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end
function Telvar.QRCodeUtils.PauseDecodeQRCode() end
function Telvar.QRCodeUtils.PauseWebCamera() end
---@param arg1 string
---@param arg2 number
---@param arg3 number
---@return Engine.Texture2D
function Telvar.QRCodeUtils.QRCodeEncodeToTexture2D(arg1, arg2, arg3) end
function Telvar.QRCodeUtils.ResumeDecodeQRCode() end
function Telvar.QRCodeUtils.ShowWebCamera() end
---@param arg1 number
---@param arg2 number
function Telvar.QRCodeUtils:StartDecodeQRCode(arg1, arg2) end
function Telvar.QRCodeUtils:StopDecodeQRCode() end
function Telvar.QRCodeUtils.StopWebCamera() end

---@class Telvar.LanMgr
Telvar.LanMgr = {}
---@param arg1 string
---@return string
function Telvar.LanMgr.AssetBundleParseFile(arg1) end
---@return string
function Telvar.LanMgr.GetCurrLan() end
---@return string
function Telvar.LanMgr.GetCurrYYS() end
---@return string
function Telvar.LanMgr.GetSupportLans() end
---@return boolean
function Telvar.LanMgr.IsSupport() end
---@return Telvar.LanMgr
function Telvar.LanMgr.New() end
function Telvar.LanMgr.Reset() end
---@param arg1 string
---@return boolean
function Telvar.LanMgr.SetCurrLan(arg1) end

---@class Telvar.ButtonRect : Engine.UI.MaskableGraphic
Telvar.ButtonRect = {}

---@class Telvar.Base_zt : Engine.Behaviour
Telvar.Base_zt = {}

---@class Telvar.UIWrapAutoAligning.eDirection
---@field Bottom Telvar.UIWrapAutoAligning.eDirection @read-only
---@field Left Telvar.UIWrapAutoAligning.eDirection @read-only
---@field Right Telvar.UIWrapAutoAligning.eDirection @read-only
---@field Top Telvar.UIWrapAutoAligning.eDirection @read-only
Telvar.UIWrapAutoAligning.eDirection = {}
---@param arg1 number
---@return Telvar.UIWrapAutoAligning.eDirection
function Telvar.UIWrapAutoAligning.eDirection.IntToEnum(arg1) end
---@param func function|nil
---@param self? table
---@return Delegate @of Telvar_AutoUpdatePackager_callbackFun
function Telvar.AutoUpdatePackager.callbackFun(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Telvar_UIWrapContent_OnInitializeItem
function Telvar.UIWrapContent.OnInitializeItem(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Telvar_UIWrapAutoContent_OnInitializeItem
function Telvar.UIWrapAutoContent.OnInitializeItem(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Telvar_MyButton_FollowCheck
function Telvar.MyButton.FollowCheck(func, self) end
Runtime = {}

---@class Runtime.TimeSpan
---@field days number @read-only
---@field hours number @read-only
---@field milliseconds number @read-only
---@field minutes number @read-only
---@field seconds number @read-only
---@field totalMilliseconds number @read-only
---@field totalSeconds number @read-only
Runtime.TimeSpan = {}
---@param arg1 number
---@return Runtime.TimeSpan
function Runtime.TimeSpan.FromMilliseconds(arg1) end
---@param arg1 number
---@return Runtime.TimeSpan
function Runtime.TimeSpan.FromSeconds(arg1) end
---@return Runtime.TimeSpan
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number): Runtime.TimeSpan
function Runtime.TimeSpan.New() end

---@class Runtime.Convert
Runtime.Convert = {}
---@param arg1 string
---@return number[]
function Runtime.Convert.FromBase64(arg1) end
---@param arg1 string
---@param arg2? number
---@return int64
function Runtime.Convert.FromDigits(arg1, arg2) end
---@param arg1 string
---@return number[]
function Runtime.Convert.FromHex(arg1) end
---@param arg1 number[]
---@return string
function Runtime.Convert.ToBase64(arg1) end
---@param arg1 int64
---@param arg2? number
---@return string
function Runtime.Convert.ToDigits(arg1, arg2) end
---@param arg1 number[]
---@return string
function Runtime.Convert.ToHex(arg1) end
---@param arg1 string
---@return number
function Runtime.Convert.ToNumber(arg1) end

---@class Runtime.GarbageCollector
---@field bytesInUse number @read-only
---@field collectionCount number @read-only
Runtime.GarbageCollector = {}
function Runtime.GarbageCollector.Collect() end

---@class Runtime.SharedObject
---@field identity number @read-only
Runtime.SharedObject = {}
---@return Runtime.SharedObject
function Runtime.SharedObject.New() end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Action
function Runtime.Action(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Predicate_int
function Runtime.Predicate_int(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Action_int
function Runtime.Action_int(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Comparison_int
function Runtime.Comparison_int(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Func_int_int
function Runtime.Func_int_int(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Action_float_float
function Runtime.Action_float_float(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Action_Engine_EventSystem_PointerEventData
function Runtime.Action_Engine_EventSystem_PointerEventData(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Action_bool
function Runtime.Action_bool(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Func_bool
function Runtime.Func_bool(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Action_Engine_AsyncOperation
function Runtime.Action_Engine_AsyncOperation(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Action_ActorAttribute
function Runtime.Action_ActorAttribute(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Func_Engine_EventSystem_Element_float
function Runtime.Func_Engine_EventSystem_Element_float(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_EventHandler
function Runtime.EventHandler(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Action_string
function Runtime.Action_string(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Action_Engine_SceneObject_object
function Runtime.Action_Engine_SceneObject_object(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Action_Engine_Transform
function Runtime.Action_Engine_Transform(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Action_object_object
function Runtime.Action_object_object(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Predicate_Vector3
function Runtime.Predicate_Vector3(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Action_Vector3
function Runtime.Action_Vector3(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Comparison_Vector3
function Runtime.Comparison_Vector3(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Predicate_Engine_EventSystem_PointerEventData
function Runtime.Predicate_Engine_EventSystem_PointerEventData(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Comparison_Engine_EventSystem_PointerEventData
function Runtime.Comparison_Engine_EventSystem_PointerEventData(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Predicate_PKAreaInfo_PKAreaUnit
function Runtime.Predicate_PKAreaInfo_PKAreaUnit(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Action_PKAreaInfo_PKAreaUnit
function Runtime.Action_PKAreaInfo_PKAreaUnit(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Comparison_PKAreaInfo_PKAreaUnit
function Runtime.Comparison_PKAreaInfo_PKAreaUnit(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Action_bytes_string_object
function Runtime.Action_bytes_string_object(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Action_WebViewResult
function Runtime.Action_WebViewResult(func, self) end
Runtime.Files = {}

---@class Runtime.Files.File
Runtime.Files.File = {}
---@param arg1 string
---@param arg2 number[]
function Runtime.Files.File.Append(arg1, arg2) end
---@param arg1 string
---@param arg2 string
function Runtime.Files.File.Copy(arg1, arg2) end
---@param arg1 string
---@return boolean
function Runtime.Files.File.Delete(arg1) end
---@param arg1 string
---@return boolean
function Runtime.Files.File.Exists(arg1) end
---@param arg1 string
---@param arg2 string
function Runtime.Files.File.Move(arg1, arg2) end
---@param arg1 string
---@return number[]
function Runtime.Files.File.ReadBytes(arg1) end
---@param arg1 string
---@return string
function Runtime.Files.File.ReadText(arg1) end
---@param arg1 string
---@return number
function Runtime.Files.File.Size(arg1) end
---@param arg1 string
---@param arg2 number[]
function Runtime.Files.File.Write(arg1, arg2) end

---@class Runtime.Files.Directory
Runtime.Files.Directory = {}
---@param arg1 string
---@return string[]
function Runtime.Files.Directory.AllFiles(arg1) end
---@param arg1 string
---@param arg2 string
function Runtime.Files.Directory.Copy(arg1, arg2) end
---@param arg1 string
function Runtime.Files.Directory.Create(arg1) end
---@param arg1 string
---@param arg2? boolean
function Runtime.Files.Directory.Delete(arg1, arg2) end
---@param arg1 string
---@return boolean
function Runtime.Files.Directory.Exists(arg1) end
---@param arg1 string
---@return string[]
function Runtime.Files.Directory.Files(arg1) end
---@param arg1 string
---@return string[]
function Runtime.Files.Directory.Folders(arg1) end
---@param arg1 string
---@param arg2 string
function Runtime.Files.Directory.Move(arg1, arg2) end
Runtime.Diagnostics = {}

---@class Runtime.Diagnostics.Stopwatch
---@field elapsed Runtime.TimeSpan @read-only
---@field elapsedMilliseconds number @read-only
---@field elapsedSeconds number @read-only
---@field isRunning boolean @read-only
Runtime.Diagnostics.Stopwatch = {}
---@return Runtime.Diagnostics.Stopwatch
function Runtime.Diagnostics.Stopwatch.New() end
function Runtime.Diagnostics.Stopwatch:Reset() end
function Runtime.Diagnostics.Stopwatch:Restart() end
function Runtime.Diagnostics.Stopwatch:Start() end
---@return Runtime.Diagnostics.Stopwatch
function Runtime.Diagnostics.Stopwatch.StartNew() end
function Runtime.Diagnostics.Stopwatch:Stop() end

---@class Runtime.Diagnostics.Process : Runtime.Components.Component
---@field arguments string
---@field errorReceived Delegate
---@field exitCode number @read-only
---@field exited Delegate
---@field hasExited boolean @read-only
---@field id number @read-only
---@field outputReceived Delegate
---@field program string
---@field workingFolder string
Runtime.Diagnostics.Process = {}
function Runtime.Diagnostics.Process:Kill() end
---@param arg1? string
---@param arg2? string
---@return Runtime.Diagnostics.Process
function Runtime.Diagnostics.Process.New(arg1, arg2) end
function Runtime.Diagnostics.Process:Start() end
---@return number
function Runtime.Diagnostics.Process:WaitForExit() end
---@param func function|nil
---@param self? table
---@return Delegate @of Runtime_Diagnostics_DataReceivedHandler
function Runtime.Diagnostics.DataReceivedHandler(func, self) end
Runtime.Collections = {}
Runtime.Collections.Typed = {}

---@class Runtime.Collections.Typed.List_int : List
Runtime.Collections.Typed.List_int = {}
---@param arg1 number[]
function Runtime.Collections.Typed.List_int:AddRange(arg1) end
---@param arg1 number
---@return boolean
function Runtime.Collections.Typed.List_int:Contains(arg1) end
---@param arg1 Runtime_Predicate_int|function
---@return boolean
function Runtime.Collections.Typed.List_int:Exists(arg1) end
---@param arg1 Runtime_Predicate_int|function
---@return number
function Runtime.Collections.Typed.List_int:Find(arg1) end
---@param arg1 Runtime_Predicate_int|function
---@return number[]
function Runtime.Collections.Typed.List_int:FindAll(arg1) end
---@param arg1 Runtime_Predicate_int|function
---@return number
function Runtime.Collections.Typed.List_int:FindIndex(arg1) end
---@param arg1 Runtime_Predicate_int|function
---@return number
function Runtime.Collections.Typed.List_int:FindLast(arg1) end
---@param arg1 Runtime_Predicate_int|function
---@return number
function Runtime.Collections.Typed.List_int:FindLastIndex(arg1) end
---@param arg1 Runtime_Action_int|function
function Runtime.Collections.Typed.List_int:ForEach(arg1) end
---@param arg1 number
---@return number
function Runtime.Collections.Typed.List_int:IndexOf(arg1) end
---@return number[]
---@overload fun(arg1: number[]): number[]
function Runtime.Collections.Typed.List_int.New() end
---@param arg1 number
---@return boolean
function Runtime.Collections.Typed.List_int:Remove(arg1) end
---@param arg1 Runtime_Predicate_int|function
---@return number
function Runtime.Collections.Typed.List_int:RemoveAll(arg1) end
function Runtime.Collections.Typed.List_int:Reverse() end
---@param arg1 Runtime_Comparison_int|function
---@overload fun()
function Runtime.Collections.Typed.List_int:Sort(arg1) end
---@param arg1 Runtime_Predicate_int|function
---@return boolean
function Runtime.Collections.Typed.List_int:TrueForAll(arg1) end

---@class Runtime.Collections.Typed.List_Vector3 : List
Runtime.Collections.Typed.List_Vector3 = {}
---@param arg1 Vector3[]
function Runtime.Collections.Typed.List_Vector3:AddRange(arg1) end
---@param arg1 Vector3
---@return boolean
function Runtime.Collections.Typed.List_Vector3:Contains(arg1) end
---@param arg1 Runtime_Predicate_Vector3|function
---@return boolean
function Runtime.Collections.Typed.List_Vector3:Exists(arg1) end
---@param arg1 Runtime_Predicate_Vector3|function
---@return Vector3
function Runtime.Collections.Typed.List_Vector3:Find(arg1) end
---@param arg1 Runtime_Predicate_Vector3|function
---@return Vector3[]
function Runtime.Collections.Typed.List_Vector3:FindAll(arg1) end
---@param arg1 Runtime_Predicate_Vector3|function
---@return number
function Runtime.Collections.Typed.List_Vector3:FindIndex(arg1) end
---@param arg1 Runtime_Predicate_Vector3|function
---@return Vector3
function Runtime.Collections.Typed.List_Vector3:FindLast(arg1) end
---@param arg1 Runtime_Predicate_Vector3|function
---@return number
function Runtime.Collections.Typed.List_Vector3:FindLastIndex(arg1) end
---@param arg1 Runtime_Action_Vector3|function
function Runtime.Collections.Typed.List_Vector3:ForEach(arg1) end
---@param arg1 Vector3
---@return number
function Runtime.Collections.Typed.List_Vector3:IndexOf(arg1) end
---@return Vector3[]
---@overload fun(arg1: Vector3[]): Vector3[]
function Runtime.Collections.Typed.List_Vector3.New() end
---@param arg1 Vector3
---@return boolean
function Runtime.Collections.Typed.List_Vector3:Remove(arg1) end
---@param arg1 Runtime_Predicate_Vector3|function
---@return number
function Runtime.Collections.Typed.List_Vector3:RemoveAll(arg1) end
function Runtime.Collections.Typed.List_Vector3:Reverse() end
---@param arg1 Runtime_Comparison_Vector3|function
function Runtime.Collections.Typed.List_Vector3:Sort(arg1) end
---@param arg1 Runtime_Predicate_Vector3|function
---@return boolean
function Runtime.Collections.Typed.List_Vector3:TrueForAll(arg1) end

---@class Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData : List
Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData = {}
---@param arg1 Engine.EventSystem.PointerEventData[]
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:AddRange(arg1) end
---@param arg1 Engine.EventSystem.PointerEventData
---@return boolean
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:Contains(arg1) end
---@param arg1 Runtime_Predicate_Engine_EventSystem_PointerEventData|function
---@return boolean
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:Exists(arg1) end
---@param arg1 Runtime_Predicate_Engine_EventSystem_PointerEventData|function
---@return Engine.EventSystem.PointerEventData
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:Find(arg1) end
---@param arg1 Runtime_Predicate_Engine_EventSystem_PointerEventData|function
---@return Engine.EventSystem.PointerEventData[]
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:FindAll(arg1) end
---@param arg1 Runtime_Predicate_Engine_EventSystem_PointerEventData|function
---@return number
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:FindIndex(arg1) end
---@param arg1 Runtime_Predicate_Engine_EventSystem_PointerEventData|function
---@return Engine.EventSystem.PointerEventData
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:FindLast(arg1) end
---@param arg1 Runtime_Predicate_Engine_EventSystem_PointerEventData|function
---@return number
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:FindLastIndex(arg1) end
---@param arg1 Runtime_Action_Engine_EventSystem_PointerEventData|function
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:ForEach(arg1) end
---@param arg1 Engine.EventSystem.PointerEventData
---@return number
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:IndexOf(arg1) end
---@return Engine.EventSystem.PointerEventData[]
---@overload fun(arg1: Engine.EventSystem.PointerEventData[]): Engine.EventSystem.PointerEventData[]
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData.New() end
---@param arg1 Engine.EventSystem.PointerEventData
---@return boolean
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:Remove(arg1) end
---@param arg1 Runtime_Predicate_Engine_EventSystem_PointerEventData|function
---@return number
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:RemoveAll(arg1) end
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:Reverse() end
---@param arg1 Runtime_Comparison_Engine_EventSystem_PointerEventData|function
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:Sort(arg1) end
---@param arg1 Runtime_Predicate_Engine_EventSystem_PointerEventData|function
---@return boolean
function Runtime.Collections.Typed.List_Engine_EventSystem_PointerEventData:TrueForAll(arg1) end

---@class Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit : List
Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit = {}
---@param arg1 PKAreaInfo.PKAreaUnit[]
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:AddRange(arg1) end
---@param arg1 PKAreaInfo.PKAreaUnit
---@return boolean
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:Contains(arg1) end
---@param arg1 Runtime_Predicate_PKAreaInfo_PKAreaUnit|function
---@return boolean
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:Exists(arg1) end
---@param arg1 Runtime_Predicate_PKAreaInfo_PKAreaUnit|function
---@return PKAreaInfo.PKAreaUnit
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:Find(arg1) end
---@param arg1 Runtime_Predicate_PKAreaInfo_PKAreaUnit|function
---@return PKAreaInfo.PKAreaUnit[]
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:FindAll(arg1) end
---@param arg1 Runtime_Predicate_PKAreaInfo_PKAreaUnit|function
---@return number
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:FindIndex(arg1) end
---@param arg1 Runtime_Predicate_PKAreaInfo_PKAreaUnit|function
---@return PKAreaInfo.PKAreaUnit
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:FindLast(arg1) end
---@param arg1 Runtime_Predicate_PKAreaInfo_PKAreaUnit|function
---@return number
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:FindLastIndex(arg1) end
---@param arg1 Runtime_Action_PKAreaInfo_PKAreaUnit|function
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:ForEach(arg1) end
---@param arg1 PKAreaInfo.PKAreaUnit
---@return number
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:IndexOf(arg1) end
---@return PKAreaInfo.PKAreaUnit[]
---@overload fun(arg1: PKAreaInfo.PKAreaUnit[]): PKAreaInfo.PKAreaUnit[]
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit.New() end
---@param arg1 PKAreaInfo.PKAreaUnit
---@return boolean
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:Remove(arg1) end
---@param arg1 Runtime_Predicate_PKAreaInfo_PKAreaUnit|function
---@return number
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:RemoveAll(arg1) end
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:Reverse() end
---@param arg1 Runtime_Comparison_PKAreaInfo_PKAreaUnit|function
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:Sort(arg1) end
---@param arg1 Runtime_Predicate_PKAreaInfo_PKAreaUnit|function
---@return boolean
function Runtime.Collections.Typed.List_PKAreaInfo_PKAreaUnit:TrueForAll(arg1) end
Runtime.Components = {}

---@class Runtime.Components.Component : Runtime.SharedObject
---@field disposed Delegate
---@field isDisposed boolean @read-only
Runtime.Components.Component = {}
function Runtime.Components.Component:Dispose() end
---@return Runtime.Components.Component
function Runtime.Components.Component.New() end

---@class PKAreaInfo.PKAreaUnit
---@field bottom number
---@field left number
---@field right number
---@field top number
PKAreaInfo.PKAreaUnit = {}
---@return PKAreaInfo.PKAreaUnit
function PKAreaInfo.PKAreaUnit.New() end
---@param arg1 Vector3
---@return boolean
function PKAreaInfo.PKAreaUnit:PosInRect(arg1) end
Cutscene = {}

---@class Cutscene.Sequencer : Engine.Behaviour
---@field afterUpdate Delegate
---@field beforeUpdate Delegate
---@field duration number
---@field isPlaying boolean @read-only
---@field playbackFinished Delegate
---@field playbackPaused Delegate
---@field playbackStarted Delegate
---@field playbackStopped Delegate
---@field runningTime number
---@field runningTimeSet Delegate
Cutscene.Sequencer = {}
---@param arg1 number
---@param arg2 Runtime_Action|function
function Cutscene.Sequencer:AddEvent(arg1, arg2) end
function Cutscene.Sequencer:Pause() end
function Cutscene.Sequencer:Play() end
function Cutscene.Sequencer:PlayFromStart() end
function Cutscene.Sequencer:Stop() end
---@param func function|nil
---@param self? table
---@return Delegate @of Cutscene_Sequencer_PlaybackCallback
function Cutscene.Sequencer.PlaybackCallback(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Cutscene_Sequencer_UpdateCallback
function Cutscene.Sequencer.UpdateCallback(func, self) end
Voice = {}

---@class Voice.Engine : Voice.Extension
Voice.Engine = {}
---@param arg1 number
---@return Voice.ErrorCode
function Voice.Engine:ApplyMessageKey(arg1) end
---@param arg1 string
---@param arg2 string
---@param arg3 number
---@return Voice.ErrorCode
function Voice.Engine:Download(arg1, arg2, arg3) end
---@return Voice.ErrorCode
function Voice.Engine:Initialise() end
---@return Voice.ErrorCode
function Voice.Engine:Pause() end
---@param arg1 string
---@return Voice.ErrorCode
function Voice.Engine:Play(arg1) end
function Voice.Engine:Poll() end
---@return Voice.ErrorCode
function Voice.Engine:Resume() end
---@param arg1 string
---@param arg2 string
---@param arg3 string
---@return Voice.ErrorCode
function Voice.Engine:SetAppInfo(arg1, arg2, arg3) end
---@param arg1 Voice.Mode
---@return Voice.ErrorCode
function Voice.Engine:SetMode(arg1) end
---@param arg1 string
---@return Voice.ErrorCode
function Voice.Engine:StartRecording(arg1) end
---@return Voice.ErrorCode
function Voice.Engine:StopPlaying() end
---@return Voice.ErrorCode
function Voice.Engine:StopRecording() end
---@param arg1 string
---@param arg2 number
---@return Voice.ErrorCode
function Voice.Engine:Upload(arg1, arg2) end

---@class Voice.CompletionCode
---@field DownloadFailed Voice.CompletionCode @read-only
---@field Downloaded Voice.CompletionCode @read-only
---@field KeyApplied Voice.CompletionCode @read-only
---@field PlaybackStopped Voice.CompletionCode @read-only
---@field Played Voice.CompletionCode @read-only
---@field Transcribed Voice.CompletionCode @read-only
---@field TranscriptionUnavailable Voice.CompletionCode @read-only
---@field Translated Voice.CompletionCode @read-only
---@field TranslationUnavailable Voice.CompletionCode @read-only
---@field UploadFailed Voice.CompletionCode @read-only
---@field Uploaded Voice.CompletionCode @read-only
Voice.CompletionCode = {}
---@param arg1 number
---@return Voice.CompletionCode
function Voice.CompletionCode.IntToEnum(arg1) end

---@class Voice.ErrorCode
---@field FileUnreadable Voice.ErrorCode @read-only
---@field FileUnwritable Voice.ErrorCode @read-only
---@field InvalidArgument Voice.ErrorCode @read-only
---@field NoMessageKey Voice.ErrorCode @read-only
---@field NoMicrophone Voice.ErrorCode @read-only
---@field NoSpeaker Voice.ErrorCode @read-only
---@field None Voice.ErrorCode @read-only
---@field NotInitialised Voice.ErrorCode @read-only
---@field NotRecording Voice.ErrorCode @read-only
---@field Unsupported Voice.ErrorCode @read-only
---@field WrongMode Voice.ErrorCode @read-only
Voice.ErrorCode = {}
---@param arg1 number
---@return Voice.ErrorCode
function Voice.ErrorCode.IntToEnum(arg1) end

---@class Voice.Role
---@field Listener Voice.Role @read-only
---@field Speaker Voice.Role @read-only
Voice.Role = {}
---@param arg1 number
---@return Voice.Role
function Voice.Role.IntToEnum(arg1) end

---@class Voice.Mode
---@field Messages Voice.Mode @read-only
---@field Rooms Voice.Mode @read-only
---@field Translation Voice.Mode @read-only
Voice.Mode = {}
---@param arg1 number
---@return Voice.Mode
function Voice.Mode.IntToEnum(arg1) end

---@class Voice.Extension : Voice.Notifications
Voice.Extension = {}
---@param arg1 boolean
---@return number
function Voice.Extension:MicrophoneLevel(arg1) end
---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return Voice.ErrorCode, number[]
function Voice.Extension:PrivateCommand(arg1, arg2, arg3) end
---@param arg1 string
---@return Voice.ErrorCode, number, number
function Voice.Extension:ReadFileParameters(arg1) end
---@param arg1 string
---@return Voice.ErrorCode
function Voice.Extension:SetServerInfo(arg1) end
---@param arg1 string
---@param arg2 Enum
---@param arg3 number
---@return Voice.ErrorCode
function Voice.Extension:Transcribe(arg1, arg2, arg3) end
---@param arg1 string
---@param arg2 Enum
---@param arg3 Enum
---@param arg4 Enum
---@param arg5 number
---@return Voice.ErrorCode
function Voice.Extension:Translate(arg1, arg2, arg3, arg4, arg5) end

---@class Voice.Notifications
---@field eventOccurred Delegate
---@field fileDownloaded Delegate
---@field fileIndexed Delegate
---@field filePlayed Delegate
---@field fileUploaded Delegate
---@field magicVoiceSwitched Delegate
---@field memberVoice Delegate
---@field messageKeyApplied Delegate
---@field microphoneHeard Delegate
---@field muteSwitchRead Delegate
---@field playerReported Delegate
---@field roleChanged Delegate
---@field roomJoined Delegate
---@field roomLeft Delegate
---@field roomMemberChanged Delegate
---@field roomMemberVoice Delegate
---@field roomTextTranslated Delegate
---@field rstsCompleted Delegate
---@field speechTranscribed Delegate
---@field speechTranslated Delegate
---@field statusUpdated Delegate
---@field streamTranscribed Delegate
---@field textSpoken Delegate
---@field textStreamed Delegate
---@field translationEnabled Delegate
---@field userInfoQueried Delegate
---@field userInfoUpdated Delegate
---@field wxMemberVoice Delegate
---@field wxMembersQueried Delegate
Voice.Notifications = {}
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_RoomJoined
function Voice.Notifications.RoomJoined(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_MemberVoice
function Voice.Notifications.MemberVoice(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_RoomMemberVoice
function Voice.Notifications.RoomMemberVoice(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_RoleChanged
function Voice.Notifications.RoleChanged(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_StatusUpdated
function Voice.Notifications.StatusUpdated(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_RoomLeft
function Voice.Notifications.RoomLeft(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_MessageKeyApplied
function Voice.Notifications.MessageKeyApplied(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_FileUploaded
function Voice.Notifications.FileUploaded(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_FileDownloaded
function Voice.Notifications.FileDownloaded(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_FilePlayed
function Voice.Notifications.FilePlayed(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_SpeechTranscribed
function Voice.Notifications.SpeechTranscribed(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_StreamTranscribed
function Voice.Notifications.StreamTranscribed(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_EventOccurred
function Voice.Notifications.EventOccurred(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_MuteSwitchRead
function Voice.Notifications.MuteSwitchRead(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_PlayerReported
function Voice.Notifications.PlayerReported(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_FileIndexed
function Voice.Notifications.FileIndexed(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_RoomMemberChanged
function Voice.Notifications.RoomMemberChanged(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_SpeechTranslated
function Voice.Notifications.SpeechTranslated(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_TextSpoken
function Voice.Notifications.TextSpoken(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_TextStreamed
function Voice.Notifications.TextStreamed(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_RstsCompleted
function Voice.Notifications.RstsCompleted(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_TranslationEnabled
function Voice.Notifications.TranslationEnabled(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_RoomTextTranslated
function Voice.Notifications.RoomTextTranslated(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_UserInfoQueried
function Voice.Notifications.UserInfoQueried(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_WxMemberVoice
function Voice.Notifications.WxMemberVoice(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_WxMembersQueried
function Voice.Notifications.WxMembersQueried(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_UserInfoUpdated
function Voice.Notifications.UserInfoUpdated(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_MicrophoneHeard
function Voice.Notifications.MicrophoneHeard(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of Voice_Notifications_MagicVoiceSwitched
function Voice.Notifications.MagicVoiceSwitched(func, self) end
UIEffects = {}

---@class UIEffects.Gradient : Engine.UI.MeshEffect
---@field endColor Color
---@field horizontal boolean
---@field startColor Color
UIEffects.Gradient = {}
---@param func function|nil
---@param self? table
---@return Delegate @of SDKInterface_EventCallBack
function SDKInterface.EventCallBack(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of DynamicLuaBehaviour_LuaFuncType
function DynamicLuaBehaviour.LuaFuncType(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of WebView_PageStarted
function WebView.PageStarted(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of WebView_PageFinished
function WebView.PageFinished(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of WebView_PageError
function WebView.PageError(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of WebView_MessageReceived
function WebView.MessageReceived(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of WebView_ShouldClose
function WebView.ShouldClose(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of WebView_KeyReceived
function WebView.KeyReceived(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of WebView_OrientationChanged
function WebView.OrientationChanged(func, self) end
---@param func function|nil
---@param self? table
---@return Delegate @of WebView_ContentProcessTerminated
function WebView.ContentProcessTerminated(func, self) end

---@class Engine.AnimationClip : Engine.Object
---@field events Engine.AnimationEvent[] @read-only
---@field length number @read-only
---@field wrapMode Engine.WrapMode
Engine.AnimationClip = {}
---@param arg1 Engine.AnimationEvent
function Engine.AnimationClip:AddEvent(arg1) end
function Engine.AnimationClip:ClearEvents() end

---@class Engine.AnimationState
---@field clip Engine.AnimationClip @read-only
---@field isPlaying boolean @read-only
---@field length number @read-only
---@field name string @read-only
---@field normalizedTime number
---@field speed number
---@field time number
---@field wrapMode Engine.WrapMode
Engine.AnimationState = {}

---@class Engine.BlendWeights
---@field FourBones Engine.BlendWeights @read-only
---@field OneBone Engine.BlendWeights @read-only
---@field TwoBones Engine.BlendWeights @read-only
Engine.BlendWeights = {}
---@param arg1 number
---@return Engine.BlendWeights
function Engine.BlendWeights.IntToEnum(arg1) end

---@class Engine.BoxCollider : Engine.Behaviour
---@field boundsMax Vector3 @read-only
---@field boundsMin Vector3 @read-only
---@field center Vector3
---@field size Vector3
Engine.BoxCollider = {}

---@class Engine.CapsuleCollider : Engine.Behaviour
---@field boundsMax Vector3 @read-only
---@field boundsMin Vector3 @read-only
---@field center Vector3
---@field height number
---@field radius number
Engine.CapsuleCollider = {}

---@class Engine.CharacterController : Engine.Behaviour
---@field boundsMax Vector3 @read-only
---@field boundsMin Vector3 @read-only
---@field center Vector3
---@field height number
---@field isGrounded boolean @read-only
---@field radius number
---@field slopeLimit number
---@field stepOffset number
---@field velocity Vector3 @read-only
Engine.CharacterController = {}
---@param arg1 Vector3
function Engine.CharacterController:Move(arg1) end
---@param arg1 Vector3
function Engine.CharacterController:Walk(arg1) end

---@class Engine.ClipAnimation : Engine.Behaviour
---@field clip Engine.AnimationClip
---@field isPlaying boolean @read-only
---@field playOnEnable boolean
---@field states Engine.AnimationState[] @read-only
Engine.ClipAnimation = {}
---@param arg1 Engine.AnimationClip
---@param arg2? string
function Engine.ClipAnimation:AddClip(arg1, arg2) end
---@param arg1 string
---@param arg2 number
---@return boolean
function Engine.ClipAnimation:CrossFade(arg1, arg2) end
---@param arg1? string
---@return Engine.AnimationState
function Engine.ClipAnimation:GetState(arg1) end
---@param arg1? string
---@return boolean
function Engine.ClipAnimation:Play(arg1) end
---@param arg1 string
function Engine.ClipAnimation:RemoveClip(arg1) end
function Engine.ClipAnimation:Sample() end
---@overload fun(arg1: string)
function Engine.ClipAnimation:Stop() end

---@class Engine.MeshCollider : Engine.Behaviour
---@field boundsMax Vector3 @read-only
---@field boundsMin Vector3 @read-only
---@field center Vector3
---@field sharedMesh Engine.Mesh
Engine.MeshCollider = {}

---@class Engine.MeshRenderer : Engine.Renderer
---@field isBatched boolean @read-only
Engine.MeshRenderer = {}
---@param arg1 Engine.SceneObject
function Engine.MeshRenderer.CombineStatic(arg1) end

---@class Engine.RenderTexture : Engine.Texture
---@field depthBits number @read-only
Engine.RenderTexture = {}
---@param arg1 number
---@param arg2 number
---@param arg3? number
---@return Engine.RenderTexture
function Engine.RenderTexture.GetTemporary(arg1, arg2, arg3) end
---@param arg1 number
---@param arg2 number
---@param arg3? number
---@return Engine.RenderTexture
function Engine.RenderTexture.New(arg1, arg2, arg3) end
---@param arg1 Engine.RenderTexture
function Engine.RenderTexture.ReleaseTemporary(arg1) end

---@class Engine.RigidBody : Engine.Behaviour
---@field drag number
---@field isKinematic boolean
---@field mass number
---@field useGravity boolean
---@field velocity Vector3
Engine.RigidBody = {}
---@param arg1 Vector3
function Engine.RigidBody:AddForce(arg1) end
---@param arg1 Vector3
function Engine.RigidBody:AddImpulse(arg1) end

---@class Engine.SphereCollider : Engine.Behaviour
---@field boundsMax Vector3 @read-only
---@field boundsMin Vector3 @read-only
---@field center Vector3
---@field radius number
Engine.SphereCollider = {}
