/*
 * Checks how script functions become native delegates and how those compare, convert results,
 * combine and end. Make hands a Function reference straight to the factory, while Read takes the
 * DelegateBox that a constructor under Runtime returns and converts its delegate back to a native
 * type. The lifetime tests depend on order: the delegate is made first, its function or state is
 * given up next, and it is called last.
 */
#include <set>

#include "engine/scene/event.h"
#include "host/bindings/callback_types.h"
#include "support/bound_test.h"

namespace Telvar::test {
namespace {

using script::Function;

class Delegates : public BoundTest {
protected:
    template <class D>
    D Make(const std::string& function) {
        return DelegateFactory::CreateDelegate<D>(Evaluate<Ref<Function>>(function));
    }

    template <class D>
    D Read(const std::string& expression) {
        return D::FromList(Evaluate<Ref<script::DelegateBox>>(expression)->delegate);
    }
};

TEST_F(Delegates, EveryRowIsADistinctTypeWithAConstructor) {
    std::set<int> places;
    for (const CallbackType& row : CallbackTypes()) {
        EXPECT_TRUE(places.insert(row.place).second) << row.place;
        const auto made = Evaluate<Ref<script::DelegateBox>>(fmt::format("{}.{}(nil)", row.scope, row.name));
        EXPECT_EQ(made->type.Name(), row.FlattenedName());
    }
    EXPECT_EQ(DelegateFactory::RegisteredCount(), std::ssize(places));
}

TEST_F(Delegates, NoFunctionGivesTheLastingDefault) {
    const auto nothing = DelegateFactory::CreateDelegate<Comparison<int>>(nullptr);
    EXPECT_TRUE(nothing);
    EXPECT_EQ(nothing(1, 2), 0);
    // Init runs after `nothing` was made, so the next line shows that the default delegate
    // outlasts it: a scripted nil still gives an equal one.
    DelegateFactory::Init();
    EXPECT_EQ(Read<Comparison<int>>("Runtime.Comparison_int(nil)"), nothing);
    EXPECT_THAT(MessageOf([] { DelegateFactory::CreateDelegate<Action<char>>(nullptr); }),
                testing::MatchesRegex("Delegate .+ not register"));
}

TEST_F(Delegates, OneFunctionAndSelfShareOneBridge) {
    Run("function f(...) seen = { ... } end self, other = {}, {}");
    const auto first = Make<Action<bool>>("f");
    EXPECT_EQ(first, Make<Action<bool>>("f"));
    // Another delegate type with the same parameter gets an equal invocation list, so the bridge
    // is shared across delegate types. Asking for an int parameter on the same function is
    // refused.
    EXPECT_EQ(Make<engine::Callback<bool>>("f").InvocationList(), first.InvocationList());
    EXPECT_THROW(Make<Action<int>>("f"), InvalidCastError);

    Run(R"(local New = Runtime.Action_bool
           assert(New(f, self) == New(f, self) and New(f, self) ~= New(f, other) and New(f, self) ~= New(f)))");
    Read<Action<bool>>("Runtime.Action_bool(f, self)")(true);
    Run("assert(seen[1] == self and seen[2] == true)");
    EXPECT_THAT(ErrorOf("Runtime.Action()"), HasSubstr("function expected, got no value"));
    EXPECT_THAT(ErrorOf("Runtime.Action(f, 5)"), HasSubstr("#2 to 'Action' (table expected, got number)"));
}

TEST_F(Delegates, AReusedReferenceNumberGetsANewBridge) {
    Run("function old() return 1 end function new() return 2 end");
    const Ref<Function> old = state->GetFunction("old");
    const int number = old->Number();
    const auto stale = DelegateFactory::CreateDelegate<Func<int, int>>(old);
    old->Release();

    const Ref<Function> fresh = state->GetFunction("new");
    // Without a reused number the rest would prove nothing, so the test stops here. A lookup by
    // number alone would find the old bridge and give 1 instead of 2.
    ASSERT_EQ(fresh->Number(), number);
    EXPECT_EQ((DelegateFactory::CreateDelegate<Func<int, int>>(fresh)(0)), 2);
    EXPECT_THAT(MessageOf<ScriptError>([&] { stale(0); }), HasSubstr("disposed"));
}

TEST_F(Delegates, ResultsAreReadByTheirKind) {
    const auto integer = [&](const char* body) {
        return Make<Func<int, int>>(fmt::format("function() {} end", body))(0);
    };
    const auto boolean = [&](const char* body) {
        return Make<Func<bool>>(fmt::format("function() {} end", body))();
    };
    // Conversion cuts toward zero and ignores results past the first, so -2.9 gives -2. Below,
    // 3e10 stops at the upper limit and NaN reads as 0.
    EXPECT_EQ(integer("return -2.9, 'more'"), -2);
    EXPECT_EQ(integer("return '3'"), 3);
    EXPECT_EQ(integer("return 3e10"), INT32_MAX);
    EXPECT_EQ(integer("return 0 / 0"), 0);
    EXPECT_FALSE(boolean("return nil"));
    for (const char* bad : {"", "return nil", "return true", "error()"})
        EXPECT_THROW(integer(bad), ScriptError) << bad;
    for (const char* bad : {"", "return 1"}) EXPECT_THROW(boolean(bad), ScriptError) << bad;
}

TEST_F(Delegates, RemovalReleasesAtTheNextUpdate) {
    Run("calls = 0 function f() calls = calls + 1 end");
    const Ref<Function> function = state->GetFunction("f");
    const auto one = DelegateFactory::CreateDelegate<Action<>>(function);
    const Action<> native = [] {};
    // The list becomes one, native, one. Taking out native and then a single one leaves one entry,
    // so the call below counts 1, not 2.
    Action<> all = one;
    (all += native) += one;

    all = DelegateFactory::RemoveDelegate(all, native);
    all = DelegateFactory::RemoveDelegate(all, one);
    all();
    EXPECT_EQ(Evaluate<int>("calls"), 1);
    EXPECT_FALSE(DelegateFactory::RemoveDelegate(all, function));
    // The bridge is let go while frames run, not at the removal itself; afterwards even the copy
    // held in `one` fails.
    RunFrames();
    EXPECT_THROW(one(), ScriptError);
}

TEST_F(Delegates, ADelegateThatOutlivesItsStateDoesNothing) {
    auto stale = Make<Func<int, int>>("function() return 1 end");
    state->Dispose();
    EXPECT_EQ(stale(0), 0);
    // Adding to the dead delegate leaves just the new entry, hence a size of 1 and not 2.
    stale += [](int) { return 2; };
    EXPECT_EQ(stale.InvocationList().size(), 1u);
}

}  // namespace
}  // namespace Telvar::test
