/*
 * Calls registered C++ functions from Lua. Method::Add collects the overloads, and Method::Push
 * wraps the method in a closure over its pointer. Dispatch then invokes a sole plain overload
 * directly, or scores the overloads by the arguments on the stack and fills in defaults. Variables
 * need no choice: Get and Set hand the stack to an accessor and reword its mismatches as errors
 * that name the variable.
 */
#include "script/member.h"

#include <algorithm>

namespace Telvar::script {
namespace {

const Kind& ParameterAt(const Overload& overload, int index) {
    const auto parameters = overload.signature->parameters;
    // Indices start at 1, and those past the end stay on the last, variadic parameter: of 3
    // parameters, index 5 gives min(5, 3) - 1 = 2. There must be at least one parameter.
    return *parameters[std::min<std::size_t>(index, parameters.size()) - 1];
}

/// A bare function can become any delegate, so it fits only where the overloads agree on the type.
bool IsOnlyDelegateAt(const Method& method, const Kind& kind, int index, int count) {
    return std::ranges::none_of(method.overloads, [&](const Overload& other) {
        // The overload being scored is among these too, but its test equals that of kind, so it
        // never counts against itself.
        return other.Takes(count) && ParameterAt(other, index).isDelegate &&
               ParameterAt(other, index).test != kind.test;
    });
}

/// How many arguments fit exactly; -1 when one does not fit at all.
int Score(lua_State* lua, const Method& method, const Overload& overload, int count) {
    if (!overload.Takes(count)) return -1;
    int score = 0;
    for (int index = 1; index <= count; ++index) {
        const Kind& kind = ParameterAt(overload, index);
        Fit fit = kind.test(lua, index);
        if (kind.isDelegate && lua_isfunction(lua, index) && IsOnlyDelegateAt(method, kind, index, count)) {
            fit = Fit::Exact;
        }
        if (fit == Fit::None) return -1;
        score += fit == Fit::Exact;
    }
    return score;
}

/// The overload that fits best; of equals, the one registered first.
const Overload& Choose(lua_State* lua, const Method& method, int count) {
    const bool isConstructor = method.name == "New";
    const Overload& first = method.overloads.front();
    // A sole form without defaults is taken on its count alone, without a look at the argument
    // types.
    if (method.overloads.size() == 1 && !first.defaults && !isConstructor) {
        if (first.Takes(count)) return first;
        throw ArgumentError("no overload for method takes '{}' arguments", count);
    }

    const Overload* best = nullptr;
    int bestScore = -1;
    for (const Overload& overload : method.overloads) {
        // Strictly greater, so a tie keeps the earlier one. Starting from -1 lets a score of 0
        // win, as with no arguments.
        if (const int score = Score(lua, method, overload, count); score > bestScore) {
            best = &overload;
            bestScore = score;
        }
    }
    if (best) return *best;
    if (isConstructor) throw ArgumentError("invalid arguments to ctor method: {}", method.FullName());
    throw ArgumentError("invalid arguments to method: {}", method.FullName());
}

[[gnu::noinline]] int ChooseAndInvoke(lua_State* lua, const Method& method, int count) {
    const Overload& overload = Choose(lua, method, count);
    const Signature& signature = *overload.signature;
    // With 4 parameters and 2 arguments, 2 are missing, and the last two defaults land at indices
    // 3 and 4. Extra variadic arguments make this negative, so nothing is pushed. Takes has
    // already made sure that there are enough defaults.
    const int missing = static_cast<int>(signature.parameters.size()) - signature.variadic - count;
    if (missing > 0) {
        luaL_checkstack(lua, missing + LUA_MINSTACK, "default arguments");
        for (const Variant& value : overload.DefaultValues().last(missing)) Push(lua, value);
    }
    return overload.invoke(lua, overload);
}

int Dispatch(lua_State* lua) {
    const auto& method = *static_cast<const Method*>(lua_touserdata(lua, lua_upvalueindex(1)));
    const int count = lua_gettop(lua);
    // plainCount is -1 when a choice is needed, which no stack height equals.
    if (count != method.plainCount) return ChooseAndInvoke(lua, method, count);
    const Overload& only = method.overloads.front();
    return only.invoke(lua, only);
}

int Access(lua_State* lua, const Variable& variable, const Overload& accessor) {
    try {
        return accessor.invoke(lua, accessor);
    } catch (const Mismatch& mismatch) {
        // Argument 1 of an instance accessor is the object; of a static setter it is the new
        // value.
        if (mismatch.index == 1 && !variable.isStatic) {
            throw NullReferenceError("attempt to index {} on a nil value", variable.name);
        }
        throw ArgumentError("bad value for '{}' ({})", variable.name, mismatch.what());
    }
}

}  // namespace

std::span<const Variant> Overload::DefaultValues() const {
    return defaults ? std::span(*defaults) : std::span<const Variant>();
}

void Overload::SetDefaults(Defaults values) {
    if (values.empty()) {
        defaults.reset();
    } else {
        defaults = std::make_unique<const Defaults>(std::move(values));
    }
}

bool Overload::Takes(int count) const {
    const int fixed = static_cast<int>(signature->parameters.size()) - signature->variadic;
    // 4 parameters with 1 default take 3 or 4 arguments; 3 with a variadic last one take 2 or
    // more.
    return count >= fixed - std::ssize(DefaultValues()) && (signature->variadic || count <= fixed);
}

std::string Method::FullName() const {
    return inNamespace ? *scope + name : *scope + "." + name;
}

void Method::Add(Overload overload) {
    // Judged before the push: a second overload finds the list filled and sets plainCount back to
    // -1.
    const bool isPlain =
        overloads.empty() && !overload.signature->variadic && !overload.defaults && name != "New";
    plainCount = isPlain ? static_cast<int>(overload.signature->parameters.size()) : -1;
    overloads.push_back(std::move(overload));
}

void Method::Push(lua_State* lua) {
    lua_pushlightuserdata(lua, this);
    lua_pushcclosure(lua, Guarded<Dispatch>, 1);
}

int Variable::Get(lua_State* lua) const {
    if (!getter) throw ArgumentError("'{}' cannot be read", name);
    return Access(lua, *this, *getter);
}

int Variable::Set(lua_State* lua) const {
    if (!setter) throw ArgumentError("'{}' is read-only", name);
    lua_settop(lua, 3);
    // Lua passes object, key and value. An instance setter reads object and value, so the value
    // overwrites the key; a static one reads the value at index 1, so it overwrites the object.
    lua_replace(lua, isStatic ? 1 : 2);
    return Access(lua, *this, *setter);
}

}  // namespace Telvar::script
