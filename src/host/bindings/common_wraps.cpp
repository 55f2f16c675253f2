#include "host/bindings/utils_wraps.h"
#include "host/utils/common.h"
#include "script/binding.h"

namespace Telvar {

void CommonWrap::Register(script::State& state) {
    state.Class<Common>()
        .Constructor<>()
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
