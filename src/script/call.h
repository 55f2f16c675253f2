#pragma once

#include "script/stack.h"

namespace Telvar::script {

/// One protected call from the program into a script. However it ends, the script stack is afterwards as
/// it was, and the interpreter outlives it.
class Call {
public:
    /// The caller pushes the function itself.
    explicit Call(State& state, int arguments = 0);

    /// Throws ScriptError for a function that is not live.
    explicit Call(const Function& function, int arguments = 0);

    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    lua_State* Lua() const { return lua_; }

    template <class T>
    void Push(const T& argument) {
        script::Push(lua_, argument);
    }

    /// Gives the number of results. A script error is a ScriptError, with its traceback.
    int Run();

    /// The first result. One that is missing or no T is a ScriptError.
    template <class T>
    T Result() const {
        try {
            return Stack<T>::Read(lua_, bottom_ + 2);
        } catch (const Mismatch& mismatch) {
            throw ScriptError("bad result of a script function ({})", mismatch.what());
        }
    }

private:
    Ref<State> state_;
    lua_State* lua_;
    int bottom_;  ///< The traceback handler lies just above it, then the function or its results.
};

}  // namespace Telvar::script
