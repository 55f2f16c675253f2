/*
 * Registers Common, the host's box of helpers, as one script class: number conversions, tolerant
 * comparisons, dictionaries, hex and string editing, files, textures and checks. The members come
 * in two batches on a single builder, first those of AddSceneMembers and then the chain here.
 * Several names are registered more than once with different parameter types, so that scripts have
 * one name to call for vectors, floats or enum values.
 */
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "host/bindings/actor_wraps.h"
#include "host/bindings/utils_wraps.h"
#include "host/utils/common.h"
#include "host/utils/common_data.h"
#include "script/hidden_class.h"

namespace Telvar {

void CommonWrap::Register(script::State& state) {
    // Done ahead of Common, and through HiddenClass instead of state.Class. Its data field is the
    // one member added.
    script::HiddenClass<ByteArray>(state, "ByteArray").Variable("data", &ByteArray::data);

    // Needs a name of its own, because AddSceneMembers takes a non-const reference and a temporary
    // would not bind to it.
    auto common = state.Class<Common>();
    AddSceneMembers(common);
    // ToInt appears twice: the lambda takes an enum value and answers its number, so an enumerator
    // numbered 2 gives 2. IsEqual, IsGreater and IsLess are templates, which have no address until
    // a type is chosen; they are registered for Vector3 and for float, and another type needs a
    // line of its own. Assert goes through two lambdas, one for each number of arguments, since a
    // plain function pointer would not carry a default argument or choose between overloads.
    common.Constructor<>()
        .Static("ToByte", Common::ToByte)
        .Static("ToSByte", Common::ToSByte)
        .Static("ToShort", Common::ToShort)
        .Static("ToUShort", Common::ToUShort)
        .Static("ToInt", Common::ToInt)
        .Static("ToInt", [](const EnumValue& value) { return value.number; })
        .Static("ToUInt", Common::ToUInt)
        .Static("ToFloat", Common::ToFloat)
        .Static("ToDouble", Common::ToDouble)
        .Static("IsPositionEqual", &Common::IsPositionEqual)
        .Static("IsPositionNotEqual", &Common::IsPositionNotEqual)
        .Static("IsEqual", &Common::IsEqual<Vector3>)
        .Static("IsEqual", &Common::IsEqual<float>)
        .Static("IsGreater", &Common::IsGreater<Vector3>)
        .Static("IsGreater", &Common::IsGreater<float>)
        .Static("IsLess", &Common::IsLess<Vector3>)
        .Static("IsLess", &Common::IsLess<float>)
        .Static("IsGreaterOrEqual", &Common::IsGreaterOrEqual)
        .Static("IsLessOrEqual", &Common::IsLessOrEqual)
        .Static("Angle2", &Common::Angle2)
        .Static("ChangeAngle", &Common::ChangeAngle)
        .Static("IsNull", &Common::IsNull)
        .Static("CreateVector3List", &Common::CreateVector3List)
        .Static("NewDict", &Common::NewDict)
        .Static("LuaDictAddString", &Common::LuaDictAddString)
        .Static("LuaDictAddDict", &Common::LuaDictAddDict)
        .Static("ConvertDecStringToHEXString", &Common::ConvertDecStringToHEXString)
        .Static("ConvertHEXStringToDecString", &Common::ConvertHEXStringToDecString)
        .Static("WriteFile", &Common::WriteFile)
        .Static("GetProtoBytes", &Common::GetProtoBytes)
        .Static("CaptureCameraTexture", &Common::CaptureCameraTexture)
        .Static("CopyTexture", &Common::CopyTexture)
        .Static("EncodeToTexture", &Common::EncodeToTexture)
        .Static("PrintColor", &Common::PrintColor)
        .Static("TestLua", &Common::TestLua)
        .Static("GetGCCount", &Common::GetGCCount)
        .Static("Vibrate", &Common::Vibrate)
        .Static("PlayMovie", &Common::PlayMovie)
        .Static("Log", &Common::Log)
        .Static("MessageBox", &Common::MessageBox)
        .Static("GetWordNum", &Common::GetWordNum)
        .Static("GetStringUnicodeValue", &Common::GetStringUnicodeValue)
        .Static("StartWith", &Common::StartWith)
        .Static("Substring", &Common::Substring)
        .Static("RemoveIndexString", &Common::RemoveIndexString)
        .Static("IndexOfString", &Common::IndexOfString)
        .Static("LastIndexOfString", &Common::LastIndexOfString)
        .Static("ReplaceString", &Common::ReplaceString)
        .Static("ReplaceStringTimes", &Common::ReplaceStringTimes)
        .Static("FormatException", &Common::FormatException)
        .Static("StringToByte", &Common::StringToByte)
        .Static("ByteToString", &Common::ByteToString)
        .Static("CheckActive", &Common::CheckActive)
        .Variable("IsCheckActive", &Common::IsCheckActive)
        .Variable("IsCheckActiveInHierarchy", &Common::IsCheckActiveInHierarchy)
        .Variable("CheckSmartGuide", &Common::CheckSmartGuide)
        .Static("GetWorldCorners", &Common::GetWorldCorners)
        .Static("GetCenter", &Common::GetCenter)
        .Static("Assert", [](bool isTrue) { Common::Assert(isTrue); })
        .Static("Assert", [](bool isTrue, const OptionalText& message) { Common::Assert(isTrue, message); });
}

}  // namespace Telvar
