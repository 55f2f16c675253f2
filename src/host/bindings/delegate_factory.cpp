#include "host/bindings/delegate_factory.h"

#include "base/error.h"
#include "host/bindings/callback_types.h"

namespace Telvar {

void DelegateFactory::Register() {
    dict.clear();
    for (const CallbackType& row : CallbackTypes()) {
        dict.emplace(&row.type, row.creator);
        row.type.creator = row.creator;
        row.type.registeredName = row.FlattenedName();
    }
}

const script::DelegateType& DelegateFactory::Registered(const script::DelegateType& type) {
    if (!dict.contains(&type)) throw ArgumentError("Delegate {} not register", type.type.Name());
    return type;
}

}  // namespace Telvar
