#include "engine/device/web_request.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "host/bindings/core_wraps.h"
#include "host/core/game_world.h"
#include "script/binding.h"

namespace Telvar {

template <class Body>
using Post = void (GameWorld::*)(const std::string&, const Body&, GameWorld::ScriptCallback,
                                 GameWorld::ScriptCallback);

void Telvar_GameWorldWrap::Register(script::State& state) {
    state.Class<GameWorld, engine::Behaviour>()
        .StaticProperty("Instance", &GameWorld::Instance)
        .StaticProperty("PACTH_DIRECTORY", &GameWorld::PACTH_DIRECTORY)
        .StaticProperty("USE_ASSET_BUNDLE", &GameWorld::USE_ASSET_BUNDLE)
        .StaticProperty("USE_LUA_BYTES", &GameWorld::USE_LUA_BYTES)
        .StaticProperty("ZT_LOG_OPEN", &GameWorld::ZT_LOG_OPEN)
        .StaticProperty("ZtpFileName", &GameWorld::ZtpFileName)
        .StaticProperty("RealNow", &GameWorld::RealNow)
        .StaticProperty("GraphLevel", &GameWorld::GraphLevel, &GameWorld::SetGraphLevel)
        .Property("LOCAL_MODE", &GameWorld::LOCAL_MODE)
        .Variable("ZtpIsBeInit", &GameWorld::ZtpIsBeInit)
        .Variable("stopwatch", &GameWorld::stopwatch)
        .Variable("isRestart", &GameWorld::isRestart)
        .Variable("ScreenWidth", &GameWorld::ScreenWidth)
        .Variable("ScreenHeight", &GameWorld::ScreenHeight)
        .Variable("mainCamera", &GameWorld::mainCamera)
        .Variable("uiCamera", &GameWorld::uiCamera)
        .Variable("uiLayer", &GameWorld::uiLayer)
        .Variable("ViewCull", &GameWorld::ViewCull)
        .Variable("mShakeOffset", &GameWorld::mShakeOffset)
        .Variable("mShaking", &GameWorld::mShaking)
        .Variable("graphLevel", &GameWorld::graphLevel)
        .Variable("UseGrassEffect", &GameWorld::UseGrassEffect)
        .Variable("hitOpen", &GameWorld::hitOpen)
        .Variable("hitLevel", &GameWorld::hitLevel)
        .Variable("hitColor", &GameWorld::hitColor)
        .Variable("hitDuration", &GameWorld::hitDuration)
        .Variable("ScreenTextureWidth", &GameWorld::ScreenTextureWidth)
        .Variable("ScreenTextureHeight", &GameWorld::ScreenTextureHeight)
        .Variable("uiDistanceOpen", &GameWorld::uiDistanceOpen)
        .Variable("uiFollowScaleFactor", &GameWorld::uiFollowScaleFactor)
        .Variable("uiFollowMaxDist", &GameWorld::uiFollowMaxDist)
        .Variable("uiFollowScale", &GameWorld::uiFollowScale)
        .Variable("configIP", &GameWorld::configIP)
        .Variable("isDebug", &GameWorld::isDebug)
        .Variable("ShowHPBarText", &GameWorld::ShowHPBarText)
        .Variable("isRestartEnterView", &GameWorld::isRestartEnterView)
        .Variable("IsUseSDK", &GameWorld::IsUseSDK)
        .Variable("curMapTID", &GameWorld::curMapTID)
        .Variable("isPause", &GameWorld::isPause)
        .Variable("TimeNow", &GameWorld::TimeNow)
        .Variable("wwwTimeOutInterval", &GameWorld::wwwTimeOutInterval)
        .Static("GetDefaultZtpFilePath", &GameWorld::GetDefaultZtpFilePath)
        .Static("GetCustomData", &GameWorld::GetCustomData)
        .Static("SetCustomData", &GameWorld::SetCustomData)
        .Static("GetResourcesFilePath", &GameWorld::GetResourcesFilePath)
        .Static("DebugLogToggle", &GameWorld::DebugLogToggle)
        .Static("CheckObject", &GameWorld::CheckObject)
        .Method("CheckBigVersion", &GameWorld::CheckBigVersion)
        .Method("cleanPackDirectory", &GameWorld::cleanPackDirectory)
        .Method("startTcpConnect", &GameWorld::startTcpConnect)
        .Method("stopAllTcpConnect", &GameWorld::stopAllTcpConnect)
        .Method("getHttpMessage", &GameWorld::getHttpMessage)
        .Method("postHttpMessage", Post<OptionalText>(&GameWorld::postHttpMessage))
        .Method("postHttpMessage", Post<engine::WebForm>(&GameWorld::postHttpMessage));
}

}  // namespace Telvar
