#include "engine/device/device.h"
#include "engine/device/frame_pacer.h"
#include "engine/scene/application.h"
#include "engine/scene/log_events.h"
#include "engine/scene/preferences.h"
#include "engine/scene/profiler.h"
#include "engine/scene/random.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/time.h"
#include "host/bindings/scene_wraps.h"
#include "script/binding.h"

namespace Telvar {

using namespace engine;

namespace {

/// The accessors of a log event. No line is collected until a script has asked for them.
template <LogCallback& kEvent>
struct LogEvent {
    /// The listeners of the lines logged (on the main thread only, or on any thread), called with the
    /// message, its traceback and its type at the end of the frame. Setting them starts the collecting.
    static Ref<script::DelegateBox> Get() { return script::detail::EventValue(kEvent); }
    static void Set(LogCallback listeners) {
        LogEvents::Listen();
        kEvent = std::move(listeners);
    }
};
using MainThreadLog = LogEvent<LogEvents::ofMainThread>;
using AnyThreadLog = LogEvent<LogEvents::ofAnyThread>;

}  // namespace

void Engine_ApplicationWrap::Register(script::State& state) {
    state.StaticClass("Application")
        .StaticProperty("platform", &Application::RunningPlatform)
        .StaticProperty("isEditor", &Application::IsEditor)
        .StaticProperty("dataPath", &Application::DataPath)
        .StaticProperty("streamingPath", &Application::StreamingPath)
        .StaticProperty("persistentPath", &Application::PersistentPath)
        .StaticProperty("isPaused", &Application::IsPaused)
        .StaticProperty("isFocused", &Application::IsFocused)
        .Variable("targetFrameRate", &FramePacer::targetRate)
        .Static("RequestAdvertisingIdentifier", &Device::RequestAdvertisingIdentifier)
        .Event("lowMemory", &Device::lowMemory)
        .StaticProperty("logMessage", &MainThreadLog::Get, &MainThreadLog::Set)
        .StaticProperty("logMessageOfAnyThread", &AnyThreadLog::Get, &AnyThreadLog::Set)
        .Event("focusChanged", &Application::focusChanged)
        .Event("wantsToQuit", &Application::wantsToQuit)
        .Event("quitting", &Application::quitting)
        .Event("beforeRender", &Application::beforeRender)
        .Static("Quit", &Application::Quit, {0});
}

void Engine_PlatformWrap::Register(script::State& state) {
    state.Enum<Platform>()
        .Value("MacEditor", Platform::MacEditor)
        .Value("Mac", Platform::Mac)
        .Value("Windows", Platform::Windows)
        .Value("WindowsEditor", Platform::WindowsEditor)
        .Value("Ios", Platform::Ios)
        .Value("Android", Platform::Android);
}

void Engine_LogTypeWrap::Register(script::State& state) {
    state.Enum<LogLevel>("LogType")
        .Value("Info", LogLevel::Info)
        .Value("Warning", LogLevel::Warning)
        .Value("Error", LogLevel::Error);
}

void Engine_TimeWrap::Register(script::State& state) {
    state.StaticClass("Time")
        .StaticProperty("time", &Time::GameTime)
        .StaticProperty("deltaTime", &Time::DeltaTime)
        .StaticProperty("unscaledTime", &Time::UnscaledTime)
        .StaticProperty("unscaledDeltaTime", &Time::UnscaledDeltaTime)
        .StaticProperty("fixedTime", &Time::FixedTime)
        .StaticProperty("fixedDeltaTime", &Time::FixedDeltaTime, &Time::SetFixedDeltaTime)
        .StaticProperty("realTime", &Time::RealTime)
        .StaticProperty("timeScale", &Time::TimeScale, &Time::SetTimeScale)
        .StaticProperty("frameCount", &Time::FrameCount);
}

void Engine_Profiling_ProfilerWrap::Register(script::State& state) {
    state.StaticClass("Profiler")
        .Static("BeginSample", &Profiler::BeginSample)
        .Static("EndSample", &Profiler::EndSample)
        .Static("GetSeconds", &Profiler::Seconds)
        .Static("GetCount", &Profiler::Count)
        .StaticProperty("openSamples", &Profiler::OpenSamples)
        .Static("Clear", &Profiler::Clear);
}

void Engine_RandomWrap::Register(script::State& state) {
    state.StaticClass("Random")
        .Static("Seed", &Random::Seed)
        .StaticProperty("value", &Random::Value)
        .Static("Range", [](float least, float most) { return Random::Range(least, most); })
        .Static("Integer", [](int least, int limit) { return Random::Range(least, limit); });
}

void Engine_AsyncOperationWrap::Register(script::State& state) {
    state.Class<AsyncOperation>()
        .Property("isDone", &AsyncOperation::IsDone)
        .Property("progress", &AsyncOperation::Progress)
        .Event("completed", &AsyncOperation::completed);
}

void Engine_PreferencesWrap::Register(script::State& state) {
    state.StaticClass("Preferences")
        .Static("GetInt", &Preferences::GetInt, {0})
        .Static("GetFloat", &Preferences::GetFloat, {0})
        .Static("GetString", &Preferences::GetString, {""})
        .Static("SetInt", &Preferences::SetInt)
        .Static("SetFloat", &Preferences::SetFloat)
        .Static("SetString", &Preferences::SetString)
        .Static("HasKey", &Preferences::HasKey)
        .Static("DeleteKey", &Preferences::DeleteKey)
        .Static("DeleteAll", &Preferences::DeleteAll)
        .Static("Save", &Preferences::Save);
}

void Engine_Scenes_SceneManagerWrap::Register(script::State& state) {
    state.StaticClass("SceneManager")
        .Static("Load", [](std::string_view name) { return SceneManager::Load(name); })
        .Static("LoadAdditive",
                [](std::string_view name) { return SceneManager::Load(name, LoadMode::Additive); })
        .Static("Unload", &SceneManager::Unload)
        .StaticProperty("loadedScenes", &SceneManager::Loaded)
        .StaticProperty("activeScene", &SceneManager::Active, &SceneManager::SetActive)
        /// The mode that loads a scene in place of those that are open.
        .StaticProperty("singleMode", [] { return LoadMode::Single; })
        /// The mode that loads a scene beside those that are open.
        .StaticProperty("additiveMode", [] { return LoadMode::Additive; })
        .Event("sceneLoaded", &SceneManager::sceneLoaded)
        .Event("sceneUnloaded", &SceneManager::sceneUnloaded)
        .Event("activeSceneChanged", &SceneManager::activeSceneChanged);
}

void Engine_Scenes_SceneWrap::Register(script::State& state) {
    state.Class<Scene>()
        .Constructor<>()
        .Property("name", &Scene::Name)
        .Property("isLoaded", &Scene::IsLoaded)
        .Property("roots", &Scene::Roots)
        .Method("__eq", &Scene::operator==);
}

}  // namespace Telvar
