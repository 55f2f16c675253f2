#pragma once

#include <string>
#include <string_view>

#include "base/maths.h"
#include "base/stopwatch.h"
#include "base/text.h"
#include "engine/scene/behaviour.h"
#include "script/reference.h"

namespace Telvar {

namespace engine {
class Camera;
class WebForm;
class WebRequest;
}  // namespace engine

/// The start-up object. The boot scene carries it, and it is the only place where the program starts,
/// steps its services and restarts. It is also the board of settings that scripts and services share.
class GameWorld : public engine::Behaviour {
public:
    // Start-up and restart.

    /// Empty until the first stage of start-up has run.
    static Ref<GameWorld> Instance() { return Immortal<Ref<GameWorld>>(); }

    static inline bool Initialize = false;   ///< Start-up is complete.
    static inline bool ZtpIsBeInit = false;  ///< The resource packages are open.
    static inline Ref<Stopwatch> stopwatch;  ///< Runs from the first stage on.

    /// Whether start-up has ended without being complete. The log says why.
    static bool HasStartUpFailed() { return startUpFailed_; }

    /// Scripts set this to be restarted in the next late step.
    bool isRestart = false;

    /// This build's write directory, with a final "/".
    static const std::string& PACTH_DIRECTORY() { return WriteDirectory; }

    /// Whether assets come from asset archives.
    static bool USE_ASSET_BUNDLE() { return UseAssetBundle; }
    /// Always false: scripts are read as packages hold them.
    static bool USE_LUA_BYTES() { return false; }

    /// Whether the native library logs the files that it reads.
    static bool ZT_LOG_OPEN();

    /// The name of every resource package, and the path of the shipped one.
    static std::string ZtpFileName() { return "res.ztp"; }
    /// Where the shipped resource package lies.
    static std::string GetDefaultZtpFilePath();

    // Screen and cameras.

    /// The screen's width in pixels when the game started.
    int ScreenWidth = 1366;
    /// The screen's height in pixels when the game started.
    int ScreenHeight = 640;
    /// The camera that draws the world.
    Ref<engine::Camera> mainCamera;
    /// The camera that draws the UI.
    Ref<engine::Camera> uiCamera;
    /// The transform that UI which follows the world is placed under.
    Ref<engine::Transform> uiLayer;
    int ViewCull = 0;  ///< 1: view culling follows the main camera.
    /// How far a camera shake has moved the camera in this frame.
    Vector3 mShakeOffset;
    /// Whether a camera shake is going on.
    bool mShaking = false;

    // Effects.

    static inline int graphLevel = 4;  ///< From 1, low, to 4, very high.
    static int GraphLevel() { return graphLevel; }

    /// Unlike setting `graphLevel`, this has every effect apply the level again.
    static void SetGraphLevel(int level);

    /// Whether the grass system moves the grass in every frame.
    bool UseGrassEffect = true;
    /// Whether hits flash.
    static inline bool hitOpen = true;
    static inline int hitLevel = 1;  ///< The hit flash is for 1: monsters, 2: the main character, 3: both.
    /// The colour of a hit flash.
    Color hitColor = kWhite;
    /// How long a hit flash lasts, in seconds.
    static inline float hitDuration = 0.2f;

    // UI that follows something in the world.

    /// The width of the picture that the main camera draws, which is stretched over the screen.
    static inline float ScreenTextureWidth = 1;
    /// The height of that picture: screen positions are scaled by the screen's height over it.
    static inline float ScreenTextureHeight = 1;
    /// Whether UI that follows the world hides beyond `uiFollowMaxDist` and shrinks with distance.
    bool uiDistanceOpen = true;
    /// How much such UI shrinks for each unit of distance.
    float uiFollowScaleFactor = 0.00035f;
    /// The distance beyond which such UI hides.
    float uiFollowMaxDist = 25;
    /// Whether such UI is scaled at all.
    bool uiFollowScale = true;

    // Kept for the scripts; the host reads none of these.

    /// A server address of the scripts' own choosing, "localhost" until they set one.
    OptionalText configIP = "localhost";
    /// The scripts' switch for their debug features.
    bool isDebug = false;
    /// The scripts' switch for the text on health bars.
    bool ShowHPBarText = false;
    /// A flag that only scripts set and read.
    bool isRestartEnterView = false;
    /// The scripts' switch for the platform services, true until they change it.
    bool IsUseSDK = true;
    /// The current map's identifier, as the scripts keep it.
    static inline int curMapTID = 0;
    /// A pause flag that only scripts set and read; nothing is paused by it.
    static inline bool isPause = false;
    /// Always 0: nothing sets it.
    static constexpr int TimeNow = 0;
    /// Always the zero date and time: nothing sets it.
    static std::string RealNow() { return "0001-01-01 00:00:00"; }
    /// A switch that only the scene sets, false unless it does; the host never reads it.
    bool LOCAL_MODE() const { return localMode_; }

    /// A map of texts that outlasts restarts. No value, or "nil", removes a key that is there.
    static OptionalText GetCustomData(const OptionalText& key);
    /// Stores `value` under `key`; no value, or "nil", removes the key, and an empty key changes nothing.
    static void SetCustomData(const OptionalText& key, OptionalText value);

    // Probes. Each calls one of its two functions, once, in a later frame.

    using ScriptCallback = Ref<script::Function>;

    /// Whether a server accepts a connection within `timeout` seconds.
    void startTcpConnect(const OptionalText& ip, int port, int timeout, ScriptCallback succcb,
                         ScriptCallback failcb);

    /// Has the pending TCP probes answer at their next step.
    void stopAllTcpConnect() { lastStoppedTcpProbe_ = uniTcpClientId; }

    /// Each sends a request to `url`: `succcb` gets the body of the answer, `failcb` what went wrong, also
    /// after `wwwTimeOutInterval` seconds without an answer. An empty text is not posted, and then neither is
    /// called.
    void getHttpMessage(const std::string& url, ScriptCallback succcb, ScriptCallback failcb);
    void postHttpMessage(const std::string& url, const OptionalText& text, ScriptCallback succcb,
                         ScriptCallback failcb);
    void postHttpMessage(const std::string& url, const engine::WebForm& form, ScriptCallback succcb,
                         ScriptCallback failcb);

    static inline float wwwTimeOutInterval = 15;  ///< The seconds that an HTTP probe may take.

    // Other services.

    /// Logs whether the version in the scripts' stored user data is this build's.
    void CheckBigVersion();

    /// Deletes the write directories of all builds.
    void cleanPackDirectory();

    /// Turns the log on or off.
    static void DebugLogToggle(bool OpenLog);

    /// The number of the scripts' handle to the object: 0 when they hold none, -1 without an object or
    /// without a script state.
    static void CheckObject(const Ref<RefCounted>& obj, int& refCount);

    /// The project path of a file in the editors' "Resources_Local" folder, by its name without extension.
    static OptionalText GetResourcesFilePath(const std::string& name);

    static void Describe(engine::Fields<GameWorld>& fields);

private:
    void CreationStep() override;
    void StartStep() override;
    void FrameStep() override;
    void LateStep() override;
    void DestructionStep() override;

    engine::Routine StartUp();
    void Init_Awake();
    static void PrepareWriteDirectory();
    static void UpdateLogo();
    static void Init_Start();
    void SetViewCullData() const;
    void HandleRestartRequest();
    static void Restart();

    static void StartEditorTools();
    static void RecursiveResources(const std::string& path);
    static void KillCopyFileProgress();
    static void StartCopyFileProgress();

    static engine::Routine ProbeHttp(Ref<engine::WebRequest> request, ScriptCallback succcb,
                                     ScriptCallback failcb);
    engine::Routine ProbeTcp(std::string ip, int port, double deadline, ScriptCallback succcb,
                             ScriptCallback failcb);

    static inline std::string WriteDirectory;
    static inline bool UseAssetBundle = false;
    static inline bool startUpFailed_ = false;
    static inline int uniTcpClientId = 0;  ///< The number of the latest TCP probe.

    bool ZtLogOpen = false;
    bool localMode_ = false;
    int lastStoppedTcpProbe_ = 0;
};

}  // namespace Telvar
