/*
 * Turns a message into a Lua table by walking its descriptor with reflection. PushFields makes the
 * table of one message, and PushValue goes back to PushFields for a message inside it, so the
 * recursion follows the nesting. Each step leaves one new value on top of the Lua stack, which its
 * caller stores in the table below. One writer serves the whole tree, so its count of values
 * covers every level.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <lua.hpp>
#include <utility>

#include "base/error.h"
#include "native/protobuf/tables.h"

namespace Telvar::native {
namespace {

using Field = pb::FieldDescriptor;

// Repeated items are numbered from 0, so -1 cannot be one of them.
constexpr int kSingular = -1;
constexpr std::int64_t kLargestExact = (std::int64_t{1} << 53) - 1;

void PushText(lua_State* lua, const std::string& text) {
    lua_pushlstring(lua, text.data(), text.size());
}

template <class Integer>
void PushWide(lua_State* lua, Integer value) {
    // 9007199254740991 goes out as a number, 9007199254740992 as text, since doubles skip whole
    // numbers from there on. A plain comparison would turn the negative bound into a huge unsigned
    // one when the value is a uint64.
    const bool isExact =
        std::cmp_less_equal(value, kLargestExact) && std::cmp_greater_equal(value, -kLargestExact);
    isExact ? lua_pushnumber(lua, static_cast<double>(value)) : PushText(lua, std::to_string(value));
}

void PushEnum(lua_State* lua, const pb::EnumDescriptor& type, int number) {
    // A number that the enum does not name has no descriptor, and goes out as it is.
    const pb::EnumValueDescriptor* value = type.FindValueByNumber(number);
    value ? PushText(lua, value->name()) : lua_pushinteger(lua, number);
}

class TableWriter {
public:
    explicit TableWriter(lua_State* lua) : lua_(lua) {}

    void PushFields(const pb::Message& message) {
        const pb::Descriptor& type = *message.GetDescriptor();
        // An empty message of a type with 1000 fields costs 1001 with its own value, so about 1047
        // of them reach the limit. The sum is compared with the limit at the next PushValue.
        values_ += type.field_count();  // Even those that stay nil take room.
        luaL_checkstack(lua_, LUA_MINSTACK, "the message is nested too deeply");
        lua_createtable(lua_, 0, type.field_count());
        for (int i = 0; i < type.field_count(); ++i) {
            const Field* field = type.field(i);
            // Only a field that tracks its presence can be left out: a plain proto3 number comes
            // out as 0, and an empty list as an empty table.
            if (field->has_presence() && !message.GetReflection()->HasField(message, field)) continue;
            PushText(lua_, field->name());
            if (field->is_map()) {
                PushMap(message, field);
            } else if (field->is_repeated()) {
                PushSequence(message, field);
            } else {
                PushValue(message, field);
            }
            lua_rawset(lua_, -3);
        }
    }

private:
    void PushValue(const pb::Message& message, const Field* field, int index = kSingular) {
        if (++values_ > kMostValues) throw FormatError("the message has too many values");
        const pb::Reflection& access = *message.GetReflection();
#define TELVAR_GET(Kind) \
    (index == kSingular ? access.Get##Kind(message, field) : access.GetRepeated##Kind(message, field, index))
        switch (field->cpp_type()) {
            case Field::CPPTYPE_INT32: return lua_pushnumber(lua_, TELVAR_GET(Int32));
            case Field::CPPTYPE_UINT32: return lua_pushnumber(lua_, TELVAR_GET(UInt32));
            case Field::CPPTYPE_INT64: return PushWide(lua_, TELVAR_GET(Int64));
            case Field::CPPTYPE_UINT64: return PushWide(lua_, TELVAR_GET(UInt64));
            case Field::CPPTYPE_FLOAT: return lua_pushnumber(lua_, TELVAR_GET(Float));
            case Field::CPPTYPE_DOUBLE: return lua_pushnumber(lua_, TELVAR_GET(Double));
            case Field::CPPTYPE_BOOL: return lua_pushboolean(lua_, TELVAR_GET(Bool));
            case Field::CPPTYPE_ENUM: return PushEnum(lua_, *field->enum_type(), TELVAR_GET(EnumValue));
            case Field::CPPTYPE_STRING: return PushText(lua_, TELVAR_GET(String));
            case Field::CPPTYPE_MESSAGE: return PushFields(TELVAR_GET(Message));
        }
#undef TELVAR_GET
    }

    void PushSequence(const pb::Message& message, const Field* field) {
        const int count = message.GetReflection()->FieldSize(message, field);
        lua_createtable(lua_, count, 0);
        for (int i = 0; i < count; ++i) {
            PushValue(message, field, i);
            // Item 0 lands at index 1, where Lua sequences begin.
            lua_rawseti(lua_, -2, i + 1);
        }
    }

    void PushMap(const pb::Message& message, const Field* field) {
        const int count = message.GetReflection()->FieldSize(message, field);
        lua_createtable(lua_, 0, count);
        for (int i = 0; i < count; ++i) {
            const pb::Message& entry = message.GetReflection()->GetRepeatedMessage(message, field, i);
            // Within its entry the key is a singular field, and so is the value, hence no index.
            // Both are counted: 3 entries of numbers add 6.
            PushValue(entry, field->message_type()->map_key());
            PushValue(entry, field->message_type()->map_value());
            lua_rawset(lua_, -3);
        }
    }

    lua_State* lua_;
    int values_ = 0;
};

}  // namespace

void PushMessage(lua_State* lua, const pb::Message& message) {
    TableWriter(lua).PushFields(message);
}

}  // namespace Telvar::native
