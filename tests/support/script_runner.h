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

    /// A row of a table of cases: an expression and the text of its value, or "error: " and a part of the
    /// error that it raises.
    struct Case {
        std::string expression;
        std::string expected;
    };

    void Check(std::initializer_list<Case> cases) {
        constexpr std::string_view kError = "error: ";
        for (const Case& row : cases) {
            SCOPED_TRACE(row.expression);
            if (row.expected.starts_with(kError)) {
                EXPECT_THAT(ErrorOf("return " + row.expression),
                            HasSubstr(row.expected.substr(kError.size())));
            } else {
                const std::string error = ErrorOf("shown = tostring(" + row.expression + ")");
                EXPECT_EQ(error, "nothing thrown");
                if (error == "nothing thrown") {
                    EXPECT_EQ(Evaluate("shown"), row.expected);
                }
            }
        }
    }

    template <class T>
    void SetGlobal(const char* name, const T& value) {
        script::Push(CurrentState()->Lua(), value);
        lua_setglobal(CurrentState()->Lua(), name);
    }
};

}  // namespace Telvar::test
