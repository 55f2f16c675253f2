#pragma once

#include <string>

#include "base/collections.h"
#include "engine/ui/image.h"

// The components of the scenes that come before the scripts.

namespace Telvar {

/// Goes on to the scene "Logo".
class Splash final : public engine::Behaviour {
    void StartStep() override;
};

/// Shows the logo of the login channel, or the one for tablets, over the whole of "UI/Canvas".
class StartLogo final : public engine::Behaviour {
public:
    enum class LogoScaleType {
        fit,   ///< It keeps its shape, and reaches past two edges.
        full,  ///< It is stretched.
    };

    static void Describe(engine::Fields<StartLogo>& fields);

    Ref<engine::ui::Image> logoImage;
    Ref<Array<std::string>> channelName;
    Ref<Array<Ref<engine::Sprite>>> channelImage;  ///< For the channel at the same index.
    Ref<engine::Sprite> padImage;
    float padScreenRatio = 1.4f;                       ///< A narrower screen is a tablet's.
    LogoScaleType android_scale = LogoScaleType::fit;  ///< On Windows too.
    LogoScaleType ios_scale = LogoScaleType::fit;

    /// Width over height.
    static float GetScreenRatio();

private:
    void StartStep() override;
    void Release() override { mCanvasRT = nullptr; }

    void UpdateImage();
    Ref<engine::Sprite> ChooseSprite() const;
    void UpdateImageSize();
    LogoScaleType ScaleType() const;

    Ref<engine::RectTransform> mCanvasRT;
};

}  // namespace Telvar
