/*
 * Drives one game through hundreds of scene changes and checks that heap, open files and threads
 * stop growing. The Lua function Visit loads a scene and starts several kinds of asynchronous
 * work; Wander calls it repeatedly and waits until the global answers shows that all of it has
 * reported back. Measure takes a reading after each lap, first without restarts and then with
 * them, to be compared with one taken after a warm-up.
 */
#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "base/text.h"
#include "engine/render/texture.h"
#include "support/allocations.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace Telvar::test {
namespace {

/// A visit is a scene change with what a game does around one. One frame of each is drawn.
constexpr char kWanderer[] = R"(
    local Loader, Files = Telvar.AssetBundleLoader, Telvar.FileUtils.Instance
    local Factory, Tweens = ObjectFactory.Instance, Motion.Tweens
    local kPuff = "prefab/effect/character/puff"
    answers = 0
    local function Answer(value) if value then answers = answers + 1 end end

    -- Frames after the sign's callback at which the scripts restart, 0 being inside it; nil for never.
    restartAfterSign = nil
    local function RestartIn(frames)
      local function Ask() Telvar.GameWorld.Instance.isRestart = true end
      if frames == 0 then return Ask() end
      UpdateBeat:Add(function() frames = frames - 1 if frames == 0 then Ask() end end)
    end

    local function Populate(visit)
      Loader.LuaLoad("prefab/sign", "", Engine.SceneObject, function(template)
        if restartAfterSign then RestartIn(restartAfterSign) end
        local sign = Engine.Object.Clone(template)
        sign.transform:SetParent(Engine.SceneObject.Find("UI/Canvas").transform, false)
        sign:GetComponent(Engine.UI.Text).text = "visit " .. visit
        sign:AddComponent(Telvar.MyButton).clickAction = function() return sign end
        Tweens.Shortcuts.LocalMove(sign.transform, Vector3.New(9, 0, 0), 0.1):SetLoops(-1, Tweens.LoopType.Yoyo)
        Engine.Object.Destroy(sign, 1)
        Answer(sign)
      end, nil)
      Factory:CreateObject(kPuff, function(puff)
        coroutine.start(function() coroutine.wait(0.5) Factory:DestroyObject(kPuff, puff) Answer(puff) end)
      end, nil)
      Engine.SceneObject.Find("crate"):GetComponent(Engine.Renderer).material.color = Color.New(1, 0, 0, 1)
      Answer(Engine.Physics.Raycast(Vector3.New(0, 0, 0), Vector3.New(0, 0, 1), 100, -1))
      Files:getFileDataAsyn("motd", Answer, nil)
      Engine.WebRequest.Get("URL").completed = function(request) Answer(request.text == "news") end
    end

    function Visit(visit)
      answers = 0
      local place = visit % 2 == 0 and "town" or "cave"
      Loader.LuaLoad(place, "", nil, function()
        Engine.Scenes.SceneManager.Load(place).completed = function() Populate(visit) end
      end, nil)
    end)";
// One each from the sign, the puff, the ray, the motd file and the web request. Answer skips nil
// and false, so a piece that fails leaves the count short.
constexpr int kAnswersToAVisit = 5;

// The crate stands at z 5 with a collider, so that the ray from the origin along z can hit it.
constexpr char kPlace[] = R"({"objects": [{"name": "crate", "position": [0, 0, 5], "components": [
    {"type": "MeshFilter", "primitive": "Cube"}, {"type": "MeshRenderer", "material": {"asset": "paint"}},
    {"type": "BoxCollider"}]}]})";

struct Holdings {
    std::ptrdiff_t heap, files, threads;
};

class Soak : public GameTest {
protected:
    static constexpr int kFramesOfAVisit = 250;

    Soak() {
        server.Serve("/news", "news");
        Write("data/motd", "hello");
        Write("assets/town.scene", kPlace);
        Write("assets/cave.scene", kPlace);
        Write("assets/grain.png", AsText(MakeRef<engine::Texture2D>(64, 64)->EncodePng()));
        Write("assets/paint.material",
              R"({"shader": "Diffuse", "properties": {"_MainTex": {"asset": "grain"}}})");
        Write("assets/prefab/sign.prefab", R"({"name": "sign", "components": [{"type": "Text"},
            {"type": "DimensionsChange", "callback": {"calls": [{"target": {"object": "sign"}, "message": "None"}]}}]})");
        Write("assets/prefab/effect/character/puff.prefab",
              R"({"name": "puff", "components": [{"type": "ParticleSystem"}]})");
        options.size = "64x48";
        // Booting comes last, since the script needs the server's address and the assets above.
        // Replace puts the address where the script says URL, so those letters must not be used
        // elsewhere in it.
        Boot(Replace(kWanderer, "URL", server.Url("/news")));
    }

    /// Every tenth visit, the last one too, is followed by a rest in which the archives idle out.
    void Wander(int visits, bool restarting) {
        for (; visits > 0 && !HasFailure(); --visits) {
            // Of 10 visits, those numbered 10, 6 and 2 restart 2, 1 and 0 frames after the sign's
            // callback, while 8 and 4 restart in mid-visit. Each restart has a visit of its own,
            // which makes 15.
            if (restarting && visits % 4 == 0) RestartInMidVisit();
            if (restarting && visits % 4 == 2) RestartAfterTheSign(visits / 4 % 3);
            Run(fmt::format("Visit({})", ++visit_));
            RunFrames(kFramesOfAVisit);
            // A slow answer is waited for here, so that none is left over for the next visit.
            RunFramesUntil([this] { return Evaluate<int>("answers") == kAnswersToAVisit; });
            Run("Engine.Texture2D.CaptureScreen()");
            if (visits % 10 == 1) RunFrames(3 * kFramesOfAVisit);
            log.Clear();
        }
    }

    void RestartInMidVisit() {
        Run(fmt::format("Visit({})", ++visit_));
        // Between 0 and 6 frames, so that restarts cut the loads off at different stages.
        RunFrames(visit_ % 7);
        Restart();
        RunFrames(2);
    }

    /// In the frames around a load's callback, where the load may still hold what it handed over.
    void RestartAfterTheSign(int frames) {
        Run(fmt::format("restartAfterSign = {}", frames));
        Run(fmt::format("Visit({})", ++visit_));
        // The restarted script sets the global to nil again, which shows that the restart has
        // happened.
        RunFramesUntil([this] { return Evaluate<bool>("restartAfterSign == nil"); });
        RunFrames(2);
    }

    /// With restarts, the restarts alone must let go of what each state held.
    Holdings Measure(bool restarting) {
        // The first collection lets go of objects that scripts no longer reach, so that their
        // assets become unused; the second takes what is left once those are freed.
        Run(restarting ? "collectgarbage()"
                       : "collectgarbage() Engine.Resources.FreeUnusedAssets() collectgarbage()");
        // Listing the fd folder opens a descriptor that is counted too, but equally in every
        // reading, so comparisons hold.
        const auto count = [](const char* folder) {
            return std::distance(std::filesystem::directory_iterator(folder), {});
        };
        return {static_cast<std::ptrdiff_t>(HeapInUse()), count("/proc/self/fd"), count("/proc/self/task")};
    }

    LoopbackServer server;

private:
    // Never reset, so town and cave keep alternating across calls of Wander.
    int visit_ = 0;
};

// A restart would sweep away what a single state piles up, so each half is measured by itself.
TEST_F(Soak, AHundredThousandFramesLeaveMemoryFilesAndThreadsFlat) {
    for (const bool restarting : {false, true}) {
        Wander(10, restarting);
        const Holdings warm = Measure(restarting);
        Holdings late = warm;
        // The smallest growth is judged: 300, 0, 0 and 0 KiB would pass the limit of 48 KiB, while
        // 60 KiB in every lap would not.
        std::vector<std::ptrdiff_t> growths;
        for (int lap = 0; lap < 4; ++lap) {
            Wander(40, restarting);
            const Holdings before = std::exchange(late, Measure(restarting));
            growths.push_back(late.heap - before.heap);
        }
        fmt::print("heap {} and then {:+} a lap\n", warm.heap, fmt::join(growths, " "));

        // A leak shows in every lap, unlike a cache that fills or a shader that is first needed late.
        EXPECT_LE(std::ranges::min(growths), 48 * 1024);
        EXPECT_LE(late.heap, warm.heap + (4 << 20));

        // Workers and their connections come and go.
        EXPECT_LE(late.files, warm.files + 8);
        EXPECT_LE(late.threads, warm.threads + 8);
    }
    // Each half makes 170 visits of 250 frames and 17 rests of 750, which is 55,250 frames, so
    // both come to at least 110,500.
    EXPECT_GE(engine::Time::FrameCount(), 100'000);
}

}  // namespace
}  // namespace Telvar::test
