/*
 * Exercises the layer that exposes C++ types to Lua. The fixture registers a small family of
 * animals, two enums and a set of static functions under Farm.Yard, and leaves Yard, Tools and dog
 * as globals for the scripts. Tests run Lua chunks and then look at the outcome from either side:
 * asserts within the script, the text of an error, the log, or C++ state such as Animal::living,
 * which shows whether objects were released.
 */
#include "script/binding.h"

#include <numeric>

#include "script/definitions.h"
#include "script/typed_bridge.h"
#include "support/script_test.h"

namespace Telvar::test {
namespace {

// The jump to 5 tells a value apart from its position in the list.
enum class Mood { Calm, Wild = 5 };
// Its Calm has the same number as Mood's, so a check of the number alone would confuse the two.
enum class Other { Calm };

// Counts its living instances, so that a test can tell when the last reference to an object has
// gone.
struct Animal : RefCounted {
    Animal() { ++living; }
    ~Animal() override { --living; }
    // Returns the new weight, not the amount added.
    int Feed(int amount) { return weight += amount; }
    // Leaves the object in memory but marked dead, after which scripts are told it is a destroyed
    // object.
    void Die() { MarkDead(); }

    static inline int living = 0;
    int weight = 0;
    // Being const makes it read-only for scripts without a separate registration call.
    const int legs = 4;
    Ref<List<int>> tricks = MakeRef<List<int>>();
    Action<int> fed;
};
struct Dog : Animal {};
// Isn't registered anywhere, so scripts see a Puppy as its nearest registered base, Dog.
struct Puppy : Dog {};
struct Cat : Animal {};
struct Stone : RefCounted {};

class Bindings : public ScriptTest {
protected:
    Bindings() {
        // These creators turn a Lua function into a C++ delegate of the given type.
        script::DelegateTypeOf<Action<int>>().creator = script::CreateBridged<Action<int>>;
        script::DelegateTypeOf<Action<>>().creator = script::CreateBridged<Action<>>;
        state->OpenNamespace("Farm.Yard");
        state->Class<Dog, Animal>().Constructor<>();  // Before its base.
        state->Class<Stone>().Constructor<>();
        state->Enum<Mood>().Value("Calm", Mood::Calm).Value("Wild", Mood::Wild);
        state->Enum<Other>().Value("Calm", Other::Calm);
        RegisterAnimal();
        RegisterTools();
        state->CloseNamespace();
        // Cat is only announced here. The callback registers it when a script first needs it,
        // which FirstUse checks.
        state->AddFirstUse(TypeOf<Cat>(), "Farm", "Cat", [](script::State& s) { s.Class<Cat, Animal>(); });
        Run("Yard = Farm.Yard Tools = Yard.Tools dog = Yard.Dog.New()");
    }

    void RegisterAnimal() {
        // FeedAfter runs the script's function before it touches self, so the script can drop its
        // handle in the middle of the call. secret has no getter and stores the negated value.
        // living is static and is read through the class, as in Yard.Dog.living.
        state->Class<Animal>()
            .Method("Feed", &Animal::Feed)
            .Method("Die", &Animal::Die)
            .Method("FeedAfter", [](Animal& self, const Action<>& first) { return first(), self.Feed(1); })
            .Variable("weight", &Animal::weight)
            .Variable("legs", &Animal::legs)
            .Variable("tricks", &Animal::tricks)
            .Variable("living", &Animal::living)
            .Event("fed", &Animal::fed)
            .Property("secret", nullptr, [](Animal& self, int value) { self.weight = -value; })
            .Constant("Eyes", 2);
    }

    void RegisterTools() {
        // Each Pick returns the name of the type it was chosen for. Values in trailing braces are
        // defaults for the last parameters, so Divide uses b = 10 when it is left out. Its int&
        // rest is an output: the script doesn't pass it and receives it after the return value.
        state->StaticClass("Tools")
            .Static("Pick", [](int) { return "int"; })
            .Static("Pick", [](float) { return "float"; })
            .Static("Pick", [](const Variant&) { return "any"; })
            .Static("Pick", [](std::string_view) { return "string"; })
            .Static("Pick", [](Vector2) { return "Vector2"; })
            .Static("Pick", [](Vector3) { return "Vector3"; })
            .Static("Pick", [](Dog&, Action<int>, int) { return "dog"; }, {1})
            .Static("Either", [](Action<>) {})
            .Static("Either", [](Action<int>) {})
            .Static("Divide", [](int a, int& rest, int b) { return rest = a % b, a / b; }, {10})
            .Static(
                "Sum",
                [](const std::vector<int>& items) { return std::accumulate(items.begin(), items.end(), 0); })
            .Static("Count", [](int, const script::Rest<float>& rest) { return int(rest.size()); })
            .Static("Same", [](const Variant& value) { return value; })
            .Static("Next", [](std::int64_t value) { return value + 1; })
            .Static("IsWild", [](Mood mood) { return mood == Mood::Wild; }, {Mood::Wild})
            .Static("Make", [](bool cat) -> Ref<Animal> { return cat ? Ref<Animal>(new Cat) : new Puppy; })
            .Static("IsThere", [](const Ref<Animal>& animal) { return bool(animal); })
            .Static("Pet", [](Puppy&) {})
            .Static("Listen", [](const Action<float>&) {})
            .Static("Throw", [] { throw IoError("the barn burns"); });
    }
};

TEST_F(Bindings, MembersAreFoundThroughTheBase) {
    // A script's replacement in Animal is seen through dog until Dog gets a function of its own.
    // Setting Eyes on Dog leaves Animal's at 2, and does so from a coroutine, which has a Lua
    // stack of its own. Reading an unknown member gives nil, whereas assigning one is an error, as
    // BadCallsAreScriptErrors shows.
    Run(R"(
        dog.weight = 3
        assert(dog:Feed(2) == 5 and dog.weight == 5 and dog.legs == 4 and dog.nothing == nil)
        assert(rawget(Yard.Animal, "Eyes") == 2 and Yard.Dog.living == 1)
        assert(tostring(dog) == "Farm.Yard.Dog" and getmetatable(dog) == Yard.Dog)

        function Yard.Animal:Feed() return "replaced" end
        assert(dog:Feed() == "replaced")
        function Yard.Dog:Feed() return "overridden" end
        assert(dog:Feed() == "overridden")
        assert(dog.Eyes == 2)
        coroutine.wrap(function() Yard.Dog.Eyes = 3 end)()
        assert(dog.Eyes == 3 and Yard.Animal.Eyes == 2)
    )");
}

TEST_F(Bindings, OverloadsDefaultsAndOutputs) {
    // Each key is the name Pick should return for its value. "1" has to go to the string overload
    // although it could be read as a number and the Variant one is registered earlier. Divide(17,
    // 5) gives 3 and the rest 2; Divide("17") takes the default 10 and gives 1 and 7. Count's
    // first argument isn't part of the rest.
    Run(R"(
        for expected, value in pairs { int = 1, float = 1.5, string = "1", any = true,
                                       Vector2 = Vector2.one, Vector3 = Vector3.one } do
            assert(Tools.Pick(value) == expected, expected)
        end
        assert(Tools.Pick(dog, print) == "dog")
        assert(table.concat({ Tools.Divide(17, 5) }, " ") == "3 2")
        assert(table.concat({ Tools.Divide("17") }, " ") == "1 7")
        assert(Tools.Count(0) == 0 and Tools.Count(0, 1, 2) == 2)
    )");
}

TEST_F(Bindings, BadCallsAreScriptErrors) {
    // With a colon call, argument #1 is the one after self; with a dot call it is self. io.stdout
    // and newproxy are userdata of foreign origin, which must be refused and not read as an
    // Animal. Items of a Lua table are numbered from 1 in messages, those of a List from 0. Pet
    // wants a Puppy, but the message can only name its registered base. Calling __gc twice on one
    // handle has to be harmless.
    const std::pair<const char*, const char*> cases[] = {
        {"dog:Feed()", "test:1: no overload for method takes '1' arguments"},
        {"dog:Feed('much')", "bad argument #1 to 'Feed' (number expected, got string)"},
        {"dog.Feed(nil, 1)", "bad argument #1 to 'Feed' (Farm.Yard.Animal expected, got nil)"},
        {"dog.Feed(Yard.Stone.New(), 1)", "Farm.Yard.Animal expected, got userdata"},
        {"dog.Feed(io.stdout, 1)", "Farm.Yard.Animal expected, got userdata"},
        {"dog.Feed(newproxy(true), 1)", "Farm.Yard.Animal expected, got userdata"},
        {"Tools.Pick(1, 2)", "invalid arguments to method: Farm.Yard.Tools.Pick"},
        {"Tools.Either(print)", "invalid arguments to method: Farm.Yard.Tools.Either"},
        {"Yard.Dog.New(1)", "invalid arguments to ctor method: Farm.Yard.Dog.New"},
        {"Tools.IsWild(Yard.Other.Calm)", "invalid arguments to method"},
        {"Tools.Sum({ 1, {} })", "bad argument #1 to 'Sum' (item 2: number expected, got table)"},
        {"Tools.Throw()", "test:1: the barn burns"},
        {"return Yard.Dog.weight", "attempt to index weight on a nil value"},
        {"Yard.Dog.__newindex(5, 'weight', 1)", "attempt to index weight on a nil value"},
        {"dog.weight = {}", "bad value for 'weight' (number expected, got table)"},
        {"dog.legs = 3", "'legs' is read-only"},
        {"return dog.secret", "'secret' cannot be read"},
        {"dog.wings = 2", "Farm.Yard.Dog has no variable 'wings'"},
        {"return dog.tricks[0]", "index 0 is out of range"},
        {"dog.tricks:Add('x')", "bad argument #1 to 'Add' (number expected, got string)"},
        {"dog.tricks:Insert(0, dog)", "bad argument #2 to 'Insert' (number expected, got userdata)"},
        {"dog.tricks = { 1 } dog.tricks[0] = {}", "bad value for item 0 (number expected, got table)"},
        {"Tools.Pet(dog)", "bad argument #1 to 'Pet' (Farm.Yard.Dog expected, got userdata)"},
        {"Tools.Listen(5)", "bad argument #1 to 'Listen' (function expected, got number)"},
        {"return int64.New(1) / 0", "division by zero"},
        {"local d = Yard.Dog.New() d:Die() d:Feed(1)", "Farm.Yard.Animal expected, got a destroyed object"},
        {"local d = Yard.Dog.New() d:__gc() d:__gc() return d.weight",
         "attempt to index weight on a nil value"},
        {"local d = Yard.Dog.New() d:__gc() d:Feed(1)", "Farm.Yard.Animal expected, got a destroyed object"},
    };
    for (const auto& [chunk, message] : cases) EXPECT_THAT(ErrorOf(chunk), HasSubstr(message)) << chunk;
}

TEST_F(Bindings, AnObjectHasOneHandleWhichKeepsIt) {
    Ref<Animal> dog = Evaluate<Ref<Animal>>("dog");
    // A number above 0 means that Lua holds a handle for this object.
    EXPECT_GT(state->HandleNumber(*dog), 0);
    // Passing the object through C++ gives back the same userdata, not a second one for the same
    // object.
    Run("assert(rawequal(Tools.Same(dog), dog)) dog = nil");
    state->CollectGarbage();
    // The handle has been collected, but the C++ reference still keeps the animal alive.
    EXPECT_EQ(state->HandleNumber(*dog), 0);
    dog = nullptr;
    EXPECT_EQ(Animal::living, 0);

    // The handle is finalised while FeedAfter is running, so the call itself has to hold the
    // object until Feed has returned. Afterwards nothing may hold it, and no collection is needed
    // for that.
    Run("local d = Yard.Dog.New() assert(d:FeedAfter(function() d:__gc() end) == 1)");
    EXPECT_EQ(Animal::living, 0);
}

TEST_F(Bindings, AHandleThatItsScriptFinalisedHoldsNothing) {
    // One animal was marked dead, the other lost its handle's reference. To C++ both arrive as a
    // null Ref, and both print as "null". The first assert shows that gone was accepted before it
    // was finalised.
    Run(R"(local dead, gone = Yard.Dog.New(), Yard.Dog.New()
           assert(Tools.IsThere(gone))
           dead:Die()
           gone:__gc()
           for _, dog in ipairs { dead, gone } do
             assert(not Tools.IsThere(dog) and tostring(dog) == "null")
           end
           assert(Tools.Same(gone) == nil))");
}

TEST_F(Bindings, ValuesKeepTheirKind) {
    // "a\0b" would lose its end if it were handled as a C string. 2^53 + 1 is exact only in 64-bit
    // integers, -7 / 2 truncates to -3, and uint64 0 - 1 wraps to the largest value. The list
    // counts from 0, so tricks[0] = 10 turns 1, 2, 3 into 10, 2, 3 with the sum 15, while ToTable
    // gives a Lua table that counts from 1.
    Run(R"(
        for _, value in ipairs { true, 1.5, "a\0b", {}, print, io.stdout, coroutine.create(function() end),
                                 Color.red, Quaternion.Euler(1, 2, 3), Yard.Mood.Wild } do
            assert(Tools.Same(value) == value, tostring(value))
        end
        assert(tostring(Tools.Next("9007199254740992")) == "9007199254740993")
        assert(int64.New(-7) / 2 == int64.New(-3) and uint64.New(0) - 1 > uint64.New(1))

        assert(Tools.IsWild() and not Tools.IsWild(Yard.Mood.Calm) and Yard.Mood.IntToEnum(5) == Yard.Mood.Wild)
        assert(tostring(Yard.Mood.Wild) == "Wild" and Yard.Mood.Wild:ToInt() == 5 and Yard.Mood.Calm ~= Yard.Other.Calm)

        dog.tricks = { 1, 2 }
        dog.tricks:Add(3)
        dog.tricks[0] = 10
        assert(dog.tricks.Count == 3 and Tools.Sum(dog.tricks) == 15 and dog.tricks:ToTable()[3] == 3)
    )");
    // Read from the C++ side, to show that the script changed the animal's own list.
    EXPECT_THAT(Evaluate<Ref<Animal>>("dog")->tricks->items, ElementsAre(10, 2, 3));
}

TEST_F(Bindings, EventsTakeAndGiveBackListeners) {
    Run(R"(
        heard = ""
        function A(n) heard = heard .. "a" .. n end
        dog.fed = dog.fed + A + function(n) heard = heard .. "b" .. n end
    )");
    const auto dog = Evaluate<Ref<Animal>>("dog");
    dog->fed(1);
    // A is passed to C++ a second time here and has to be recognised as the listener added before.
    Run("dog.fed = dog.fed - A");
    dog->fed(2);
    // The first call reaches both listeners, a1 then b1; the second finds just the unnamed one,
    // b2.
    EXPECT_EQ(Evaluate("heard"), "a1b1b2");
}

TEST_F(Bindings, AnUnregisteredTypeStandsInAsItsBase) {
    // Runs twice, so that the exact match of the log below proves that the warning isn't repeated.
    Run("for i = 1, 2 do assert(getmetatable(Tools.Make(false)) == Yard.Dog) end");
    EXPECT_EQ(log.Warnings(),
              "Type Puppy not wrap to lua, push as Farm.Yard.Dog, the warning is only raised once\n");
}

TEST_F(Bindings, NamesMayComeFromPassingTextAndALaterMemberWins) {
    enum class Gate { Shut, Open };
    state->OpenNamespace("Farm");
    auto gate = state->Enum<Gate>("Gate");
    for (const auto& [name, value] : {std::pair{"Shut", Gate::Shut}, {"Open", Gate::Open}}) {
        // The text dies at the end of this statement, so the registration has to copy it. At 25
        // characters it is too long for the usual in-place storage of std::string, so a kept
        // pointer would point to freed memory.
        gate.Value((std::string("Gate") + name + "AsTheFarmerLeftIt").c_str(), value);
    }
    struct Post : RefCounted {};
    // height is registered twice, first as a view of Animal::living and then as a getter. The
    // script must see 7, from the later one.
    state->Class<Post>()
        .Constructor<>()
        .ReadOnly("height", &Animal::living)
        .Property("height", [](const Post&) { return 7; });
    state->CloseNamespace();
    Run(R"(
        assert(tostring(Farm.Gate.GateOpenAsTheFarmerLeftIt) == "GateOpenAsTheFarmerLeftIt")
        assert(tostring(Farm.Gate.IntToEnum(0)) == "GateShutAsTheFarmerLeftIt")
        assert(Farm.Post.New().height == 7)
    )");
}

struct FirstUse : Bindings, testing::WithParamInterface<const char*> {};

TEST_P(FirstUse, OpensTheClass) {
    // rawget looks into Farm without setting off the first use, so Cat is shown to be absent
    // before the expression under test and present after it.
    Run(fmt::format(
        "assert(not rawget(Farm, 'Cat')) local class = {} assert(class and class == rawget(Farm, 'Cat'))",
        GetParam()));
    Run("assert(require 'Farm.Cat' == Farm.Cat and Tools.Make(true):Feed(1) == 1)");
    EXPECT_EQ(log.Warnings(), "");
}

// The three ways to reach a class first: by require, by indexing its namespace, and by receiving
// an object of it from C++.
INSTANTIATE_TEST_SUITE_P(By, FirstUse,
                         testing::Values("require 'Farm.Cat'", "Farm.Cat", "getmetatable(Tools.Make(true))"));

TEST_F(Bindings, TheReferenceListsWhatScriptsSee) {
    const std::string reference = script::WriteDefinitions(*state);
    // self isn't listed for methods. A parameter with a default is marked with '?', and Divide's
    // output parameter appears as its second return value, not as a parameter.
    for (const char* expected : {
             "---@class Farm.Yard.Dog : Farm.Yard.Animal\n",
             "---@field legs number @read-only\n",
             "---@field secret number @write-only\n",
             "---@field Eyes number @constant\n",
             "---@field fed function|Delegate\n",
             "---@param arg1 number\n---@return number\nfunction Farm.Yard.Animal:Feed(arg1) end\n",
             "---@return Farm.Yard.Mood\nfunction Farm.Yard.Mood.IntToEnum(number) end\n",
             "---@overload fun(arg1: Farm.Yard.Dog, arg2: function|Delegate, arg3?: "
             "number): string\n",
             "---@overload fun(arg1: string): string\n",
             "---@param arg1 number\n---@param arg2? number\n---@return number, number\n"
             "function Farm.Yard.Tools.Divide(arg1, arg2) end\n",
             "---@param arg1 number\n---@param ... number\n",
         }) {
        EXPECT_THAT(reference, HasSubstr(expected));
    }
    EXPECT_LT(reference.find("---@class Farm.Yard.Dog"), reference.find("---@class Farm.Yard.Stone"));
    // Cat hasn't been used in this test, and writing the reference mustn't register it.
    EXPECT_THAT(reference, Not(HasSubstr("Farm.Cat")));
}

}  // namespace
}  // namespace Telvar::test
