/*
 * Gives scripts `register`, `encode` and `decode`, which share one Schema as their upvalue. The
 * first fills its pool with descriptors; the other two look a type up there by name, build an
 * empty message in an arena, and go from table to bytes or from bytes to table. A type must
 * therefore be registered before it is used. Failures are raised as Lua errors, except that bytes
 * which decode cannot accept give nil and the reason.
 */
#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/dynamic_message.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>

#include "base/error.h"
#include "native/entry_points.h"
#include "native/protobuf/tables.h"
#include "native/script_box.h"

namespace Telvar::native {
namespace {

/// The message types that one script state has registered.
class Schema {
public:
    static constexpr char kScriptName[] = "protobuf.schema";

    /// A file that is there already, and the same, is no error.
    void Add(const pb::FileDescriptorProto& file) {
        Refusal refusal;
        // A refused file is reported through AddError, which keeps the first reason only.
        pool_.BuildFileCollectingErrors(file, &refusal);
        if (!refusal.reason.empty()) throw FormatError("{}: {}", file.name(), refusal.reason);
    }

    /// An empty one, which belongs to the arena.
    pb::Message& NewMessage(const std::string& name, pb::Arena& arena) {
        const pb::Descriptor* type = pool_.FindMessageTypeByName(name);
        if (!type) throw ArgumentError("no message type \"{}\" is registered", name);
        return *factory_.GetPrototype(type)->New(&arena);
    }

private:
    struct Refusal : pb::DescriptorPool::ErrorCollector {
        void AddError(const std::string&, const std::string&, const pb::Message*, ErrorLocation,
                      const std::string& problem) override {
            if (reason.empty()) reason = problem;
        }
        std::string reason;
    };

    // The factory's prototypes rely on descriptors in the pool, so the pool is declared first and
    // destroyed last.
    pb::DescriptorPool pool_;
    pb::DynamicMessageFactory factory_;
};

std::shared_ptr<Schema> SchemaOf(lua_State* lua) {
    // Sharing the schema keeps it alive for the call, even if the script finalises the box
    // meanwhile.
    return ScriptBox<Schema>::Check(lua, lua_upvalueindex(1));
}

/// A message of the type that the first argument names. A small one takes nothing from the heap.
class ScratchMessage {
public:
    explicit ScratchMessage(lua_State* lua)
        : schema_(SchemaOf(lua)), message(schema_->NewMessage(luaL_checkstring(lua, 1), arena_)) {}

private:
    // The order of these members matters. The arena needs its block, and the message needs both
    // the arena and the schema; on the way out the arena goes before the block and the schema that
    // its message uses.
    std::shared_ptr<Schema> schema_;
    alignas(std::max_align_t) char block_[4096];
    pb::Arena arena_{block_, sizeof block_};

public:
    pb::Message& message;
};

/// Throws FormatError unless the bytes at `index` are such a message.
void Parse(lua_State* lua, int index, pb::Message& message) {
    std::size_t size = 0;
    const char* bytes = luaL_checklstring(lua, index, &size);
    if (size > kLargestMessage) throw FormatError("the message is too large");
    // Parsing leaves required fields unchecked, so that broken bytes and missing fields give
    // different reasons.
    if (!message.ParsePartialFromArray(bytes, static_cast<int>(size)))
        throw FormatError("not a whole {}", message.GetTypeName());
    if (!message.IsInitialized()) throw FormatError("missing: {}", message.InitializationErrorString());
}

std::string Serialise(const pb::Message& message) {
    if (!message.IsInitialized()) throw ArgumentError("missing: {}", message.InitializationErrorString());
    // ByteSizeLong also stores the sizes that GetCachedSize and SerializeWithCachedSizes use, so
    // it must run before them, with no change to the message in between.
    if (message.ByteSizeLong() > kLargestMessage) throw ArgumentError("the message is too large");
    std::string bytes(message.GetCachedSize(), '\0');
    pb::io::ArrayOutputStream array(bytes.data(), message.GetCachedSize());
    pb::io::CodedOutputStream output(&array);
    // Map entries are written sorted by key, so their order does not vary between calls.
    output.SetSerializationDeterministic(true);
    message.SerializeWithCachedSizes(&output);
    // Hands over what the coded stream may still hold back, before `bytes` is returned.
    output.Trim();
    return bytes;
}

int Register(lua_State* lua) {
    pb::FileDescriptorSet set;
    Parse(lua, 1, set);
    // A file must come after those it imports. When one is refused, the files before it stay
    // registered.
    for (const pb::FileDescriptorProto& file : set.file()) SchemaOf(lua)->Add(file);
    return 0;
}

int Encode(lua_State* lua) {
    ScratchMessage scratch(lua);
    luaL_checktype(lua, 2, LUA_TTABLE);
    // Drops any further arguments, because ReadMessage takes the table from the top of the stack.
    lua_settop(lua, 2);
    ReadMessage(lua, scratch.message);
    const std::string bytes = Serialise(scratch.message);
    lua_pushlstring(lua, bytes.data(), bytes.size());
    return 1;
}

int Decode(lua_State* lua) {
    // Stands outside the try, so an unknown type name is raised as an error and not returned as a
    // reason.
    ScratchMessage scratch(lua);
    try {
        Parse(lua, 2, scratch.message);
        PushMessage(lua, scratch.message);
        return 1;
    } catch (const FormatError& error) {
        // PushMessage may have left half-built tables on the stack; Lua takes only the top two
        // values as results.
        return PushFailure(lua, error.what());
    }
}

}  // namespace

TELVAR_ENTRY_POINT int zt_OpenProtobufModule(lua_State* lua) {
    static constexpr luaL_Reg kFunctions[] = {
        {"register", Raising<Register>}, {"encode", Raising<Encode>}, {"decode", Raising<Decode>}, {}};
    pb::SetLogHandler(nullptr);  // Every failure reaches the script.
    lua_newtable(lua);
    ScriptBox<Schema>::Push(lua, std::make_shared<Schema>());
    // Fills the table below the box, gives each function the box as upvalue 1, and pops it, which
    // leaves the table as the result.
    luaI_openlib(lua, nullptr, kFunctions, 1);
    return 1;
}

}  // namespace Telvar::native
