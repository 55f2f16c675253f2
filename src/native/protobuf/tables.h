#pragma once

#include <cstddef>

struct lua_State;

namespace google::protobuf {
class Message;
}

// Messages as script tables; docs/networking.md says what each kind of field becomes.

namespace Telvar::native {

namespace pb = google::protobuf;

inline constexpr std::size_t kLargestMessage = 4 << 20;

/// Two bytes can stand for a whole table, and a few tables that hold one another many times over for more
/// than any memory holds.
inline constexpr int kMostValues = 1 << 20;

/// Throws FormatError for too many values.
void PushMessage(lua_State* lua, const pb::Message& message);

/// Fills an empty message from the table on top of the stack. What does not fit is an ArgumentError that
/// names the field.
void ReadMessage(lua_State* lua, pb::Message& message);

}  // namespace Telvar::native
