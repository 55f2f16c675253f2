/*
 * Keeps Lua values alive for C++ through registry slots. Of finds or makes the one Reference for a
 * value, keyed by its address, and counts a use; Free undoes this when the uses run out or the
 * object dies. Calls and table reads go through Call, so script errors arrive as exceptions.
 */
#include "script/reference.h"

#include "script/call.h"

namespace Telvar::script {
namespace {

int Index(lua_State* lua) {
    lua_gettable(lua, 1);
    return 1;
}

}  // namespace

Ref<Reference> Reference::Of(lua_State* lua, int index) {
    State& state = State::Of(lua);
    if (!state.IsAlive()) return nullptr;

    const void* identity = lua_topointer(lua, index);
    // The map holds a bare pointer, so Free must erase it. While the entry exists, the registry
    // slot keeps the value from being collected, so no other value can take its address.
    Reference*& reference = state.references_[identity];
    if (!reference) {
        const int type = lua_type(lua, index);
        reference = type == LUA_TFUNCTION ? new Function : type == LUA_TTABLE ? new Table : new Reference;
        reference->state_ = &state;
        reference->identity_ = identity;
        lua_pushvalue(lua, index);
        reference->number_ = luaL_ref(lua, LUA_REGISTRYINDEX);
    }
    ++reference->uses_;
    return reference;
}

void Reference::Release() {
    if (--uses_ <= 0) Free();
}

void Reference::ReleaseLater() {
    if (state_) state_->releaseQueue_.emplace_back(this);
}

void Reference::Free() {
    // The destructor comes here again after a Release that already freed it.
    if (!state_) return;
    luaL_unref(state_->Lua(), LUA_REGISTRYINDEX, std::exchange(number_, -1));
    std::exchange(state_, nullptr)->references_.erase(identity_);
    MarkDead();
}

void Reference::Push(lua_State* lua) const {
    // A slot number means something only in the registry it came from.
    if (state_ == &State::Of(lua)) {
        lua_rawgeti(lua, LUA_REGISTRYINDEX, number_);
    } else {
        lua_pushnil(lua);
    }
}

Variant Function::Call(std::span<const Variant> arguments) const {
    script::Call call(*this, static_cast<int>(arguments.size()));
    for (const Variant& argument : arguments) call.Push(argument);
    return call.Run() > 0 ? call.Result<Variant>() : Variant();
}

Variant Table::Get(const Variant& key) const {
    if (!Owner()) throw ScriptError("the script table has been disposed");
    Call call(*Owner());
    // The read runs inside the call because a metamethod may raise an error. Index expects the
    // table at 1 and the key on top.
    lua_pushcfunction(call.Lua(), Index);
    Push(call.Lua());
    call.Push(key);
    call.Run();
    return call.Result<Variant>();
}

Ref<Function> Table::GetFunction(std::string_view name) const {
    const Variant field = Get(std::string(name));
    if (auto function = field.TryAs<Ref<Function>>()) return *std::move(function);
    throw ScriptError("the field \"{}\" is no function but a {}", name, field.TypeName());
}

}  // namespace Telvar::script
