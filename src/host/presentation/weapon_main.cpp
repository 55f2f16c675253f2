#include "host/presentation/weapon_main.h"

#include <algorithm>
#include <cmath>

#include "base/error.h"
#include "base/lines.h"
#include "base/text.h"
#include "engine/device/frame_pacer.h"
#include "engine/device/screen.h"
#include "engine/gui/gui.h"
#include "engine/scene/application.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "host/presentation/weapon_anim_manager.h"
#include "host/utils/recursive_find.h"

namespace Telvar {

using namespace engine;

namespace {

const RegisterComponent<WeaponMain> kRegistration;

constexpr const char* kTrailKey = "testAnim";
constexpr const char* kTrackFile = "/wl/1.dat";
constexpr const char* kSettingsFile = "/DaoGuangConfig.txt";
constexpr float kSampleLifetime = 0.15f;

// The GUI is laid out for a screen of this size, and stretched.
constexpr Vector2 kDesignedScreen{1022, 639};
constexpr Vector2 kDialogSize{350, 400};

std::string SettingsFolder() {
    return Application::DataPath() + "/Editor";
}

std::string_view LineEnd() {
    const Platform platform = Application::RunningPlatform();
    return platform == Platform::Windows || platform == Platform::WindowsEditor ? "\r\n" : "\n";
}

Rect Scaled(float x, float y, float width, float height) {
    const Vector2 scale = Screen::Size() / kDesignedScreen;
    return {x * scale.x, y * scale.y, width * scale.x, height * scale.y};
}

/// The frame of a dialog, open while it exists.
class Dialog {
public:
    explicit Dialog(std::string_view title) : group_(Place()) {
        Gui::Box({0, 0, Place().width, Place().height}, title);
    }

    bool Confirmed() const { return Button(-100, "确定"); }
    bool Closed() const { return Button(100, "关闭"); }

private:
    static Rect Place() {
        const Vector2 size = glm::trunc(Scaled(0, 0, kDialogSize.x, kDialogSize.y).Size());
        const Vector2 corner = glm::trunc((Screen::Size() - size) / 2.0f);
        return {corner.x, corner.y, size.x, size.y};
    }

    static bool Button(float fromCentre, std::string_view text) {
        return Gui::Button(Scaled((kDialogSize.x - 100) / 2 + fromCentre, kDialogSize.y - 40, 100, 30), text);
    }

    Gui::Group group_;
};

}  // namespace

struct WeaponMain::Setting {
    std::string_view key;
    std::string WeaponMain::*field;
};

const WeaponMain::Setting WeaponMain::kPlaySpeed{"animPlaySpeed", &WeaponMain::anim_playSpeedStr},
    WeaponMain::kName{"animName", &WeaponMain::animName},
    WeaponMain::kRecordSpeed{"animRecordSpeed", &WeaponMain::animRecordSpeed},
    WeaponMain::kNodes{"node_list_str", &WeaponMain::node_list_str},
    WeaponMain::kStarts{"start_f_t", &WeaponMain::start_f_t},
    WeaponMain::kEnds{"end_f_t", &WeaponMain::end_f_t},
    WeaponMain::kPlayPath{"play_path", &WeaponMain::play_path};

void WeaponMain::Describe(Fields<WeaponMain>& fields) {
    fields.Add("animName", &WeaponMain::animName)
        .Add("animRecordSpeed", &WeaponMain::animRecordSpeed)
        .Add("node_list_str", &WeaponMain::node_list_str)
        .Add("start_f_t", &WeaponMain::start_f_t)
        .Add("end_f_t", &WeaponMain::end_f_t)
        .Add("play_path", &WeaponMain::play_path)
        .Add("anim_playSpeedStr", &WeaponMain::anim_playSpeedStr)
        .Add("is_anim_repeat", &WeaponMain::is_anim_repeat);
}

void WeaponMain::StartStep() {
    FramePacer::targetRate = -1;
    GetConfigData(SettingsFolder());
}

void WeaponMain::Release() {
    animGO = nullptr;
    animObj = nullptr;
    objlist.clear();
    recording_.reset();
}

// Settings

void WeaponMain::GetConfigData(const std::string& path) {
    if (!files::IsFile(path + kSettingsFile)) return;
    for (const std::string& line : SplitLines(files::ReadText(path + kSettingsFile))) {
        const std::size_t at = line.find('@');
        if (at != std::string::npos) Store(line.substr(0, at), line.substr(at + 1));
    }
}

void WeaponMain::SaveConfigData(const std::string& path) const {
    std::string text;
    for (const auto& [key, value] : daoguang_config_data)
        text += fmt::format("{}@{}{}", key, value, LineEnd());
    files::CreateFolders(path);
    files::Replace(path + kSettingsFile, text);
}

void WeaponMain::Store(std::string_view key, std::string value) {
    for (const Setting& setting : {kPlaySpeed, kName, kRecordSpeed, kNodes, kStarts, kEnds, kPlayPath}) {
        if (setting.key == key) this->*setting.field = value;
    }
    const auto known =
        std::ranges::find(daoguang_config_data, key, [](const auto& entry) { return entry.first; });
    if (known != daoguang_config_data.end()) {
        known->second = std::move(value);
    } else {
        daoguang_config_data.emplace_back(key, std::move(value));
    }
}

// Recording and replay

void WeaponMain::PrepareRecording(bool play) {
    if (!animObj) FindCharacter();
    if (objlist.empty()) FindNodes();
    if (play) StartRecording();
}

void WeaponMain::FindCharacter() {
    animGO = SceneObject::Find(animName);
    if (!animGO) throw ArgumentError("there is no object \"{}\"", animName);
    const auto player = animGO->GetComponentInChildren<ClipAnimation>();
    if (!player || !player->GetState()) throw ArgumentError("\"{}\" has no clip to play", animName);
    animObj = player;
    m_total_time = player->GetState()->Length();
    objlist.clear();
}

// All or none, so that a misspelt name can still be corrected.
void WeaponMain::FindNodes() {
    for (const std::string& name : Split(node_list_str, '_')) {
        const Ref<Transform> own = RecursiveFind(&animGO->GetTransform(), name);
        objlist.push_back(own ? &own->Owner() : SceneObject::Find(name));
        if (!objlist.back()) return objlist.clear();
    }
}

std::vector<std::vector<WeaponMain::Window>> WeaponMain::ReadWindows() const {
    const std::vector<std::string> startParts = Split(start_f_t, '@'), endParts = Split(end_f_t, '@');
    if (std::min(startParts.size(), endParts.size()) < objlist.size()) {
        throw FormatError("the windows \"{}\" to \"{}\" are not for {} nodes", start_f_t, end_f_t,
                          objlist.size());
    }
    std::vector<std::vector<Window>> windows(objlist.size());
    for (std::size_t node = 0; node < windows.size(); ++node) {
        const std::vector<std::string> starts = Split(startParts[node], '_'),
                                       ends = Split(endParts[node], '_');
        if (ends.size() < starts.size()) throw FormatError("a window of \"{}\" has no end", startParts[node]);
        for (std::size_t i = 0; i < starts.size(); ++i) {
            windows[node].push_back(
                {Parse<float>(starts[i]) * m_total_time, Parse<float>(ends[i]) * m_total_time});
        }
    }
    return windows;
}

void WeaponMain::StartRecording() {
    if (objlist.empty()) throw ArgumentError("not every node of \"{}\" is in the scene", node_list_str);
    const std::string path = Application::DataPath() + "/StreamingAssets" + kTrackFile;
    recording_.reset();
    files::CreateFolders(files::FolderOf(path));
    auto recording = std::make_unique<Recording>(path);
    recording->speed = Parse<float>(animRecordSpeed);
    if (!(recording->speed > 0))
        throw ArgumentError("a recording at speed {} would never end", animRecordSpeed);
    recording->windows = ReadWindows();
    for (const Ref<SceneObject>& node : objlist) recording->animList.push_back({node->Name()});

    PlayClip(recording->speed);
    recording_ = std::move(recording);
    m_current_time = 0;
    isRecording = true;
}

void WeaponMain::PlayClip(float speed) {
    animObj->StopAll();
    const Ref<AnimationState> state = animObj->GetState();
    state->SetSpeed(speed);
    state->wrapMode = WrapMode::Once;  // Recordings and loops both wait for its end.
    animObj->Play();
    animObj->Sample();
}

void WeaponMain::FrameStep() {
    if (!animObj) return;
    if (recording_) return animObj->IsPlaying() ? Sample() : FinishRecording();
    if (!isRecording && is_anim_repeat && !animObj->IsPlaying()) Replay();
}

void WeaponMain::Sample() {
    m_current_time += Time::DeltaTime() * recording_->speed;
    for (std::size_t i = 0; i < objlist.size(); ++i) {
        if (!objlist[i]) continue;
        const Transform& node = objlist[i]->GetTransform();
        for (const Window& window : recording_->windows[i]) {
            if (!(window.start <= m_current_time && m_current_time <= window.end)) continue;
            recording_->animList[i].samples.push_back(
                {node.Position(), node.Up(), animObj->GetState()->Time(), kSampleLifetime, kSampleLifetime});
        }
    }
}

void WeaponMain::FinishRecording() {
    const std::unique_ptr<Recording> recording = std::move(recording_);
    isRecording = false;
    std::erase_if(recording->animList, [](const TrailTrack& track) { return track.samples.empty(); });
    recording->file.Write(AsBytes(WriteTrailTracks(recording->animList, LineEnd())));
    recording->file.Commit();

    // Loading adds to a key, which would play the nodes of an earlier recording once more.
    WeaponAnimManager& trails = WeaponAnimManager::GetInstance();
    if (trails.HasKey(kTrailKey)) trails.ClearAnimData(kTrailKey);
    trails.LoadWeaponAnimData(kTrackFile, kTrailKey);
}

void WeaponMain::Replay() {
    PrepareRecording(false);
    const float speed = TryParse<float>(anim_playSpeedStr).value_or(0);
    const Ref<SceneObject> named = SceneObject::Find(animName);
    recording_.reset();
    isRecording = false;
    PlayClip(speed);
    WeaponAnimManager::GetInstance().PlayAnim(named ? *named : *animGO, kTrailKey, speed);
}

// GUI

void WeaponMain::GuiStep() {
    if (Gui::Button(Scaled(0, 0, 120, 50), "动画录制")) {
        is_anim_record = !is_anim_record;
        is_anim_load = false;
    }
    if (Gui::Button(Scaled(0, 50, 120, 50), "动画文件加载")) {
        is_anim_load = !is_anim_load;
        is_anim_record = false;
    }
    if (Gui::Button(Scaled(0, 100, 120, 50), "播放效果")) {
        SaveConfigData(SettingsFolder());
        Replay();
    }
    if (Gui::Button(Scaled(kDesignedScreen.x - 100, 0, 100, 50), fpsmode == 1 ? "低帧模式" : "不限帧")) {
        fpsmode = 1 - fpsmode;
        FramePacer::targetRate = fpsmode == 1 ? 20 : 1000;
    }
    DrawSpeedField();
    is_anim_repeat = Gui::Toggle(Scaled(0, 200, 120, 50), is_anim_repeat, "是否循环");
    if (is_anim_record) DrawRecordDialog();
    if (is_anim_load) DrawLoadDialog();
}

void WeaponMain::DrawSpeedField() {
    Gui::Label(Scaled(1, 151, 120, 50), "播放速度", kBlack);
    Gui::Label(Scaled(0, 150, 120, 50), "播放速度");
    Edit(Scaled(70, 150, 50, 20), kPlaySpeed);
    if (!TryParse<float>(anim_playSpeedStr)) anim_playSpeedStr = "0.0";
}

void WeaponMain::DrawRecordDialog() {
    const Dialog dialog("动画录制");
    EditRow("物件名称:", 30, 40, kName);
    EditRow("动画采样速度", 30, 60, kRecordSpeed);
    EditRow("绑定节点列表", 30, 80, kNodes);
    EditRow("刀光起始帧时间", 15, 100, kStarts);
    EditRow("刀光终止帧时间", 15, 120, kEnds);
    if (dialog.Closed()) is_anim_record = false;
    if (!dialog.Confirmed()) return;
    is_anim_record = false;
    SaveConfigData(SettingsFolder());
    PrepareRecording(true);
}

void WeaponMain::DrawLoadDialog() {
    const Dialog dialog("动画文件加载");
    EditRow("物件名称:", 30, 40, kName);
    EditRow("加载路径:", 30, 60, kPlayPath);
    if (dialog.Closed()) is_anim_load = false;
    if (!dialog.Confirmed()) return;
    SaveConfigData(SettingsFolder());
    is_anim_load = false;
    PrepareRecording(false);
    WeaponAnimManager::GetInstance().LoadWeaponAnimData(play_path, kTrailKey);
}

void WeaponMain::EditRow(std::string_view label, float labelX, float y, const Setting& setting) {
    Gui::Label(Scaled(labelX, y, 100, 20), label);
    Edit(Scaled(110, y, 200, 20), setting);
}

void WeaponMain::Edit(const Rect& place, const Setting& setting) {
    const auto stored =
        std::ranges::find(daoguang_config_data, setting.key, [](const auto& entry) { return entry.first; });
    Store(setting.key, Gui::TextField(place, stored != daoguang_config_data.end() ? stored->second
                                                                                  : this->*setting.field));
}

}  // namespace Telvar
