/*
 * Checks references to objects that can be marked dead, and delegates that call a list of
 * functions in order. Mortal serves both: its Die marks it dead while its memory and fields stay
 * readable.
 */
#include "base/delegate.h"

#include "base/error.h"
#include "support/matchers.h"

namespace Telvar::test {
namespace {

struct Mortal : RefCounted {
    void Hear(int value) { sum += value; }
    void Die() { MarkDead(); }
    int sum = 0;
};

TEST(Ref, DeadTestsFalseAndEmptyThrows) {
    Ref<Mortal> mortal = MakeRef<Mortal>();
    mortal->Die();
    EXPECT_FALSE(mortal);
    EXPECT_EQ(mortal->sum, 0);
    mortal = nullptr;
    EXPECT_THAT(MessageOf<NullReferenceError>([&] { mortal->Die(); }), HasSubstr("Mortal"));
}

TEST(Delegate, FiresInOrderAndRemovesTheLastEqualEntry) {
    std::string heard;
    // The comma notes the call and then returns the number, so the order and the result can be
    // checked apart.
    const Func<int> a = [&] { return heard += 'a', 1; }, b = [&] { return heard += 'b', 2; };
    Func<int> all;
    EXPECT_EQ(all(), 0);
    ((all += a) += b) += a;
    EXPECT_EQ(all(), 1);
    // Of a, b, a the last a goes, so b is now the last to run and gives the result 2.
    all -= a;
    EXPECT_EQ(all(), 2);
    EXPECT_EQ(heard, "abaab");
    EXPECT_FALSE((all -= a) -= b);
}

TEST(Delegate, MayBeEmptiedWhileItFires) {
    int calls = 0;
    Action<> action;
    action += [&] { action = nullptr; };
    action += [&] { ++calls; };
    action();
    action();
    EXPECT_EQ(calls, 1);
}

TEST(Delegate, MethodsCompareByObjectAndSkipTheDead) {
    const auto first = MakeRef<Mortal>(), second = MakeRef<Mortal>();
    Action<int> action(first.Get(), &Mortal::Hear);
    EXPECT_EQ(action, Action<int>(first.Get(), &Mortal::Hear));
    EXPECT_NE(action, Action<int>(second.Get(), &Mortal::Hear));
    action(2);
    first->Die();
    action(3);
    EXPECT_EQ(first->sum, 2);
    action += {second.Get(), &Mortal::Hear};
    // Adding an entry has dropped the dead one.
    EXPECT_EQ(action.InvocationList().size(), 1u);
}

}  // namespace
}  // namespace Telvar::test
