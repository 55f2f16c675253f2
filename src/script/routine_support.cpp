/*
 * Wakes a script function after a wait. Registration gives scripts coroutine.after and
 * coroutine.runner, the boxed behaviour that after takes first. After starts a routine on that
 * behaviour, which waits and then calls the function.
 */
#include "script/routine_support.h"

#include "script/binding.h"

namespace Telvar::script {
namespace {

// The parameters are taken by value, since the routine outlives its caller's arguments.
engine::Routine WaitThenCall(std::string unit, float amount, Ref<Function> wake) {
    if (unit == "seconds") {
        co_await engine::Seconds(amount);
    } else if (unit == "endOfFrame") {
        co_await engine::EndOfFrame();
    } else {
        int frames = Truncate(amount);
        // Waits at least once: 3 gives three frames, 0 gives one. A function that is no longer
        // live ends the wait early.
        do {
            co_await engine::NextFrame();
        } while (wake && frames-- > 1);
    }
    if (wake) wake->Call();
}

using Runner = Boxed<Ref<engine::Behaviour>>;

void After(Runner& runner, std::string unit, float amount, Ref<Function> wake) {
    runner.value->StartRoutine(WaitThenCall(std::move(unit), amount, std::move(wake)));
}

}  // namespace

void RegisterRoutineSupport(State& state, engine::Behaviour& runner) {
    // The base script builds coroutine.wait and its kin on these two.
    state.OpenNamespace("coroutine");
    RegisterFunction(state, "after", After);
    state.CloseNamespace();

    state.Classes().BeginClass(TypeOf<Runner>(), nullptr, "RoutineRunner", true);
    lua_State* lua = state.Lua();
    lua_getglobal(lua, "coroutine");
    Push(lua, MakeRef<Runner>(&runner));
    lua_setfield(lua, -2, "runner");
    lua_pop(lua, 1);
}

}  // namespace Telvar::script
