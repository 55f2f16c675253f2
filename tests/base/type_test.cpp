/*
 * Checks that SimpleName strips namespaces and enclosing classes from a type's name, in template
 * arguments as well.
 */
#include "base/type.h"

#include "support/matchers.h"

struct Outside {};

namespace Telvar::test {

struct Outer {
    struct Inner {};
};

template <class A, class B>
struct Pair {};

enum class Shade { Dark };

namespace {

// The unnamed namespace is one more qualifier that has to go.
struct Hidden {};

TEST(SimpleName, DropsEveryQualifierButTheLastName) {
    // The pair holds a reference because std::type_info cannot be copied.
    const std::pair<const std::type_info&, const char*> cases[] = {
        {typeid(Outside), "Outside"},
        {typeid(Outer), "Outer"},
        {typeid(Outer::Inner), "Inner"},
        {typeid(Hidden), "Hidden"},
        {typeid(Shade), "Shade"},
        {typeid(Pair<Outer::Inner, Hidden>), "Pair<Inner,Hidden>"},
        {typeid(Pair<int, const char*>), "Pair<int, char const*>"},
        {typeid(int), "int"},
    };
    for (const auto& [type, name] : cases) EXPECT_EQ(SimpleName(type), name) << type.name();
}

}  // namespace
}  // namespace Telvar::test
