#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "base/collections.h"
#include "base/delegate.h"
#include "base/dictionary.h"
#include "base/ref.h"
#include "base/text.h"
#include "engine/scene/scene_object.h"

namespace Telvar {

class ByteArray;

namespace engine {
class AnimationClip;
class Animator;
class AnimatorController;
class Camera;
class ClipAnimation;
class Material;
class OverrideController;
struct RaycastHit;
class Tweener;
class RenderTexture;
namespace ui {
class RawImage;
}
}  // namespace engine

/// The scripts' toolbox. Its members are defined by topic, in common_*.cpp.
class Common : public RefCounted {
public:
    // Numbers and vectors.

    /// `fallback` for a text that is missing, or no number of that type.
    template <class Number>
    static Number ToNumber(const OptionalText& text, Number fallback) {
        return text ? TryParse<Number>(*text).value_or(fallback) : fallback;
    }
    static constexpr auto ToByte = &ToNumber<std::uint8_t>;
    static constexpr auto ToSByte = &ToNumber<std::int8_t>;
    static constexpr auto ToShort = &ToNumber<std::int16_t>;
    static constexpr auto ToUShort = &ToNumber<std::uint16_t>;
    static constexpr auto ToInt = &ToNumber<int>;
    static constexpr auto ToUInt = &ToNumber<std::uint32_t>;
    static constexpr auto ToFloat = &ToNumber<float>;
    static constexpr auto ToDouble = &ToNumber<double>;

    /// Within 0.1 along each axis.
    static bool IsPositionEqual(const Vector3& a, const Vector3& b);
    /// Not within 0.1 along some axis.
    static bool IsPositionNotEqual(const Vector3& a, const Vector3& b) { return !IsPositionEqual(a, b); }

    /// These compare a's length with a distance, or with another vector's length. Lengths are equal when
    /// their squares are within 0.01.
    template <class Length>
    static bool IsEqual(const Vector3& a, Length b) {
        return std::is_eq(CompareLength(a, b));
    }
    template <class Length>
    static bool IsGreater(const Vector3& a, Length b) {
        return std::is_gt(CompareLength(a, b));
    }
    template <class Length>
    static bool IsLess(const Vector3& a, Length b) {
        return std::is_lt(CompareLength(a, b));
    }
    static bool IsGreaterOrEqual(const Vector3& a, float b) { return std::is_gteq(CompareLength(a, b)); }
    static bool IsLessOrEqual(const Vector3& a, float b) { return std::is_lteq(CompareLength(a, b)); }

    /// 0 to 180.
    static float Angle2(const Vector2& from, const Vector2& to);

    /// Degrees as a signed byte, in which 127 is half a turn. At most one whole turn is taken off.
    static int ChangeAngle(float angle);

    // Values and containers.

    /// Also true for a destroyed engine object.
    static bool IsNull(const Variant& value);

    /// An empty list of vectors.
    static Ref<List<Vector3>> CreateVector3List() { return MakeRef<List<Vector3>>(); }
    /// An empty dictionary.
    static Ref<Dictionary> NewDict() { return MakeRef<Dictionary>(); }

    /// Both add the value under `key`. A key that is there already is an ArgumentError.
    static void LuaDictAddString(Dictionary& dict, std::string key, const OptionalText& text);
    static void LuaDictAddDict(Dictionary& dict, std::string key, const Ref<Dictionary>& other);

    // Codes: the short texts that players exchange in place of 64-bit ids. See docs/toolbox.md.

    /// "nil", with a log line, for an id whose time no code can hold. The base is clamped to 2..34.
    static std::string ConvertDecStringToHEXString(std::string_view id, int base);

    /// "null", with a log line, for a value that is too large to be a code.
    static std::string ConvertHEXStringToDecString(std::string_view code, int base);

    // Files and pictures.

    /// Writes the text as the whole file, beside it first and then in its place.
    static void WriteFile(std::string_view path, std::string_view text);

    /// Through FileUtils. It holds no data when the file cannot be read.
    static Ref<ByteArray> GetProtoBytes(const std::string& path);

    /// Has the camera draw a picture of that size, and saves it as a JPEG in the persistent folder "DCIM".
    static Ref<engine::RenderTexture> CaptureCameraTexture(engine::Camera& camera, int width, int height,
                                                           const std::string& fileName);

    /// Saves a texture asset as the JPEG `folder` + `fileName`, unless that exists. 1 when the file is there
    /// afterwards, otherwise 0.
    static int CopyTexture(std::string_view source, const std::string& folder, const std::string& fileName);

    /// Has the image show the text's QR code, with a pixel for each unit of its rectangle.
    static void EncodeToTexture(std::string_view text, engine::ui::RawImage& image);

    // Text and bytes. Positions and lengths count UTF-16 code units; one outside the text is an
    // ArgumentError.

    /// The length in UTF-16 code units.
    static int GetWordNum(std::string_view text) { return Utf16Length(text); }
    static int GetStringUnicodeValue(std::string_view text);  ///< Of the first unit.
    /// Whether the text begins with the prefix.
    static bool StartWith(std::string_view text, std::string_view prefix) { return text.starts_with(prefix); }
    /// `length` units from `start`.
    static std::string Substring(std::string_view text, int start, int length);
    /// Without `count` units from `start`.
    static std::string RemoveIndexString(std::string_view text, int start, int count);

    /// Both give the nearest match that begins at `start`, or after and before it respectively; -1 without
    /// one.
    static int IndexOfString(std::string_view text, std::string_view match, int start);
    static int LastIndexOfString(std::string_view text, std::string_view match, int start);

    /// Both put `target` in place of `source`. The second replaces the first occurrence, `times` times over;
    /// 0 means all, as in the first.
    static std::string ReplaceString(std::string_view text, std::string_view source, std::string_view target);
    static std::string ReplaceStringTimes(std::string text, std::string_view source, std::string_view target,
                                          int times);

    /// Lays out a script error, which may end in a traceback, for a report.
    static std::string FormatException(std::string_view error);

    /// The text's UTF-8 bytes.
    static Bytes StringToByte(std::string_view text);

    /// Decodes UTF-8; what is not valid becomes U+FFFD.
    static std::string ByteToString(const Bytes& data);

    // UI elements.

    /// Activates the object, and the ancestors that keep it inactive, for a moment, so that its components
    /// run their creation steps. The two switches turn off all of this, and the part about ancestors.
    static void CheckActive(Ref<engine::SceneObject> object);
    /// Whether CheckActive does anything.
    static inline bool IsCheckActive = true;
    /// Whether CheckActive also wakes the inactive ancestors.
    static inline bool IsCheckActiveInHierarchy = true;

    /// Hears of each button whose release or click has reached the scripts.
    static inline Action<Ref<engine::Transform>> CheckSmartGuide;

    /// Bottom left, top left, top right, bottom right. Both throw InvalidCastError for a plain transform.
    static std::vector<Vector3> GetWorldCorners(const engine::Transform& transform);
    /// The middle of the top edge with `bIsTop`, otherwise of the whole rectangle.
    static Vector3 GetCenter(const engine::Transform& transform, bool bIsTop);

    // Scene objects.

    /// See utils/recursive_find.h.
    static Ref<engine::Transform> RecursiveFind(const Ref<engine::Transform>& root, const OptionalText& name);

    /// A transform is not its own ancestor.
    static bool IsAncestor(const Ref<engine::Transform>& ancestor, const Ref<engine::Transform>& transform);
    /// Puts the object and all below it on the layer.
    static void RecursiveSetLayer(engine::Transform& root, int layer);

    /// Both destroy the children at the end of the frame. The first ignores a missing parent.
    static void ClearChild(const Ref<engine::Transform>& parent);
    static void RemoveAllChild(engine::Transform& parent);

    // Ray casts.

    /// The height of the walkable terrain there; -10001 where there is none.
    static float FastRaycast(float x, float z);

    /// A hit without a collider for a miss.
    static engine::RaycastHit Raycast(const Vector3& position, const Vector3& direction, float distance,
                                      int layerMask);
    /// Every hit within `distance` of the ray from the camera through that point of the screen.
    static std::vector<engine::RaycastHit> RaycastAll(const engine::Camera& camera,
                                                      const Vector3& screenPosition, float distance,
                                                      int layerMask);

    // Tweens and animation.

    /// `kind` is Position, Rotation, Scale, Alpha or Color, and then From or To; `values` is up to four
    /// numbers with commas between. Empty without values, for another kind, or when the object has nothing to
    /// tween.
    static Ref<engine::Tweener> UITween(engine::SceneObject& object, std::string_view kind, float delay,
                                        float duration, const OptionalText& values);

    /// Rewinds the tweens of the object's transform.
    static void DoRewind(const Ref<engine::SceneObject>& object);

    /// Whether the animator's controller has a parameter of that name.
    static bool IsExistParameter(const engine::Animator& animator, std::string_view name);
    /// Whether the animator's controller has a state of that name.
    static bool IsExistState(const engine::Animator& animator, std::string_view name);

    /// Both are empty for any other kind of controller.
    static Ref<engine::OverrideController> AsOverrideController(
        const Ref<engine::AnimatorController>& controller);
    static Ref<engine::AnimationClip> OverrideControllerGetClip(
        const Ref<engine::AnimatorController>& controller, std::string_view name);

    /// Has this animator alone play its override controller's clip "base_" + `name` in place of `source`.
    static bool OvervideAnimation(const Ref<engine::Animator>& animator, const OptionalText& source,
                                  const OptionalText& name);

    /// `immediately` skips to where the playback ends. An unknown state is an ArgumentError.
    static void PlayAnimationForward(engine::ClipAnimation& animation, std::string_view state,
                                     bool immediately);
    /// Plays the state backwards from its end; `immediately` skips to its start. An unknown state is an
    /// ArgumentError.
    static void PlayAnimationRewind(engine::ClipAnimation& animation, std::string_view state,
                                    bool immediately);

    // Effects.

    /// See CameraShakeV2.
    static void InitCameraShake(int duration, int forward, bool isDouble, int level, int rate, float size);

    /// Through ObjectFactory, which hands the instance and the argument to `create_cb`.
    static void CreateEffObj(std::string_view archive, Variant argument);
    /// Gives the instance back to ObjectFactory, which pools it or destroys it.
    static void DestroyEffObj(std::string_view archive, const Ref<engine::SceneObject>& instance);
    /// Is given each instance that CreateEffObj makes, with its argument.
    static inline Action<Ref<engine::SceneObject>, Variant> create_cb;

    /// See WeaponAnimManager.
    static void LoadWeaponAnimData(const std::string& playPath, const std::string& key);
    /// Forgets the key's tracks, or all tracks when there is no key or it is unknown.
    static void ClearAnimData(const OptionalText& key);
    /// Starts the key's tracks on the character at their own speed; an unknown key does nothing.
    static void PlayAnim(engine::SceneObject& character, const std::string& key);
    /// Destroys the character's trails at once; for none, everybody's.
    static void ClearAnimControl(const Ref<engine::SceneObject>& character);
    /// Scales the character's trails alike along all three axes, until the next PlayAnim.
    static void SetAnimScale(const Ref<engine::SceneObject>& character, float scale);

    /// With one more at the end, and with one less.
    using Materials = std::vector<Ref<engine::Material>>;
    /// The materials with `material` added at the end.
    static Materials AddMaterial(Materials materials, const Ref<engine::Material>& material);
    /// The materials without the last one; none stay none.
    static Materials RemoveMaterial(Materials materials);

    /// Switches the ambient light of the first renderer, if it has the shader "Custom/Charater/Liuguang".
    static void ApplyAmbientLight(const engine::Transform& root, int value);

    /// Lights the rim of the first skinned mesh under the character in `GameWorld.Instance.hitColor` for
    /// `GameWorld.hitDuration` seconds of game time; `hit` false puts it out at once. Without a skinned mesh it
    /// does nothing.
    static void HitSupport(const engine::SceneObject& character, bool hit);

    // Logging and probes.

    /// Logs the text in red.
    static void PrintColor(const OptionalText& text);
    /// Logs "text = " and the text.
    static void TestLua(const OptionalText& text);

    /// How often the scripts' memory has been collected since the first call.
    static int GetGCCount();

    /// Has the device vibrate.
    static void Vibrate();

    /// Does nothing without a path.
    static void PlayMovie(const OptionalText& path, int controlMode, int scalingMode,
                          const Color& background);

    /// These are hooks that show and check nothing.
    static void Log(const OptionalText& /*text*/) {}
    static void MessageBox(const OptionalText& /*text*/) {}
    static void Assert(bool /*isTrue*/) {}
    static void Assert(bool /*isTrue*/, const OptionalText& /*message*/) {}

private:
    static std::partial_ordering CompareLength(const Vector3& a, const Vector3& b);
    static std::partial_ordering CompareLength(const Vector3& a, float distance);
};

}  // namespace Telvar
