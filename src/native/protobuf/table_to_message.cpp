/*
 * Fills a message from a Lua table, guided by the message's descriptor. ReadFields goes through
 * the keys, ReadField settles whether a field is single, a sequence or a map, and ReadValue
 * converts one value and calls ReadFields again for a message. The value being read is on top of
 * the stack throughout, and the key that lua_next needs lies right below it. One reader serves the
 * whole tree, so its limits on depth, values and bytes hold for the message as a whole. Any misfit
 * ends the reading with an exception, and leaves the message partly filled.
 */
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cmath>
#include <lua.hpp>

#include "base/error.h"
#include "base/numbers.h"
#include "base/scope.h"
#include "base/text.h"
#include "native/protobuf/tables.h"

namespace Telvar::native {
namespace {

using Field = pb::FieldDescriptor;

/// As deep as a peer's parser goes.
constexpr int kDeepest = 100;

/// Each step reads the value on top of the stack, and leaves it there.
class TableReader {
public:
    explicit TableReader(lua_State* lua) : lua_(lua) {}

    void ReadFields(pb::Message& message) {
        const pb::Descriptor& type = *message.GetDescriptor();
        const ScopedValue deeper(depth_, depth_ + 1);
        // The outermost message is at depth 1, so 100 levels pass and the next one throws. This is
        // what ends the recursion for a table that holds itself.
        if (depth_ > kDeepest)
            throw ArgumentError("{}: nested too deeply, or the table holds itself", type.full_name());
        luaL_checkstack(lua_, LUA_MINSTACK, "the table is nested too deeply");
        // Only the value is popped after each field, since lua_next finds the next pair from the
        // key that remains.
        for (lua_pushnil(lua_); lua_next(lua_, -2); lua_pop(lua_, 1)) ReadField(message, FieldOfKey(type));
    }

private:
    const Field* FieldOfKey(const pb::Descriptor& type) const {
        // The type is checked before TextAt, because lua_tolstring would turn a number key into a
        // string in place and so confuse lua_next.
        if (lua_type(lua_, -2) != LUA_TSTRING)
            throw ArgumentError("{}: a field's name expected, got a {} key", type.full_name(),
                                luaL_typename(lua_, -2));
        const std::string name = TextAt(-2);
        const Field* field = type.FindFieldByName(name);
        if (!field) throw ArgumentError("{} has no field \"{}\"", type.full_name(), name);
        return field;
    }

    void ReadField(pb::Message& message, const Field* field) {
        // An optional proto3 field sits in a oneof of its own that is not a real one, and gives
        // null here. For a real one a second member is refused, since lua_next has no fixed order
        // and the winner would be left to chance.
        const pb::OneofDescriptor* choice = field->real_containing_oneof();
        if (choice && message.GetReflection()->HasOneof(message, choice))
            throw ArgumentError("{}: more than one of its fields is set", choice->full_name());
        // Counts the field itself; a sequence or map then counts each item or entry as well, so a
        // list of 3 numbers costs 4.
        CountValue();
        if (!field->is_repeated()) return ReadValue(message, field);
        Expect(LUA_TTABLE, field);
        field->is_map() ? ReadMap(message, field) : ReadSequence(message, field);
    }

    void ReadSequence(pb::Message& message, const Field* field) {
        int count = 0;
        // Counts all the keys, whatever they are. If there are n keys and 1 to n all hold
        // something, there can be no others: {10, 20, x = 30} has 3 keys but nothing at index 3,
        // and fails there.
        for (lua_pushnil(lua_); lua_next(lua_, -2); lua_pop(lua_, 1)) ++count;
        for (int i = 1; i <= count; ++i) {
            lua_rawgeti(lua_, -1, i);
            if (lua_isnil(lua_, -1)) Fail(field, "a sequence without gaps or other keys expected");
            CountValue();
            ReadValue(message, field);
            lua_pop(lua_, 1);
        }
    }

    void ReadMap(pb::Message& message, const Field* field) {
        // An entry is a message of its own when encoded, so a message inside a map lies two levels
        // deeper than the one that holds the map.
        const ScopedValue deeper(depth_, depth_ + 1);
        for (lua_pushnil(lua_); lua_next(lua_, -2); lua_pop(lua_, 2)) {
            CountValue();
            pb::Message& entry = *message.GetReflection()->AddMessage(&message, field);
            ReadValue(entry, field->message_type()->map_value());
            // ReadValue looks at the top of the stack, so the key is copied there. The loop then
            // pops the copy and the value, and keeps the original key for lua_next.
            lua_pushvalue(lua_, -2);
            ReadValue(entry, field->message_type()->map_key());
        }
    }

    void ReadValue(pb::Message& message, const Field* field) {
        const pb::Reflection& access = *message.GetReflection();
        // False for the key and value of a map entry too, which are therefore set and not added.
        const bool isItem = field->is_repeated();
#define TELVAR_PUT(Kind, value) \
    (isItem ? access.Add##Kind(&message, field, value) : access.Set##Kind(&message, field, value))
        switch (field->cpp_type()) {
            case Field::CPPTYPE_INT32: return TELVAR_PUT(Int32, ReadInteger<std::int32_t>(field));
            case Field::CPPTYPE_UINT32: return TELVAR_PUT(UInt32, ReadInteger<std::uint32_t>(field));
            case Field::CPPTYPE_INT64: return TELVAR_PUT(Int64, ReadInteger<std::int64_t>(field));
            case Field::CPPTYPE_UINT64: return TELVAR_PUT(UInt64, ReadInteger<std::uint64_t>(field));
            case Field::CPPTYPE_FLOAT: return TELVAR_PUT(Float, static_cast<float>(ReadNumber(field)));
            case Field::CPPTYPE_DOUBLE: return TELVAR_PUT(Double, ReadNumber(field));
            case Field::CPPTYPE_BOOL: return TELVAR_PUT(Bool, ReadBool(field));
            case Field::CPPTYPE_ENUM: return TELVAR_PUT(EnumValue, ReadEnum(field));
            case Field::CPPTYPE_STRING: return TELVAR_PUT(String, ReadText(field));
            case Field::CPPTYPE_MESSAGE:
                Expect(LUA_TTABLE, field);
                // Adding or fetching the message makes it present, so an empty table still gives a
                // message that is set but empty.
                return ReadFields(isItem ? *access.AddMessage(&message, field)
                                         : *access.MutableMessage(&message, field));
        }
#undef TELVAR_PUT
    }

    /// From a number, from decimal digits, or from an object that prints as such, as an int64 does.
    template <class Integer>
    Integer ReadInteger(const Field* field) const {
        std::optional<Integer> value;
        if (lua_type(lua_, -1) == LUA_TSTRING) {
            // Digits do not pass through a double, so "9007199254740993" is not rounded to its
            // even neighbour.
            value = TryParse<Integer>(TextAt(-1));
        } else if (lua_isuserdata(lua_, -1) && luaL_callmeta(lua_, -1, "__tostring")) {
            value = TryParse<Integer>(TextAt(-1));
            lua_pop(lua_, 1);
        } else {
            const double number = ReadNumber(field);
            // This is 2^31 for int32 and 2^63 for int64, the first number too large. The largest
            // int64 would not do as a bound, since as a double it rounds up to 2^63.
            const double beyond = std::ldexp(1, std::numeric_limits<Integer>::digits);
            // Converting back must give the same number: 1.5 fails as a fraction, and -1 fails for
            // a uint32, which can never equal it. NaN already fails the first comparison.
            if (number < beyond && static_cast<double>(Truncate<Integer>(number)) == number)
                value = Truncate<Integer>(number);
        }
        if (!value) Fail(field, fmt::format("not a whole number within {}", field->type_name()));
        return *value;
    }

    double ReadNumber(const Field* field) const {
        // lua_tonumber would accept the string "5" as well; checking the type first refuses it.
        Expect(LUA_TNUMBER, field);
        return lua_tonumber(lua_, -1);
    }

    bool ReadBool(const Field* field) const {
        Expect(LUA_TBOOLEAN, field);
        return lua_toboolean(lua_, -1);
    }

    int ReadEnum(const Field* field) const {
        const pb::EnumDescriptor& type = *field->enum_type();
        if (lua_type(lua_, -1) == LUA_TSTRING) {
            // Text counts as a name only, so the digits "3" are no way to give the value 3.
            if (const pb::EnumValueDescriptor* value = type.FindValueByName(TextAt(-1)))
                return value->number();
        } else {
            const int number = ReadInteger<int>(field);
            // Proto3 enums are open, so a number without a name is kept there; elsewhere it must
            // be a known one.
            if (IsProto3(field) || type.FindValueByNumber(number)) return number;
        }
        Fail(field, "not a value of " + type.full_name());
    }

    std::string ReadText(const Field* field) {
        Expect(LUA_TSTRING, field);
        // Added up before the text is copied, and again each time the same string is met: one of 1
        // MiB passes four times and fails at the fifth.
        bytes_ += lua_objlen(lua_, -1);
        if (bytes_ > kLargestMessage) throw ArgumentError("the message is too large");
        std::string text = TextAt(-1);
        // Fields of type bytes share this C++ type but may hold anything, so they are left out of
        // the check.
        if (field->type() == Field::TYPE_STRING && IsProto3(field) && ToValidUtf8(text) != text)
            Fail(field, "not UTF-8");
        return text;
    }

    std::string TextAt(int index) const {
        std::size_t size = 0;
        // Taking the size keeps zero bytes within the text. A value that is neither string nor
        // number gives null, and so an empty text.
        const char* text = lua_tolstring(lua_, index, &size);
        return text ? std::string(text, size) : std::string();
    }

    void CountValue() {
        if (++values_ > kMostValues) throw ArgumentError("the message has too many values");
    }

    void Expect(int luaType, const Field* field) const {
        if (lua_type(lua_, -1) != luaType)
            Fail(field,
                 fmt::format("{} expected, got {}", lua_typename(lua_, luaType), luaL_typename(lua_, -1)));
    }

    static bool IsProto3(const Field* field) {
        return field->file()->syntax() == pb::FileDescriptor::SYNTAX_PROTO3;
    }

    // As this never returns, callers such as ReadEnum can end with it and need no value to return.
    [[noreturn]] static void Fail(const Field* field, std::string_view problem) {
        throw ArgumentError("{}: {}", field->full_name(), problem);
    }

    lua_State* lua_;
    // This follows the nesting up and down, whereas the two counts below only grow.
    int depth_ = 0;
    int values_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace

void ReadMessage(lua_State* lua, pb::Message& message) {
    TableReader(lua).ReadFields(message);
}

}  // namespace Telvar::native
