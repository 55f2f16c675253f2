#pragma once

#include <span>
#include <string>
#include <string_view>

#include "script/bridge.h"
#include "script/member.h"

namespace Telvar {

/// A callback type that script functions can fill. What it pushes and reads follows from its signature.
struct CallbackType {
    int place;               ///< In the order of registration.
    std::string_view scope;  ///< The namespace or class whose table holds its constructor.
    std::string_view name;   ///< Its constructor's, with any type arguments flattened.
    script::DelegateType& type;
    script::DelegateType::Creator creator;
    const script::Signature& signature;  ///< What its script function is passed and answers.

    /// "Telvar_MyButton_FollowCheck".
    std::string FlattenedName() const;
};

/// By place.
std::span<const CallbackType> CallbackTypes();

}  // namespace Telvar
