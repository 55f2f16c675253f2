#pragma once

#include <initializer_list>
#include <string_view>

#include "base/variant.h"

namespace Telvar::services {

/// The Android side of the game, which has the store's login, payment and sharing. Here it is a stand-in
/// that answers from "activity" in game.json (docs/platform.md).
class Activity {
public:
    /// What it has to say later comes, in another frame, as this message to the object of this name.
    static constexpr const char* kReceiver = "SDKInterface";
    static constexpr const char* kMessage = "CallluaCallBack";

    static Activity& Current();

    /// Arguments and results are texts, integers and booleans. Throws ArgumentError unless it has a method
    /// of that name that takes such arguments.
    virtual Variant Call(std::string_view method, std::initializer_list<Variant> arguments = {}) = 0;

protected:
    ~Activity() = default;
};

}  // namespace Telvar::services
