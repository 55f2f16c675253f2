/*
 * Exposes the world's fields to the engine by name and implements its small services: a log
 * switch, the default package path, the graphics level and a store of custom texts. The custom
 * texts live in a map obtained through Immortal and not in a field of the component. The log
 * switch, by contrast, is read from the current world instance.
 */
#include <map>

#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/component_type.h"
#include "engine/scene/transform.h"
#include "host/core/game_world.h"
#include "host/presentation/effects/partical_support.h"

namespace Telvar {
namespace {

using engine::Application;

const engine::RegisterComponent<GameWorld> kRegistration;

// A type of its own, because Immortal is asked for by type: a bare std::map could be shared with
// other code that uses the same map type.
struct CustomData : std::map<std::string, OptionalText> {};

}  // namespace

void GameWorld::Describe(engine::Fields<GameWorld>& fields) {
    fields.Add("ZtLogOpen", &GameWorld::ZtLogOpen)
        .Add("LocalMode", &GameWorld::localMode_)
        .Add("mainCamera", &GameWorld::mainCamera)
        .Add("uiCamera", &GameWorld::uiCamera)
        .Add("uiLayer", &GameWorld::uiLayer)
        .Add("ViewCull", &GameWorld::ViewCull)
        .Add("mShakeOffset", &GameWorld::mShakeOffset)
        .Add("mShaking", &GameWorld::mShaking)
        .Add("UseGrassEffect", &GameWorld::UseGrassEffect)
        .Add("hitColor", &GameWorld::hitColor)
        .Add("uiDistanceOpen", &GameWorld::uiDistanceOpen)
        .Add("uiFollowScaleFactor", &GameWorld::uiFollowScaleFactor)
        .Add("uiFollowMaxDist", &GameWorld::uiFollowMaxDist)
        .Add("uiFollowScale", &GameWorld::uiFollowScale)
        .Add("configIP", &GameWorld::configIP)
        .Add("isDebug", &GameWorld::isDebug)
        .Add("ShowHPBarText", &GameWorld::ShowHPBarText);
}

bool GameWorld::ZT_LOG_OPEN() {
    const Ref<GameWorld> world = Instance();
    // While there is no world, the switch counts as off.
    return world && world->ZtLogOpen;
}

std::string GameWorld::GetDefaultZtpFilePath() {
    // Android keeps streaming files inside the installed archive, so the prefix replaces the
    // folder and no slash follows it.
    const bool inArchive = Application::RunningPlatform() == engine::Platform::Android;
    return (inArchive ? "apk:" : Application::StreamingPath() + "/") + ZtpFileName();
}

void GameWorld::SetGraphLevel(int level) {
    graphLevel = level;
    // Runs on each call, even when the level has not changed.
    ParticalSupportMgr::Instance().Process();
}

OptionalText GameWorld::GetCustomData(const OptionalText& key) {
    const CustomData& customData = Immortal<CustomData>();
    const auto entry = customData.find(key.value_or(""));
    return entry == customData.end() ? std::nullopt : entry->second;
}

void GameWorld::SetCustomData(const OptionalText& key, OptionalText value) {
    if (!key || key->empty()) return;
    CustomData& customData = Immortal<CustomData>();
    // For a key that is present, none and the text "nil" both mean removal, so a later
    // GetCustomData gives none.
    if (customData.contains(*key) && (!value || *value == "nil")) {
        customData.erase(*key);
    } else {
        customData[*key] = std::move(value);
    }
}

void GameWorld::DebugLogToggle(bool OpenLog) {
    Log::SetEnabled(OpenLog);
}

}  // namespace Telvar
