#pragma once

#include <string>

#include "script/byte_buffer.h"
#include "script/reference.h"

namespace Telvar {

class GameObjectManager;

/// Small services for scripts.
class LuaHelper {
public:
    /// One of the program's own classes by its full name, such as "Telvar.LuaBehaviour". None for any other
    /// name, those of the platform's classes included.
    static Ref<script::Table> GetType(const std::string& classname);

    /// The manager registered as "GameObjectManager", or none.
    static Ref<GameObjectManager> GetGameObjectManager();

    /// Both hand the data to the function, if it is live, and log its length.
    static void OnCallLuaFunc(const script::ByteBuffer& data, const Ref<script::Function>& func);
    static void OnJsonCallFunc(const std::string& data, const Ref<script::Function>& func);
};

}  // namespace Telvar
