#pragma once

#include <string>
#include <unordered_map>

#include "engine/ui/image.h"

namespace Telvar {

/// Shows the sprites PREFIX0, PREFIX1 and so on in its image, and loads each when it is first due. In archive
/// mode the prefix is "atlas/NAME/...", for the archive "art/uiassets/atlas/NAME".
class SpriteAnimation : public engine::Behaviour {
public:
    static void Describe(engine::Fields<SpriteAnimation>& fields);

    int mFPS = 3;         ///< Frames per second.
    std::string mPrefix;  ///< The sprites' names without their numbers.
    bool mLoop = true;    ///< Otherwise it stops on its last frame.
    int frames = 0;       ///< How many sprites it shows.

    /// Sets the prefix and the number of frames, and plays from the first frame.
    void Init(std::string path, int count);

    /// Plays from the first frame, and forgets the sprites that it has loaded.
    void ResetToBeginning();

    void Play() { mActive = true; }             ///< Goes on from the frame that it shows.
    void Pause() { mActive = false; }           ///< Stays on the frame that it shows.
    bool IsPlaying() const { return mActive; }  ///< Whether it is playing, and not paused or at its end.

protected:
    void FrameStep() override;

private:
    void CreationStep() override;
    void Release() override;

    void ShowFrame();

    bool mSnap = true;  ///< Templates may set it; nothing reads it.

    /// By frame. A map, since a script may ask for any number of them.
    std::unordered_map<int, Ref<engine::Sprite>> mSpriteList;
    int slots_ = 0;  ///< `frames` as of the last reset.
    Ref<engine::ui::Image> mSprite;
    float mDelta = 0;
    int mIndex = 0;
    bool mActive = true;
};

}  // namespace Telvar
