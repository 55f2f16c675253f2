/*
 * Works the recorder and the shake button as a user would, with injected clicks and typed text at
 * fixed screen positions, in a booted game with one animated knight. OpenRecorder writes the
 * settings file before it adds the tool; a test then opens a window, fills its fields and
 * confirms. Results are checked in the files that the tool writes, in the trails of the shared
 * manager and in screenshots.
 */
#include "base/lines.h"
#include "engine/device/frame_pacer.h"
#include "engine/device/input.h"
#include "host/presentation/camera_shake_v2.h"
#include "host/presentation/weapon_anim_manager.h"
#include "host/presentation/weapon_main.h"
#include "support/game_test.h"
#include "support/pixel_test.h"
#include "support/test_clips.h"

namespace Telvar::test {
namespace {

using namespace engine;

// From the top left of a screen of the size that the recorder is laid out for.
constexpr Vector2 kRecord{60, 25}, kLoad{60, 75}, kReplay{60, 125}, kFrameRate{970, 25}, kSpeed{110, 160},
    kLoop{8, 208};
// The input fields are rows 20 apart, so adding 40 to kNodesField reaches the field two rows
// further down.
constexpr Vector2 kConfirm{410, 495}, kNameField{630, 169}, kSecondField{630, 189}, kNodesField{630, 209};

/// A knight whose blade slides from x = -4 to 4 in one second, and the recorder.
class ToolGui : public GameTest {
protected:
    ToolGui() {
        // The platform must be set before Boot. The resolution has to match the layout, since the
        // click positions above are fixed pixels.
        options.platform = "windows-editor";
        Boot();
        Screen::SetResolution(1022, 639);
        knight = SceneObject::Create("knight");
        const auto look = SceneObject::Create("blade", knight.Get())->AddComponent<WeaponParam>();
        look->mat = MakeRef<Material>(Shader::Find("Unlit/Transparent"));
        look->mat->SetMainColor(kRed);
        SceneObject::Create("tip", knight.Get());
        knight->AddComponent<ClipAnimation>()->SetDefaultClip(
            SlideClip("cut", "blade", {-4, 0, 0}, {4, 0, 0}));
    }

    void OpenRecorder(std::string_view settings) {
        files::CreateFolders(files::FolderOf(SettingsPath()));
        // The settings must be on disk before the component is added and its first frames run.
        files::Replace(SettingsPath(), settings);
        SceneObject::Create("tool")->AddComponent<WeaponMain>();
        RunFrames(2);
    }

    static void Click(Vector2 point) {
        // The positions count from the top and the input from the bottom: y = 25 becomes 639 - 25
        // = 614.
        point.y = Screen::Size().y - point.y;
        Input::InjectPress(point);
        Input::InjectRelease(point);
        RunFrames(3);
    }

    static void Type(Vector2 field, std::string_view text) {
        // The click gives the field the focus. The text is added to what is already there, so
        // typing "e_tip" after "blad" gives "blade_tip".
        Click(field);
        Input::InjectText(text);
        RunFrames(2);
    }

    static std::vector<TrailTrack> Record() {
        // Expects the record window to be open and filled in. The frames that follow must outlast
        // the clip even at half speed, because the file is read straight afterwards.
        Click(kConfirm);
        RunFrames(110);
        std::vector<TrailTrack> tracks;
        ReadTrailTracks(files::ReadText(TrackPath()), "1.dat",
                        [&](TrailTrack track) { tracks.push_back(track); });
        return tracks;
    }

    static Color SeenAt(const Vector3& point) {
        const Vector3 pixel = Camera::Main()->WorldToScreenPoint(point);
        return Screenshot()->GetPixel(Truncate(pixel.x), Truncate(pixel.y));
    }

    static std::string SettingsPath() { return Application::DataPath() + "/Editor/DaoGuangConfig.txt"; }
    static std::string TrackPath() { return Application::DataPath() + "/StreamingAssets/wl/1.dat"; }

    Ref<SceneObject> knight;
    WeaponAnimManager& trails = WeaponAnimManager::GetInstance();
};

TEST_F(ToolGui, TheRecorderRecordsWritesAndReplays) {
    // In the time lists @ separates the nodes and _ the windows of one node. The blade is recorded
    // from 0.1 to 0.3 and from 0.6 to 0.9; the tip's window, 2 to 3, lies past the end of the
    // one-second clip, so it yields no track. The line without a separator is dropped when the
    // settings are written back.
    OpenRecorder("no separator\nanimRecordSpeed@0.5\nstart_f_t@0.1_0.6@2\nend_f_t@0.3_0.9@3\n");
    Click(kRecord);
    Type(kNameField, "knight");
    Type(kNodesField, "blade_tip");
    Screenshot();
    const std::vector<TrailTrack> tracks = Record();
    EXPECT_THAT(SplitLines(files::ReadText(SettingsPath())),
                ElementsAre("animRecordSpeed@0.5", "start_f_t@0.1_0.6@2", "end_f_t@0.3_0.9@3",
                            "animPlaySpeed@1.0", "animName@knight", "node_list_str@blade_tip"));
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks[0].node, "blade");
    // The two windows hold 0.5 s of the clip. At half speed the samples are about 0.01 s apart,
    // which makes some 50 of them.
    EXPECT_NEAR(tracks[0].samples.size(), 51, 2);
    for (const NodeAnimInfo& sample : tracks[0].samples) {
        const float time = sample.start_time;
        EXPECT_TRUE((time > 0.08f && time < 0.31f) || (time > 0.58f && time < 0.91f)) << time;
        // The blade covers 8 units in one second from x = -4, so at 0.2 s it is at -2.4.
        EXPECT_THAT(sample.pos, IsNear(Vector3(8 * time - 4, 0, 0)));
    }

    Click(kReplay);
    RunFrames(39);
    // x = 2 is passed at 0.75 s, in the second window. x = -2.5 belongs to the first, whose part
    // of the ribbon has faded by now.
    EXPECT_THAT(SeenAt({2, 0.5f, 0}), LooksLike(kRed));
    EXPECT_THAT(SeenAt({-2.5f, 0.5f, 0}), Not(LooksLike(kRed)));
    RunFrames(20);
    EXPECT_FALSE(trails.IsRun());
    Click(kLoop);
    RunFrames(70);
    EXPECT_TRUE(trails.IsRun());
}

TEST_F(ToolGui, ASecondRecordingReplacesTheFirstAtItsOwnSpeed) {
    OpenRecorder("animName@knight\nnode_list_str@blade\nanimPlaySpeed@4\nend_f_t@0.\n");
    Click(kRecord);
    // The end time is stored as "0.", so typing 2 makes it 0.2 and typing 9 later makes it 0.29.
    // The play speed of 4 must not reach the recording, or far fewer samples would fit in.
    Type(kNodesField + Vector2(0, 40), "2");
    EXPECT_NEAR(Record().at(0).samples.size(), 10, 1);
    Click(kReplay);
    RunFrames(20);

    Click(kRecord);
    Type(kNodesField + Vector2(0, 40), "9");
    const std::vector<NodeAnimInfo> second = Record().at(0).samples;
    EXPECT_NEAR(second.size(), 14, 1);
    EXPECT_NEAR(second.back().start_time, 0.27f, 0.02f);
    EXPECT_THAT(second.front().pos, IsNear(Vector3(-4, 0, 0)));
    Click(kReplay);
    ASSERT_EQ(trails.Trails().size(), 1u);
    // Two vertices for each sample of the second recording show that the replay uses no mesh left
    // over from the first one.
    EXPECT_EQ(trails.Trails()[0]->mesh->VertexCount(), 2 * std::ssize(second));
}

TEST_F(ToolGui, TheRecorderLoadsAFileAndSurvivesBadSettings) {
    OpenRecorder("animName@knight\nnode_list_str@blad\n");
    Click(kRecord);
    Click(kConfirm);
    EXPECT_THAT(TakeErrors(), HasSubstr("\"blad\""));
    Click(kRecord);
    Type(kNodesField, "e_tip");
    Click(kConfirm);
    // With two nodes in the list there must be times for both. The recorder refuses before it
    // writes, so no file appears.
    EXPECT_THAT(TakeErrors(), HasSubstr("not for 2 nodes"));
    EXPECT_FALSE(files::IsFile(TrackPath()));

    // One track for the blade with one sample: its time, its position and its direction.
    files::Replace(TrackPath(), "1\nblade\n1\n0\n0,0,0\n0,1,0\n");
    Click(kLoad);
    Type(kSecondField, "/wl/1.dat");
    Click(kConfirm);
    // The letter makes the speed unreadable, and it then counts as 0: the clip stands still and
    // the trail goes on running.
    Type(kSpeed, "x");
    Click(kReplay);
    RunFrames(20);
    EXPECT_TRUE(trails.IsRun());
    EXPECT_EQ(knight->GetComponent<ClipAnimation>()->GetState()->Speed(), 0);

    Click(kFrameRate);
    EXPECT_EQ(FramePacer::targetRate, 20);
    Click(kFrameRate);
    EXPECT_EQ(FramePacer::targetRate, 1000);
}

TEST_F(ToolGui, TheShakeButtonShakesAndGoesWithItsComponent) {
    const auto button = knight->AddComponent<CameraShakeV2Test>();
    // The long duration keeps the shake going until mShaking is read.
    button->arg = {.rate = 1, .duration = 1000, .size = 1};
    // GetPixel counts rows from the bottom, while the button is 260 from the top.
    const auto colorUnderButton = [] { return Screenshot()->GetPixel(60, 639 - 260); };
    const Color background = colorUnderButton();
    RunFrames(2);
    EXPECT_NE(colorUnderButton(), background);
    // A click just below the button must do nothing; this shows that the later one works because
    // it hits the button.
    Click({60, 300});
    EXPECT_FALSE(GameWorld::Instance()->mShaking);
    Click({60, 260});
    EXPECT_TRUE(GameWorld::Instance()->mShaking);
    DestroyNow(button);
    RunFrames();
    EXPECT_EQ(colorUnderButton(), background);
}

}  // namespace
}  // namespace Telvar::test
