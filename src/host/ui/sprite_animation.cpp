/*
 * Plays numbered sprites on the image of the same object. FrameStep gathers time and moves mIndex
 * on, and ShowFrame takes that frame's sprite from mSpriteList or loads it. ResetToBeginning
 * empties that cache and fixes in slots_ how many frames may be shown.
 */
#include "host/ui/sprite_animation.h"

#include <optional>

#include "base/log.h"
#include "base/text.h"
#include "engine/scene/component_type.h"
#include "engine/scene/time.h"
#include "host/core/game_world.h"
#include "host/resources/asset_bundle_loader.h"

namespace Telvar {

using namespace engine;

namespace {

const RegisterComponent<SpriteAnimation> kRegistration;

/// None for a name that leads to no atlas; an empty Ref when the load fails.
std::optional<Ref<Sprite>> LoadFrame(const std::string& name) {
    if (!GameWorld::Instance() || !GameWorld::USE_ASSET_BUNDLE()) {
        return AssetBundleLoader::UIAssetLoad(name, &TypeOf<Sprite>()).As<Sprite>();
    }
    // In archive mode "atlas/hero/run_3" gives the sprite "run_3" from "art/uiassets/atlas/hero";
    // parts after the third are ignored.
    const auto parts = Split(name, '/');
    if (parts.size() < 3 || parts[0] != "atlas") return std::nullopt;
    return AssetBundleLoader::Down<Sprite>(fmt::format("art/uiassets/{}/{}", parts[0], parts[1]), parts[2]);
}

}  // namespace

void SpriteAnimation::Describe(Fields<SpriteAnimation>& fields) {
    fields.Add("mFPS", &SpriteAnimation::mFPS)
        .Add("mPrefix", &SpriteAnimation::mPrefix)
        .Add("mLoop", &SpriteAnimation::mLoop)
        .Add("mSnap", &SpriteAnimation::mSnap)
        .Add("frames", &SpriteAnimation::frames);
}

void SpriteAnimation::CreationStep() {
    mSprite = GetComponent<ui::Image>();
    ResetToBeginning();
}

void SpriteAnimation::Init(std::string path, int count) {
    mPrefix = std::move(path);
    frames = count;
    ResetToBeginning();
}

void SpriteAnimation::ResetToBeginning() {
    mIndex = 0;
    mActive = true;
    // Init may come before CreationStep: the fields are stored, and the reset runs again once the
    // image is known.
    if (!mSprite || frames <= 0) return;
    mSpriteList.clear();
    slots_ = frames;
    ShowFrame();
}

void SpriteAnimation::FrameStep() {
    if (!mActive || frames <= 1 || mFPS <= 0) return;
    const float period = 1.0f / mFPS;
    mDelta += Time::DeltaTime();
    if (mDelta <= period) return;
    // The remainder is kept: at 3 frames per second, 0.4 s leaves about 0.07 s. One step moves on
    // by one frame at most.
    mDelta -= period;
    if (++mIndex >= frames) {
        mIndex = 0;
        mActive = mLoop;
    }
    // Without mLoop the image keeps its last frame, though mIndex is back at 0.
    if (mActive) ShowFrame();
}

void SpriteAnimation::ShowFrame() {
    const int index = mIndex;
    if (index >= slots_) return;
    const std::string name = mPrefix + std::to_string(index);
    const std::optional<Ref<Sprite>> sprite = mSpriteList[index] ? mSpriteList[index] : LoadFrame(name);
    if (!mSprite) return;
    // No value leaves the image as it was, while an empty Ref is assigned, and the load is tried
    // again when the frame next comes round.
    if (sprite) mSprite->SetSprite(mSpriteList[index] = *sprite);
    if (!mSprite->GetSprite()) Log::Error("path = {}--表情不存在", name);
}

void SpriteAnimation::Release() {
    mSpriteList.clear();
    mSprite = nullptr;
}

}  // namespace Telvar
