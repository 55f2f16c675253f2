#pragma once

#include <gmock/gmock.h>

#include "base/maths.h"

namespace Telvar::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

MATCHER_P(IsNear, expected, "is near " + ToText(expected)) {
    *result_listener << "it is " << ToText(arg);
    return glm::length(arg - expected) < 1e-3f;
}

/// The message of the E that `work` throws; "nothing thrown" when it returns.
template <class E = std::exception, class Work>
std::string MessageOf(Work&& work) {
    try {
        work();
    } catch (const E& error) {
        return error.what();
    }
    return "nothing thrown";
}

}  // namespace Telvar::test
