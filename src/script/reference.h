#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "base/variant.h"

struct lua_State;

namespace Telvar::script {

class State;

/// The program's hold on a script value. One value has one Reference, with a use count that goes up each
/// time a script hands the value over. It is live, and a Ref to it tests true, until its uses have been
/// released or its state is gone. Dropping the last Ref lets the value go as well.
class Reference : public RefCounted {
public:
    /// One more use of the value at `index`: a Function or a Table where it is one.
    static Ref<Reference> Of(lua_State* lua, int index);

    ~Reference() override { Free(); }

    /// Gives up one use. Harmless when it is not live.
    void Release();

    /// As Release, at the state's next release step; until then the reference stays usable.
    void ReleaseLater();

    /// Its place in the Lua registry; -1 when it is not live. Numbers are reused.
    int Number() const { return number_; }

    /// Null when it is not live.
    State* Owner() const { return state_; }
    bool OutlivedItsState() const { return outlived_; }

    /// Pushes nil when it is not live, or of another state.
    void Push(lua_State* lua) const;

protected:
    Reference() = default;

private:
    friend State;

    void Free();

    State* state_ = nullptr;
    const void* identity_ = nullptr;
    int number_ = -1;
    long uses_ = 0;
    bool outlived_ = false;
};

class Function final : public Reference {
public:
    /// A protected call, with each argument pushed by its run-time type. Gives the first result. A script
    /// error, or a function that is not live, is a ScriptError; the script stack is as it was either way.
    Variant Call(std::span<const Variant> arguments) const;
    Variant Call(std::initializer_list<Variant> arguments = {}) const {
        return Call(std::span(arguments.begin(), arguments.size()));
    }
};

class Table final : public Reference {
public:
    /// `table[key]`, as a script would read it.
    Variant Get(const Variant& key) const;

    /// Empty for nil; a ScriptError for anything but a function.
    Ref<Function> GetFunction(std::string_view name) const;
};

/// Empties the Ref and gives up its use.
template <std::derived_from<Reference> T>
void Release(Ref<T>& reference) {
    if (const Ref<T> held = std::exchange(reference, nullptr)) held->Release();
}

}  // namespace Telvar::script
