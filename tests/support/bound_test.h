#pragma once

#include "host/bindings/delegate_factory.h"
#include "host/bindings/lua_binder.h"
#include "support/script_test.h"

namespace Telvar::test {

/// A script state with every binding, in an engine that has no boot scene.
class BoundTest : public ScriptTest {
protected:
    BoundTest() {
        LuaBinder::Bind(*state);
        DelegateFactory::Init();
    }
};

}  // namespace Telvar::test
