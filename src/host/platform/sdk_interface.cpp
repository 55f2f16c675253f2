#include "host/platform/sdk_interface.h"

#include "base/log.h"
#include "engine/scene/component_type.h"
#include "host/platform/android_interface.h"
#include "host/platform/ios_interface.h"
#include "host/resources/kit/nimbra.h"

namespace Telvar {

static const engine::RegisterComponent<SDKInterface> kRegistration;

void SDKInterface::Describe(engine::Fields<SDKInterface>& fields) {
    fields.Message("CallluaCallBack", &SDKInterface::CallluaCallBack)
        .Message("SendLog", &SDKInterface::SendLog);
}

void SDKInterface::CreationStep() {
    Immortal<Ref<SDKInterface>>() = this;
    logIndex = 0;
    AndroidInterface::Init();
    IOSInterface::Init();
}

void SDKInterface::PLog(const std::string& msg) {
    Log::Info(msg);
}

bool SDKInterface::AddLuaCallBack(const std::string& funcName, EventCallBack callback) {
    return luaCallBacks.try_emplace(funcName, std::move(callback)).second;
}

void SDKInterface::RemoveLuaCallBack(const std::string& funcName) {
    luaCallBacks.erase(funcName);
}

void SDKInterface::ClearAll() {
    luaCallBacks.clear();
    Nimbra::Instance().ClearAll();
}

void SDKInterface::CallluaCallBack(const std::string& param) {
    const std::size_t bar = param.find('|');
    if (bar == param.npos || bar == 0) {
        return Log::Error("Error! SDKInterface CallluaCallBack param error! param: {}", param);
    }
    const std::string name = param.substr(0, bar);
    const auto entry = luaCallBacks.find(name);
    if (entry == luaCallBacks.end()) {
        return Log::Error("Error! SDKInterface CallluaCallBack callback function is't exist! funcName: {}",
                          name);
    }
    const EventCallBack callback = entry->second;  // It may remove itself.
    callback(param.substr(bar + 1));
}

}  // namespace Telvar
