#pragma once

#include "base/error.h"
#include "script/stack.h"
#include "support/matchers.h"

namespace Telvar::test {

/// What a fixture with a script state lets its tests do with it.
class ScriptRunner {
protected:
    virtual ~ScriptRunner() = default;
    virtual Ref<script::State> CurrentState() const = 0;

    /// A script error, a failed `assert` included, fails the test.
    void Run(std::string_view chunk) { EXPECT_EQ(ErrorOf(chunk), "nothing thrown"); }

    std::string ErrorOf(std::string_view chunk) {
        return MessageOf<ScriptError>([&] { CurrentState()->DoString(chunk, "=test"); });
    }

    template <class T = std::string>
    T Evaluate(const std::string& expression) {
        CurrentState()->DoString("function evaluated() return " + expression + " end", "=test");
        const Variant function = CurrentState()->GetTable("_G")->Get("evaluated");
        return function.Object<script::Function>()->Call().As<T>();
    }

    template <class T>
    void SetGlobal(const char* name, const T& value) {
        script::Push(CurrentState()->Lua(), value);
        lua_setglobal(CurrentState()->Lua(), name);
    }
};

}  // namespace Telvar::test
