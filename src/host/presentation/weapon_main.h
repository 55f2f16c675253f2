#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/files.h"
#include "engine/animation/clip_animation.h"
#include "host/presentation/trail_track.h"

namespace Telvar {

/// The trail recorder, a tool for designers (docs/trails.md). It plays a character's clip, samples its weapon
/// nodes within given windows, writes the trail track file, and replays that under the key "testAnim".
class WeaponMain : public engine::Behaviour {
public:
    std::string animName;  ///< The character's object.
    std::string animRecordSpeed = "1.0";
    std::string node_list_str;  ///< Separated by "_".

    /// The windows' bounds, as fractions of the clip: one part for each node, separated by "@", and within a
    /// part one number for each window, separated by "_".
    std::string start_f_t = "0";
    std::string end_f_t = "1";

    std::string play_path;  ///< The track file that the load dialog loads.
    std::string anim_playSpeedStr = "1.0";
    bool is_anim_repeat = false;

    static void Describe(engine::Fields<WeaponMain>& fields);

    /// Read and write "DaoGuangConfig.txt" in that folder.
    void GetConfigData(const std::string& path);
    void SaveConfigData(const std::string& path) const;

    /// Finds the character, its clip and its nodes, which then stay for the tool's run. With `play` it also
    /// starts a recording. Settings that do not fit the scene or each other are an Error.
    void PrepareRecording(bool play);

private:
    /// A text of the settings file, and the field that follows it.
    struct Setting;
    static const Setting kPlaySpeed, kName, kRecordSpeed, kNodes, kStarts, kEnds, kPlayPath;

    struct Window {
        float start;
        float end;
    };

    struct Recording {
        explicit Recording(const std::string& path) : file(path) {}

        files::Replacement file;
        float speed = 1;
        std::vector<std::vector<Window>> windows;  ///< In seconds. By node, as are the tracks.
        std::vector<TrailTrack> animList;
    };

    void StartStep() override;
    void FrameStep() override;
    void GuiStep() override;
    void Release() override;

    void FindCharacter();
    void FindNodes();
    std::vector<std::vector<Window>> ReadWindows() const;
    void StartRecording();
    void Sample();
    void FinishRecording();
    void Replay();
    void PlayClip(float speed);

    void DrawSpeedField();
    void DrawRecordDialog();
    void DrawLoadDialog();
    void EditRow(std::string_view label, float labelX, float y, const Setting& setting);
    void Edit(const Rect& place, const Setting& setting);
    void Store(std::string_view key, std::string value);

    Ref<engine::SceneObject> animGO;
    Ref<engine::ClipAnimation> animObj;
    std::vector<Ref<engine::SceneObject>> objlist;
    std::unique_ptr<Recording> recording_;
    float m_current_time = 0;
    float m_total_time = 0;

    bool isRecording = true;  ///< Holds the loop back until something has been recorded or played.
    bool is_anim_record = false;
    bool is_anim_load = false;
    int fpsmode = 0;  ///< 1 while the frame rate is low.
    std::vector<std::pair<std::string, std::string>> daoguang_config_data;  ///< In the order of the file.
};

}  // namespace Telvar
