#include "host/bindings/utils_wraps.h"
#include "host/utils/transform_utils.h"
#include "script/binding.h"

namespace Telvar {
namespace {

template <class Util>
script::ClassBuilder<void> RegisterShortcuts(script::State& state) {
    return state.StaticClass(TypeOf<Util>().Name())
        .Variable("gPositionVec3", &Util::gPositionVec3)
        .Static("GetPosition", &Util::GetPosition)
        .Static("SetPosition", &Util::SetPosition)
        .Static("GetLocalPosition", &Util::GetLocalPosition)
        .Static("SetLocalPosition", &Util::SetLocalPosition)
        .Static("SetPositionZero", &Util::SetPositionZero)
        .Static("SetLocalPositionZero", &Util::SetLocalPositionZero)
        .Static("SetLocalPositionOne", &Util::SetLocalPositionOne)
        .Static("SetLocalScaleZero", &Util::SetLocalScaleZero)
        .Static("SetLocalScaleOne", &Util::SetLocalScaleOne)
        .Static("SetRotationIdentity", &Util::SetRotationIdentity)
        .Static("SetLocalRotationIdentity", &Util::SetLocalRotationIdentity)
        .Static("SetTransformParent", &Util::SetTransformParent)
        .Static("SetTransformParentObj", &Util::SetTransformParentObj);
}

}  // namespace

void Telvar_GameObjectUtilWrap::Register(script::State& state) {
    RegisterShortcuts<GameObjectUtil>(state).Static("CreateGameObject", &GameObjectUtil::CreateGameObject);
}

void Telvar_TransfromUtilWrap::Register(script::State& state) {
    RegisterShortcuts<TransfromUtil>(state);
}

}  // namespace Telvar
