#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <lua.hpp>
#include <utility>

#include "native/protobuf/tables.h"

namespace Telvar::native {
namespace {

using Field = pb::FieldDescriptor;

constexpr int kSingular = -1;
constexpr std::int64_t kLargestExact = (std::int64_t{1} << 53) - 1;

void PushText(lua_State* lua, const std::string& text) {
    lua_pushlstring(lua, text.data(), text.size());
}

template <class Integer>
void PushWide(lua_State* lua, Integer value) {
    const bool isExact =
        std::cmp_less_equal(value, kLargestExact) && std::cmp_greater_equal(value, -kLargestExact);
    isExact ? lua_pushnumber(lua, static_cast<double>(value)) : PushText(lua, std::to_string(value));
}

void PushEnum(lua_State* lua, const pb::EnumDescriptor& type, int number) {
    const pb::EnumValueDescriptor* value = type.FindValueByNumber(number);
    value ? PushText(lua, value->name()) : lua_pushinteger(lua, number);
}

void PushValue(lua_State* lua, const pb::Message& message, const Field* field, int index = kSingular) {
    const pb::Reflection& access = *message.GetReflection();
#define TELVAR_GET(Kind) \
    (index == kSingular ? access.Get##Kind(message, field) : access.GetRepeated##Kind(message, field, index))
    switch (field->cpp_type()) {
        case Field::CPPTYPE_INT32: return lua_pushnumber(lua, TELVAR_GET(Int32));
        case Field::CPPTYPE_UINT32: return lua_pushnumber(lua, TELVAR_GET(UInt32));
        case Field::CPPTYPE_INT64: return PushWide(lua, TELVAR_GET(Int64));
        case Field::CPPTYPE_UINT64: return PushWide(lua, TELVAR_GET(UInt64));
        case Field::CPPTYPE_FLOAT: return lua_pushnumber(lua, TELVAR_GET(Float));
        case Field::CPPTYPE_DOUBLE: return lua_pushnumber(lua, TELVAR_GET(Double));
        case Field::CPPTYPE_BOOL: return lua_pushboolean(lua, TELVAR_GET(Bool));
        case Field::CPPTYPE_ENUM: return PushEnum(lua, *field->enum_type(), TELVAR_GET(EnumValue));
        case Field::CPPTYPE_STRING: return PushText(lua, TELVAR_GET(String));
        case Field::CPPTYPE_MESSAGE: return PushMessage(lua, TELVAR_GET(Message));
    }
#undef TELVAR_GET
}

void PushSequence(lua_State* lua, const pb::Message& message, const Field* field) {
    const int count = message.GetReflection()->FieldSize(message, field);
    lua_createtable(lua, count, 0);
    for (int i = 0; i < count; ++i) {
        PushValue(lua, message, field, i);
        lua_rawseti(lua, -2, i + 1);
    }
}

void PushMap(lua_State* lua, const pb::Message& message, const Field* field) {
    const int count = message.GetReflection()->FieldSize(message, field);
    lua_createtable(lua, 0, count);
    for (int i = 0; i < count; ++i) {
        const pb::Message& entry = message.GetReflection()->GetRepeatedMessage(message, field, i);
        PushValue(lua, entry, field->message_type()->map_key());
        PushValue(lua, entry, field->message_type()->map_value());
        lua_rawset(lua, -3);
    }
}

}  // namespace

void PushMessage(lua_State* lua, const pb::Message& message) {
    const pb::Descriptor& type = *message.GetDescriptor();
    luaL_checkstack(lua, LUA_MINSTACK, "the message is nested too deeply");
    lua_createtable(lua, 0, type.field_count());
    for (int i = 0; i < type.field_count(); ++i) {
        const Field* field = type.field(i);
        if (field->has_presence() && !message.GetReflection()->HasField(message, field)) continue;
        PushText(lua, field->name());
        if (field->is_map()) {
            PushMap(lua, message, field);
        } else if (field->is_repeated()) {
            PushSequence(lua, message, field);
        } else {
            PushValue(lua, message, field);
        }
        lua_rawset(lua, -3);
    }
}

}  // namespace Telvar::native
